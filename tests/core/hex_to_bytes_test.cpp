// Hexadecimal pairs to bytes and back.
#include "core/reading/HexToBytes.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using test::Bytes;

TEST(HexToBytes, ReadsPairsOfEitherCaseAndIgnoresAnOddLastCharacter) {
    struct Case {
        std::string text;
        std::string bytes;
        size_t badPairs;
    };
    const Case cases[] = {
        {"", "", 0},
        {"4", "", 0},
        {"41", "A", 0},
        {"4142f", "AB", 0},
        {"ff00Ab", Bytes({0xFF, 0x00, 0xAB}), 0},
        {"41zz42", "AB", 1},   // the bad pair gives no byte
        {"4G1x42", "B", 2},    // pairs are read two by two, not resynchronised
        {" 4142", Bytes({0x14}), 1}, // pairs " 4", "14", and a trailing "2"
    };
    for (const auto& c : cases) {
        const auto got = HexToBytes(c.text);
        EXPECT_EQ(got.bytes, c.bytes) << c.text;
        EXPECT_EQ(got.badPairs, c.badPairs) << c.text;
    }
    EXPECT_EQ(BytesToHex(Bytes({0x00, 0x7F, 0xFF})), "007FFF");
}

} // namespace
} // namespace orvane
