#pragma once
// Runs a built program as other tools do, capturing standard output, standard error and the exit code.
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvane {

namespace fs = std::filesystem;

struct CliRun {
    int exit = -1;
    std::string out, err;
};

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using test::TempFolder;

// Runs the program with the arguments, standard output and error captured in files; standard input is `input`
// (empty: /dev/null).
inline CliRun RunProgram(const fs::path& program, const std::vector<std::string>& args, const std::string& input = {}) {
    TempFolder scratch;
    const auto outPath = scratch.Path() / "out", errPath = scratch.Path() / "err", inPath = scratch.Path() / "in";
    if (!input.empty()) std::ofstream(inPath, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.err = "cannot start " + program.string();
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}

#ifdef ORVANE_CLI
// Runs the built orvane-cli with the arguments.
inline CliRun RunCli(const std::vector<std::string>& args) { return RunProgram(ORVANE_CLI, args); }
#endif

// The lines of a program's output, each without its "\n".
inline std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Shown by a failing assertion.
inline std::ostream& operator<<(std::ostream& os, const CliRun& r) {
    return os << "exit " << r.exit << "\n--- stdout ---\n" << r.out << "--- stderr ---\n" << r.err;
}

} // namespace orvane
