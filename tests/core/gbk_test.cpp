// GBK and UTF-8 both ways: round trips, unencodable characters, invalid bytes.
#include "core/base/Gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(Gbk, ChineseTextRoundTrips) {
    EXPECT_EQ(Utf8ToGbk("中"), "\xD6\xD0");
    EXPECT_EQ(Utf8ToGbk("甲子年 ABC").size(), 10u); // two bytes per Chinese character, one per ASCII
    EXPECT_EQ(GbkToUtf8("\xD6\xD0\xCE\xC4"), "中文");

    const std::string text = "命主福元属坎卦，属于东四命。年纳音：海中金 1990-01-01 ";
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(text)), text);

    // Longer than any conversion buffer.
    std::string longText;
    for (int i = 0; i < 3000; ++i) longText += "霹雳火a";
    const auto gbk = Utf8ToGbk(longText);
    EXPECT_EQ(gbk.size(), 3000u * 7);
    EXPECT_EQ(GbkToUtf8(gbk), longText);
}

TEST(Gbk, UnencodableCharacterBecomesQuestionMark) {
    struct Case {
        const char* utf8;
        const char* gbk;
    };
    const Case cases[] = {
        {"a\xF0\x9F\x98\x80" "b", "a?b"},            // an emoji
        {"\xF0\xA0\x80\x80" "中", "?\xD6\xD0"},      // U+20000, CJK extension B
        {"\xE0\xB8\x81", "?"},                       // Thai
        {"a\xFF" "b", "a?b"},                        // not UTF-8
        {"a\xE4\xB8", "a?"},                         // cut-off sequence at the end
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
}

TEST(Gbk, InvalidBytesBecomeReplacementCharacter) {
    struct Case {
        const char* gbk;
        const char* utf8;
    };
    const Case cases[] = {
        {"a\xFF" "b", "a\uFFFD" "b"},      // never a GBK byte
        {"\xD6\xD0\xD6", "中\uFFFD"},      // a lead byte cut off at the end
        {"\xFF\xD6\xD0", "\uFFFD中"},
    };
    for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
}

} // namespace
} // namespace orvane
