#pragma once
// Almanac days as published almanacs print them, for the rules that compute a day and for the table built from
// them; and reading a column's words.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {

// The columns fixed by the calendar, for days whose entries were checked against published almanacs and by hand.
struct PrintedDay {
    int y;
    unsigned m, d;
    const char* nn;
    const char* suici;
    const char* tszf;
    const char* wuhang;
    const char* cong;
    const char* pzbj;
    const char* jianchu;
    const char* xingxiu;
    const char* zhishen;
};

inline const PrintedDay kPrintedDays[] = {
    {2024, 5, 6, "农历三月廿八", "甲辰年 己巳月 庚午日", "占碓磨外正南", "路旁土", "鼠(甲子)煞北",
     "庚不经络织机虚张 午不苫盖屋主更张", "除日", "心月狐", "青龙(黄道)"},
    {2026, 5, 6, "农历三月二十", "丙午年 癸巳月 庚辰日", "碓磨栖外正西", "白蜡金", "狗(甲戌)煞南",
     "庚不经络织机虚张 辰不哭泣必主重丧", "闭日", "箕水豹", "司命(黄道)"},
    {2020, 5, 13, "农历四月廿一", "庚子年 辛巳月 丙辰日", "厨灶栖外正东", "沙中土", "狗(庚戌)煞南",
     "丙不修灶必见灾殃 辰不哭泣必主重丧", "闭日", "箕水豹", "司命(黄道)"},
    {2070, 5, 4, "农历三月廿四", "庚寅年 庚辰月 己巳日", "占门床外正南", "大林木", "猪(癸亥)煞东",
     "己不破券二比并亡 巳不远行财物伏藏", "除日", "房日兔", "明堂(黄道)"},
    {2008, 3, 6, "农历正月廿九", "戊子年 乙卯月 乙巳日", "碓磨床房内东", "覆灯火", "猪(己亥)煞东",
     "乙不栽植千株不长 巳不远行财物伏藏", "满日", "斗木獬", "朱雀(黑道)"},
    // The day before 立秋 (2013-08-07): still the 未 month.
    {2013, 8, 6, "农历六月三十", "癸巳年 己未月 甲辰日", "门鸡栖房内东", "覆灯火", "狗(戊戌)煞南",
     "甲不开仓财物耗散 辰不哭泣必主重丧", "收日", "翼火蛇", "白虎(黑道)"},
    {2023, 1, 8, "农历腊月十七", "壬寅年 癸丑月 丙寅日", "厨灶炉外正南", "炉中火", "猴(庚申)煞北",
     "丙不修灶必见灾殃 寅不祭祀神鬼不尝", "除日", "星日马", "金匮(黄道)"},
};

// Spirits as published for these days (each almanac lists more than the rules here know).
struct PrintedSpirits {
    int y;
    unsigned m, d;
    std::vector<const char*> good, bad;
};
inline const PrintedSpirits kPrintedSpirits[] = {
    {2026, 5, 6, {"月德", "天恩", "时德", "司命"}, {"月煞", "血支", "五虚"}},
    {2020, 5, 13, {"天德合", "时德", "司命"}, {"月煞", "血支", "五虚", "复日"}},
    {2070, 5, 4, {"相日", "明堂"}, {"劫煞", "五虚", "重日"}},
};

// The blank-separated words of a column.
inline std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.insert(w);
    return words;
}

inline bool HasAll(const std::string& text, const std::vector<const char*>& names) {
    const auto words = Words(text);
    return std::all_of(names.begin(), names.end(), [&](const char* n) { return words.count(n) == 1; });
}

} // namespace orvane::test
