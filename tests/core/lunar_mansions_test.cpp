// The lunar mansion of a lunar day: every cell of the month-by-day table, and days outside it.
#include "core/calendar/LunarMansions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {
namespace {

// The 27 mansions in their order (牛 is left out), each one three-byte UTF-8 character, and the mansion of day 1
// of lunar months 1..12. Day d of month m is the mansion (d - 1) places after that month's first.
constexpr std::string_view kMansionCycle = "角亢氐房心尾箕斗女虚危室壁奎娄胃昴毕觜参井鬼柳星张翼轸";
constexpr std::array<std::string_view, 12> kFirstOfMonth{"室", "奎", "胃", "毕", "参", "鬼",
                                                         "张", "角", "氐", "心", "斗", "虚"};

std::string_view Mansion(int index) { return kMansionCycle.substr(static_cast<size_t>(index % 27) * 3, 3); }

int IndexOf(std::string_view mansion) { return static_cast<int>(kMansionCycle.find(mansion) / 3); }

TEST(LunarMansions, EveryMansionCellFollowsTheCycle) {
    ASSERT_EQ(kMansionCycle.size(), 27u * 3);
    for (int m = 1; m <= 12; ++m) {
        const int first = IndexOf(kFirstOfMonth[static_cast<size_t>(m - 1)]);
        for (int d = 1; d <= 30; ++d)
            EXPECT_EQ(LunarMansionOf(m, d), Mansion(first + d - 1)) << "month " << m << " day " << d;
    }
    for (auto [m, d] : {std::pair{0, 1}, {13, 1}, {1, 0}, {1, 31}}) EXPECT_EQ(LunarMansionOf(m, d), "") << m << "/" << d;
}

} // namespace
} // namespace orvane
