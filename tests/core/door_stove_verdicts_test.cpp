// Door and stove verdicts for a 乾 owner: the order of doors and stoves, a few cells as the classical text reads,
// and every star a verdict names against the Eight Mansions rule.
#include "core/house/DoorStoveVerdicts.h"
#include "core/eight_stars_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

constexpr std::string_view kDoors[] = {"坎", "震", "巽", "离", "乾", "坤", "艮", "兑"};
constexpr std::string_view kStoves[] = {"坎", "艮", "震", "巽", "离", "坤", "兑", "乾"};

TEST(DoorStoveVerdicts, DoorsAndStovesInTheirOrder) {
    for (size_t d = 0; d < 8; ++d) {
        EXPECT_EQ(kDoorStoveVerdicts[d].door, kDoors[d]);
        for (size_t s = 0; s < 8; ++s)
            EXPECT_EQ(kDoorStoveVerdicts[d].verdicts[s].substr(0, kStoves[s].size() + 6),
                      std::string(kStoves[s]) + "灶：")
                << kDoors[d] << "门 " << kDoorStoveVerdicts[d].verdicts[s];
    }
}

TEST(DoorStoveVerdicts, CellsAsTheTextReads) {
    const struct {
        size_t door, stove; // indices into kDoors and kStoves
        const char* verdict;
    } cells[] = {
        {0, 0, "坎灶：坎灶水泄去乾主金的气，属于不吉。散失家财。克妻乏嗣。"},
        {0, 5, "坤灶：灶与是门是土、水相克，灶与主是土、金相生。有吉有凶。"},
        {0, 7, "乾灶：灶与门是六煞，灶与主为比和，因属纯阳无阴，克妻缺人，散失财产。"},
        {4, 5, "坤灶：为延年金星，坤宫土与金相生，夫妻正配，阴阳调和，主生两人，福禄寿齐全，属于大吉。"},
        {5, 0, "坎灶：灶与门是土、水相克，凶。 "}, // the text ends in a blank
        {5, 2, "震灶：灶与门、主皆相克，大凶。"},
        {6, 7, "乾灶：灶与主比和，灶与门相生，但因有阳无阴，系是三阳同居，乏嗣克妻。"},
        {7, 7, "乾灶：灶与门、主比和，属吉。"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(kDoorStoveVerdicts[c.door].verdicts[c.stove], c.verdict) << kDoors[c.door] << "门" << kStoves[c.stove];
}

// A verdict speaks of the stove seen from the door ("灶与门是…"), from the owner ("灶与主是…") or from both
// ("灶与门、主皆是…"); the first star such a clause names is the star the Eight Mansions rule gives. 天乙 is 天医.
TEST(DoorStoveVerdicts, NamedStarsFollowTheEightMansionsRule) {
    const std::vector<std::string> names{"生气", "天医", "天乙", "延年", "伏位", "祸害", "六煞", "五鬼", "绝命"};
    for (size_t d = 0; d < 8; ++d) {
        const std::string door(kDoors[d]);
        bool namesAStar = false;
        for (size_t s = 0; s < 8; ++s) {
            const std::string stove(kStoves[s]), verdict(kDoorStoveVerdicts[d].verdicts[s]);
            for (size_t at = verdict.find("灶与"); at != std::string::npos;) {
                const size_t next = verdict.find("灶与", at + 1);
                const std::string clause =
                    verdict.substr(at + 6, next == std::string::npos ? std::string::npos : next - at - 6);
                at = next;
                std::string star;
                size_t first = std::string::npos;
                for (const auto& n : names)
                    if (const size_t p = clause.find(n); p < first) first = p, star = n == "天乙" ? "天医" : n;
                if (star.empty()) continue;
                namesAStar = true;
                const bool fromDoor = clause.rfind("门", 0) == 0,
                           fromOwner = clause.rfind("主", 0) == 0 || clause.rfind("门、主", 0) == 0;
                if (fromDoor)
                    EXPECT_EQ(star, test::StarBetween(door, stove)) << door << "门" << stove << "灶: " << clause;
                if (fromOwner)
                    EXPECT_EQ(star, test::StarBetween("乾", stove)) << door << "门" << stove << "灶: " << clause;
                EXPECT_TRUE(fromDoor || fromOwner) << clause;
            }
        }
        EXPECT_TRUE(namesAStar) << door << "门";
    }
    // The rule itself, against two readings everyone agrees on: 乾 finds 天医 in 艮 and 延年 in 坤.
    EXPECT_EQ(test::StarBetween("乾", "艮"), "天医");
    EXPECT_EQ(test::StarBetween("乾", "坤"), "延年");
    EXPECT_EQ(test::StarBetween("坎", "离"), "延年");
}

} // namespace
} // namespace orvane
