// The article transform: the chained bytes forward then backward with the key, and its inverse.
#include "core/reading/ArticleUnscramble.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using test::Bytes;

TEST(ArticleUnscramble, ChainsForwardThenBackwardWithTheKeyBytes) {
    // One byte: neither pass touches it, whatever the key.
    std::string one = Bytes({0x9C});
    UnscrambleBytes(one, 0xFFFF, 5);
    EXPECT_EQ(one, Bytes({0x9C}));

    // Two bytes, one round: b2 = (b1 + b2) xor hi, then b1 = (b2' + b1) xor lo.
    const int b1 = 0xF0, b2 = 0x35, hi = 0x12, lo = 0x34;
    const int b2n = ((b1 + b2) & 0xFF) ^ hi;
    const int b1n = ((b2n + b1) & 0xFF) ^ lo;
    std::string two = Bytes({b1, b2});
    UnscrambleBytes(two, 0x1234, 1);
    EXPECT_EQ(two, Bytes({b1n, b2n}));

    // A count below one leaves the bytes as they are.
    std::string same = Bytes({1, 2, 3});
    UnscrambleBytes(same, 0x1234, 0);
    EXPECT_EQ(same, Bytes({1, 2, 3}));
    UnscrambleBytes(same, 0x1234, -3);
    EXPECT_EQ(same, Bytes({1, 2, 3}));

    EXPECT_EQ(ArticleUnscramble("", kArticleKey, kArticleRounds).text, "");
    EXPECT_EQ(ArticleUnscramble("z", kArticleKey, kArticleRounds).text, "");
}

TEST(ArticleUnscramble, ScrambleIsItsInverseForAnyLengthKeyAndCount) {
    std::string bytes;
    for (int n = 0; n < 40; ++n) {
        for (std::uint16_t key : {0x0000, 0x5A3C, 0xFFFF, 0x8001}) {
            for (int rounds : {0, 1, 2, 7}) {
                std::string b = bytes;
                ScrambleBytes(b, key, rounds);
                UnscrambleBytes(b, key, rounds);
                ASSERT_EQ(b, bytes) << n << ' ' << key << ' ' << rounds;
            }
        }
        bytes.push_back(static_cast<char>(n * 37 + 11));
    }
    EXPECT_EQ(ArticleUnscramble(ArticleScramble("风水常识\n第二行", 0x1234, 2), 0x1234, 2).text, "风水常识\n第二行");
}

} // namespace
} // namespace orvane
