// The strict date, time and number texts: what they accept, what they refuse, how they print.
#include "core/base/DateText.h"
#include "core/base/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvane {
namespace {

TEST(DateText, ParseDateAcceptsRealDays) {
    struct Case {
        const char* text;
        int y, m, d;
    };
    const Case cases[] = {
        {"1990-1-1", 1990, 1, 1},   {"1990-01-01", 1990, 1, 1}, {"2000-2-29", 2000, 2, 29},
        {"1-1-1", 1, 1, 1},         {"0001-01-01", 1, 1, 1},    {"9999-12-31", 9999, 12, 31},
        {"2023-12-31", 2023, 12, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseDate(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, DateTime::FromDate(c.y, c.m, c.d));
    }
}

TEST(DateText, ParseDateRefusesAnythingElse) {
    const char* const texts[] = {
        "1990-2-30", "1990-13-1", "1990-0-1", "1990-1-0", "1900-2-29", "2023-4-31", // no such day
        "0-1-1",     "0000-01-01",                                                    // no year 0
        "1990/1/1",  "1990.1.1",  "19900101",                                         // other separators
        "1990-1-1 ", " 1990-1-1", "",          "1990-1-",   "-1-1",                   // blanks, missing parts
        "1990-001-1", "1990-1-001", "01990-1-1",                                      // too many digits
        "1990-1-1-1", "+1990-1-1", "1990-+1-1", "1990-1-1x", "一九九〇-1-1",
    };
    for (const char* text : texts) EXPECT_FALSE(ParseDate(text)) << '"' << text << '"';
}

TEST(DateText, ParseDateTimeReadsStoredMoments) {
    const auto t = ParseDateTime("2024-02-04 16:27:08");
    ASSERT_TRUE(t);
    EXPECT_EQ(FormatDateTime(*t), "2024-02-04 16:27:08");
    EXPECT_EQ(t->WholeDate(), DateTime::FromDate(2024, 2, 4));

    const char* const refused[] = {"2024-02-04 24:00:00", "2024-02-04 16:60:00", "2024-02-04 16:27:60",
                                   "2024-02-04 16:27",    "2024-02-04T16:27:08", "2024-02-04 6:27:08",
                                   "2024-02-30 16:27:08", "2024-02-04  16:27:08", "2024-02-04"};
    for (const char* text : refused) EXPECT_FALSE(ParseDateTime(text)) << '"' << text << '"';
}

TEST(DateText, Formats) {
    EXPECT_EQ(FormatDate(DateTime(0)), "1899-12-30");
    EXPECT_EQ(FormatDate(DateTime(36561.75)), "2000-02-05");
    EXPECT_EQ(FormatDate(DateTime::FromDate(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(FormatDateTime(DateTime::FromParts(2024, 2, 4, 16, 27, 8)), "2024-02-04 16:27:08");
    EXPECT_EQ(FormatDateTime(DateTime(36561)), "2000-02-05 00:00:00");
    EXPECT_EQ(FormatDateTimeMs(DateTime::FromParts(2024, 2, 4, 16, 27, 8, 123)), "2024-02-04 16:27:08.123");
    EXPECT_EQ(FormatDateTimeMs(DateTime::FromParts(2024, 2, 4, 9, 5, 3, 7)), "2024-02-04 09:05:03.007");
}

TEST(DateText, ClockRoundsToTheMillisecondAndCarries) {
    constexpr double kMs = 1.0 / 86400000.0;
    // 12:00:00.9996 shows as the next second.
    const DateTime second(DateTime::FromParts(2000, 2, 5, 12, 0, 0, 999).Days() + 0.6 * kMs);
    EXPECT_EQ(FormatDateTimeMs(second), "2000-02-05 12:00:01.000");
    EXPECT_EQ(FormatDateTime(second), "2000-02-05 12:00:01");

    // 23:59:59.9996 shows as midnight of the next day, in every text.
    const DateTime midnight(36562 - 0.4 * kMs);
    EXPECT_EQ(FormatDateTimeMs(midnight), "2000-02-06 00:00:00.000");
    EXPECT_EQ(FormatDateTime(midnight), "2000-02-06 00:00:00");
    EXPECT_EQ(FormatDate(midnight), "2000-02-06");

    // 0.6 ms before midnight stays on the old day.
    const DateTime before(36562 - 0.6 * kMs);
    EXPECT_EQ(FormatDateTimeMs(before), "2000-02-05 23:59:59.999");
}

TEST(DateText, ParseIntTakesASignedDecimalOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},           {"42", 42},           {"-7", -7},        {"+7", 7},           {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"", std::nullopt}, {"+", std::nullopt},  {"-", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"1.0", std::nullopt}, {"12a", std::nullopt}, {"0x10", std::nullopt}, {"--1", std::nullopt},
        {"+-1", std::nullopt}, {"2147483648", std::nullopt}, {"１２", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(DateText, TrimRemovesBlanksAndControlsAtTheEnds) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {" \t 1990 \r\n", "1990"}, {"", ""},       {" \t ", ""},
        {"a b", "a b"},             {" 午 12 ", "午 12"},
        {"中", "中"},               // UTF-8 bytes above 0x7F are not blanks
        {"　甲　", "　甲　"},        // the full-width blank is a character
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << '"' << c.text << '"';
}

// A typed text quoted in a message: its first 40 characters and "…" when longer.
TEST(DateText, QuotedInputCutsByCharacters) {
    std::string chinese;
    for (int i = 0; i < 50; ++i) chinese += "年";
    EXPECT_EQ(QuotedInput(chinese), chinese.substr(0, 40 * 3) + "…"); // characters, not bytes
    EXPECT_EQ(QuotedInput("年年"), "年年");
    EXPECT_EQ(QuotedInput(std::string(40, '7')), std::string(40, '7'));
    EXPECT_EQ(QuotedInput(std::string(41, '7')), std::string(40, '7') + "…");
}

} // namespace
} // namespace orvane
