// The house report (风水分析 / 玄空分析): its header, its layout in each mode, and the life trigram.
#include "core/house/DirectionTexts.h"
#include "core/house/HouseReport.h"
#include "core/birth/BirthInput.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

const std::string kSeparator(kHouseSeparator);
const std::string kWestLineKun = "命主福元属坤卦，属于西四命，宜住乾宅、坤宅、艮宅、兑宅。";

DateTime On(int year, int month = 6, int day = 15) { return DateTime::FromParts(year, month, day, 10, 0); }

using test::Gregorian;
using test::Line;
using test::Lunar;

std::vector<std::string> ReportLines(const BirthInput& in, HouseMode mode = HouseMode::FengShui) {
    const Outcome out = WriteHouseReport(in, mode);
    EXPECT_EQ(out.kind, Outcome::Kind::Report) << out.message;
    return out.lines;
}

std::vector<std::string> DirectionSection(std::string_view key) {
    std::vector<std::string> lines;
    WriteDirectionTexts(key, lines);
    return lines;
}

TEST(HouseReport, HeaderOfADefaultBirth) {
    test::ScopedClock today(On(2026));
    const auto lines = ReportLines(BirthInput{});
    const std::vector<std::string> header{
        "年龄：36岁", "您出生公历：1990年01月01日0点0分", "农历：己巳(蛇年)十二月初五", "属相：蛇", "星座：摩羯座",
        "星宿:奎",    "年纳音：大林木",
    };
    ASSERT_GE(lines.size(), header.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), header);
}

TEST(HouseReport, FengShuiModeLayout) {
    test::ScopedClock today(On(2026));
    const auto lines = ReportLines(BirthInput{});
    ASSERT_EQ(lines.size(), 103u);

    // Lunar year 1989 for a man gives 坤 (the Gregorian year 1990 would give 坎).
    const std::vector<std::string> middle{
        "",
        "宜居楼层：",
        "",
        kWestLineKun,
        "备注：命卦与宅卦以相配为佳，遵循东四命配东四宅(坎、震、巽、离宅),西四命配西四宅(乾、坤、艮、兑宅)的原则。",
        "",
        "吉方建议：宜高、方、整齐为佳，忌低、缺等。宜开门、主卧、书房、客厅、床、神位、电梯入口等重要部位，忌灶炉、热水器、污水、烟囱、抽油烟机和杂物等。",
        "",
        "凶方建议：宜低、平、干净，忌高、大等，凶方宜卫生间、浴室、污水、灶炉、电视、储备室等，忌做主卧、开门、神位、床等。",
        "",
        kSeparator,
        "",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 19), middle);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 19, lines.begin() + 100), DirectionSection("坤"));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 100, lines.end()),
              (std::vector<std::string>{"", kSeparator, ""}));
}

TEST(HouseReport, XuanKongModeIsTheHeaderAlone) {
    test::ScopedClock today(On(2026));
    const auto full = ReportLines(BirthInput{});
    const auto header = ReportLines(BirthInput{}, HouseMode::XuanKong);
    ASSERT_EQ(header.size(), 7u);
    EXPECT_EQ(header, std::vector<std::string>(full.begin(), full.begin() + 7));
}

// Before the lunar new year but also before 立春: the animal and the trigram follow lunar year 1990,
// the na-yin the year pillar 己巳.
TEST(HouseReport, LunarYearGivesAnimalAndTrigramWhileYearPillarGivesNayin) {
    test::ScopedClock today(On(2026));
    const auto lines = ReportLines(Gregorian("1990", "1", "30"));
    EXPECT_EQ(Line(lines, 2), "农历：庚午(马年)一月初四");
    EXPECT_EQ(Line(lines, 3), "属相：马");
    EXPECT_EQ(Line(lines, 6), "年纳音：大林木");
    EXPECT_EQ(Line(lines, 10), "命主福元属坎卦，属于东四命，宜住坎宅、震宅、巽宅、离宅。");
}

TEST(HouseReport, LifeTrigramBySex) {
    test::ScopedClock today(On(2026));
    const struct {
        const char* year;
        const char* month;
        const char* sex;
        const char* line;
    } cases[] = {
        {"2000", "6", "男", "命主福元属离卦，属于东四命，宜住坎宅、震宅、巽宅、离宅。"},
        {"2000", "6", "女", "命主福元属乾卦，属于西四命，宜住乾宅、坤宅、艮宅、兑宅。"},
        {"2010", "6", "男", "命主福元属艮卦，属于西四命，宜住乾宅、坤宅、艮宅、兑宅。"},
        {"1990", "1", "女", "命主福元属巽卦，属于东四命，宜住坎宅、震宅、巽宅、离宅。"}, // lunar 1989
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + c.sex);
        const auto lines = ReportLines(test::WithSex(Gregorian(c.year, c.month, "1"), c.sex));
        EXPECT_EQ(Line(lines, 10), c.line);
    }
}

TEST(HouseReport, MansionOfTheLunarDate) {
    test::ScopedClock today(On(2026));
    const struct {
        BirthInput input;
        const char* lunarLine;
        const char* mansion;
    } cases[] = {
        {Lunar("1990", "12", "8"), "农历：庚午(马年)十二月初八", "星宿:昴"},
        {Lunar("1990", "8", "1"), "农历：庚午(马年)八月初一", "星宿:角"},
        {Lunar("2000", "1", "30"), "农历：庚辰(龙年)一月三十", "星宿:奎"},
        // 闰二月初一 of 2023 takes the column of month 2 (month 3 would give 胃).
        {Gregorian("2023", "3", "22"), "农历：癸卯(兔年)闰二月初一", "星宿:奎"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lunarLine);
        const auto lines = ReportLines(c.input);
        EXPECT_EQ(Line(lines, 2), c.lunarLine);
        EXPECT_EQ(Line(lines, 5), c.mansion);
    }
}

// A lunar input is the ordinary month; the Gregorian line shows the converted date, zero-padded.
TEST(HouseReport, LunarInputPrintsItsGregorianDate) {
    test::ScopedClock today(On(2026));
    const auto lines = ReportLines(Lunar("2023", "2", "1"));
    EXPECT_EQ(Line(lines, 1), "您出生公历：2023年02月20日0点0分");
    EXPECT_EQ(Line(lines, 2), "农历：癸卯(兔年)二月初一");
}

// The clock hour is the text after the branch; the minute is printed as typed.
TEST(HouseReport, HourAndMinuteAsTyped) {
    test::ScopedClock today(On(2026));
    BirthInput in = Gregorian("1990", "5", "28");
    in.hour = "巳 10";
    in.minute = "05";
    EXPECT_EQ(Line(ReportLines(in), 1), "您出生公历：1990年05月28日10点05分");
}

// Whole calendar years: the birthday within the year plays no part.
TEST(HouseReport, AgeIsTheDifferenceOfYears) {
    const BirthInput in = Gregorian("2023", "12", "31");
    {
        test::ScopedClock today(On(2024, 1, 1));
        EXPECT_EQ(Line(ReportLines(in), 0), "年龄：1岁");
    }
    {
        test::ScopedClock today(On(2023, 12, 31));
        EXPECT_EQ(Line(ReportLines(in), 0), "年龄：0岁");
    }
}

TEST(HouseReport, FirstAndLastDaysOfTheLunarTable) {
    test::ScopedClock today(On(2026));
    EXPECT_EQ(Line(ReportLines(Gregorian("1900", "1", "31")), 2), "农历：庚子(鼠年)一月初一");
    EXPECT_EQ(Line(ReportLines(Gregorian("2100", "12", "31")), 2), "农历：庚申(猴年)十二月初一");
}

// Without Tgcode.dll the year's na-yin cannot be named: both modes fail naming the file, with no lines.
TEST(HouseReport, WithoutTheNayinTableIsAnErrorNamingTheFile) {
    test::ScopedClock today(On(2026));
    test::TempDataFolder empty;
    for (HouseMode mode : {HouseMode::FengShui, HouseMode::XuanKong}) {
        const Outcome out = WriteHouseReport(BirthInput{}, mode);
        EXPECT_EQ(out.kind, Outcome::Kind::Error);
        EXPECT_EQ(out.message, "无法读取数据文件 Tgcode.dll：文件不存在");
        EXPECT_TRUE(out.lines.empty());
    }
}

} // namespace
} // namespace orvane
