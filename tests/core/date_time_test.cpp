// DateTime: days counted from 1899-12-30, the time of day as the fraction.
#include "core/base/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane {
namespace {

TEST(DateTimeValue, CountsDaysFrom18991230) {
    using namespace std::chrono;
    struct Case {
        year_month_day ymd;
        double days;
    };
    const Case cases[] = {
        {1899y / 12 / 30, 0},      {1899y / 12 / 31, 1},         {1900y / 1 / 31, 32},
        {2000y / 2 / 5, 36561},    {1970y / 1 / 1, 25569},       {1y / 1 / 1, -693593},
        {2100y / 12 / 31, 73415},  {1900y / 3 / 1, 61}, // 1900 is no leap year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(DateTime::FromDate(c.ymd).Days(), c.days);
        EXPECT_EQ(DateTime(c.days).Ymd(), c.ymd);
        EXPECT_EQ(DateTime::FromSysDays(sys_days{c.ymd}).Days(), c.days);
    }
}

TEST(DateTimeValue, TimeOfDayIsTheFraction) {
    const auto t = DateTime::FromParts(2000, 2, 5, 18, 0);
    EXPECT_EQ(t.Days(), 36561.75);
    EXPECT_EQ(t.WholeDate(), DateTime(36561));
    EXPECT_FALSE(t.IsWholeDate());
    EXPECT_TRUE(t.WholeDate().IsWholeDate());
    EXPECT_EQ(t.Year(), 2000);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.DayOfMonth(), 5);
    // The last millisecond of a day still falls on that day.
    EXPECT_EQ(DateTime::FromParts(2000, 2, 5, 23, 59, 59, 999).DayOfMonth(), 5);
}

} // namespace
} // namespace orvane
