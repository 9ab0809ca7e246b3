// The chart options of pillars, bazi, house and batch: the preset, each option, the JSON additions and the usage
// errors.
#include "cli/run_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace orvane {
namespace {

using nlohmann::json;

const std::vector<std::string> kSummerBirth{"--sex", "女", "--year", "1990", "--month", "5", "--day", "17",
                                            "--hour", "12", "--minute", "0"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ChartOptionsCli, PreciseJsonCarriesInstantsLuckStartAndWarnings) {
    const CliRun run = RunCli(With({"pillars"}, With(kSummerBirth, {"--precise", "--json"})));
    ASSERT_EQ(run.exit, 0) << run;
    const auto j = json::parse(run.out);
    EXPECT_EQ(j.at("year"), "庚午");
    EXPECT_EQ(j.at("month"), "辛巳");
    EXPECT_EQ(j.at("day"), "壬午");
    EXPECT_EQ(j.at("hour"), "丙午");
    EXPECT_EQ(j.at("instants").at("standard"), "1990-05-17T11:00:00");
    EXPECT_EQ(j.at("instants").at("utc"), "1990-05-17T03:00:00");
    EXPECT_TRUE(j.at("instants").at("trueSolar").is_null());
    EXPECT_EQ(j.at("luckStart").at("moment"), "1994-03-01T11:00:00");
    EXPECT_EQ(j.at("luckStart").at("days"), 12);
    // 11:00 standard time is where 巳 ends: the hour is in doubt and the 巳 chart stands beside.
    ASSERT_EQ(j.at("warnings").size(), 1u);
    EXPECT_NE(j.at("warnings")[0].get<std::string>().find("时柱"), std::string::npos);
    EXPECT_EQ(j.at("alternatives").at(0).at("hour"), "乙巳");
}

TEST(ChartOptionsCli, LongitudeGivesTrueSolarTimeAndTheClocksChart) {
    const CliRun run = RunCli({"pillars", "--year", "2024", "--month", "2", "--day", "11", "--hour", "12", "--precise",
                               "--longitude", "87.62"});
    ASSERT_EQ(run.exit, 0) << run;
    EXPECT_NE(run.out.find("hour: 辛巳\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("trueSolar: 2024-02-11 09:36"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("alternative: 甲辰 丙寅 乙巳 壬午\n"), std::string::npos) << run.out;
    // Mean time only: 09:50 is still 巳.
    const CliRun mean = RunCli({"pillars", "--year", "2024", "--month", "2", "--day", "11", "--hour", "12",
                                "--longitude", "87.62", "--solar-time", "mean", "--json"});
    ASSERT_EQ(mean.exit, 0) << mean;
    EXPECT_EQ(json::parse(mean.out).at("instants").at("localMean"), "2024-02-11T09:50:29");
}

TEST(ChartOptionsCli, EachOptionAlone) {
    // 2021-02-03 23:30, 立春 at 22:58:48.
    const std::vector<std::string> birth{"--year", "2021", "--month", "2", "--day", "3", "--hour", "23", "--minute", "30"};
    const struct {
        std::vector<std::string> options;
        const char* pillars;
    } cases[] = {
        {{}, "庚子 己丑 壬午 庚子"},
        {{"--terms", "moment"}, "辛丑 庚寅 壬午 庚子"},
        {{"--terms", "moment", "--zi", "early"}, "辛丑 庚寅 癸未 壬子"},
        {{"--terms", "moment", "--zi", "late"}, "辛丑 庚寅 壬午 壬子"},
        {{"--zone", "America/New_York"}, "辛丑 庚寅 壬午 庚子"}, // 2021-02-04 12:30 in Beijing
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(With(With({"pillars"}, birth), With(c.options, {"--json"})));
        ASSERT_EQ(run.exit, 0) << run;
        const auto j = json::parse(run.out);
        EXPECT_EQ(j.at("year").get<std::string>() + " " + j.at("month").get<std::string>() + " " +
                      j.at("day").get<std::string>() + " " + j.at("hour").get<std::string>(),
                  c.pillars);
    }
}

TEST(ChartOptionsCli, UsageErrors) {
    const std::vector<std::vector<std::string>> cases{
        {"--zi", "noon"},           {"--terms", "exact"},      {"--start-age", "hours"},
        {"--zone", "Mars/Olympus"}, {"--solar-time", "true"},  {"--longitude", "200"},
        {"--longitude", "nan"},     {"--longitude", "0x1"},    {"--longitude", "inf"},
    };
    for (const auto& options : cases) {
        const CliRun run = RunCli(With({"pillars"}, With(kSummerBirth, options)));
        EXPECT_EQ(run.exit, 64) << options[0] << ' ' << run;
    }
    // Outside the term table.
    const CliRun far = RunCli({"pillars", "--year", "1899", "--precise"});
    EXPECT_EQ(far.exit, 1) << far;
    EXPECT_NE(far.err.find("1900"), std::string::npos) << far;
}

TEST(ChartOptionsCli, ReportsAppendTheBlockAndBatchAppliesTheOptions) {
    const CliRun bazi = RunCli(With({"bazi"}, With(kSummerBirth, {"--precise"})));
    ASSERT_EQ(bazi.exit, 0) << bazi;
    EXPECT_NE(bazi.out.find("八字：庚午   辛巳   壬午   丙午"), std::string::npos) << bazi.out;
    EXPECT_NE(bazi.out.find("精确排盘：节气按交节时刻"), std::string::npos);
    EXPECT_NE(bazi.out.find("交运：出生后3年9个月12天，1994-03-01 11:00:00"), std::string::npos) << bazi.out;
    EXPECT_EQ(RunCli(With({"bazi"}, kSummerBirth)).out.find("精确排盘"), std::string::npos);

    const std::string line = R"({"sex":"女","year":"1990","month":"5","day":"17","hour":"12","minute":"0"})";
    const CliRun batch = RunProgram(ORVANE_CLI, {"batch", "pillars", "--precise"}, line + "\n");
    ASSERT_EQ(batch.exit, 0) << batch;
    EXPECT_EQ(batch.out, RunCli(With({"pillars"}, With(kSummerBirth, {"--precise", "--json"}))).out);
}

} // namespace
} // namespace orvane
