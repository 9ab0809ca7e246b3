#include "CommandLine.h"
#include "CommandTable.h"

#include "core/store/Query.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <iostream>

namespace {

// Everything written reached its destination: a full disk or a closed pipe or stdout is a failure.
bool OutputWritten() {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0; // tries again what is left, so errno tells why it failed
    const int error = errno;
    const bool ok = flushed && std::cout.good() && !std::ferror(stdout);
    if (!ok)
        std::cerr << "orvane-cli: 无法写出结果" << (error ? std::string("：") + std::strerror(error) : std::string())
                  << '\n';
    return ok;
}

} // namespace

namespace orvane::cli {

namespace {

// The program's own options and, when only is given, the one command of that name; else every command.
// Building a single command keeps a run from constructing the parsers of all the others.
void DefineCommands(CLI::App& app, const std::vector<Command>& table, const Command* only, Action& chosen,
                    std::string& chosenName) {
    app.set_version_flag("--version", std::string("orvane-cli ") + ORVANE_VERSION);
    app.require_subcommand(1);
    app.fallthrough(false);
    for (const auto& command : table) {
        if (only && &command != only) continue;
        auto* sub = app.add_subcommand(command.name, command.description);
        auto action = command.define(*sub);
        sub->callback([&chosen, &chosenName, action, name = command.name] {
            chosen = action;
            chosenName = name;
        });
    }
}

constexpr const char* kAbout = "Orvane: Chinese geomancy and fortune telling from the command line.\n"
                               "Dates are yyyy-MM-dd (one or two digit month and day accepted).";

} // namespace

int RunCommandLine(int argc, char** argv) {
    const auto& table = CommandTable();
    const Command* named = nullptr;
    if (argc > 1)
        for (const auto& command : table)
            if (command.name == argv[1]) named = &command;

    CLI::App app{kAbout};
    Action chosen;
    std::string chosenName;
    DefineCommands(app, table, named, chosen, chosenName);
    int exit = kUsage;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exit = app.exit(e);
        return OutputWritten() ? exit : kFailure;
    } catch (const CLI::CallForVersion& e) {
        exit = app.exit(e);
        return OutputWritten() ? exit : kFailure;
    } catch (const CLI::ParseError& e) {
        std::cerr << "orvane-cli: " << e.what() << "\n\n" << app.help();
        return kUsage;
    }
    // One command reads each data file as it lies at the command's first look-up of it.
    const orvane::DataSnapshot snapshot;
    // Whatever escapes a command ends it with a message naming the command, never with an abort.
    try {
        exit = chosen ? chosen() : kUsage;
    } catch (const orvane::QueryError& e) { // a data file failed: its sentence alone, as every command prints it
        exit = Emit(orvane::DataErrorOutcome(e));
    } catch (const std::exception& e) {
        std::cerr << "orvane-cli: " << chosenName << " 失败：" << e.what() << '\n';
        exit = kFailure;
    } catch (...) {
        std::cerr << "orvane-cli: " << chosenName << " 失败：未知错误\n";
        exit = kFailure;
    }
    return OutputWritten() ? exit : kFailure;
}

} // namespace orvane::cli
