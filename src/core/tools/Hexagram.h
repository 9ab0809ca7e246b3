#pragma once
// The 64 hexagrams of the coin cast, read from the table 64gua of Tgcode.dll, and the coin tosses that make a cast.
#include "core/base/Outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A coin face, as the face value of a line slot: 0 the obverse (正面), 1 the reverse (反面).
// In a hexagram's code the obverse stands for a yin line and the reverse for a yang line.
enum class CoinFace : int { Obverse = 0, Reverse = 1 };

inline constexpr int kHexagramCount = 64;
inline constexpr int kHexagramLines = 6;

// One row of 64gua, its texts trimmed.
struct Hexagram {
    int id = 0;
    std::string code;  // six characters "0"/"1", character 1 the first (lowest) line
    std::string title; // GuaTite: the name and the classical judgement
    std::string text;  // GuaValue: the explanation
};

// The row of a key or of a code; nothing found when the table has no such row, the error outcome when Tgcode.dll
// or its table 64gua cannot be read.
Result<Hexagram> HexagramById(int id);
Result<Hexagram> HexagramByCode(std::string_view code);

// One toss of one coin, from a freshly seeded generator: a draw of 1 is the obverse, a draw of 0 the reverse.
CoinFace TossCoin();
// The automatic cast: a key 0..63 from a freshly seeded generator.
int DrawHexagramId();

// The code of six face values, slot 1 first.
std::string CodeOfFaces(const std::array<CoinFace, kHexagramLines>& faces);
// The face a code character draws in its slot: "0" the obverse, any other character the reverse.
CoinFace FaceOfCodeCharacter(char c);

} // namespace orvane
