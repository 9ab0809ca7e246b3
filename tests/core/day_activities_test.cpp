// A day's suited and avoided activities: what its stem's and branch's Peng Zu sayings forbid moves from the suits
// to the avoids.
#include "core/almanac/DayActivities.h"
#include "core/calendar/SixtyCycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(DayActivities, PengZuSayingsMoveWhatTheyForbidToTheAvoids) {
    auto words = [](const char* text) { // in order
        std::vector<std::string> list;
        std::istringstream in(text);
        for (std::string w; in >> w;) list.push_back(w);
        return list;
    };
    const struct {
        const char* day;
        const char* yi;
        const char* ji;
        const char* expectedYi;
        const char* expectedJi;
    } cases[] = {
        {"丙寅", "祭祀 沐浴 解除", "作灶 出行", "沐浴 解除", "作灶 出行 祭祀"},       // 寅不祭祀
        {"乙亥", "嫁娶 栽种 纳财", "无", "纳财", "嫁娶 栽种"},                        // 乙不栽植, 亥不嫁娶
        {"丁巳", "出行 祭祀 馀事勿取", "诸事不宜", "祭祀 馀事勿取", "诸事不宜"},     // 巳不远行
        {"己巳", "立券 交易 馀事勿取", "安葬", "诸事不宜", "安葬 立券 交易"},         // 己不破券, nothing left
        {"甲子", "开光 安葬", "安葬 嫁娶", "开光", "安葬 嫁娶"},                       // both lists: forbidden
        {"庚午", "经络 沐浴", "嫁娶", "沐浴", "嫁娶 经络"},                             // 庚不经络
    };
    for (const auto& c : cases) {
        std::optional<SixtyCycle> day;
        for (int i = 0; i < 60; ++i)
            if (SixtyCycle(i).Name() == c.day) day = SixtyCycle(i);
        ASSERT_TRUE(day) << c.day;
        const auto out = WithPengZuTaboos({words(c.yi), words(c.ji)}, *day);
        EXPECT_EQ(out.SuitsText(), c.expectedYi) << c.day;
        EXPECT_EQ(out.AvoidsText(), c.expectedJi) << c.day;
    }
}

} // namespace
} // namespace orvane
