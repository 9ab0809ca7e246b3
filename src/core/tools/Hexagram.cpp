#include "core/tools/Hexagram.h"

#include "core/base/DateText.h"
#include "core/store/Query.h"

#include <chrono>
#include <random>

namespace orvane {

namespace {

// The table's name starts with a digit, so SQLite needs it quoted.
constexpr std::string_view kByIdSql = R"(select ID,GuaCode,GuaTite,GuaValue from "64gua" where ID = ? )";
constexpr std::string_view kByCodeSql = R"(select ID,GuaCode,GuaTite,GuaValue from "64gua" where GuaCode = ? )";

Result<Hexagram> HexagramOf(std::string_view sql, QueryParam key) {
    const auto row = ReadOrOutcome([&] { return QueryFirstRow(DataFile::Tgcode, sql, {key}); });
    if (!row) return row.Failure();
    if (!*row) return Outcome::NothingFound();
    const Row& r = **row;
    return Hexagram{static_cast<int>(r.at(0).number), std::string(Trim(r.at(1).text)), std::string(Trim(r.at(2).text)),
                    std::string(Trim(r.at(3).text))};
}

// A fresh engine for every draw, seeded from the system's entropy and the high-resolution clock.
int Draw(int low, int high) {
    std::random_device device;
    const auto tick = static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), tick};
    std::mt19937 engine(seed);
    return std::uniform_int_distribution<int>(low, high)(engine);
}

} // namespace

Result<Hexagram> HexagramById(int id) { return HexagramOf(kByIdSql, static_cast<long long>(id)); }

Result<Hexagram> HexagramByCode(std::string_view code) { return HexagramOf(kByCodeSql, code); }

CoinFace TossCoin() { return Draw(0, 1) == 1 ? CoinFace::Obverse : CoinFace::Reverse; }

int DrawHexagramId() { return Draw(0, kHexagramCount - 1); }

std::string CodeOfFaces(const std::array<CoinFace, kHexagramLines>& faces) {
    std::string code;
    for (const CoinFace f : faces) code += f == CoinFace::Obverse ? '0' : '1';
    return code;
}

CoinFace FaceOfCodeCharacter(char c) { return c == '0' ? CoinFace::Obverse : CoinFace::Reverse; }

} // namespace orvane
