#include "core/house/HouseReport.h"

#include "core/chart/Chart.h"
#include "core/chart/ChartError.h"

#include "core/bazi/FourPillars.h"
#include "core/birth/BirthHeader.h"
#include "core/birth/ReportBirth.h"
#include "core/calendar/LunarMansions.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/StemBranch.h"
#include "core/calendar/Trigram.h"
#include "core/house/DirectionTexts.h"
#include "core/store/Query.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace orvane {

namespace {

constexpr std::array<std::string_view, 4> kEastGroup{"坎", "震", "巽", "离"};

// Appends each text as one line, built in place.
void Append(std::vector<std::string>& lines, std::initializer_list<std::string_view> texts) {
    for (const auto text : texts) lines.emplace_back(text);
}

} // namespace

Outcome WriteHouseReport(const BirthInput& input, HouseMode mode, const ChartOptions& options) {
    const DataSnapshot snapshot; // the data files as they lie now, checked once
    auto resolved = ResolveHouseBirth(input);
    if (auto* outcome = std::get_if<Outcome>(&resolved)) return std::move(*outcome);
    const Birth& b = std::get<Birth>(resolved);

    std::vector<std::string> lines;
    lines.reserve(mode == HouseMode::FengShui ? 112 : 8);
    AppendBirthHeader(b, lines);
    lines.push_back("星宿:" + std::string(LunarMansionOf(b.lunar.month, b.lunar.day)));

    // The life trigram follows the lunar year, not the Gregorian one nor the year pillar.
    const std::string trigram(LifeTrigram(b.lunar.year, b.female));
    Pillar yearPillar;
    if (options.IsDefault()) {
        yearPillar = ComputeYearPillar(b.year, b.month, b.day, b.hour, b.minute);
    } else {
        try {
            yearPillar = ComputeChart({b.year, b.month, b.day, b.hour, b.minute, 0}, SexOf(b.sex), options).pillars.year;
        } catch (const ChartError& e) {
            return Outcome::ErrorOf(e.what());
        }
    }
    lines.push_back("年纳音：" + NayinOf(yearPillar.cycle));

    if (mode == HouseMode::FengShui) {
        const bool east = std::find(kEastGroup.begin(), kEastGroup.end(), trigram) != kEastGroup.end();
        Append(lines, {"", "宜居楼层：", ""});
        lines.push_back("命主福元属" + trigram +
                        (east ? "卦，属于东四命，宜住坎宅、震宅、巽宅、离宅。" : "卦，属于西四命，宜住乾宅、坤宅、艮宅、兑宅。"));
        Append(lines,
                     {"备注：命卦与宅卦以相配为佳，遵循东四命配东四宅(坎、震、巽、离宅),西四命配西四宅(乾、坤、艮、兑宅)的原则。",
                      "",
                      "吉方建议：宜高、方、整齐为佳，忌低、缺等。宜开门、主卧、书房、客厅、床、神位、电梯入口等重要部位，忌灶炉、热水器、污水、烟囱、抽油烟机和杂物等。",
                      "",
                      "凶方建议：宜低、平、干净，忌高、大等，凶方宜卫生间、浴室、污水、灶炉、电视、储备室等，忌做主卧、开门、神位、床等。",
                      "", kHouseSeparator, ""});
        WriteDirectionTexts(trigram, lines);
        Append(lines, {"", kHouseSeparator, ""});
    }
    return Outcome::Lines(std::move(lines));
}

} // namespace orvane
