// orvane-cli under hostile arguments and environments: usage errors, damaged data files, output it cannot write.
#include "cli/run_program.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace orvane {
namespace {

// Leading zeros mean nothing: each pair prints the same.
TEST(HostileArguments, LeadingZerosAreDecimal) {
    const std::vector<std::string> pairs[][2] = {
        {{"term", "02000", "0"}, {"term", "2000", "0"}},
        {{"term", "2000", "08"}, {"term", "2000", "8"}},
        {{"gregorian", "2023", "010", "01"}, {"gregorian", "2023", "10", "1"}},
        {{"jq", "02024"}, {"jq", "2024"}},
        {{"boneweight", "1990", "05", "05", "012"}, {"boneweight", "1990", "5", "5", "12"}},
        {{"personality", "02", "029"}, {"personality", "2", "29"}},
        {{"house", "--mode", "01"}, {"house", "--mode", "1"}},
    };
    for (const auto& [padded, plain] : pairs) {
        const CliRun a = RunCli(padded), b = RunCli(plain);
        EXPECT_EQ(b.exit, 0) << b;
        EXPECT_GT(b.out.size(), 1u) << b;
        EXPECT_EQ(a.exit, b.exit) << a;
        EXPECT_EQ(a.out, b.out) << padded[0];
    }
    // A leading "-" is a number too: the lunar conversion finds no such date.
    EXPECT_EQ(RunCli({"gregorian", "-5", "1", "1"}).out, "0001-01-01\n");
}

// Anything but a decimal integer is a usage error naming the argument, before anything runs.
TEST(HostileArguments, NonDecimalIntegersAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"term", "0x7D0", "0"}, "YEAR"},
        {{"term", "2000", "1e1"}, "K"},
        {{"term", "2000", "24"}, "K"}, // out of range
        {{"term", "0", "0"}, "YEAR"},
        {{"gregorian", "", "1", "1"}, "Y"},
        {{"gregorian", "2023", " 1", "1"}, "M"},
        {{"gregorian", "2023", "1", "1 "}, "D"},
        {{"jq", "2024.0"}, "YEAR"},
        {{"jq", "99999999999"}, "YEAR"}, // beyond any integer the core takes
        {{"house", "--mode", "0x1"}, "--mode"},
        {{"house", "--mode", "2"}, "--mode"},
        {{"bazi"}, nullptr}, // control: runs
        {{"boneweight", "1990", "5", "5", "1.0"}, "HOUR"},
        {{"boneweight", "0b1", "5", "5", "12"}, "YEAR"},
        {{"personality", "2", "29h"}, "DAY"},
        {{"personality", "+-2", "29"}, "MONTH"},
    };
    for (const auto& c : cases) {
        const CliRun r = RunCli(c.args);
        if (!c.named) {
            EXPECT_EQ(r.exit, 0) << r;
            continue;
        }
        EXPECT_EQ(r.exit, 64) << r;
        EXPECT_TRUE(r.out.empty()) << r;
        EXPECT_NE(r.err.find(std::string(c.named) + ":"), std::string::npos) << r;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << r;
    }
}

TEST(HostileArguments, PersonalityOfAnImpossibleDateIsEmpty) {
    for (const auto& md : {std::vector<std::string>{"personality", "21474836", "48"},
                           std::vector<std::string>{"personality", "2147483647", "2147483647"},
                           std::vector<std::string>{"personality", "13", "1"}}) {
        const CliRun r = RunCli(md);
        EXPECT_EQ(r.exit, 0) << r;
        EXPECT_EQ(r.out, "\n") << r;
    }
}

// ---- Output that cannot be written ----------------------------------------------------------------

enum class Stdout { DevFull, Closed, BrokenPipe };

// Runs orvane-cli with standard output on /dev/full, closed, or a pipe nobody reads; returns exit and stderr.
CliRun RunWithStdout(Stdout kind, const std::vector<std::string>& args) {
    TempFolder scratch;
    const auto errPath = scratch.Path() / "err";
    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (kind) {
    case Stdout::DevFull: posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0); break;
    case Stdout::Closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    case Stdout::BrokenPipe:
        if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
        ::close(pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(ORVANE_CLI)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    CliRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ORVANE_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errPath);
    return run;
}

TEST(HostileEnvironment, OutputThatCannotBeWrittenFails) {
    for (Stdout kind : {Stdout::DevFull, Stdout::Closed, Stdout::BrokenPipe})
        for (const auto& args : {std::vector<std::string>{"bazi"}, std::vector<std::string>{"pillars", "--json"},
                                 std::vector<std::string>{"--help"}}) {
            SCOPED_TRACE(static_cast<int>(kind));
            SCOPED_TRACE(args.front());
            const CliRun r = RunWithStdout(kind, args);
            EXPECT_EQ(r.exit, 1) << r;
            EXPECT_NE(r.err.find("无法写出结果"), std::string::npos) << r;
        }
}

// ---- Damaged data files -----------------------------------------------------------------------------

// A copy of orvane-cli and the data files in a folder anyone may enter, with one data file replaced.
class DamagedCopy {
public:
    DamagedCopy(const char* damaged, void (*damage)(const fs::path&)) {
        fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
        fs::copy_file(ORVANE_CLI, Program());
        for (const char* file : {"dream.dll", "MerrowFile.dll", "MerrowBirth.dll", "Tgcode.dll"}) {
            const fs::path to = folder_.Path() / file;
            if (std::string(file) == damaged) damage(to);
            else fs::copy_file(fs::path(ORVANE_BIN_DIR) / file, to);
        }
    }
    fs::path Program() const { return folder_.Path() / "orvane-cli"; }
    fs::path PathOf(const char* file) const { return folder_.Path() / file; }
    CliRun Run(const std::vector<std::string>& args) const { return RunProgram(Program(), args); }

private:
    TempFolder folder_;
};

void ExpectRunsAsWithoutTgcode(const std::function<CliRun(const std::vector<std::string>&)>& run) {
    const CliRun nayin = run({"lookup", "nayin", "甲子"});
    EXPECT_EQ(nayin.exit, 0) << nayin;
    EXPECT_EQ(nayin.out, "\n") << nayin;
    for (const char* report : {"bazi", "house"}) {
        const CliRun r = run({report});
        EXPECT_EQ(r.exit, 1) << r;
        EXPECT_TRUE(r.out.empty()) << r;
        EXPECT_EQ(r.err.rfind("无法读取数据文件 Tgcode.dll：", 0), 0u) << r;
    }
    const CliRun jq = run({"jq", "2024"});
    EXPECT_EQ(jq.exit, 1) << jq;
    EXPECT_TRUE(jq.out.empty()) << jq;
    EXPECT_NE(jq.err.find("Tgcode.dll"), std::string::npos) << jq;
}

void ExpectRunsAsWithoutDream(const std::function<CliRun(const std::vector<std::string>&)>& run) {
    for (const auto& args : {std::vector<std::string>{"boneweight", "1990", "5", "5", "12"},
                             std::vector<std::string>{"bazi"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exit, 1) << r;
        EXPECT_TRUE(r.out.empty()) << r;
    }
    EXPECT_EQ(run({"lookup", "nayin", "甲子"}).out, "海中金\n");
}

TEST(HostileEnvironment, FolderOrFifoInPlaceOfADataFile) {
    const std::pair<const char*, void (*)(const fs::path&)> damages[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const DamagedCopy tg("Tgcode.dll", damage);
        ExpectRunsAsWithoutTgcode([&](const auto& args) { return tg.Run(args); });
        const DamagedCopy dream("dream.dll", damage);
        ExpectRunsAsWithoutDream([&](const auto& args) { return dream.Run(args); });
    }
}

// Root reads a file of mode 000, so the copy runs as an unprivileged user; without a way to become one, skipped.
TEST(HostileEnvironment, UnreadableDataFile) {
    const bool root = ::geteuid() == 0;
    const fs::path setpriv = "/usr/bin/setpriv";
    if (root && !fs::exists(setpriv)) GTEST_SKIP() << "running as root without setpriv to drop privileges";
    const auto unreadable = [](const fs::path& p) {
        fs::copy_file(fs::path(ORVANE_BIN_DIR) / p.filename(), p);
        fs::permissions(p, fs::perms::none);
    };
    for (const char* damaged : {"Tgcode.dll", "dream.dll"}) {
        SCOPED_TRACE(damaged);
        const DamagedCopy copy(damaged, unreadable);
        const auto asUser = [&](const std::vector<std::string>& args) {
            if (!root) return copy.Run(args);
            std::vector<std::string> all{"--reuid=65534", "--regid=65534", "--clear-groups", copy.Program().string()};
            all.insert(all.end(), args.begin(), args.end());
            return RunProgram(setpriv, all);
        };
        // The unprivileged run reads the other files: the file's mode alone makes the difference.
        const CliRun other = asUser({"lookup", damaged == std::string("dream.dll") ? "nayin" : "element",
                                     damaged == std::string("dream.dll") ? "甲子" : "子"});
        if (damaged == std::string("dream.dll")) {
            EXPECT_EQ(other.out, "海中金\n") << other;
            ExpectRunsAsWithoutDream(asUser);
        } else {
            EXPECT_EQ(asUser({"boneweight", "1990", "5", "5", "12"}).exit, 0);
            ExpectRunsAsWithoutTgcode(asUser);
        }
    }
}

// Bytes that are not UTF-8 in a data file's text become U+FFFD in JSON output.
TEST(HostileEnvironment, InvalidUtf8InADataFileIsReplacedInJson) {
    const DamagedCopy copy("Tgcode.dll", [](const fs::path& p) {
        fs::copy_file(fs::path(ORVANE_BIN_DIR) / "Tgcode.dll", p);
        SQLite::Database db(p.string(), SQLite::OPEN_READWRITE);
        db.exec("update jiazi set layin = layin || cast(x'ff' as text)");
    });
    const CliRun r = copy.Run({"pillars", "--json"});
    ASSERT_EQ(r.exit, 0) << r;
    const auto j = nlohmann::json::parse(r.out);
    const std::string nayin = j.at("luckNayinText");
    EXPECT_NE(nayin.find("\xEF\xBF\xBD"), std::string::npos) << nayin;
}

// An iconv that cannot convert GBK ends the command with a message naming it, never an abort.
TEST(HostileEnvironment, FailingIconvEndsTheCommandWithAMessage) {
    TempFolder gconv;
    std::ofstream(gconv.Path() / "gconv-modules") << "alias\tCP936//\tNOSUCHCHARSET//\n"
                                                  << "alias\tGBK//\tNOSUCHCHARSET//\n";
    ::setenv("GCONV_PATH", gconv.Path().c_str(), 1);
    const CliRun r = RunCli({"bazi"});
    ::unsetenv("GCONV_PATH");
    EXPECT_EQ(r.exit, 1) << r;
    EXPECT_TRUE(r.out.empty()) << r;
    EXPECT_NE(r.err.find("bazi"), std::string::npos) << r;
    EXPECT_NE(r.err.find("iconv"), std::string::npos) << r;
}

} // namespace
} // namespace orvane
