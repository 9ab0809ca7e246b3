// Number numerology: the 81-number verdict table and the verdict of a number.
#include "core/base/DateText.h"
#include "core/tools/NumberVerdict.h"
#include "core/tools/NumberVerdictTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace orvane;

namespace {

std::vector<std::string> Clauses(std::string_view verdict) {
    std::vector<std::string> clauses;
    constexpr std::string_view kComma = "，";
    for (size_t start = 0;;) {
        const auto end = verdict.find(kComma, start);
        clauses.emplace_back(verdict.substr(start, end - start));
        if (end == std::string_view::npos) return clauses;
        start = end + kComma.size();
    }
}

} // namespace

TEST(NumberVerdictTable, LuckClassAndTypeOfEveryRow) {
    const std::set<int> good{0,  2,  4,  5,  6,  7,  10, 12, 14, 15, 16, 17, 20, 22, 23, 24, 28, 30,
                             31, 32, 34, 36, 38, 40, 44, 46, 47, 51, 56, 62, 64, 66, 67, 72, 80};
    const std::set<int> bad{1,  3,  8,  9,  11, 13, 18, 19, 21, 25, 27, 29, 33, 35, 43,
                            45, 48, 53, 55, 58, 59, 61, 63, 65, 68, 69, 71, 73, 75, 78};
    const std::set<int> goodWithBad{39, 41, 42, 49, 50, 52, 54, 60, 70, 74, 76, 77, 79};
    const std::set<int> badWithGood{26, 37, 57};
    const int types[kNumberVerdictRows] = {
        1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 9, 1,
        9, 1, 2, 3, 4, 5, 6, 7, 9, 1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3,
        5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 9, 6, 7, 8, 9, 1, 2, 2, 3, 4, 5, 6, 7, 9, 1};
    std::set<std::string_view> verdicts;
    for (int r = 0; r < kNumberVerdictRows; ++r) {
        const auto& row = NumberVerdictRows()[r];
        const char* luck = good.count(r)          ? "吉"
                           : bad.count(r)         ? "凶"
                           : goodWithBad.count(r) ? "吉带凶"
                           : badWithGood.count(r) ? "凶带吉"
                                                  : "none";
        EXPECT_EQ(row.luck, luck) << "row " << r;
        EXPECT_EQ(row.type, types[r]) << "row " << r;
        const auto clauses = Clauses(row.verdict);
        EXPECT_EQ(clauses.size(), 4u) << "row " << r << ": " << row.verdict;
        for (const auto& clause : clauses) EXPECT_GE(clause.size(), 4u * 3) << "row " << r; // four characters or more
        verdicts.insert(row.verdict);

        // The text is verdict|luck|personality, the type always paired with its own description.
        const auto& type = PersonalityTypes()[row.type - 1];
        const auto parts = SplitVerdict(NumberVerdictTable()[r]);
        EXPECT_EQ(parts.state, row.verdict);
        EXPECT_EQ(parts.luck, row.luck);
        EXPECT_EQ(parts.paragraph, "主人性格类型：[" + std::string(type.name) + "]，其具体表现为：" +
                                       std::string(type.description));
    }
    EXPECT_EQ(verdicts.size(), 81u) << "every number has a verdict of its own";
}

TEST(NumberVerdictTable, TellingRows) {
    EXPECT_EQ(NumberVerdictTable()[0],
              "大展鸿图，信用得固，名利双收，可获成功|吉|主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，"
              "性格率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。");
    const std::pair<int, const char*> telling[] = {
        {1, "根基不固，摇摇欲坠，一盛一衰，劳而无获"}, {26, "一成一败，一盛一衰，惟靠谨慎，可守成功"},
        {39, "一成一衰，沉浮不定，知难而退，自获天佑"}, {51, "草木逢春，雨过天晴，渡过难关，即获得成功"},
        {80, "最极之数，还本归元，能得繁荣，发达成功"}};
    for (const auto& [row, verdict] : telling) EXPECT_EQ(NumberVerdictRows()[row].verdict, verdict) << row;
}

// Row r tells the number r + 1. The numbers run 1..81, then start again at 2: 82 is 2, 161 is 81, 162 is 2;
// 0 is 80.
TEST(NumberVerdict, RowOfANumber) {
    const std::pair<const char*, int> cases[] = {
        {"1", 0},   {"80", 79},  {"81", 80},  {"0", 79},   {"82", 1},    {"83", 2},   {"161", 80},
        {"162", 1}, {"241", 80}, {"242", 1},  {"+5", 4},   {"0005", 4},  {"12345678", 77},
        {"12345678901", 20},       // 12345678899 = 80 * 154320986 + 19: number 21
        {"999999999999999999", 78}, // 999999999999999997 mod 80 = 77: number 79
        {"9223372036854775807", 46}}; // 9223372036854775805 mod 80 = 45: number 47
    for (const auto& [text, row] : cases) {
        const auto verdict = NumberVerdict(text);
        ASSERT_TRUE(verdict) << text;
        EXPECT_EQ(*verdict, NumberVerdictTable()[row]) << text;
    }
    EXPECT_EQ(SplitVerdict(*NumberVerdict("1")).state, "大展鸿图，信用得固，名利双收，可获成功");
    EXPECT_EQ(SplitVerdict(*NumberVerdict("81")).state, "最极之数，还本归元，能得繁荣，发达成功");
    EXPECT_EQ(SplitVerdict(*NumberVerdict("82")).luck, "凶");
    EXPECT_EQ(SplitVerdict(*NumberVerdict("12345678")).luck, "吉带凶");
}

TEST(NumberVerdict, NegativeNumbersGiveTheFallback) {
    for (const char* text : {"-5", "-1", "-80", "-81", "-82", "-162", "-9223372036854775808"})
        EXPECT_EQ(NumberVerdict(text), std::string(kNumberVerdictFallback)) << text;
    const auto parts = SplitVerdict(kNumberVerdictFallback);
    EXPECT_EQ(parts.state, "");
    EXPECT_EQ(parts.luck, "");
    EXPECT_EQ(parts.paragraph, "对不起,此号不在分解之类。");
}

TEST(NumberVerdict, TextThatIsNotADecimalIntegerIsAConversionError) {
    for (const char* text : {"", "abc", "12a", "1.5", "0x10", " 5", "5 ", "+", "-", "+-5", "--5", "１２",
                             "9223372036854775808", "99999999999999999999"})
        EXPECT_FALSE(NumberVerdict(text)) << text;
    EXPECT_TRUE(NumberVerdict("9223372036854775807"));
}

