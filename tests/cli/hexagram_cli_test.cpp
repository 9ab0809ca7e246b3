// orvane-cli hexagram: a hexagram by key or by code, its exit codes and its JSON.
#include "core/tools/Hexagram.h"

#include "cli/run_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orvane {
namespace {

CliRun Hexagram(const std::vector<std::string>& args) {
    std::vector<std::string> all{"hexagram"};
    all.insert(all.end(), args.begin(), args.end());
    return RunCli(all);
}

TEST(HexagramCli, CodeTitleAndExplanationLines) {
    const CliRun r = Hexagram({"--id", "2"});
    ASSERT_EQ(r.exit, 0) << r;
    const std::string head = "100010\n屯卦（水雷屯）：元，亨，利，贞，勿用，有攸往，利建侯。\n屯卦是";
    EXPECT_EQ(r.out.rfind(head, 0), 0u) << r;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r;
    // Leading zeros mean nothing; the code finds the same row.
    EXPECT_EQ(Hexagram({"--id", "002"}).out, r.out);
    EXPECT_EQ(Hexagram({"--code", "100010"}).out, r.out);
}

TEST(HexagramCli, Json) {
    const CliRun r = Hexagram({"--code", "010101", "--json"});
    ASSERT_EQ(r.exit, 0) << r;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("id"), 63);
    EXPECT_EQ(j.at("code"), "010101");
    EXPECT_EQ(j.at("title").get<std::string>().rfind("未济卦", 0), 0u);
    EXPECT_FALSE(j.at("text").get<std::string>().empty());
}

TEST(HexagramCli, NoRowExitsThreeWithNothingPrinted) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--id", "64"}, {"--id", "-1"}, {"--code", "0101"}}) {
        const CliRun r = Hexagram(args);
        EXPECT_EQ(r.exit, 3) << r;
        EXPECT_TRUE(r.out.empty()) << r;
    }
}

TEST(HexagramCli, UsageErrors) {
    const std::vector<std::vector<std::string>> cases{
        {"--id", "0x1"}, {"--id", ""}, {"--id", "1.0"}, {"--id", " 1"}, {"--id", "1e1"},
        {},              {"--id", "1", "--code", "111111"},
        // An empty argument is an unexpected extra, never the name of something (it once made the parse loop).
        {"--zz", "", "--json"}, {"--id", "1", ""}, {"", "--id", "1"}, {"--id", "1", "", "--json"},
    };
    for (const auto& args : cases) {
        const CliRun r = Hexagram(args);
        EXPECT_EQ(r.exit, 64) << r;
        EXPECT_TRUE(r.out.empty()) << r;
        if (args.size() == 2 && args[0] == "--id") EXPECT_NE(r.err.find("--id"), std::string::npos) << r;
    }
}

// A copy of the program without Tgcode.dll: exit 1 and a message naming the file.
TEST(HexagramCli, WithoutItsDataFile) {
    TempFolder folder;
    const fs::path copy = folder.Path() / "orvane-cli";
    fs::copy_file(ORVANE_CLI, copy);
    const CliRun r = RunProgram(copy, {"hexagram", "--id", "0"});
    EXPECT_EQ(r.exit, 1) << r;
    EXPECT_TRUE(r.out.empty()) << r;
    EXPECT_NE(r.err.find("Tgcode.dll"), std::string::npos) << r;
}

} // namespace
} // namespace orvane
