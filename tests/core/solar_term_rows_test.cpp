// The JQ rows of Tgcode.dll, read through the calendar's one routine.
#include "core/test_support.h"

#include "core/base/DateText.h"
#include "core/calendar/SolarTermRows.h"
#include "core/calendar/SolarTerms.h"
#include "core/store/Query.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

// The built file: 24 rows a year, in term order, each the moment the core's own table holds.
TEST(SolarTermRows, EveryRowOfAYearFromTheBuiltFile) {
    SetDataFolder({});
    CloseDataConnections();
    for (int year : {kFirstTermYear, 1984, 2024, kLastTermYear}) {
        const auto read = ReadSolarTermRows(year);
        ASSERT_TRUE(read) << read.Failure().message;
        const auto& rows = *read;
        ASSERT_EQ(rows.size(), 24u) << year;
        EXPECT_EQ(rows[0].name, "小寒");
        EXPECT_EQ(rows[2].name, "立春");
        EXPECT_EQ(rows[23].name, "冬至");
        for (int k = 0; k < 24; ++k) {
            const auto moment = rows[static_cast<size_t>(k)].Moment();
            ASSERT_TRUE(moment) << rows[static_cast<size_t>(k)].moment;
            EXPECT_EQ(FormatDateTime(*moment), FormatDateTime(PreciseSolarTermMoment(year, k))) << year << ' ' << k;
        }
    }
    EXPECT_TRUE(ReadSolarTermRows(1899)->empty());
}

// Only that year's rows, in the file's own order, with the stored text untouched.
TEST(SolarTermRows, FileOrderAndStoredText) {
    test::TempDataFolder folder;
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE JQ (YearA INTEGER, JQ TEXT, SJ TEXT)",
                                       "INSERT INTO JQ VALUES (2000, '立春', '2000-02-04 20:40:24'),"
                                       " (2001, '立春', '2001-02-04 02:28:54'), (2000, '小寒', 'not a moment')"});
    const auto read = ReadSolarTermRows(2000);
    ASSERT_TRUE(read) << read.Failure().message;
    const auto& rows = *read;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "立春");
    EXPECT_EQ(rows[0].Day(), "2000-02-04");
    EXPECT_EQ(rows[1].moment, "not a moment");
    EXPECT_FALSE(rows[1].Moment());
}

TEST(SolarTermRows, UnreadableFileOrTableIsAnErrorNamingIt) {
    test::TempDataFolder folder;
    EXPECT_EQ(ReadSolarTermRows(2000).Failure().message, "无法读取数据文件 Tgcode.dll：文件不存在");
    folder.CreateDb(DataFile::Tgcode, {"CREATE TABLE other (a)"});
    const auto read = ReadSolarTermRows(2000);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Failure().kind, Outcome::Kind::Error);
    EXPECT_EQ(read.Failure().message, "无法读取数据文件 Tgcode.dll：缺少表 JQ");
}

} // namespace

// The almanac asks for the term after 2100-12-31: past the table the closed formula answers, and a term
// number outside 0..23 counts into the neighbouring year; nothing is read outside the table.
TEST(PreciseSolarTermMoment, BeyondTheTableAndAroundTheYear) {
    EXPECT_EQ(PreciseSolarTermMoment(2101, 5).Days(), SolarTermMoment(2101, 5).Days());
    EXPECT_EQ(PreciseSolarTermMoment(1899, 23).Days(), SolarTermMoment(1899, 23).Days());
    EXPECT_EQ(PreciseSolarTermMoment(2000, 24).Days(), PreciseSolarTermMoment(2001, 0).Days());
    EXPECT_EQ(PreciseSolarTermMoment(2000, -1).Days(), PreciseSolarTermMoment(1999, 23).Days());
    EXPECT_EQ(PreciseSolarTermMoment(2100, 48).Days(), SolarTermMoment(2102, 0).Days());
}
