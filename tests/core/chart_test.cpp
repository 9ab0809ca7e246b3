// Charts cast with options: term moments, the 子 hour schools, start-age methods, time zones, birthplace solar
// time, and the warnings near a boundary.
#include "core/bazi/FourPillars.h"
#include "core/calendar/EquationOfTime.h"
#include "core/calendar/SolarTerms.h"
#include "core/chart/Chart.h"
#include "core/chart/ChartError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace orvane {
namespace {

using namespace std::chrono;

std::string PillarsText(const FourPillars& p) {
    return p.year.Name() + " " + p.month.Name() + " " + p.day.Name() + " " + p.hour.Name();
}

ChartOptions Options(TermBoundaries terms, ZiSchool zi) {
    ChartOptions o;
    o.terms = terms;
    o.zi = zi;
    return o;
}

ChartOptions PreciseAt(double longitude) {
    ChartOptions o = ChartOptions::Precise();
    o.longitude = longitude;
    return o;
}

struct PillarCase {
    const char* what;
    ClockTime clock;
    ChartOptions options;
    const char* pillars;
};

// 立春 2024 at 16:27:08 and 2021 at 22:58:48 Beijing time.
TEST(ChartPillars, WorkedCases) {
    const PillarCase cases[] = {
        {"before 立春", {2024, 2, 4, 16, 0}, ChartOptions::Precise(), "癸卯 乙丑 戊戌 庚申"},
        {"after 立春", {2024, 2, 4, 17, 0}, ChartOptions::Precise(), "甲辰 丙寅 戊戌 辛酉"},
        {"fixed dates, 23:xx same day", {2021, 2, 3, 23, 30}, ChartOptions{}, "庚子 己丑 壬午 庚子"},
        {"day changes at 23:00", {2021, 2, 3, 23, 30}, Options(TermBoundaries::Moment, ZiSchool::Early),
         "辛丑 庚寅 癸未 壬子"},
        {"day changes at midnight", {2021, 2, 3, 23, 30}, Options(TermBoundaries::Moment, ZiSchool::Late),
         "辛丑 庚寅 壬午 壬子"},
        {"a minute before 立春", {2021, 2, 3, 22, 58}, Options(TermBoundaries::Moment, ZiSchool::Late),
         "庚子 己丑 壬午 辛亥"},
        {"summer-time clock", {1990, 5, 17, 12, 0}, ChartOptions::Precise(), "庚午 辛巳 壬午 丙午"},
        {"Urumqi noon, true solar time 09:36", {2024, 2, 11, 12, 0}, PreciseAt(87.62), "甲辰 丙寅 乙巳 辛巳"},
        {"Kashgar after midnight is the evening before", {2024, 2, 11, 0, 30}, PreciseAt(75.99),
         "甲辰 丙寅 甲辰 乙亥"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PillarsText(ComputeChart(c.clock, Sex::Woman, c.options).pillars), c.pillars);
    }
}

TEST(ChartPillars, LateSchoolTakesTheNextDaysZiPillar) {
    // 1949-10-01 was a 甲子 day: its 23:30 is 丙子 (乙丑's first hour) under the late school.
    const auto late = ComputeChart({1949, 10, 1, 23, 30}, Sex::Man, Options(TermBoundaries::Fixed, ZiSchool::Late));
    EXPECT_EQ(late.pillars.day.Name(), "甲子");
    EXPECT_EQ(late.pillars.hour.Name(), "丙子");
    const auto early = ComputeChart({1949, 10, 1, 23, 30}, Sex::Man, Options(TermBoundaries::Fixed, ZiSchool::Early));
    EXPECT_EQ(early.pillars.day.Name(), "乙丑");
    EXPECT_EQ(early.pillars.hour.Name(), "丙子");
}

TEST(ChartPillars, DefaultOptionsReproduceTheFourPillars) {
    // Every 37 h 13 min over six decades crosses every hour and every day of the month.
    for (auto t = local_seconds{local_days{1960y / 1 / 1}}; t < local_days{2021y / 1 / 1}; t += hours{37} + minutes{13}) {
        const ClockTime c = ClockTimeOf(t);
        for (const char* sex : {"男", "女"}) {
            const FourPillars old = ComputeFourPillars(c.year, c.month, c.day, c.hour, c.minute, sex);
            const Chart chart = ComputeChart(c, SexOf(sex), ChartOptions{});
            ASSERT_EQ(PillarsText(chart.pillars), PillarsText(old)) << FormatClockTime(c);
            ASSERT_EQ(chart.pillars.startAge, old.startAge) << FormatClockTime(c);
            ASSERT_EQ(chart.pillars.beforeSectionalTerm, old.beforeSectionalTerm) << FormatClockTime(c);
            ASSERT_EQ(chart.pillars.luckPillarsText, old.luckPillarsText) << FormatClockTime(c);
            ASSERT_EQ(chart.pillars.conception, old.conception) << FormatClockTime(c);
            ASSERT_TRUE(chart.warnings.empty());
        }
    }
}

TEST(ChartPillars, MonthChangesExactlyAtEachSectionalTerm) {
    // The months the sectional terms open, 小寒 .. 大雪.
    constexpr std::array<const char*, 12> kOpened{"丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子"};
    const ChartOptions moments = Options(TermBoundaries::Moment, ZiSchool::Late);
    for (int y = 1950; y <= 2050; ++y) {
        for (int k = 0; k < 24; k += 2) {
            const auto term = local_seconds{seconds{std::llround((PreciseSolarTermMoment(y, k).Days() - 25569) * 86400)}};
            const auto before = ComputeChart(ClockTimeOf(term - seconds{1}), Sex::Man, moments).pillars;
            const auto at = ComputeChart(ClockTimeOf(term), Sex::Man, moments).pillars;
            const auto minuteBefore = ComputeChart(ClockTimeOf(term - minutes{1}), Sex::Man, moments).pillars;
            const auto minuteAfter = ComputeChart(ClockTimeOf(term + minutes{1}), Sex::Man, moments).pillars;
            ASSERT_EQ(at.month.Branch().Name(), kOpened[static_cast<size_t>(k / 2)]) << y << ' ' << k;
            ASSERT_EQ(minuteAfter.month, at.month) << y << ' ' << k;
            ASSERT_EQ(minuteBefore.month, before.month) << y << ' ' << k;
            ASSERT_EQ(before.month.Next(1), at.month) << y << ' ' << k;
        }
    }
}

// --- start age ---------------------------------------------------------------------------------------------

TEST(ChartLuckStart, SummerTimeBirthByEachMethod) {
    // 1990-05-17 12:00 summer time is 11:00 standard; 立夏 was 1990-05-06 02:35:26, 11 d 8 h 24 min 34 s before.
    struct Case {
        StartAgeMethod method;
        std::array<int, 4> age; // years, months, days, hours
        const char* moment;
    };
    const Case cases[] = {
        {StartAgeMethod::Minutes, {3, 9, 12, 0}, "1994-03-01 11:00:00"},
        {StartAgeMethod::Days, {3, 9, 20, 0}, "1994-03-09 11:00:00"}, // 11 days and 丑..午 five double hours
        {StartAgeMethod::Seconds, {3, 9, 12, 1}, "1994-03-01 12:08:00"}, // 34 s left over are 68 minutes
        {StartAgeMethod::Part, {4, 0, 0, 0}, "1994-05-17 11:00:00"},     // 05-17 back to 05-05: 12 days
    };
    for (const auto& c : cases) {
        ChartOptions o = ChartOptions::Precise();
        o.startAge = c.method;
        const Chart chart = ComputeChart({1990, 5, 17, 12, 0}, Sex::Woman, o);
        SCOPED_TRACE(static_cast<int>(c.method));
        EXPECT_FALSE(chart.forward);
        EXPECT_EQ(FormatClockTime(chart.instants.standard), "1990-05-17 11:00:00");
        EXPECT_EQ(FormatClockTime(chart.instants.utc), "1990-05-17 03:00:00");
        const auto& a = chart.luckStart;
        EXPECT_EQ((std::array<int, 4>{a.years, a.months, a.days, a.hours}), c.age);
        EXPECT_EQ(FormatClockTime(a.moment), c.moment);
    }
}

TEST(ChartLuckStart, AgeAddedByCalendarKeepsToTheMonthsLastDay) {
    const struct {
        ClockTime from;
        LuckStart age;
        const char* moment;
    } cases[] = {
        {{1990, 1, 31, 8, 0}, {0, 1, 0, 0}, "1990-02-28 08:00:00"},
        {{1992, 2, 29, 8, 0}, {1, 0, 0, 0}, "1993-02-28 08:00:00"},
        {{1990, 10, 31, 22, 0}, {2, 4, 1, 4}, "1993-03-02 02:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatClockTime(AddAge(c.from, c.age)), c.moment);
}

// --- clock and place ---------------------------------------------------------------------------------------

TEST(ChartClock, SummerTimeGapOverlapAndOldDates) {
    // 1988-04-17 02:30 never happened in Beijing: read as standard time, with a warning.
    const Chart gap = ComputeChart({1988, 4, 17, 2, 30}, Sex::Man, ChartOptions::Precise());
    EXPECT_EQ(FormatClockTime(gap.instants.utc), "1988-04-16 18:30:00");
    ASSERT_FALSE(gap.warnings.empty());
    EXPECT_NE(gap.warnings.front().find("夏令时"), std::string::npos);
    // 1990-09-16 01:30 happened twice: summer time first, standard time beside it (one hour later, 丑 -> 寅).
    const Chart twice = ComputeChart({1990, 9, 16, 1, 30}, Sex::Man, ChartOptions::Precise());
    EXPECT_EQ(FormatClockTime(twice.instants.utc), "1990-09-15 16:30:00");
    EXPECT_EQ(twice.pillars.hour.Branch().Name(), "子");
    ASSERT_EQ(twice.alternatives.size(), 1u);
    EXPECT_EQ(twice.alternatives[0].hour.Branch().Name(), "丑");
    // 1988-04-12 23:30: summer time by popular lists (day and hour change), standard time by the database.
    const Chart doubtful = ComputeChart({1988, 4, 12, 23, 30}, Sex::Man, ChartOptions::Precise());
    EXPECT_EQ(FormatClockTime(doubtful.instants.utc), "1988-04-12 15:30:00");
    ASSERT_FALSE(doubtful.warnings.empty());
    EXPECT_NE(doubtful.warnings.back().find("1988"), std::string::npos);
    ASSERT_EQ(doubtful.alternatives.size(), 1u);
    EXPECT_EQ(doubtful.alternatives[0].hour.Branch().Name(), "亥");
    // Before 1901 the database keeps local mean time: 1900 is read as UTC+8.
    const Chart old = ComputeChart({1900, 6, 1, 12, 0}, Sex::Man, ChartOptions::Precise());
    EXPECT_EQ(FormatClockTime(old.instants.utc), "1900-06-01 04:00:00");
    // Another zone: New York standard time in January.
    ChartOptions ny;
    ny.zone = "America/New_York";
    EXPECT_EQ(FormatClockTime(ComputeChart({2000, 1, 1, 12, 0}, Sex::Man, ny).instants.utc), "2000-01-01 17:00:00");
}

TEST(ChartClock, UrumqiTrueSolarTimeAndTheClocksChart) {
    const Chart c = ComputeChart({2024, 2, 11, 12, 0}, Sex::Man, PreciseAt(87.62));
    ASSERT_TRUE(c.instants.localMean && c.instants.trueSolar);
    EXPECT_EQ(FormatClockTime(*c.instants.localMean), "2024-02-11 09:50:29");
    EXPECT_EQ(FormatClockTime(*c.instants.trueSolar).substr(0, 16), "2024-02-11 09:36");
    ASSERT_FALSE(c.alternatives.empty());
    EXPECT_EQ(c.alternatives.back().hour.Name(), "壬午");
}

TEST(ChartClock, ErrorsInChinese) {
    ChartOptions unknown;
    unknown.zone = "Asia/Nowhere";
    EXPECT_THROW(ComputeChart({2000, 1, 1, 12, 0}, Sex::Man, unknown), ChartError);
    EXPECT_THROW(ComputeChart({1899, 6, 1, 12, 0}, Sex::Man, ChartOptions::Precise()), ChartError);
    EXPECT_THROW(ComputeChart({2101, 6, 1, 12, 0}, Sex::Man, ChartOptions::Precise()), ChartError);
    EXPECT_THROW(ComputeChart({2023, 2, 29, 12, 0}, Sex::Man, ChartOptions{}), ChartError);
    ChartOptions nowhere = ChartOptions::Precise();
    nowhere.longitude = std::nan("");
    EXPECT_THROW(ComputeChart({2000, 1, 1, 12, 0}, Sex::Man, nowhere), ChartError);
    // The default method answers outside the term table's years.
    EXPECT_EQ(ComputeChart({1899, 6, 1, 12, 0}, Sex::Man, ChartOptions{}).pillars.year.Name(), "己亥");
}

// --- warnings ----------------------------------------------------------------------------------------------

TEST(ChartWarnings, NearEachKindOfBoundaryTheOtherChartIsShown) {
    const struct {
        const char* what;
        ClockTime clock;
        const char* warning;
        const char* other;
    } cases[] = {
        {"ten minutes after 立春", {2024, 2, 4, 16, 37}, "年柱", "癸卯 乙丑 戊戌 庚申"},
        {"five minutes before 惊蛰 (2024-03-05 10:22:46)", {2024, 3, 5, 10, 17}, "月柱", "甲辰 丁卯 戊辰 丁巳"},
        {"just before 23:00", {2024, 6, 1, 22, 50}, "日柱", "甲辰 己巳 丁酉 庚子"},
        {"just after 15:00", {2024, 6, 1, 15, 5}, "时柱", "甲辰 己巳 丙申 乙未"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChartOptions o = ChartOptions::Precise();
        const Chart chart = ComputeChart(c.clock, Sex::Man, o);
        bool warned = false;
        for (const auto& w : chart.warnings) warned = warned || w.find(c.warning) != std::string::npos;
        EXPECT_TRUE(warned);
        bool shown = false;
        for (const auto& a : chart.alternatives) shown = shown || PillarsText(a) == c.other;
        EXPECT_TRUE(shown);
    }
    // Far from every boundary: nothing to say.
    const Chart quiet = ComputeChart({2024, 6, 1, 14, 0}, Sex::Man, ChartOptions::Precise());
    EXPECT_TRUE(quiet.warnings.empty());
    EXPECT_TRUE(quiet.alternatives.empty());
}

// --- equation of time --------------------------------------------------------------------------------------

TEST(EquationOfTime, InterpolatedWithinASecondOfTheFullComputation) {
    // Every 7 h 13 min over two decades, past the turns of the curve in February, May, July and November.
    double worst = 0;
    for (auto t = sys_seconds{sys_days{1985y / 1 / 1}}; t < sys_days{2005y / 1 / 1}; t += hours{7} + minutes{13})
        worst = std::max(worst, std::abs(EquationOfTimeSeconds(t) - ApparentEquationOfTimeSeconds(t)));
    EXPECT_LT(worst, 1.0);
}

TEST(EquationOfTime, PublishedValues) {
    EXPECT_NEAR(EquationOfTimeSeconds(sys_days{2005y / 1 / 10}), -445, 1.0);
    EXPECT_NEAR(EquationOfTimeSeconds(sys_days{1992y / 10 / 13}), 13 * 60 + 42, 1.0);
}

} // namespace
} // namespace orvane
