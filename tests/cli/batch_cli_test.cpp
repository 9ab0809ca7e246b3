// orvane-cli batch: JSON lines in, one JSON line out per input line, in input order, on any number of threads;
// and the --json forms of the single reports it shares.
#include "cli/run_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace {

using nlohmann::json;

CliRun Cli(const std::vector<std::string>& args, const std::string& input = {}) {
    return RunProgram(ORVANE_CLI, args, input);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// A batch input line and the single command that answers the same question.
struct Case {
    std::string line;
    std::vector<std::string> single;
};

// The batch answer of each line is what the single command prints: its --json line on success, else its exit code
// and its message on stderr.
void ExpectSameAsSingleCommands(const std::string& command, const std::vector<Case>& cases, int runExit) {
    std::vector<std::string> input;
    for (const auto& c : cases) input.push_back(c.line);
    const CliRun batch = Cli({"batch", command}, Joined(input));
    EXPECT_EQ(batch.exit, runExit) << batch;
    const auto out = LinesOf(batch.out);
    ASSERT_EQ(out.size(), cases.size()) << batch;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        const CliRun single = Cli(cases[i].single);
        const auto answer = json::parse(out[i]);
        if (single.exit == 0) {
            EXPECT_EQ(out[i] + "\n", single.out);
        } else {
            EXPECT_EQ(answer.at("exit").get<int>(), single.exit) << single;
            EXPECT_EQ(answer.at("error").get<std::string>() + "\n", single.err) << single;
        }
    }
}

TEST(Batch, PillarsLinesInOrderWithTheSingleCommandsAnswersAndExitCodes) {
    ExpectSameAsSingleCommands(
        "pillars",
        {
            {R"({"sex":"女","year":"1990","month":"5","day":"17","hour":"12","minute":"30"})",
             {"pillars", "--json", "--sex", "女", "--year", "1990", "--month", "5", "--day", "17", "--hour", "12",
              "--minute", "30"}},
            {R"({"year":"1899"})", {"pillars", "--json", "--year", "1899"}},     // out of range: exit 1
            {R"({"year":""})", {"pillars", "--json", "--year", ""}},             // the prompt: exit 2
            {R"({"hour":"25"})", {"pillars", "--json", "--hour", "25"}},         // not an hour: exit 1
            {R"({"calendar":"农历","year":1984,"month":"2","day":"29","hour":"午 12"})",
             {"pillars", "--json", "--calendar", "农历", "--year", "1984", "--month", "2", "--day", "29", "--hour",
              "午 12"}},
            {"{}", {"pillars", "--json"}},
        },
        1);
}

TEST(Batch, MalformedLinesAreUsageErrorsAndTheRunGoesOn) {
    const std::vector<std::string> input{
        "not json", "[1,2]", "", R"({"year":"1990")", R"({"colour":"red"})", R"({"sex":"x"})",
        R"({"year":1.5})", R"({"mode":1})", R"({"year":"1990"})"};
    const CliRun r = Cli({"batch", "pillars"}, Joined(input));
    EXPECT_EQ(r.exit, 1) << r;
    const auto out = LinesOf(r.out);
    ASSERT_EQ(out.size(), input.size()) << r;
    for (size_t i = 0; i + 1 < input.size(); ++i) {
        const auto answer = json::parse(out[i]);
        EXPECT_EQ(answer.at("exit"), 64) << input[i] << " -> " << out[i];
        EXPECT_FALSE(answer.at("error").get<std::string>().empty()) << input[i];
    }
    EXPECT_TRUE(json::parse(out.back()).contains("year")) << out.back();
    EXPECT_EQ(json::parse(out[4]).at("error"), "未知的键“colour”。");
}

TEST(Batch, EveryCommandAllGoodExitsZero) {
    ExpectSameAsSingleCommands("lunar",
                               {{R"({"date":"2023-03-22"})", {"lunar", "--json", "2023-03-22"}},
                                {R"({"date":"1900-01-30"})", {"lunar", "--json", "1900-01-30"}}},
                               0);
    ExpectSameAsSingleCommands("lunar", {{R"({"date":"2023-13-01"})", {"lunar", "--json", "2023-13-01"}}}, 1);
    ExpectSameAsSingleCommands(
        "bazi", {{R"({"year":"2000","month":"2","day":"4","hour":"20","minute":"30"})",
                  {"bazi", "--json", "--year", "2000", "--month", "2", "--day", "4", "--hour", "20", "--minute", "30"}}},
        0);
    ExpectSameAsSingleCommands("house",
                               {{R"({"sex":"女","year":"1975","mode":"0"})", {"house", "--json", "--sex", "女", "--year", "1975"}},
                                {R"({"mode":1})", {"house", "--json", "--mode", "1"}}},
                               0);

    // personality prints its text line; the batch gives it as {"lines":[text]}.
    const CliRun single = Cli({"personality", "5", "17"});
    const CliRun batch = Cli({"batch", "personality"}, "{\"month\":5,\"day\":\"17\"}\n{\"month\":13,\"day\":1}\n");
    EXPECT_EQ(batch.exit, 0) << batch;
    const auto out = LinesOf(batch.out);
    ASSERT_EQ(out.size(), 2u) << batch;
    EXPECT_EQ(json::parse(out[0]), json({{"lines", {LinesOf(single.out).at(0)}}}));
    EXPECT_EQ(json::parse(out[1]), json({{"lines", {""}}}));
}

TEST(Batch, RequiredAndIntegerKeysAsOnTheCommandLine) {
    const CliRun r = Cli({"batch", "personality"},
                         "{\"day\":1}\n{\"month\":\"0x1\",\"day\":1}\n{\"month\":\"\",\"day\":1}\n{\"month\":1,\"day\":1,\"x\":0}\n");
    EXPECT_EQ(r.exit, 1) << r;
    const auto out = LinesOf(r.out);
    ASSERT_EQ(out.size(), 4u) << r;
    for (const auto& line : out) EXPECT_EQ(json::parse(line).at("exit"), 64) << line;
    EXPECT_EQ(json::parse(out[0]).at("error"), "缺少“month”。");
}

// A line far longer than any input object is refused unread, and the next line is still answered.
TEST(Batch, OverlongLineIsRefused) {
    const std::string input = "{\"year\":\"" + std::string(100000, '9') + "\"}\n{\"date\":\"2000-01-01\"}\n";
    const CliRun r = Cli({"batch", "lunar"}, input);
    EXPECT_EQ(r.exit, 1) << r.err;
    const auto out = LinesOf(r.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(json::parse(out[0]).at("exit"), 64);
    EXPECT_EQ(json::parse(out[1]).at("year"), 1999);
}

// Many blocks of lines, good and bad mixed, on four threads: byte for byte the output of one thread.
TEST(Batch, ThreadsGiveTheOutputOfOneThread) {
    std::string input;
    const int count = 3000;
    for (int i = 0; i < count; ++i) {
        if (i % 97 == 0) input += "not json\n";
        else if (i % 89 == 0) input += "{\"year\":\"2101\"}\n";
        else
            input += "{\"sex\":\"" + std::string(i % 2 ? "女" : "男") + "\",\"calendar\":\"" + (i % 5 ? "公历" : "农历") +
                     "\",\"year\":\"" + std::to_string(1901 + (i * 37) % 199) + "\",\"month\":\"" +
                     std::to_string(1 + (i * 7) % 12) + "\",\"day\":\"" + std::to_string(1 + (i * 11) % 28) +
                     "\",\"hour\":\"" + std::to_string((i * 5) % 24) + "\",\"minute\":\"" + std::to_string((i * 13) % 60) +
                     "\"}\n";
    }
    for (const char* command : {"pillars", "bazi"}) {
        SCOPED_TRACE(command);
        const CliRun one = Cli({"batch", command}, input);
        const CliRun four = Cli({"batch", command, "--threads", "4"}, input);
        EXPECT_EQ(one.exit, 1) << one.err;
        EXPECT_EQ(four.exit, 1) << four.err;
        const auto lines = LinesOf(one.out);
        ASSERT_EQ(lines.size(), static_cast<size_t>(count));
        EXPECT_TRUE(four.out == one.out);
        EXPECT_EQ(json::parse(lines[97]).at("exit"), 64);
        EXPECT_EQ(json::parse(lines[89]).at("exit"), 1);
        EXPECT_FALSE(json::parse(lines[98]).contains("error")) << lines[98];
    }
}

// With less address space than 64 thread stacks need, the threads the system grants answer every line (once the
// run waited for ever on the workers it had started).
TEST(Batch, FewerThreadsThanAskedStillAnswerEveryLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under a limit on address space";
#else
    std::string input;
    for (int i = 0; i < 400; ++i) input += "{\"date\":\"2020-01-" + std::to_string(1 + i % 28) + "\"}\n";
    const CliRun one = Cli({"batch", "lunar"}, input);
    ASSERT_EQ(one.exit, 0) << one;
    const CliRun limited = RunProgram(
        "/bin/sh", {"-c", "ulimit -s 8192 && ulimit -v 300000 && exec \"$0\" batch lunar --threads 64", ORVANE_CLI},
        input);
    EXPECT_EQ(limited.exit, 0) << limited;
    EXPECT_TRUE(limited.out == one.out);
#endif
}

// A value nested thousands deep is refused without being written out, even on a small stack.
TEST(Batch, DeeplyNestedValueIsAUsageError) {
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    const CliRun r = RunProgram("/bin/sh", {"-c", "ulimit -s 1024 && exec \"$0\" batch personality", ORVANE_CLI},
                                "{\"month\":" + deep + ",\"day\":1}\n");
    EXPECT_EQ(r.exit, 1) << r;
    ASSERT_EQ(LinesOf(r.out).size(), 1u) << r;
    const auto answer = json::parse(r.out);
    EXPECT_EQ(answer.at("exit"), 64);
    EXPECT_NE(answer.at("error").get<std::string>().find("month"), std::string::npos) << r.out;
}

TEST(Batch, UsageErrorsOfTheCommandItself) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"batch"}, {"batch", "boneweight"}, {"batch", "pillars", "--threads", "0"}, {"batch", "pillars", "--threads", "0x2"}}) {
        const CliRun r = Cli(args, "{}\n");
        EXPECT_EQ(r.exit, 64) << r;
        EXPECT_TRUE(r.out.empty()) << r;
    }
    const CliRun empty = Cli({"batch", "pillars"});
    EXPECT_EQ(empty.exit, 0) << empty;
    EXPECT_TRUE(empty.out.empty());
}

TEST(Batch, HelpSaysHowLinesAreAnswered) {
    const CliRun help = Cli({"batch", "--help"});
    EXPECT_EQ(help.exit, 0) << help;
    for (const char* text : {"--threads", "COMMAND", "{\"error\":\"message\",\"exit\":N}", "input order"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    EXPECT_NE(Cli({"--help"}).out.find("batch"), std::string::npos);
}

// The reports' --json form holds the text form's lines; a prompt stays a prompt.
TEST(ReportJson, LinesOfTheTextForm) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"bazi", "--year", "1984"}, {"house", "--mode", "0"}, {"house", "--mode", "1"}}) {
        const CliRun text = Cli(args);
        auto withJson = args;
        withJson.push_back("--json");
        const CliRun j = Cli(withJson);
        ASSERT_EQ(text.exit, 0) << text;
        EXPECT_EQ(j.exit, 0) << j;
        EXPECT_EQ(LinesOf(j.out).size(), 1u);
        EXPECT_EQ(json::parse(j.out), json({{"lines", LinesOf(text.out)}})) << args[0];
    }
    const CliRun prompt = Cli({"bazi", "--json", "--year", ""});
    EXPECT_EQ(prompt.exit, 2);
    EXPECT_EQ(prompt.err, "请选择出生年!\n");
    EXPECT_TRUE(prompt.out.empty());
}

} // namespace
} // namespace orvane
