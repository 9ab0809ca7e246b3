#pragma once
// The cyclic vocabulary of the Chinese calendar: stems, branches, the sixty-fold cycle, elements, terms.
#include <array>
#include <string>
#include <string_view>

namespace orvane {

using HeavenlyStem = int;  // 0..9 = 甲..癸
using EarthlyBranch = int; // 0..11 = 子..亥
using CycleIndex = int;    // 0..59 = 甲子..癸亥

inline constexpr std::array<std::string_view, 10> kStemNames{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranchNames{"子", "丑", "寅", "卯", "辰", "巳",
                                                               "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::array<std::string_view, 12> kAnimalNames{"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                               "马", "羊", "猴", "鸡", "狗", "猪"};
// The order in which the five-element count reports.
inline constexpr std::array<std::string_view, 5> kElementNames{"金", "木", "水", "火", "土"};

inline constexpr std::array<std::string_view, 24> kSolarTermNames{
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// The least non-negative remainder.
constexpr int Mod(int a, int n) { return ((a % n) + n) % n; }

std::string_view StemName(HeavenlyStem s);
std::string_view BranchName(EarthlyBranch b);
std::string_view ZodiacAnimal(EarthlyBranch b);
// Branch with its animal, "子鼠".."亥猪".
std::string BranchWithAnimal(EarthlyBranch b);
// Stem of index mod 10 and branch of index mod 12: 0 "甲子", 59 "癸亥".
std::string CycleName(CycleIndex i);
// Years since 1864, a 甲子 year.
constexpr int YearCycleOffset(int lunarYear) { return lunarYear - 1864; }
// "甲辰(龙年)": stem, branch, "(", animal, "年)".
std::string CyclicYearText(int yearsSince1864);
// "一月".."十二月", "闰四月"; "月" alone for a month outside 1..12.
std::string LunarMonthText(int month, bool leap);
// "初一".."三十"; "" outside 1..30.
std::string LunarDayText(int day);
std::string_view SolarTermName(int index);
// Even indices are the twelve sectional terms (节).
constexpr bool IsSectionalTermIndex(int index) { return index % 2 == 0; }

} // namespace orvane
