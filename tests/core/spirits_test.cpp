// The day spirits of a month and day, by their monthly rules.
#include "core/almanac/Spirits.h"
#include "core/calendar/EarthlyBranch.h"
#include "core/calendar/SixtyCycle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvane {
namespace {

// 复日 falls on one stem a month (正甲 二乙 三戊 四丙 五丁 六己 七庚 八辛 九戊 十壬 十一癸 十二己); in 卯 午 酉 子,
// where 天德 is a direction, there is neither 天德 nor 天德合.
TEST(Spirits, RepeatDayAndHeavenlyVirtueByMonth) {
    const char* const repeatStem[12] = {"甲", "乙", "戊", "丙", "丁", "己", "庚", "辛", "戊", "壬", "癸", "己"};
    for (int ordinal = 0; ordinal < 12; ++ordinal) {
        const EarthlyBranch month((ordinal + 2) % 12);
        for (int i = 0; i < 60; ++i) {
            const SixtyCycle day(i);
            std::set<std::string> names;
            for (const Spirit* s : SpiritsOfDay(month, day)) names.insert(std::string(s->name));
            EXPECT_EQ(names.count("复日") == 1, day.Stem().Name() == repeatStem[ordinal]) << month.Name() << day.Name();
            if (ordinal % 3 == 1) {
                EXPECT_EQ(names.count("天德"), 0U) << month.Name() << day.Name();
                EXPECT_EQ(names.count("天德合"), 0U) << month.Name() << day.Name();
            }
        }
    }
}

} // namespace
} // namespace orvane
