// The na-yin of the sixty cycle names in the built jiazi table.
#include "core/calendar/Nayin.h"
#include "core/store/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace orvane {
namespace {

constexpr const char* kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char* kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

TEST(Nayin, AllSixtyPillarsInTheBuiltTable) {
    SetDataFolder({}); // the data files built beside the test executable
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "Tgcode.dll"));
    EXPECT_EQ(NayinOf("甲子"), "海中金");
    std::set<std::string> names;
    std::string previous;
    for (int i = 0; i < 60; ++i) {
        const std::string pillar = std::string(kStems[i % 10]) + kBranches[i % 12];
        const auto nayin = NayinOf(pillar);
        EXPECT_EQ(nayin.size(), 9u) << pillar; // three characters
        EXPECT_EQ(NayinOf(SixtyCycle(i)), nayin) << pillar;
        // Consecutive pillars share their na-yin in pairs.
        if (i % 2 == 1) EXPECT_EQ(nayin, previous) << pillar;
        else if (i > 0) EXPECT_NE(nayin, previous) << pillar;
        names.insert(nayin);
        previous = nayin;
    }
    EXPECT_EQ(names.size(), 30u);
}

} // namespace
} // namespace orvane
