// Stems, branches and the sixty-fold cycle as values: stepping round, names, elements, yin/yang, animals.
#include "core/calendar/EarthlyBranch.h"
#include "core/calendar/HeavenlyStem.h"
#include "core/calendar/SixtyCycle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace orvane {
namespace {

using namespace std::chrono;

TEST(CycleTypes, NextWrapsRoundInBothDirections) {
    EXPECT_EQ(HeavenlyStem(9).Next(1).Name(), "甲");
    EXPECT_EQ(HeavenlyStem(0).Next(-1).Name(), "癸");
    EXPECT_EQ(HeavenlyStem(3).Next(25).Name(), "壬");
    EXPECT_EQ(EarthlyBranch(11).Next(1).Name(), "子");
    EXPECT_EQ(EarthlyBranch(0).Next(-13).Name(), "亥");
    EXPECT_EQ(SixtyCycle(59).Next(1).Name(), "甲子");
    EXPECT_EQ(SixtyCycle(0).Next(-1).Name(), "癸亥");
    EXPECT_EQ(SixtyCycle(-61).Name(), "癸亥");
}

// The cycle's name table is written out; each name must be its own stem followed by its own branch.
TEST(CycleTypes, EachOfTheSixtyIsNamedByItsStemAndBranch) {
    for (int i = 0; i < SixtyCycle::kCount; ++i) {
        const SixtyCycle c(i);
        EXPECT_EQ(c.Name(), std::string(HeavenlyStem(i % 10).Name()) + std::string(EarthlyBranch(i % 12).Name())) << i;
    }
}

TEST(CycleTypes, ElementsYinYangAndAnimals) {
    const std::string stemElements = "木木火火土土金金水水";
    const std::string branchElements = "水土木木土火火土金金土水";
    std::string stems, branches, animals;
    for (int i = 0; i < 10; ++i) {
        stems += ElementName(HeavenlyStem(i).GetElement());
        EXPECT_EQ(HeavenlyStem(i).IsYang(), i % 2 == 0) << i;
    }
    for (int i = 0; i < 12; ++i) {
        branches += ElementName(EarthlyBranch(i).GetElement());
        animals += EarthlyBranch(i).Animal();
        EXPECT_EQ(EarthlyBranch(i).IsYang(), i % 2 == 0) << i;
    }
    EXPECT_EQ(stems, stemElements);
    EXPECT_EQ(branches, branchElements);
    EXPECT_EQ(animals, "鼠牛虎兔龙蛇马羊猴鸡狗猪");
    EXPECT_EQ(EarthlyBranch::FromName("辰")->Animal(), "龙");
    EXPECT_FALSE(EarthlyBranch::FromName("甲").has_value());
    EXPECT_EQ(HeavenlyStem::FromName("癸")->Index(), 9);
}

TEST(CycleTypes, StemAndBranchMakeTheCycleOnlyWhenYinYangAgree) {
    for (int i = 0; i < 60; ++i) {
        const SixtyCycle c(i);
        EXPECT_EQ(SixtyCycle::Of(c.Stem(), c.Branch()), c) << i;
    }
    EXPECT_FALSE(SixtyCycle::Of(HeavenlyStem(0), EarthlyBranch(1)).has_value()); // 甲丑
}

TEST(CycleTypes, YearsAndDays) {
    EXPECT_EQ(SixtyCycle::OfYear(1984).Name(), "甲子");
    EXPECT_EQ(SixtyCycle::OfYear(2024).Name(), "甲辰");
    EXPECT_EQ(SixtyCycle::OfYear(1).Name(), "辛酉");
    // Days named in almanacs; the cycle runs on through month, year and era boundaries alike.
    EXPECT_EQ(SixtyCycle::OfDay(sys_days{2000y / January / 1}).Name(), "戊午");
    EXPECT_EQ(SixtyCycle::OfDay(sys_days{1900y / February / 20}).Name(), "甲子");
    EXPECT_EQ(SixtyCycle::OfDay(sys_days{2024y / February / 10}).Name(), "甲辰");
    const sys_days start{1899y / December / 31};
    for (int k = 0; k < 400; ++k)
        ASSERT_EQ(SixtyCycle::OfDay(start + days{k + 1}), SixtyCycle::OfDay(start + days{k}).Next(1)) << k;
}

// 五虎遁: the 寅 month opens with 丙 in 甲 and 己 years, 戊 in 乙 and 庚, 庚 in 丙 and 辛, 壬 in 丁 and 壬,
// 甲 in 戊 and 癸; 子 and 丑 close the year as its eleventh and twelfth months.
// 五鼠遁: the 子 hour opens with 甲 on 甲 and 己 days, 丙 on 乙 and 庚, 戊 on 丙 and 辛, 庚 on 丁 and 壬,
// 壬 on 戊 and 癸.
TEST(CycleTypes, MonthAndHourPillarsFromTheStem) {
    using Rule = SixtyCycle (*)(HeavenlyStem, EarthlyBranch);
    const Rule month = SixtyCycle::OfMonth, hour = SixtyCycle::OfHour;
    const struct {
        Rule rule;
        const char* stem;
        const char* branch;
        const char* pillar;
    } cases[] = {
        {month, "甲", "寅", "丙寅"}, {month, "己", "寅", "丙寅"}, {month, "乙", "寅", "戊寅"},
        {month, "丙", "寅", "庚寅"}, {month, "丁", "寅", "壬寅"}, {month, "戊", "寅", "甲寅"},
        {month, "癸", "寅", "甲寅"}, {month, "甲", "卯", "丁卯"}, {month, "甲", "子", "丙子"},
        {month, "甲", "丑", "丁丑"}, {month, "癸", "丑", "乙丑"}, {month, "庚", "午", "壬午"},
        {hour, "甲", "子", "甲子"},  {hour, "己", "子", "甲子"},  {hour, "乙", "子", "丙子"},
        {hour, "辛", "子", "戊子"},  {hour, "壬", "子", "庚子"},  {hour, "癸", "子", "壬子"},
        {hour, "戊", "亥", "癸亥"},  {hour, "己", "午", "庚午"},  {hour, "甲", "亥", "乙亥"},
        {hour, "丁", "巳", "乙巳"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule(*HeavenlyStem::FromName(c.stem), *EarthlyBranch::FromName(c.branch)).Name(), c.pillar)
            << (c.rule == month ? "month " : "hour ") << c.stem << c.branch;
}

} // namespace
} // namespace orvane
