// The ten gods in the built Shishen table, by the rule of elements and polarity.
#include "core/calendar/TenGods.h"
#include "core/store/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orvane {
namespace {

constexpr const char* kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

TEST(TenGods, BuiltTableFollowsElementsAndPolarity) {
    SetDataFolder({}); // the data files built beside the test executable
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "Tgcode.dll"));
    EXPECT_EQ(TenGodOf("甲丙"), "食神");
    // By the other stem's element relative to the day stem's (same, produced, overcome, overcoming,
    // producing), then by equal or opposite polarity.
    const char* const gods[5][2] = {
        {"比肩", "劫财"}, {"食神", "伤官"}, {"偏财", "正财"}, {"七杀", "正官"}, {"偏印", "正印"}};
    for (int day = 0; day < 10; ++day) {
        for (int other = 0; other < 10; ++other) {
            const int relation = ((other / 2) - (day / 2) + 5) % 5; // elements in producing order 木火土金水
            const bool samePolarity = day % 2 == other % 2;
            const std::string pair = std::string(kStems[day]) + kStems[other];
            EXPECT_EQ(TenGodOf(pair), gods[relation][samePolarity ? 0 : 1]) << pair;
            EXPECT_EQ(TenGodOf(HeavenlyStem(day), HeavenlyStem(other)), gods[relation][samePolarity ? 0 : 1]) << pair;
        }
    }
}

} // namespace
} // namespace orvane
