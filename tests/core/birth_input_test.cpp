// The main window's birth inputs resolved into a birth: prompts in order, conversion errors naming the typed
// text, the range of the lunar table, leap months, the hour and minute items, the age.
#include "core/birth/BirthInput.h"
#include "core/base/DateText.h"
#include "core/calendar/CalendarCore.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <variant>

namespace orvane {
namespace {

using test::ScopedClock;

using test::Gregorian;
using test::Lunar;

Outcome FailureOf(const BirthInput& in) {
    const auto r = ResolveBirth(in);
    if (!std::holds_alternative<Outcome>(r)) {
        ADD_FAILURE() << "resolved to a birth: " << std::get<Birth>(r).dateText;
        return {};
    }
    return std::get<Outcome>(r);
}

Birth BirthOf(const BirthInput& in) {
    const auto r = ResolveBirth(in);
    if (!std::holds_alternative<Birth>(r)) {
        ADD_FAILURE() << "did not resolve: " << std::get<Outcome>(r).message;
        return {};
    }
    return std::get<Birth>(r);
}

TEST(ResolveBirth, PromptsForTheFirstEmptyInputInOrder) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* hour;
        const char* prompt;
    };
    const Case cases[] = {
        {"", "", "", "", "请选择出生年!"},
        {" ", "1", "1", "子 0", "请选择出生年!"},
        {"1990", "", "", "", "请选择出生月!"},
        {"1990", "\t", "1", "子 0", "请选择出生月!"},
        {"1990", "1", "", "", "请选择出生日!"},
        {"1990", "1", "1", "", "请选择出生小时!"},
        {"1990", "1", "1", "  ", "请选择出生小时!"},
    };
    for (const auto& c : cases) {
        auto in = Gregorian(c.year, c.month, c.day);
        in.hour = c.hour;
        in.minute = "x"; // prompts come before any conversion
        const auto out = FailureOf(in);
        EXPECT_EQ(out.kind, Outcome::Kind::Prompt) << c.prompt;
        EXPECT_EQ(out.message, c.prompt);
    }
}

TEST(ResolveBirth, ConversionErrorsNameTheBadText) {
    struct Case {
        BirthInput input;
        std::string named; // the text the message must name
    };
    auto hour = [](const char* item) { auto in = Gregorian("1990", "1", "1"); in.hour = item; return in; };
    auto minute = [](const char* m) { auto in = Gregorian("1990", "1", "1"); in.minute = m; return in; };
    const Case cases[] = {
        {Gregorian("1990", "2", "30"), "1990-2-30"},
        {Gregorian("1990", "13", "1"), "1990-13-1"},
        {Gregorian("abc", "1", "1"), "abc-1-1"},
        {Lunar("abc", "1", "1"), "abc"},
        {Lunar("2023", "二", "1"), "二"},
        {Lunar("2023", "2", "1.5"), "1.5"},
        {hour("子 24"), "子 24"},
        {hour("子 ab"), "子 ab"},
        {hour("24"), "24"},
        {minute("60"), "60"},
        {minute("-1"), "-1"},
        {minute("五"), "五"},
    };
    for (const auto& c : cases) {
        const auto out = FailureOf(c.input);
        EXPECT_EQ(out.kind, Outcome::Kind::Error) << c.named;
        EXPECT_NE(out.message.find("“" + c.named + "”"), std::string::npos) << out.message;
    }
    EXPECT_EQ(FailureOf(Gregorian("1990", "2", "30")).message, "出生日期：“1990-2-30”不是有效的日期。");
    EXPECT_EQ(FailureOf(Lunar("19a4", "1", "1")).message, "出生年份：“19a4”不是有效的整数。");
    EXPECT_EQ(FailureOf(Lunar("2023", "2", "1.5")).message, "出生日：“1.5”不是有效的整数。");
    EXPECT_EQ(FailureOf(minute("五")).message, "出生分钟：“五”不是有效的整数。");
    EXPECT_EQ(FailureOf(Lunar("2023", "闰x", "1")).message,
              "出生月份：“闰x”不是有效的农历月份，应为1至12的整数，闰月如“闰5”。");
}

// A pasted text longer than 40 characters is quoted as its first 40 and "…".
TEST(ResolveBirth, LongTextIsQuotedShort) {
    const std::string forty(40, '7');
    EXPECT_EQ(FailureOf(Lunar(forty + "x", "1", "1")).message, "出生年份：“" + forty + "…”不是有效的整数。");
    EXPECT_EQ(FailureOf(Lunar(std::string(10000, 'x'), "1", "1")).message,
              "出生年份：“" + std::string(40, 'x') + "…”不是有效的整数。");
    EXPECT_EQ(FailureOf(Lunar(forty, "1", "1")).message.find("…"), std::string::npos); // forty exactly: whole
    const auto hour = [] { auto in = Gregorian("1990", "1", "1"); in.hour = std::string(5000, '9'); return in; }();
    EXPECT_LT(FailureOf(hour).message.size(), 200u);
}

TEST(ResolveBirth, DatesOutsideTheLunarTableAreOutOfRange) {
    // Lunar 2023 has a third month of 29 days and a leap second month; neither gives a 30th here.
    ASSERT_EQ(LunarToGregorian({2023, 3, 30, false}), kInvalidLunarResult);
    ASSERT_NE(LunarToGregorian({2023, 3, 29, false}), kInvalidLunarResult);

    const BirthInput outside[] = {
        Gregorian("1900", "1", "30"), Gregorian("2101", "1", "1"), Gregorian("1800", "6", "1"),
        Lunar("2023", "3", "30"),     Lunar("2023", "13", "1"),    Lunar("1900", "1", "1"), Lunar("2100", "1", "1"),
    };
    for (const auto& in : outside) {
        const auto out = FailureOf(in);
        EXPECT_EQ(out.kind, Outcome::Kind::Error) << in.calendar << in.year << "-" << in.month << "-" << in.day;
        EXPECT_STREQ(out.message.c_str(), kOutOfRangeMessage);
    }
    EXPECT_EQ(BirthOf(Gregorian("1900", "1", "31")).lunar, (LunarDate{1900, 1, 1, false}));
    EXPECT_EQ(BirthOf(Gregorian("2100", "12", "31")).year, 2100);
}

TEST(ResolveBirth, GregorianInputKeepsTheTypedText) {
    ScopedClock clock(DateTime::FromParts(2024, 6, 1, 9, 0));
    BirthInput in = Gregorian(" 1990 ", "1", "01");
    in.sex = " 女 ";
    in.hour = "午 12";
    in.minute = " 5 ";
    const auto b = BirthOf(in);
    EXPECT_EQ(b.dateText, "1990-1-01");
    EXPECT_EQ(b.date, DateTime::FromDate(1990, 1, 1));
    EXPECT_EQ((std::array{b.year, b.month, b.day}), (std::array{1990, 1, 1}));
    EXPECT_EQ(b.lunar, (LunarDate{1989, 12, 5, false}));
    EXPECT_EQ(b.hourText, "12");
    EXPECT_EQ(b.hour, 12);
    EXPECT_EQ(b.minute, 5);
    EXPECT_EQ(b.minuteText, " 5 ");
    EXPECT_EQ(b.sex, "女");
    EXPECT_TRUE(b.female);
    EXPECT_EQ(b.age, 34);
}

TEST(ResolveBirth, LunarInputBecomesTheGregorianDate) {
    const auto b = BirthOf(Lunar("2023", "2", "1"));
    EXPECT_EQ(b.dateText, "2023-02-20");
    EXPECT_EQ(b.date, DateTime::FromDate(2023, 2, 20));
    EXPECT_EQ(b.lunar, (LunarDate{2023, 2, 1, false})); // the ordinary month, not the leap one
    EXPECT_FALSE(b.female);
    EXPECT_EQ(b.hour, 0);
}

// "闰N" or "闰" and a Chinese numeral names the leap month after month N; a year without it has no such date.
TEST(ResolveBirth, LeapLunarMonths) {
    const std::pair<BirthInput, std::pair<const char*, LunarDate>> cases[] = {
        {Lunar("2023", "闰2", "1"), {"2023-03-22", {2023, 2, 1, true}}},
        {Lunar("2023", "闰二", "1"), {"2023-03-22", {2023, 2, 1, true}}},
        {Lunar("2023", " 闰 02 ", "29"), {"2023-04-19", {2023, 2, 29, true}}},
        {Lunar("2020", "闰4", "1"), {"2020-05-23", {2020, 4, 1, true}}},
        {Lunar("2020", "闰四月", "1"), {"2020-05-23", {2020, 4, 1, true}}},
        {Lunar("2033", "闰冬", "1"), {"2033-12-22", {2033, 11, 1, true}}},
        {Lunar("2033", "闰十一", "1"), {"2033-12-22", {2033, 11, 1, true}}},
        {Lunar("2023", "2", "1"), {"2023-02-20", {2023, 2, 1, false}}},
    };
    for (const auto& [input, expected] : cases) {
        const auto b = BirthOf(input);
        EXPECT_EQ(b.dateText, expected.first) << input.month;
        EXPECT_EQ(b.lunar, expected.second) << input.month;
    }
    // A leap month the year does not have, or a day past its end, is a date that does not exist.
    for (const auto& input : {Lunar("2023", "闰5", "1"), Lunar("2020", "闰2", "1"), Lunar("2023", "闰2", "30"),
                              Lunar("2023", "闰13", "1"), Lunar("2023", "闰0", "1")})
        EXPECT_STREQ(FailureOf(input).message.c_str(), kOutOfRangeMessage) << input.month;
    // The Gregorian calendar has no leap months.
    EXPECT_EQ(FailureOf(Gregorian("2023", "闰2", "1")).message, "出生日期：“2023-闰2-1”不是有效的日期。");
}

TEST(ResolveBirth, AgeIsThisYearMinusTheBirthYear) {
    struct Case {
        const char* now;
        BirthInput input;
        int age;
    };
    const Case cases[] = {
        {"2024-01-01", Gregorian("2023", "12", "31"), 1},
        {"2024-12-31", Gregorian("2024", "1", "1"), 0},
        {"2030-06-01", Gregorian("1990", "12", "31"), 40},
        {"2024-06-01", Lunar("2023", "12", "30"), 0}, // lunar 2023-12-30 is 2024-02-09: the Gregorian year counts
    };
    for (const auto& c : cases) {
        ScopedClock clock(*ParseDate(c.now));
        EXPECT_EQ(BirthOf(c.input).age, c.age) << c.now << " " << c.input.year;
    }
}

// Only the two bytes after branch and blank are the clock hour; hour and minute keep their ranges.
TEST(ResolveBirth, HourItemAndMinute) {
    const struct {
        const char* hour;
        const char* minute;
        int readHour; // -1: the birth is refused with a conversion error
        int readMinute;
    } cases[] = {
        {"子 0", "0", 0, 0},
        {"子 0", "59", 0, 59},
        {"子 0", "60", -1, 0},
        {"子 0", "-1", -1, 0},
        {"子 23", "0", 23, 0},
        {"亥 22", "30", 22, 30},
        {"子 24", "0", -1, 0},
        // Only the two bytes after branch and blank are the hour: longer items keep their first two digits.
        {"午 123", "0", 12, 0},
        {"午 12 ", "0", 12, 0},
        {"午 12点", "0", 12, 0},
        {"亥 2359", "0", 23, 0},
        {"午 1", "0", 1, 0},
        {"子 ab", "0", -1, 0},
        {"子", "0", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("hour “") + c.hour + "” minute “" + c.minute + "”");
        const auto resolved = ResolveBirth(test::Gregorian("1990", "6", "1", c.hour, c.minute));
        if (c.readHour < 0) {
            ASSERT_TRUE(std::holds_alternative<Outcome>(resolved));
            EXPECT_EQ(std::get<Outcome>(resolved).kind, Outcome::Kind::Error);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Birth>(resolved)) << std::get<Outcome>(resolved).message;
        EXPECT_EQ(std::get<Birth>(resolved).hour, c.readHour);
        EXPECT_EQ(std::get<Birth>(resolved).minute, c.readMinute);
    }
}

} // namespace
} // namespace orvane
