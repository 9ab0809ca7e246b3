// orvane-cli batch end to end: the program started on a generated file of 100,000 births of the bench's spread,
// its JSON lines thrown away; "items_per_second" is charts per second of wall time, start-up included.
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kBirths = 100000;

// Years 1901..2099, every month, days 1..28, all hours and minutes, both sexes, every fifth one lunar; written once,
// removed when the benchmarks end.
class InputFile {
public:
    InputFile() : path_(folder_.Path() / "births.jsonl") {
        std::ofstream out(path_);
        for (int i = 0; i < kBirths; ++i)
            out << R"({"sex":")" << (i % 2 == 0 ? "男" : "女") << R"(","calendar":")" << (i % 5 == 0 ? "农历" : "公历")
                << R"(","year":")" << 1901 + (i * 37) % 199 << R"(","month":")" << 1 + (i * 7) % 12 << R"(","day":")"
                << 1 + (i * 11) % 28 << R"(","hour":")" << (i * 5) % 24 << R"(","minute":")" << (i * 13) % 60
                << "\"}\n";
    }
    const fs::path& Path() const { return path_; }

private:
    orvane::test::TempFolder folder_;
    fs::path path_;
};

const fs::path& Input() {
    static const InputFile file;
    return file.Path();
}

int RunBatch(const std::vector<std::string>& args) {
    const auto program = fs::read_symlink("/proc/self/exe").parent_path() / "orvane-cli";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, Input().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BatchPillars(benchmark::State& state, const std::vector<std::string>& args) {
    Input();
    for (auto _ : state)
        if (RunBatch(args) != 0) {
            state.SkipWithError("orvane-cli batch failed");
            break;
        }
    state.SetItemsProcessed(state.iterations() * kBirths);
}

void BM_BatchPillars(benchmark::State& state) { BatchPillars(state, {"batch", "pillars"}); }
BENCHMARK(BM_BatchPillars)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BatchPillarsTwoThreads(benchmark::State& state) { BatchPillars(state, {"batch", "pillars", "--threads", "2"}); }
BENCHMARK(BM_BatchPillarsTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
