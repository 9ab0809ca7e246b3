#include "core/bazi/FourPillarsReport.h"

#include "core/base/Gbk.h"
#include "core/bazi/BoneWeight.h"
#include "core/bazi/FourPillars.h"
#include "core/chart/Chart.h"
#include "core/chart/ChartError.h"
#include "core/chart/ChartReportBlock.h"
#include "core/bazi/Personality.h"
#include "core/birth/BirthHeader.h"
#include "core/birth/ReportBirth.h"
#include "core/calendar/CharacterElement.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/StemBranch.h"
#include "core/calendar/TenGods.h"
#include "core/store/Query.h"

#include <array>
#include <fmt/format.h>

namespace orvane {

namespace {

constexpr std::string_view kSeparator = "<-----------------------批八字内容分隔线----------------------------->";
constexpr std::string_view kClosing = "<-----------------------以上内容只作参考----------------------------->";
constexpr std::string_view kGap = "   ";
const std::string kSix(6, ' ');
const std::string kThirteen(13, ' ');

std::string_view YearName(int lunarYear) { return SixtyCycle::OfYear(lunarYear).NameView(); }

// "07岁": two digits at least, as "{:02}" writes them. The ages of a report's blocks run to start age + 99.
std::string_view AgeText(int years) {
    static const auto texts = [] {
        std::array<std::string, 256> t;
        for (size_t n = 0; n < t.size(); ++n) t[n] = (n < 10 ? "0" : "") + std::to_string(n) + "岁";
        return t;
    }();
    if (years >= 0 && static_cast<size_t>(years) < texts.size()) return texts[static_cast<size_t>(years)];
    thread_local std::string other; // held until the next call on this thread
    other = std::to_string(years) + "岁";
    return other;
}

// The i-th character of a text of stems (each one three-byte UTF-8 character), or "".
std::string CharAt(std::string_view text, size_t i) {
    return i * 3 < text.size() ? std::string(text.substr(i * 3, 3)) : std::string();
}

// A block of ten rows: rows before the first luck cycle fill the first column, the rest start one column in.
// `cell(n)` is the text for year of life (or offset) n.
template <class Cell>
std::string BlockRow(int r, int q, std::string_view label, Cell cell) {
    std::string line;
    line.reserve(160); // ten cells of up to three characters and their gaps
    const auto gapAndCell = [&](int n) {
        line += kGap;
        line += cell(n);
    };
    if (r < q) {
        line += r == 0 ? label : std::string_view(kSix);
        line += cell(r);
        for (int j = 0; j <= 8; ++j) gapAndCell(q + 10 * j + r);
    } else {
        line += kThirteen;
        line += cell(q + r);
        for (int j = 1; j <= 8; ++j) gapAndCell(q + 10 * j + r);
    }
    return line;
}

} // namespace

std::string CountElements(std::string_view elementRow) {
    static const auto elementsGbk = [] {
        std::array<std::string, kElementNames.size()> names;
        for (size_t e = 0; e < names.size(); ++e) names[e] = Utf8ToGbk(kElementNames[e]);
        return names;
    }();
    const auto gbk = Utf8ToGbk(elementRow);
    std::array<int, 5> counts{};
    for (size_t start : {1u, 3u, 8u, 10u, 15u, 17u, 22u, 24u}) {
        if (start - 1 >= gbk.size()) continue;
        const auto slice = std::string_view(gbk).substr(start - 1, 2);
        for (size_t e = 0; e < kElementNames.size(); ++e)
            if (slice == elementsGbk[e]) ++counts[e];
    }
    return fmt::format("金:占{}个, 木:占{}个, 水:占{}个, 火:占{}个, 土:占{}个", counts[0], counts[1], counts[2],
                       counts[3], counts[4]);
}

Outcome WriteFourPillarsReport(const BirthInput& input, const ChartOptions& options) {
    const DataSnapshot snapshot; // the data files as they lie now, checked once
    auto resolved = ResolveChartBirth(input);
    if (auto* outcome = std::get_if<Outcome>(&resolved)) return std::move(*outcome);
    const Birth& b = std::get<Birth>(resolved);

    const LunarDate& lunar = b.lunar;
    std::vector<std::string> lines;
    lines.reserve(80);
    AppendBirthHeader(b, lines);
    lines.emplace_back(kSeparator);

    std::optional<Chart> precise;
    if (!options.IsDefault()) {
        try {
            precise = ComputeChart({b.year, b.month, b.day, b.hour, b.minute, 0}, SexOf(b.sex), options);
        } catch (const ChartError& e) {
            return Outcome::ErrorOf(e.what());
        }
    }
    const FourPillars c = precise ? precise->pillars : ComputeFourPillars(b.year, b.month, b.day, b.hour, b.minute, b.sex);
    const int q = c.startAge;
    const std::string ys(c.year.Stem().Name()), ms(c.month.Stem().Name()), ds(c.day.Stem().Name()),
        hs(c.hour.Stem().Name());
    const auto tg = [&](const std::string& stem) {
        const auto other = HeavenlyStem::FromName(stem);
        return other ? TenGodOf(c.day.Stem(), *other) : TenGodOf(ds + stem);
    };
    const std::string gap(kGap);

    lines.push_back("胎元：" + c.conception.Name() + "(" + NayinOf(c.conception.cycle) + ")");
    lines.push_back("起运：" + std::to_string(q) + "岁");
    lines.push_back("十神：" + tg(ys) + gap + tg(ms) + gap + "日元" + gap + tg(hs));
    lines.push_back("八字：" + c.year.Name() + gap + c.month.Name() + gap + c.day.Name() + gap + c.hour.Name());

    // Hidden stems: the first of each branch on one line, the second and third below, seven blanks where absent.
    std::string first = "遁藏：";
    for (size_t p = 0; p < 4; ++p) {
        const auto h = CharAt(c.hiddenStems[p], 0);
        first += h + tg(h) + (p < 3 ? " " : "");
    }
    lines.push_back(first);
    for (size_t i : {1u, 2u}) {
        std::string line = kSix;
        for (size_t p = 0; p < 4; ++p) {
            const auto h = CharAt(c.hiddenStems[p], i);
            line += h.empty() ? std::string(7, ' ') : h + tg(h) + " ";
        }
        lines.push_back(line);
    }

    const auto e = [](const Pillar& pillar) {
        return ElementOfCharacter(pillar.Stem()) + ElementOfCharacter(pillar.Branch());
    };
    const std::string elements = e(c.year) + gap + e(c.month) + gap + e(c.day) + gap + e(c.hour);
    lines.push_back("五行：" + elements);
    lines.push_back("纳音：" + NayinOf(c.year.cycle) + " " + NayinOf(c.month.cycle) + " " + NayinOf(c.day.cycle) + " " +
                    NayinOf(c.hour.cycle));
    lines.push_back(c.luckNayinText);
    lines.push_back(c.luckTenGodText);
    lines.push_back("大运：" + c.luckPillarsText);

    if (q == 1) {
        lines.emplace_back("      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁");
    } else {
        std::string header = kSix + "1-" + std::to_string(q - 1) + "岁";
        for (int j = 0; j <= 8; ++j) header += gap + std::to_string(q + 10 * j) + "岁";
        lines.push_back(header);
    }
    std::string starts = "始于：" + std::to_string(b.year);
    for (int j = 0; j <= 8; ++j) starts += gap + std::to_string(b.year + q + 10 * j);
    lines.push_back(starts);
    lines.emplace_back();

    // Years of life: the first column before the first luck cycle, then a column per cycle.
    for (int r = 0; r < 10; ++r)
        lines.push_back(BlockRow(r, q, "流年：", [&](int k) { return YearName(lunar.year + k); }));
    lines.emplace_back();

    // Minor luck (小运): the hour pillar moved one step per year of life, with the age under it.
    const int step = c.luckForward ? 1 : -1;
    const auto minorLuck = [&](int k) { return c.hour.Next(step * k).NameView(); };
    for (int r = 0; r < 10; ++r) {
        lines.push_back(BlockRow(r, q, "小运：", minorLuck));
        lines.push_back(BlockRow(r, q, kSix, AgeText));
    }

    lines.push_back("八字五行个数：" + CountElements(elements));

    lines.emplace_back(kSeparator);
    lines.emplace_back("袁天罡称骨算命：");
    // The bone weight reads the lunar date of the birth, whatever the solar term.
    auto bone = BoneWeightLines(std::to_string(lunar.year), std::to_string(lunar.month), std::to_string(lunar.day),
                                std::to_string(b.hour));
    if (!bone) return Outcome::ErrorOf("八字简析未能完成：" + std::string(kBoneWeightUnreadable));
    for (auto& line : *bone) lines.push_back(std::move(line));

    lines.emplace_back(kSeparator);
    lines.emplace_back();
    lines.emplace_back("性格简评：");
    lines.push_back("    " + PersonalityText(b.month, b.day));
    lines.emplace_back();
    lines.emplace_back(kSeparator);
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back(kClosing);
    if (precise) {
        lines.emplace_back(kSeparator);
        for (auto& line : ChartBlockLines(*precise, options)) lines.push_back(std::move(line));
    }
    return Outcome::Lines(std::move(lines));
}

} // namespace orvane
