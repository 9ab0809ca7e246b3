// The almanac day as the program reads it from MerrowFile.dll: the stored days against published almanacs, the
// view over the day table, and the window's prompts.
#include "core/almanac/AlmanacCycles.h"
#include "core/almanac/AlmanacDay.h"
#include "core/almanac/AlmanacLookup.h"
#include "core/almanac_printed_days.h"
#include "core/store/DataFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace orvane {
namespace {

using namespace std::chrono;

// The stored table against the same printed days: every column the almanacs print, and the spirits they list.
TEST(AlmanacLookup, StoredTableHoldsThePrintedDays) {
    for (const auto& k : test::kPrintedDays) {
        SCOPED_TRACE(k.suici);
        char day[11];
        std::snprintf(day, sizeof day, "%04d-%02u-%02u", k.y, k.m, k.d);
        const auto row = ReadAlmanacRow(day);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->gn, day);
        EXPECT_EQ(row->nn, k.nn);
        EXPECT_EQ(row->suici, k.suici);
        EXPECT_EQ(row->tszf, k.tszf);
        EXPECT_EQ(row->wuhang, k.wuhang);
        EXPECT_EQ(row->cong, k.cong);
        EXPECT_EQ(row->pzbj, k.pzbj);
        EXPECT_EQ(row->jianchu, k.jianchu);
        EXPECT_EQ(row->xingxiu, k.xingxiu);
        EXPECT_EQ(row->zhishen, k.zhishen);
    }
    for (const auto& p : test::kPrintedSpirits) {
        char day[11];
        std::snprintf(day, sizeof day, "%04d-%02u-%02u", p.y, p.m, p.d);
        const auto row = ReadAlmanacRow(day);
        ASSERT_TRUE(row) << day;
        EXPECT_TRUE(test::HasAll(row->jsyq, p.good)) << day << ": " << row->jsyq;
        EXPECT_TRUE(test::HasAll(row->xsyq, p.bad)) << day << ": " << row->xsyq;
    }
    // 2023-01-08, a 丙寅 day: "寅不祭祀" and 祭祀 among the avoids only.
    const auto bingYin = ReadAlmanacRow("2023-01-08");
    ASSERT_TRUE(bingYin);
    EXPECT_EQ(test::Words(bingYin->yi).count("祭祀"), 0U) << bingYin->yi;
    EXPECT_EQ(test::Words(bingYin->ji).count("祭祀"), 1U) << bingYin->ji;
}

// Every 997th stored day: each column filled, no activity both suited and avoided, and the day pillar counted on from
// 1901-01-01, a 己卯 day (1900-01-01 was 甲戌, and 1900 has 365 days).
TEST(AlmanacLookup, StoredDaysFollowTheSixtyDayCycle) {
    const std::string stems = "甲乙丙丁戊己庚辛壬癸", branches = "子丑寅卯辰巳午未申酉戌亥";
    const sys_days first{year{1901} / 1 / 1}, last{year{2100} / 12 / 31};
    ASSERT_EQ(kFirstAlmanacDay, first);
    ASSERT_EQ(kLastAlmanacDay, last);
    EXPECT_FALSE(ReadAlmanacRow("1900-12-31"));
    EXPECT_FALSE(ReadAlmanacRow("2101-01-01"));
    for (auto day = first; day <= last; day += days{997}) {
        const int n = static_cast<int>((day - first).count()) + 15; // 己卯 is the 16th pair
        const std::string pillar =
            stems.substr(static_cast<size_t>(n % 10) * 3, 3) + branches.substr(static_cast<size_t>(n % 12) * 3, 3);
        const year_month_day ymd{day};
        char text[11];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        const auto row = ReadAlmanacRow(text);
        ASSERT_TRUE(row) << text;
        for (size_t i = 0; i < kAlmanacColumns.size(); ++i)
            EXPECT_FALSE(ColumnsOf(*row)[i]->empty()) << text << ' ' << kAlmanacColumns[i];
        EXPECT_EQ(row->suici.substr(row->suici.size() - 3 * 3), pillar + "日") << text;
        for (const auto& w : test::Words(row->yi)) EXPECT_EQ(test::Words(row->ji).count(w), 0U) << text << ' ' << w;
    }
}

// The view walks the days and looks each text up by key, for one day, a range and a whole scan alike (with the
// small text tables outside, a scan multiplied them with every day).
TEST(AlmanacLookup, TheViewKeepsTheDaysOutside) {
    SQLite::Database db(DataFilePath(DataFile::MerrowFile), SQLite::OPEN_READONLY);
    for (const char* where : {"", " where gn = '2024-05-06'", " where gn between '2020-01-01' and '2030-01-01'"}) {
        SQLite::Statement plan(db, std::string("explain query plan select * from huangdao") + where);
        ASSERT_TRUE(plan.executeStep());
        const std::string first = plan.getColumn(3).getString();
        EXPECT_TRUE(first == "SCAN d" || first.rfind("SEARCH d ", 0) == 0) << where << ": " << first;
        while (plan.executeStep()) EXPECT_EQ(plan.getColumn(3).getString().rfind("SEARCH ", 0), 0U) << where;
    }
}

TEST(AlmanacLookup, PromptsAndTheTypedHeading) {
    EXPECT_EQ(LookUpAlmanac("", "5", "6").outcome.message, "请选择年!");
    EXPECT_EQ(LookUpAlmanac("2024", " ", "6").outcome.message, "请选择月!");
    EXPECT_EQ(LookUpAlmanac("2024", "5", "").outcome.message, "请选择日!");
    EXPECT_EQ(LookUpAlmanac("2023", "02", "29").outcome.message, "请选择有效的日期!");
    const auto found = LookUpAlmanac(" 2024", "5", "6 ");
    ASSERT_TRUE(found.outcome.IsReport());
    EXPECT_EQ(found.outcome.lines.front(), "2024-5-6  农历三月廿八");
    // The nine labelled lines, then the officer, the mansion and the day's god.
    EXPECT_EQ(found.outcome.lines.size(), 24U);
    EXPECT_EQ(found.outcome.lines[18], "");
    EXPECT_EQ(found.outcome.lines[19], "建除十二值:除日");
    EXPECT_EQ(found.outcome.lines[21], "二十八宿:心月狐");
    EXPECT_EQ(found.outcome.lines[23], "值日神:青龙(黄道)");
    EXPECT_EQ(LookUpAlmanac("2024", "5", "6", true).outcome.lines.size(), 27U);
    EXPECT_EQ(LookUpAlmanac("1900", "12", "31").outcome.kind, Outcome::Kind::NotFound);
}

} // namespace
} // namespace orvane
