// The batch's JSON writer: texts go out as they are only when the library would write them the same way.
#include "cli/JsonOutput.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace orvane::cli {
namespace {

std::string LibraryString(const std::string& text) {
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TEST(JsonOutput, PlainTextIsWellFormedUtf8WithoutEscapes) {
    const struct {
        std::string text;
        bool plain;
    } cases[] = {
        {"", true},
        {"甲子 纳音：海中金", true},
        {"\x7f", true},
        {"\xc2\x80\xdf\xbf", true},               // U+0080, U+07FF
        {"\xe0\xa0\x80\xef\xbf\xbf", true},       // U+0800, U+FFFF
        {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true}, // U+10000, U+10FFFF
        {"a\"b", false},
        {"a\\b", false},
        {"\t", false},
        {std::string(1, '\0'), false},
        {"\xc0\xaf", false},         // overlong '/'
        {"\xe0\x9f\xbf", false},     // overlong U+07FF
        {"\xed\xa0\x80", false},     // a surrogate
        {"\xf0\x8f\xbf\xbf", false}, // overlong U+FFFF
        {"\xf4\x90\x80\x80", false}, // past U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\x80", false},
        {"\xe7\x94", false},         // cut short
        {"\xe7\x94\x32", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainJsonText(c.text), c.plain) << testing::PrintToString(c.text);
}

TEST(JsonOutput, AnyBytesComeOutAsTheLibraryWritesThem) {
    std::mt19937 random(20261213);
    const std::string pieces[] = {"甲", "\"", "\\", "\n", "a", "\xed\xa0\x80", "\xf0\x9f\x98\x80", "\xe7", "\x80", "\xc3"};
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 8);
        for (int i = 0; i < length; ++i)
            text += random() % 3 == 0 ? std::string(1, static_cast<char>(random() % 256)) : pieces[random() % std::size(pieces)];
        std::string out;
        AppendJsonString(out, text);
        ASSERT_EQ(out, LibraryString(text)) << testing::PrintToString(text);
    }
}

} // namespace
} // namespace orvane::cli
