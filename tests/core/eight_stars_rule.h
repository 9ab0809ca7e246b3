#pragma once
// The Eight Mansions rule as the house tests state it, apart from the code: from one trigram change its top,
// middle, bottom, middle, top, middle, bottom and middle line in turn to reach 生气, 五鬼, 延年, 六煞, 祸害, 天医,
// 绝命 and 伏位 (the trigram itself).
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace orvane::test {

// Each trigram with its lines as bits: bottom 1, middle 2, top 4 (yang set), and the direction it lives in.
struct TrigramLines {
    std::string_view name;
    int lines;
    std::string_view direction;
};
inline constexpr std::array<TrigramLines, 8> kTrigramLines{{{"乾", 7, "西北"},
                                                           {"兑", 3, "西"},
                                                           {"离", 5, "南"},
                                                           {"震", 1, "东"},
                                                           {"巽", 6, "东南"},
                                                           {"坎", 2, "北"},
                                                           {"艮", 4, "东北"},
                                                           {"坤", 0, "西南"}}};

inline constexpr std::array<std::pair<int, std::string_view>, 8> kStarSteps{
    {{4, "生气"}, {2, "五鬼"}, {1, "延年"}, {2, "六煞"}, {4, "祸害"}, {2, "天医"}, {1, "绝命"}, {2, "伏位"}}};

inline const TrigramLines& LinesOf(std::string_view trigram) {
    for (const auto& t : kTrigramLines)
        if (t.name == trigram) return t;
    static const TrigramLines none{"", -1, ""};
    return none;
}

// The star that trigram `to` is seen from trigram `from`.
inline std::string StarBetween(std::string_view from, std::string_view to) {
    int lines = LinesOf(from).lines;
    for (const auto& [change, star] : kStarSteps)
        if ((lines ^= change) == LinesOf(to).lines) return std::string(star);
    return {};
}

// The direction in which a trigram finds a star.
inline std::string DirectionOfStar(std::string_view from, std::string_view star) {
    for (const auto& t : kTrigramLines)
        if (StarBetween(from, t.name) == star) return std::string(t.direction);
    return {};
}

} // namespace orvane::test
