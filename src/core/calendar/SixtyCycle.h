#pragma once
// The sixty-fold cycle (六十甲子) 甲子..癸亥: a stem and a branch stepping together.
#include "core/calendar/EarthlyBranch.h"
#include "core/calendar/HeavenlyStem.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class SixtyCycle {
public:
    static constexpr int kCount = 60;

    constexpr SixtyCycle() = default;
    // Any integer; it is taken round the cycle (0 is 甲子, 59 癸亥, 60 甲子 again).
    constexpr explicit SixtyCycle(int index) : index_(Mod(index, kCount)) {}
    // The pair of a stem and a branch of the same yin/yang; nothing for a mixed pair such as 甲丑.
    static constexpr std::optional<SixtyCycle> Of(HeavenlyStem s, EarthlyBranch b) {
        if (s.IsYang() != b.IsYang()) return std::nullopt;
        // The index i with i = s mod 10 and i = b mod 12.
        return SixtyCycle(6 * s.Index() - 5 * b.Index());
    }
    // The month of a year with the given stem (五虎遁): the 寅 month of a 甲 or 己 year is 丙寅, of an 乙 or 庚
    // year 戊寅, and so on; the months after 寅 follow in order, 子 and 丑 closing the year.
    static constexpr SixtyCycle OfMonth(HeavenlyStem yearStem, EarthlyBranch monthBranch) {
        constexpr EarthlyBranch kYin{2};
        const HeavenlyStem stem(yearStem.Index() % 5 * 2 + 2 + Mod(monthBranch.Index() - kYin.Index(), 12));
        return *Of(stem, monthBranch);
    }
    // The double hour of a day with the given stem (五鼠遁): the 子 hour of a 甲 or 己 day is 甲子, of an 乙 or 庚
    // day 丙子, and so on.
    static constexpr SixtyCycle OfHour(HeavenlyStem dayStem, EarthlyBranch hourBranch) {
        return *Of(HeavenlyStem(dayStem.Index() % 5 * 2 + hourBranch.Index()), hourBranch);
    }
    // The cycle of a year counted from the 甲子 year 4 (so 1864 and 1984 are 甲子).
    static constexpr SixtyCycle OfYear(int year) { return SixtyCycle(year - 4); }
    // The cycle of a civil day; 1949-10-01 was a 甲子 day.
    static SixtyCycle OfDay(std::chrono::sys_days day) {
        using namespace std::chrono;
        constexpr sys_days kJiaZiDay{year{1949} / October / 1};
        return SixtyCycle(static_cast<int>(Mod60((day - kJiaZiDay).count())));
    }

    constexpr int Index() const { return index_; }
    constexpr HeavenlyStem Stem() const { return HeavenlyStem(index_); }
    constexpr EarthlyBranch Branch() const { return EarthlyBranch(index_); }
    // n steps on (back for negative n), round the cycle.
    constexpr SixtyCycle Next(int n = 1) const { return SixtyCycle(index_ + n); }
    // "甲子".
    constexpr std::string_view NameView() const { return kNames[static_cast<size_t>(index_)]; }
    std::string Name() const { return std::string(NameView()); }

    friend constexpr bool operator==(SixtyCycle, SixtyCycle) = default;

private:
    static constexpr std::array<std::string_view, kCount> kNames = {
        "甲子", "乙丑", "丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未", "壬申", "癸酉",
        "甲戌", "乙亥", "丙子", "丁丑", "戊寅", "己卯", "庚辰", "辛巳", "壬午", "癸未",
        "甲申", "乙酉", "丙戌", "丁亥", "戊子", "己丑", "庚寅", "辛卯", "壬辰", "癸巳",
        "甲午", "乙未", "丙申", "丁酉", "戊戌", "己亥", "庚子", "辛丑", "壬寅", "癸卯",
        "甲辰", "乙巳", "丙午", "丁未", "戊申", "己酉", "庚戌", "辛亥", "壬子", "癸丑",
        "甲寅", "乙卯", "丙辰", "丁巳", "戊午", "己未", "庚申", "辛酉", "壬戌", "癸亥",
    };
    static constexpr long long Mod60(long long days) { return ((days % kCount) + kCount) % kCount; }

    int index_ = 0;
};

} // namespace orvane
