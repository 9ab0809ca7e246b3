// Reading a phone, QQ or any number: the phone key, the prompts and labels, and the shouji rows of dream.dll.
#include "core/store/Query.h"
#include "core/tools/NumberReading.h"
#include "core/tools/NumberVerdict.h"
#include "core/tools/NumberVerdictTable.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvane {
namespace {

using test::TempDataFolder;

TEST(PhoneKey, LastFourDigitsModuloEighty) {
    const std::pair<const char*, const char*> cases[] = {
        {"13812341234", "34"}, {"13800000080", "0"}, {"13800000000", "0"}, {"13800009920", "0"},
        {"13800000079", "79"}, {"00000000034", "34"}, {"13899999999", "79"},
        {"138123456", "56"},   // nine characters: the tail is two digits
        {"1381234567", "7"},   // ten characters: 567
        {"13812345", "5"}};   // eight characters: one digit
    for (const auto& [phone, key] : cases) EXPECT_EQ(shoujiinfostr(phone), std::string(key)) << phone;
    for (const char* phone : {"", "1381234", "1381234abcd", "1381234 12"}) EXPECT_FALSE(shoujiinfostr(phone)) << phone;
    // Characters, not bytes: seven Chinese characters leave the digits after them.
    EXPECT_EQ(shoujiinfostr("一二三四五六七1234"), "34");
}

TEST(MeasureNumber, EmptyEntriesPrompt) {
    const std::pair<NumberKind, const char*> cases[] = {
        {NumberKind::Phone, "请输入11位手机号码！"}, {NumberKind::Qq, "请输入你的QQ号码！"}, {NumberKind::Any, "请输入你的号码！"}};
    for (const auto& [kind, prompt] : cases) {
        for (const char* entry : {"", "  ", "\t"}) {
            const auto outcome = MeasureNumber(kind, entry);
            EXPECT_EQ(outcome.kind, Outcome::Kind::Prompt);
            EXPECT_EQ(outcome.message, prompt);
        }
    }
}

TEST(MeasureNumber, QqAndAnyNumberGiveTheFourLabels) {
    for (auto kind : {NumberKind::Qq, NumberKind::Any}) {
        const auto outcome = MeasureNumber(kind, " 12345678901 ");
        ASSERT_TRUE(outcome.IsReport());
        const auto parts = SplitVerdict(NumberVerdictTable()[20]);
        EXPECT_EQ(outcome.lines, (std::vector<std::string>{"12345678901", parts.state, parts.luck, parts.paragraph}));

        EXPECT_EQ(MeasureNumber(kind, "-5").lines, (std::vector<std::string>{"-5", "", "", "对不起,此号不在分解之类。"}));

        const auto error = MeasureNumber(kind, "12ab");
        EXPECT_EQ(error.kind, Outcome::Kind::Error);
        EXPECT_EQ(error.message, std::string(kind == NumberKind::Qq ? "QQ号码" : "任意号码") + "：“12ab”不是有效的整数。");
    }
}

// The shouji rows of the built dream.dll: key k tells the number k (key "0" the number 80), as the table does.
TEST(ShoujiTable, EveryKeyTellsItsNumber) {
    const auto rows = QueryRows(DataFile::Dream, "select num, title, jx, content from shouji order by rowid", {}, 1000);
    ASSERT_EQ(rows.size(), 80u);
    std::set<std::string> keys;
    for (const auto& row : rows) {
        const auto key = row[0].text;
        keys.insert(key);
        const int number = std::stoi(key) == 0 ? 80 : std::stoi(key);
        EXPECT_EQ(key, std::to_string(std::stoi(key))) << "no leading zeros";
        EXPECT_EQ(row[1].text, NumberVerdictRows()[number - 1].verdict) << key;
        EXPECT_EQ(row[2].text, NumberVerdictRows()[number - 1].luck) << key;
        EXPECT_GT(row[3].text.size(), 60u) << key;
    }
    EXPECT_EQ(keys.size(), 80u);
    EXPECT_TRUE(keys.count("0") && keys.count("79"));
}

TEST(MeasureNumber, PhoneReadsTheShoujiRowOfItsKey) {
    const auto outcome = MeasureNumber(NumberKind::Phone, "13812341234");
    ASSERT_TRUE(outcome.IsReport()) << outcome.message;
    ASSERT_EQ(outcome.lines.size(), 4u);
    EXPECT_EQ(outcome.lines[0], "13812341234");
    EXPECT_EQ(outcome.lines[1], NumberVerdictRows()[33].verdict);
    EXPECT_EQ(outcome.lines[2], "凶");
    EXPECT_EQ(MeasureNumber(NumberKind::Phone, "13800009920").lines[1], NumberVerdictRows()[79].verdict);

    for (const char* entry : {"1381234", "1381234abcd", "-1381234567", "138 1234 1234"}) {
        const auto error = MeasureNumber(NumberKind::Phone, entry);
        EXPECT_EQ(error.kind, Outcome::Kind::Error) << entry;
        EXPECT_NE(error.message.find(entry), std::string::npos) << error.message;
    }
}

TEST(MeasureNumber, PhoneWithoutItsTableIsAnError) {
    {
        TempDataFolder folder; // no dream.dll at all
        const auto outcome = MeasureNumber(NumberKind::Phone, "13812341234");
        EXPECT_EQ(outcome.kind, Outcome::Kind::Error);
        EXPECT_NE(outcome.message.find("dream.dll"), std::string::npos) << outcome.message;
    }
    {
        TempDataFolder folder;
        folder.CreateDb(DataFile::Dream, {"CREATE TABLE chenggu (weight TEXT, content TEXT, content2 TEXT)"});
        EXPECT_EQ(MeasureNumber(NumberKind::Phone, "13812341234").kind, Outcome::Kind::Error);
    }
    {
        // A key without a row: the number alone.
        TempDataFolder folder;
        folder.CreateDb(DataFile::Dream, {"CREATE TABLE shouji (num TEXT, title TEXT, jx TEXT, content TEXT)",
                                          "INSERT INTO shouji VALUES ('35', ' 甲 ', '吉', '乙')"});
        EXPECT_EQ(MeasureNumber(NumberKind::Phone, "13812341234").lines,
                  (std::vector<std::string>{"13812341234", "", "", ""}));
        EXPECT_EQ(MeasureNumber(NumberKind::Phone, "13812341235").lines,
                  (std::vector<std::string>{"13812341235", "甲", "吉", "乙"}));
    }
}

} // namespace
} // namespace orvane
