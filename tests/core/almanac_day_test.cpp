// The almanac day computed by the rules: against days printed in published almanacs and checked by hand, and
// swept over the whole table.
#include "core/almanac/AlmanacCycles.h"
#include "core/almanac/AlmanacDay.h"
#include "core/almanac/DayActivityTable.h"
#include "core/almanac_printed_days.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace orvane {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;
using test::Words;

const NayinTable& Nayin() {
    static const NayinTable table = NayinTableFromData();
    return table;
}

const DayActivityTable& Activities() {
    static const DayActivityTable table = DayActivityTable::Read(fs::path(ORVANE_SOURCE_DIR) / "data/almanac/yiji.tsv");
    return table;
}

std::optional<AlmanacDay> Compute(sys_days day) { return ComputeAlmanacDay(day, Nayin(), Activities()); }

AlmanacDay DayOf(int y, unsigned m, unsigned d) {
    const auto row = Compute(sys_days{year{y} / m / d});
    EXPECT_TRUE(row.has_value());
    return row.value_or(AlmanacDay{});
}

TEST(AlmanacDay, DeterministicColumnsOfPrintedDays) {
    for (const auto& k : test::kPrintedDays) {
        SCOPED_TRACE(k.suici);
        const auto row = DayOf(k.y, k.m, k.d);
        EXPECT_EQ(row.nn, k.nn);
        EXPECT_EQ(row.suici, k.suici);
        EXPECT_EQ(row.tszf, k.tszf);
        EXPECT_EQ(row.wuhang, k.wuhang);
        EXPECT_EQ(row.cong, k.cong);
        EXPECT_EQ(row.pzbj, k.pzbj);
        EXPECT_EQ(row.jianchu, k.jianchu);
        EXPECT_EQ(row.xingxiu, k.xingxiu);
        EXPECT_EQ(row.zhishen, k.zhishen);
    }
}

TEST(AlmanacDay, SpiritsOfPrintedDays) {
    for (const auto& p : test::kPrintedSpirits) {
        const auto row = DayOf(p.y, p.m, p.d);
        EXPECT_TRUE(test::HasAll(row.jsyq, p.good)) << row.gn << ": " << row.jsyq;
        EXPECT_TRUE(test::HasAll(row.xsyq, p.bad)) << row.gn << ": " << row.xsyq;
    }
}

TEST(AlmanacDay, YearAndMonthChangeOnTheCivilDayOfTheTerm) {
    // 立春 2024-02-04 16:27 Beijing time: that day already carries the new year and month.
    EXPECT_EQ(DayOf(2024, 2, 3).suici, "癸卯年 乙丑月 丁酉日");
    EXPECT_EQ(DayOf(2024, 2, 4).suici, "甲辰年 丙寅月 戊戌日");
    // 大雪 2020-12-07 00:09 Beijing time is still 12-06 in UTC: the month changes on the 7th.
    EXPECT_EQ(DayOf(2020, 12, 6).suici, "庚子年 丁亥月 癸未日");
    EXPECT_EQ(DayOf(2020, 12, 7).suici, "庚子年 戊子月 甲申日");
    // The first day of the table lies before 小寒: the 子 month of the year before (1900-01-01 was 甲戌, so
    // 365 days later 己卯).
    EXPECT_EQ(DayOf(1901, 1, 1).suici, "庚子年 戊子月 己卯日");
}

TEST(AlmanacDay, LunarDatesUseTheAlmanacsMonthNames) {
    EXPECT_EQ(DayOf(2024, 2, 10).nn, "农历正月初一");
    EXPECT_EQ(DayOf(2024, 2, 9).nn, "农历腊月三十");
    EXPECT_EQ(DayOf(2023, 12, 13).nn, "农历冬月初一");
    EXPECT_EQ(DayOf(2020, 5, 23).nn, "农历闰四月初一");
}

TEST(AlmanacDay, DaysOutsideTheTableHaveNoRow) {
    EXPECT_FALSE(Compute(kFirstAlmanacDay - days{1}));
    EXPECT_FALSE(Compute(kLastAlmanacDay + days{1}));
}

// The days a user met with the wrong place of the foetus spirit.
TEST(AlmanacDay, FoetusSpiritOfReportedDays) {
    EXPECT_EQ(DayOf(2024, 2, 4).tszf, "房床栖房内中");
    EXPECT_EQ(DayOf(2025, 8, 8).tszf, "占大门外东北");
}

TEST(AlmanacDay, PengZuSayingsAndSuitsAgree) {
    // 2023-01-08, a 丙寅 day: "寅不祭祀神鬼不尝" and no 祭祀 in 宜.
    const auto row = DayOf(2023, 1, 8);
    EXPECT_EQ(Words(row.yi).count("祭祀"), 0U) << row.yi;
    EXPECT_EQ(Words(row.ji).count("祭祀"), 1U) << row.ji;
}

// Every day of the table: the lists use the source's words, no activity stands in both, none that the day's Peng
// Zu sayings forbid is suited; the day cycle advances by one; the month cycle changes only on a sectional term's
// day, the year only on the day of 立春.
TEST(AlmanacDay, SweepOverTheWholeTable) {
    std::set<std::string> vocabulary{"诸事不宜", "馀事勿取", "无"};
    for (int m = 0; m < 12; ++m)
        for (int i = 0; i < 60; ++i) {
            const auto& e = Activities().Listed(EarthlyBranch(m), SixtyCycle(i));
            vocabulary.insert(e.suits.begin(), e.suits.end());
            vocabulary.insert(e.avoids.begin(), e.avoids.end());
        }
    // The sayings as the almanacs read them: the stem's and the branch's forbidden activity.
    const std::map<std::string, std::set<std::string>> taboo{
        {"甲", {"开仓"}}, {"乙", {"栽种"}}, {"己", {"立券", "交易"}}, {"庚", {"经络"}}, {"癸", {"词讼"}},
        {"丑", {"冠笄"}}, {"寅", {"祭祀"}}, {"巳", {"出行"}}, {"申", {"安床"}}, {"亥", {"嫁娶"}}};
    std::string previousSuici;
    std::set<sys_days> sectionalTermDays;
    for (int y = 1900; y <= 2100; ++y)
        for (int k = 0; k < 24; k += 2) sectionalTermDays.insert(TermDay(y, k));
    int checked = 0;
    for (auto day = kFirstAlmanacDay; day <= kLastAlmanacDay; day += days{1}, ++checked) {
        const auto row = Compute(day);
        ASSERT_TRUE(row);
        const auto yi = Words(row->yi), ji = Words(row->ji);
        ASSERT_FALSE(yi.empty() || ji.empty()) << row->gn;
        for (const auto& w : yi) ASSERT_TRUE(vocabulary.count(w)) << row->gn << ' ' << w;
        for (const auto& w : ji) ASSERT_TRUE(vocabulary.count(w)) << row->gn << ' ' << w;
        for (const auto& w : yi) ASSERT_EQ(ji.count(w), 0U) << row->gn << ' ' << w;
        const SixtyCycle d = SixtyCycle::OfDay(day);
        for (const auto part : {d.Stem().Name(), d.Branch().Name()}) {
            const auto it = taboo.find(std::string(part));
            if (it == taboo.end()) continue;
            for (const auto& w : it->second) ASSERT_EQ(yi.count(w), 0U) << row->gn << ' ' << w;
        }
        ASSERT_FALSE(row->wuhang.empty());
        ASSERT_FALSE(row->nn.empty());
        if (!previousSuici.empty()) {
            const bool termDay = sectionalTermDays.count(day) == 1;
            const auto monthOf = [](const std::string& s) { return s.substr(s.find(' ') + 1, 9); };
            ASSERT_EQ(monthOf(previousSuici) != monthOf(row->suici), termDay) << row->gn;
            const bool springDay = TermDay(static_cast<int>(year_month_day{day}.year()), 2) == day;
            ASSERT_EQ(previousSuici.substr(0, 9) != row->suici.substr(0, 9), springDay) << row->gn;
        }
        previousSuici = row->suici;
    }
    EXPECT_EQ(checked, 73049);
}

} // namespace
} // namespace orvane
