#pragma once
// The direction texts of a life trigram and the door-stove verdicts of the house report.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr std::string_view kHouseSeparator =
    "<-----------------------内容分隔线----------------------------->";

struct TrigramBlock {
    std::string_view key;
    std::array<std::string_view, 4> lines; // heading, orientation, door or shrine, directions
};

extern const std::array<TrigramBlock, 8> kTrigramBlocks;

// Appends the section for a life trigram: 81 lines for one of the eight trigrams, 77 for any other key.
void WriteDirectionTexts(std::string_view trigram, std::vector<std::string>& lines);

} // namespace orvane
