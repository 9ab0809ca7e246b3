// The direction texts of a life trigram: the block of each of the eight, its stars, and the door-stove verdicts
// that follow every block.
#include "core/house/DirectionTexts.h"
#include "core/eight_stars_rule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orvane {
namespace {

const std::string kSeparator(kHouseSeparator);

std::vector<std::string> DirectionSection(std::string_view key) {
    std::vector<std::string> lines;
    WriteDirectionTexts(key, lines);
    return lines;
}

TEST(DirectionTexts, SectionOfKun) {
    const auto lines = DirectionSection("坤");
    ASSERT_EQ(lines.size(), 81u);
    const std::vector<std::string> head{
        "本命阳宅适宜之方位：",
        "",
        "坤卦：",
        "1.家宅坐东北向西南或西南向东北大吉。",
        "2.门路宜开东北方、西方或西北方吉。",
        "坤命：生气在东北方，天医在西方，延年在西北方，伏位在西南方。祸害在东方，六煞在南方，五鬼在东南方，绝命在北方。",
        "",
        kSeparator,
        "门灶吉凶福祸断验：",
        "门灶吉凶福祸断验坎门乾主：",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), head);
}

TEST(DirectionTexts, GenShrineLine) {
    const auto lines = DirectionSection("艮");
    ASSERT_EQ(lines.size(), 81u);
    EXPECT_EQ(lines[2], "艮卦：");
    EXPECT_EQ(lines[4], "2.神位宜安西方、西北方、东北方及本年大利方合吉。");
}

// Each block's direction line follows the Eight Mansions rule: from the life trigram change the top, middle,
// bottom, middle, top, middle, bottom and middle line in turn to reach 生气, 五鬼, 延年, 六煞, 祸害, 天医, 绝命, 伏位.

// The heading and the two numbered lines of each life trigram's block, as the report prints them.
TEST(DirectionTexts, OpeningLinesOfTheEightDirectionBlocks) {
    const struct {
        const char* key;
        std::array<const char*, 3> lines;
    } blocks[] = {
        {"坎", {"坎卦：", "1、宅宜坐北向南或南向北大吉。", "2、门路宜开、南方、南方、东方吉。"}},
        {"震", {"震卦：", "1、宅宜坐北向南或坐南向北大吉。", "2、门路宜开南方、北方、东南方吉。"}},
        {"巽", {"巽卦：", "1、宅宜坐南向北及坐北向南大吉。", "2、门路宜开南方、北方、东方吉。"}},
        {"离", {"离卦：", "1、宅宜坐南向北大吉。", "2、门路宜开北方东方、东南方吉。"}},
        {"乾", {"乾卦：", "1.屋宅坐东北向西南大吉。", "2.门路宜开西方、东北方、西南方吉。"}},
        {"坤", {"坤卦：", "1.家宅坐东北向西南或西南向东北大吉。", "2.门路宜开东北方、西方或西北方吉。"}},
        {"艮", {"艮卦：", "1.屋宅宜坐东北向西南大吉。", "2.神位宜安西方、西北方、东北方及本年大利方合吉。"}},
        {"兑", {"兑卦：", "1.屋宅坐东北向西南或西南向东北大吉。", "2.神宜安东北方、西南方、西北方、西方及本年大利方。"}},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.key);
        const auto lines = DirectionSection(b.key);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "本命阳宅适宜之方位：");
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[2 + i], b.lines[i]);
    }
}

// Each block's direction line names the eight stars in the directions the Eight Mansions rule gives them.
TEST(DirectionTexts, DirectionLinesFollowTheEightStars) {
    for (const auto& trigram : test::kTrigramLines) {
        const std::string key(trigram.name);
        SCOPED_TRACE(key);
        const auto part = [&](const char* star) { return star + ("在" + test::DirectionOfStar(key, star)) + "方"; };
        const std::string afterFuwei = key == "离" ? "，" : "。";
        const std::string expected = key + "命：" + part("生气") + "，" + part("天医") + "，" + part("延年") + "，" +
                                     part("伏位") + afterFuwei + part("祸害") + "，" + part("六煞") + "，" +
                                     part("五鬼") + "，" + part("绝命") + "。";
        const auto section = DirectionSection(key);
        ASSERT_EQ(section.size(), 81u);
        EXPECT_EQ(section[2], key + "卦：");
        EXPECT_EQ(section[5], expected);
    }
    // The rule itself, against the block of 坤 as printed.
    EXPECT_EQ(test::DirectionOfStar("坤", "生气"), "东北");
    EXPECT_EQ(test::DirectionOfStar("坤", "绝命"), "北");
}

TEST(DirectionTexts, VerdictsAreTheSameForEveryKey) {
    const auto reference = DirectionSection("坎");
    ASSERT_EQ(reference.size(), 81u);
    const std::vector<std::string> verdicts(reference.begin() + 9, reference.end());

    const char* doors[] = {"坎", "震", "巽", "离", "乾", "坤", "艮", "兑"};
    const char* stoves[] = {"坎", "艮", "震", "巽", "离", "坤", "兑", "乾"};
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(verdicts[d * 9], std::string("门灶吉凶福祸断验") + doors[d] + "门乾主：");
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(verdicts[d * 9 + 1 + s].rfind(std::string(stoves[s]) + "灶：", 0), 0u)
                << "door " << doors[d] << ": " << verdicts[d * 9 + 1 + s];
    }
    for (const char* key : {"震", "巽", "离", "乾", "坤", "艮", "兑"}) {
        const auto section = DirectionSection(key);
        ASSERT_EQ(section.size(), 81u) << key;
        EXPECT_EQ(std::vector<std::string>(section.begin() + 9, section.end()), verdicts) << key;
    }
}

// The verdicts follow each other door by door, each door's stoves in the order 坎 艮 震 巽 离 坤 兑 乾.
TEST(DirectionTexts, VerdictsStandDoorByDoor) {
    const auto section = DirectionSection("乾");
    ASSERT_EQ(section.size(), 81u);
    const auto verdict = [&](int door, int stove) { return section[9 + door * 9 + 1 + stove]; };
    // Doors 坎 震 巽 离 乾 坤 艮 兑 (0..7).
    EXPECT_EQ(verdict(0, 0), "坎灶：坎灶水泄去乾主金的气，属于不吉。散失家财。克妻乏嗣。");
    EXPECT_EQ(verdict(4, 5), "坤灶：为延年金星，坤宫土与金相生，夫妻正配，阴阳调和，主生两人，福禄寿齐全，属于大吉。");
    EXPECT_EQ(verdict(7, 7), "乾灶：灶与门、主比和，属吉。");
}

TEST(DirectionTexts, UnknownKeyHasNoBlock) {
    const auto lines = DirectionSection("中");
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[0], "本命阳宅适宜之方位：");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], kSeparator);
    const auto kan = DirectionSection("坎");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              std::vector<std::string>(kan.begin() + 8, kan.end()));
}

} // namespace
} // namespace orvane
