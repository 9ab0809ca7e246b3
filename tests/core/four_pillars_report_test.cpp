// The Four Pillars report (八字简析) and its five-element count.
#include "core/bazi/BoneWeight.h"
#include "core/bazi/FourPillarsReport.h"
#include "core/bazi/Personality.h"
#include "core/birth/BirthInput.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Line indices of the report.
constexpr size_t kStartAgeLine = 7;
constexpr size_t kPillarsLine = 9;
constexpr size_t kAgeHeaderLine = 18;
constexpr size_t kStartYearsLine = 19;
constexpr size_t kFirstYearRow = 21;
constexpr size_t kFirstMinorLuckRow = 32;
constexpr size_t kBoneWeightLine = 55;
constexpr size_t kPersonalityLine = 61;

DateTime InYear(int year) { return DateTime::FromParts(year, 3, 1, 9, 0); }

using test::Gregorian;

std::vector<std::string> ReportLines(const BirthInput& in) {
    const Outcome out = WriteFourPillarsReport(in);
    EXPECT_EQ(out.kind, Outcome::Kind::Report) << out.message;
    return out.lines;
}

using test::Line;

std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Man, Gregorian 1990-01-01 00:00, today in 2026: every line worked out by hand from the rules.
TEST(FourPillarsReport, WholeReportOfADefaultBirth) {
    std::ifstream file(ORVANE_SOURCE_DIR "/tests/core/fixtures/bazi_1990_01_01.txt");
    ASSERT_TRUE(file) << "fixture missing";
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);) expected.push_back(line);
    ASSERT_EQ(expected.size(), 67u);

    test::ScopedClock today(InYear(2026));
    const auto lines = ReportLines(BirthInput{});
    ASSERT_EQ(lines.size(), 67u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Rows before the first luck cycle fill the first column (ten names); the others start thirteen blanks in (nine).
TEST(FourPillarsReport, LayoutByStartAge) {
    test::ScopedClock today(InYear(2026));
    // A man of a 甲 year counts forward to 惊蛰 1984-03-05 or 立夏 1984-05-05.
    const struct {
        const char* month;
        const char* day;
        int q;
        const char* header;
        const char* startYears;
        const char* firstAges; // the start of the first minor-luck age row
    } cases[] = {
        {"3", "3", 1, "      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁",
         "始于：1984   1985   1995   2005   2015   2025   2035   2045   2055   2065", "      00岁   01岁   11岁"},
        {"2", "23", 4, "      1-3岁   4岁   14岁   24岁   34岁   44岁   54岁   64岁   74岁   84岁",
         "始于：1984   1988   1998   2008   2018   2028   2038   2048   2058   2068", "      00岁   04岁   14岁"},
        {"4", "6", 10, "      1-9岁   10岁   20岁   30岁   40岁   50岁   60岁   70岁   80岁   90岁",
         "始于：1984   1994   2004   2014   2024   2034   2044   2054   2064   2074", "      00岁   10岁   20岁"},
    };
    const std::string six(6, ' '), thirteen(13, ' ');
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("1984-") + c.month + "-" + c.day);
        const auto lines = ReportLines(Gregorian("1984", c.month, c.day));
        ASSERT_EQ(lines.size(), 67u);
        EXPECT_EQ(lines[kStartAgeLine], "起运：" + std::to_string(c.q) + "岁");
        EXPECT_EQ(lines[kAgeHeaderLine], c.header);
        EXPECT_EQ(lines[kStartYearsLine], c.startYears);
        EXPECT_EQ(lines[kFirstYearRow + 10], "");

        for (int r = 0; r < 10; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const bool first = r < c.q;
            const std::string& year = lines[kFirstYearRow + r];
            const std::string& minor = lines[kFirstMinorLuckRow + 2 * r];
            const std::string& age = lines[kFirstMinorLuckRow + 2 * r + 1];
            // The first row of a block carries its label; the age rows never do.
            const std::string lead = !first ? thirteen : r == 0 ? std::string() : six;
            const std::string ageLead = first ? six : thirteen;
            const std::pair<const std::string*, const std::string*> rows[] = {
                {&year, &lead}, {&minor, &lead}, {&age, &ageLead}};
            for (const auto& [row, indent] : rows) {
                EXPECT_EQ(WordsOf(*row).size(), first ? 10u : 9u) << *row;
                EXPECT_EQ(row->substr(0, indent->size()), *indent) << *row;
                EXPECT_NE(row->at(indent->size()), ' ') << *row;
            }
            if (r == 0) {
                EXPECT_EQ(year.rfind("流年：", 0), 0u);
                EXPECT_EQ(minor.rfind("小运：", 0), 0u);
            }
        }
        EXPECT_EQ(lines[kFirstMinorLuckRow + 1].rfind(c.firstAges, 0), 0u) << lines[kFirstMinorLuckRow + 1];
    }
}

TEST(FourPillarsReport, CountElements) {
    const struct {
        const char* row;
        const char* count;
    } cases[] = {
        {"土火   火水   火木   土水", "金:占0个, 木:占1个, 水:占2个, 火:占3个, 土:占2个"},
        {"金水   木土   水金   土水", "金:占2个, 木:占1个, 水:占3个, 火:占0个, 土:占2个"},
        {"         ", "金:占0个, 木:占0个, 水:占0个, 火:占0个, 土:占0个"}, // every lookup empty
        {"", "金:占0个, 木:占0个, 水:占0个, 火:占0个, 土:占0个"},
        // Fixed byte slices: without the gaps only the 1st, 2nd and 8th characters are looked at.
        {"金金金金金金金金", "金:占3个, 木:占0个, 水:占0个, 火:占0个, 土:占0个"},
    };
    for (const auto& c : cases) EXPECT_EQ(CountElements(c.row), c.count) << "[" << c.row << "]";
}

// Born on a sectional term's day before its moment, the bone weight still reads the lunar date of the birth:
// 1984-02-04 12:00 and 23:30 (立春 23:18:44) are both lunar 1984-1-3; 2024-02-04 12:00 (立春 16:27) is lunar
// 2023-12-25; 2024-03-05 10:00 (惊蛰 10:22) is lunar 2024-1-25.
TEST(FourPillarsReport, BoneWeightReadsTheLunarMonthOfTheBirth) {
    test::ScopedClock today(InYear(2026));
    const auto boneLines = [](const char* year, const char* month, const char* day, const char* hour) {
        std::vector<std::string> out;
        for (auto kind : {BoneWeightKind::Weight, BoneWeightKind::Verse, BoneWeightKind::Explanation})
            out.push_back(BoneWeightLine(year, month, day, hour, kind).value_or("<unreadable>"));
        return out;
    };
    const auto slice = [](const std::vector<std::string>& lines) {
        return lines.size() < kBoneWeightLine + 3
                   ? std::vector<std::string>{}
                   : std::vector<std::string>(lines.begin() + kBoneWeightLine, lines.begin() + kBoneWeightLine + 3);
    };
    ASSERT_NE(boneLines("1984", "12", "3", "12"), boneLines("1984", "1", "3", "12"));
    EXPECT_EQ(slice(ReportLines(Gregorian("1984", "2", "4", "午 12"))), boneLines("1984", "1", "3", "12"));
    EXPECT_EQ(slice(ReportLines(Gregorian("1984", "2", "4", "子 23", "30"))), boneLines("1984", "1", "3", "23"));
    ASSERT_NE(boneLines("2023", "11", "25", "12"), boneLines("2023", "12", "25", "12"));
    EXPECT_EQ(slice(ReportLines(Gregorian("2024", "2", "4", "午 12"))), boneLines("2023", "12", "25", "12"));
    ASSERT_NE(boneLines("2024", "12", "25", "10"), boneLines("2024", "1", "25", "10"));
    EXPECT_EQ(slice(ReportLines(Gregorian("2024", "3", "5", "巳 10"))), boneLines("2024", "1", "25", "10"));
}

// A lunar input is reported as its Gregorian date, and that date drives the sign and the personality.
TEST(FourPillarsReport, LunarInput) {
    test::ScopedClock today(InYear(2026));
    const BirthInput in = test::Lunar("1990", "5", "5");
    const auto lines = ReportLines(in);
    ASSERT_EQ(lines.size(), 67u);
    EXPECT_EQ(lines[0], "年龄：36岁");
    EXPECT_EQ(lines[1], "您出生公历：1990年05月28日0点0分");
    EXPECT_EQ(lines[2], "农历：庚午(马年)五月初五");
    EXPECT_EQ(lines[3], "属相：马");
    EXPECT_EQ(lines[4], "星座：双子座");
    EXPECT_EQ(lines[kPersonalityLine], "    " + PersonalityText(5, 28));
}

// 23:00-23:59 keeps the calendar day and gets the 子 hour pillar of that day.
TEST(FourPillarsReport, LateNightBirth) {
    test::ScopedClock today(InYear(2026));
    const auto late = ReportLines(Gregorian("2000", "1", "1", "子 23", "30"));
    const auto early = ReportLines(Gregorian("2000", "1", "1", "子 0", "30"));
    EXPECT_EQ(Line(late, 1), "您出生公历：2000年01月01日23点30分");
    EXPECT_EQ(Line(late, kPillarsLine), "八字：己卯   丙子   戊午   壬子");
    EXPECT_EQ(Line(early, kPillarsLine), Line(late, kPillarsLine));
}

// Without Tgcode.dll the chart cannot name its ten gods, elements and na-yin: an error naming the file, no lines;
// a missing input is still asked for first.
TEST(FourPillarsReport, WithoutTgcodeIsAnErrorNamingTheFile) {
    test::ScopedClock today(InYear(2026));
    test::TempDataFolder folder;
    folder.CopyDataFiles({DataFile::Dream, DataFile::MerrowFile, DataFile::MerrowBirth});
    const Outcome out = WriteFourPillarsReport(BirthInput{});
    EXPECT_EQ(out.kind, Outcome::Kind::Error);
    EXPECT_EQ(out.message, "无法读取数据文件 Tgcode.dll：文件不存在");
    EXPECT_TRUE(out.lines.empty());
    BirthInput noYear;
    noYear.year = "";
    EXPECT_EQ(WriteFourPillarsReport(noYear).kind, Outcome::Kind::Prompt);
}

// Without dream.dll the report cannot be finished: an error naming the file, no report lines.
TEST(FourPillarsReport, WithoutDreamIsAnErrorNamingTheFile) {
    test::ScopedClock today(InYear(2026));
    test::TempDataFolder folder;
    folder.CopyDataFiles({DataFile::Tgcode, DataFile::MerrowFile, DataFile::MerrowBirth});
    const Outcome out = WriteFourPillarsReport(BirthInput{});
    EXPECT_EQ(out.kind, Outcome::Kind::Error);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_NE(out.message.find("dream.dll"), std::string::npos) << out.message;
}

} // namespace
} // namespace orvane
