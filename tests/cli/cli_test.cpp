// orvane-cli as other programs see it: standard output, standard error and exit codes.
#include "core/bazi/BoneWeight.h"
#include "core/bazi/FourPillarsReport.h"
#include "core/bazi/Personality.h"

#include "cli/run_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace orvane {
namespace {

namespace fs = std::filesystem;

TEST(Cli, HelpAndVersion) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exit, 0) << help;
    for (const char* command : {"house", "bazi", "pillars", "lunar", "boneweight", "lookup"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;

    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exit, 0) << version;
    EXPECT_EQ(version.out.rfind("orvane-cli ", 0), 0u) << version;

    const CliRun houseHelp = RunCli({"house", "--help"});
    EXPECT_EQ(houseHelp.exit, 0) << houseHelp;
    EXPECT_NE(houseHelp.out.find("--mode"), std::string::npos) << houseHelp;
}

// --help lists every command of the contract, and each command's --help names each of its arguments and options.
TEST(Cli, HelpNamesEveryCommandAndOption) {
    const std::vector<const char*> birth{"--sex", "--calendar", "--year", "--month", "--day", "--hour", "--minute"};
    auto with = [](std::vector<const char*> names, std::initializer_list<const char*> more) {
        names.insert(names.end(), more);
        return names;
    };
    const std::pair<const char*, std::vector<const char*>> commands[] = {
        {"house", with(birth, {"--mode", "--json"})},
        {"bazi", with(birth, {"--json"})},
        {"pillars", with(birth, {"--json"})},
        {"chart", with(birth, {"--precise", "--terms", "--zi", "--start-age", "--zone", "--longitude", "--solar-time", "--spirit-bases", "--own-pillar", "--yin-blade", "--flow-year", "--png",
                               "--json"})},
        {"lunar", {"DATE", "--json"}},
        {"gregorian", {"Y", "M", "D", "--leap"}},
        {"term", {"YEAR", "K"}},
        {"term-of", {"DATE"}},
        {"jq", {"YEAR"}},
        {"boneweight", {"YEAR", "MONTH", "DAY", "HOUR"}},
        {"personality", {"MONTH", "DAY"}},
        {"lookup", {"element", "tengod", "nayin", "KEY"}},
        {"cnlunar", {"DATE", "--json"}},
        {"calendar", {"YEAR", "MONTH", "--day", "--json"}},
        {"hexagram", {"--id", "--code", "--json"}},
        {"phone", {"NUMBER"}},
        {"qq", {"NUMBER"}},
        {"number", {"NUMBER"}},
        {"netname", {"NAME"}},
        {"pinyin", {"TEXT", "--options", "--max"}},
        {"omen", {"PAGE"}},
        {"birth-sex", {"AGE", "MONTH"}},
        {"almanac", {"DATE", "--json"}},
        {"article", {"CODE"}},
        {"picture-article", {"N", "--page"}},
    };
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exit, 0) << help;
    for (const auto& [command, names] : commands) {
        EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const CliRun own = RunCli({command, "--help"});
        EXPECT_EQ(own.exit, 0) << own;
        for (const char* name : names) EXPECT_NE(own.out.find(name), std::string::npos) << command << " " << name;
    }
}

// The reports' --json: the same lines as the text, as {"lines":[...]}; a prompt stays a prompt.
TEST(Cli, ReportsAsJsonLines) {
    const std::vector<std::vector<std::string>> reports{{"bazi"}, {"house"}, {"house", "--mode", "1"}};
    for (auto args : reports) {
        const CliRun text = RunCli(args);
        ASSERT_EQ(text.exit, 0) << text;
        args.push_back("--json");
        const CliRun json = RunCli(args);
        ASSERT_EQ(json.exit, 0) << json;
        EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 1) << json;
        EXPECT_EQ(nlohmann::json::parse(json.out), (nlohmann::json{{"lines", OutputLines(text.out)}})) << json;
    }
    const CliRun prompt = RunCli({"bazi", "--year", "", "--json"});
    EXPECT_EQ(prompt.exit, 2) << prompt;
    EXPECT_EQ(prompt.err, "请选择出生年!\n");
    EXPECT_TRUE(prompt.out.empty());
}

TEST(Cli, UsageErrors) {
    const std::vector<std::vector<std::string>> cases{
        {},                          // no command
        {"frobnicate"},              // unknown command
        {"lunar"},                   // missing argument
        {"house", "--mode"},         // option without its value
        {"house", "--colour", "red"}, // unknown option
    };
    for (const auto& args : cases) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.exit, 64) << r;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << r;
        EXPECT_TRUE(r.out.empty()) << r;
    }
}

TEST(Cli, LongRejectedInputIsShortenedInTheMessage) {
    // Forty characters of the input, then an ellipsis; never the whole of a pasted page.
    const std::string zone(500, 'Z');
    std::string pillar;
    for (int i = 0; i < 200; ++i) pillar += "甲";
    const std::vector<std::vector<std::string>> cases{
        {"pillars", "--zone", zone},
        {"reverse", pillar, "甲子", "甲子", "甲子"},
        {"find-days", pillar, "--from", "2024-01-01", "--to", "2024-02-01"},
        {"house", "--sitting", pillar},
    };
    for (const auto& args : cases) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.exit, 64) << r;
        EXPECT_NE(r.err.find("…"), std::string::npos) << r;
        EXPECT_EQ(r.err.find(args[0] == "pillars" ? zone : pillar), std::string::npos) << r;
    }
}

TEST(Cli, HouseReport) {
    const CliRun full = RunCli({"house"});
    ASSERT_EQ(full.exit, 0) << full;
    const auto lines = OutputLines(full.out);
    ASSERT_EQ(lines.size(), 103u) << full;
    EXPECT_EQ(lines[0].rfind("年龄：", 0), 0u);
    EXPECT_EQ(lines[1], "您出生公历：1990年01月01日0点0分");

    const CliRun header = RunCli({"house", "--mode", "1"});
    ASSERT_EQ(header.exit, 0) << header;
    EXPECT_EQ(OutputLines(header.out), std::vector<std::string>(lines.begin(), lines.begin() + 7));
}

TEST(Cli, BirthInputsThatEndTheCommand) {
    const CliRun prompt = RunCli({"house", "--year", ""});
    EXPECT_EQ(prompt.exit, 2) << prompt;
    EXPECT_EQ(prompt.err, "请选择出生年!\n");
    EXPECT_TRUE(prompt.out.empty());

    for (const std::vector<std::string>& args : {std::vector<std::string>{"house", "--month", "2", "--day", "30"},
                                                std::vector<std::string>{"house", "--year", "1899"},
                                                std::vector<std::string>{"bazi", "--year", "2101"}}) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.exit, 1) << r;
        EXPECT_FALSE(r.err.empty()) << r;
        EXPECT_TRUE(r.out.empty()) << r;
    }
}

TEST(Cli, BaziReport) {
    const CliRun r = RunCli({"bazi"});
    ASSERT_EQ(r.exit, 0) << r;
    EXPECT_EQ(OutputLines(r.out).size(), 67u) << r;
}

// The report of the command line is the report of the core, blanks included.
TEST(Cli, BaziEqualsTheCoreReport) {
    BirthInput in;
    in.sex = "女";
    in.year = "1984";
    in.month = "2";
    in.day = "4";
    in.hour = "午 12";
    in.minute = "7";
    const CliRun r = RunCli({"bazi", "--sex", "女", "--year", "1984", "--month", "2", "--day", "4", "--hour", "午 12",
                       "--minute", "7"});
    const Outcome core = WriteFourPillarsReport(in);
    ASSERT_EQ(r.exit, 0) << r;
    ASSERT_TRUE(core.IsReport()) << core.message;
    EXPECT_EQ(OutputLines(r.out), core.lines);
}

// A bare clock hour is read as its hour item.
TEST(Cli, BareHourIsTheHourItem) {
    const CliRun bare = RunCli({"bazi", "--hour", "12"});
    const CliRun item = RunCli({"bazi", "--hour", "午 12"});
    const CliRun midnight = RunCli({"bazi"});
    ASSERT_EQ(bare.exit, 0) << bare;
    EXPECT_EQ(bare.out, item.out);
    EXPECT_NE(bare.out, midnight.out);
}

// With 农历, "闰2" and "闰二" are the leap second month of 2023, which begins on 2023-03-22.
TEST(Cli, LeapLunarMonth) {
    const CliRun gregorian = RunCli({"bazi", "--year", "2023", "--month", "3", "--day", "22"});
    ASSERT_EQ(gregorian.exit, 0) << gregorian;
    for (const char* month : {"闰2", "闰二"}) {
        const CliRun leap = RunCli({"bazi", "--calendar", "农历", "--year", "2023", "--month", month, "--day", "1"});
        ASSERT_EQ(leap.exit, 0) << leap;
        EXPECT_EQ(leap.out, gregorian.out) << month;
    }
    const CliRun ordinary = RunCli({"bazi", "--calendar", "农历", "--year", "2023", "--month", "2", "--day", "1"});
    EXPECT_NE(ordinary.out, gregorian.out);
    const CliRun missing = RunCli({"bazi", "--calendar", "农历", "--year", "2023", "--month", "闰5", "--day", "1"});
    EXPECT_EQ(missing.exit, 1) << missing;
    EXPECT_NE(missing.err.find("农历须为1901年至2099年间实有的日期"), std::string::npos) << missing;
    const CliRun named = RunCli({"bazi", "--calendar", "农历", "--year", "19a4"});
    EXPECT_EQ(named.exit, 1) << named;
    EXPECT_NE(named.err.find("出生年份：“19a4”不是有效的整数。"), std::string::npos) << named;
}

// 1984-02-04 12:00 lies before 立春 (23:19 that day): the year is still 癸亥.
TEST(Cli, PillarsAsJson) {
    const CliRun r = RunCli({"pillars", "--year", "1984", "--month", "2", "--day", "4", "--hour", "12", "--json"});
    ASSERT_EQ(r.exit, 0) << r;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("year"), "癸亥");
    EXPECT_EQ(j.at("month"), "乙丑");
    EXPECT_EQ(j.at("beforeSectionalTerm"), true);
    EXPECT_EQ(j.at("luckPillars").size(), 10u);
    EXPECT_EQ(j.at("hiddenStems").size(), 4u);
}

TEST(Cli, CalendarConversions) {
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"lunar", "2023-03-22"}, "2023 2 1 闰\n"},
        {{"lunar", "2023-4-20"}, "2023 3 1\n"},
        {{"lunar", "1900-01-30"}, "0 0 0\n"},
        {{"gregorian", "2023", "2", "1", "--leap"}, "2023-03-22\n"},
        {{"gregorian", "2023", "2", "1"}, "2023-02-20\n"},
        {{"gregorian", "2023", "3", "1", "--leap"}, "0001-01-01\n"},
        {{"term", "2024", "2"}, "2024-02-04 14:39:00.863\n"},
        {{"term-of", "2024-02-04"}, "立春\n"},
        {{"term-of", "2024-02-05"}, "\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.exit, 0) << r;
        EXPECT_EQ(r.out, c.out) << c.args.front();
    }

    const CliRun json = RunCli({"lunar", "2023-03-22", "--json"});
    ASSERT_EQ(json.exit, 0) << json;
    EXPECT_EQ(nlohmann::json::parse(json.out),
              (nlohmann::json{{"year", 2023}, {"month", 2}, {"day", 1}, {"leap", true}}));
}

TEST(Cli, SolarTermRowsOfAYear) {
    const CliRun r = RunCli({"jq", "1984"});
    ASSERT_EQ(r.exit, 0) << r;
    const auto lines = OutputLines(r.out);
    ASSERT_EQ(lines.size(), 24u) << r;
    EXPECT_EQ(lines[0].rfind("小寒\t1984-01-", 0), 0u) << lines[0];

    std::string lichun;
    for (const auto& line : lines)
        if (line.rfind("立春\t", 0) == 0) lichun = line.substr(std::string("立春\t").size());
    ASSERT_EQ(lichun.size(), 19u) << "no 立春 row in\n" << r.out;
    EXPECT_EQ(lichun.substr(0, 11), "1984-02-04 ");
    const int seconds = std::stoi(lichun.substr(11, 2)) * 3600 + std::stoi(lichun.substr(14, 2)) * 60 +
                        std::stoi(lichun.substr(17, 2));
    EXPECT_LE(std::abs(seconds - (23 * 3600 + 19 * 60)), 60) << lichun;
}

TEST(Cli, BoneWeight) {
    const CliRun r = RunCli({"boneweight", "1990", "5", "5", "12"});
    ASSERT_EQ(r.exit, 0) << r;
    const auto lines = OutputLines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r;
    EXPECT_EQ(lines[0].rfind("你的骨重为：", 0), 0u);
    EXPECT_EQ(lines[1].rfind("骨重诗评：", 0), 0u);
    EXPECT_EQ(lines[2].rfind("骨重解评：", 0), 0u);
    EXPECT_EQ(lines[0], BoneWeightLine("1990", "5", "5", "12", BoneWeightKind::Weight).value_or("<unreadable>"));
}

// A copy of the program in a folder without dream.dll cannot read the weights: exit 1, nothing printed.
TEST(Cli, BoneWeightWithoutItsDataFile) {
    TempFolder folder;
    const fs::path copy = folder.Path() / "orvane-cli";
    fs::copy_file(ORVANE_CLI, copy);
    folder.CopyDataFiles({DataFile::Tgcode, DataFile::MerrowFile, DataFile::MerrowBirth});

    const CliRun r = RunProgram(copy, {"boneweight", "1990", "5", "5", "12"});
    EXPECT_EQ(r.exit, 1) << r;
    EXPECT_TRUE(r.out.empty()) << r;
    // The same copy still reads the files it has.
    EXPECT_EQ(RunProgram(copy, {"lookup", "nayin", "甲子"}).out, "海中金\n");
}

TEST(Cli, PersonalityOfTheTwentyNinthOfFebruary) {
    const CliRun r = RunCli({"personality", "2", "29"});
    ASSERT_EQ(r.exit, 0) << r;
    const std::string birthday =
        "具悦人而彬彬有礼之气质和机警直觉的脑子，必须经常检讨自己那种不顾後果，想主宰别人和当领导人物的倾向。"
        "勤劳而自立，具很大的野心和果决力。 \n";
    ASSERT_GT(r.out.size(), birthday.size());
    EXPECT_EQ(r.out.substr(r.out.size() - birthday.size()), birthday);
    EXPECT_EQ(r.out, PersonalityText(2, 29) + "\n");
}

TEST(Cli, Lookups) {
    const struct {
        const char* table;
        const char* key;
        const char* out;
    } cases[] = {
        {"nayin", "甲子", "海中金\n"},
        {"element", "子", "水\n"},
        {"tengod", "甲丙", "食神\n"},
        {"nayin", "甲丑", "\n"}, // not a pillar
    };
    for (const auto& c : cases) {
        const CliRun r = RunCli({"lookup", c.table, c.key});
        EXPECT_EQ(r.exit, 0) << r;
        EXPECT_EQ(r.out, c.out) << c.table << " " << c.key;
    }
}

} // namespace
} // namespace orvane
