#include "core/calendar/CharacterElement.h"

#include "core/base/DateText.h"
#include "core/store/ReferenceTable.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orvane {

namespace {

constexpr std::string_view kLikeSql = "select wh from hzwh where hz like ? order by rowid limit 1";

// Well-formed UTF-8: on such texts a byte search finds exactly what a character-wise `like` finds.
bool IsWellFormedUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// A key that `like '%key%'` matches by plain containment: no wildcard, no letter whose case `like` ignores.
bool IsPlainKey(std::string_view key) {
    return IsWellFormedUtf8(key) && std::none_of(key.begin(), key.end(), [](char c) {
               return c == '%' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

struct ElementRow {
    std::optional<std::string> characters; // NULL matches nothing
    std::string element;                   // trimmed
};

// The hzwh rows in the file's order, and the element of each stem and branch for the chart.
struct ElementTable {
    static constexpr std::string_view kSql = "select hz, wh from hzwh order by rowid";

    std::vector<ElementRow> rows;
    bool wellFormed = true; // every row's text is well-formed UTF-8
    std::array<std::string, HeavenlyStem::kCount> byStem;
    std::array<std::string, EarthlyBranch::kCount> byBranch;

    explicit ElementTable(const std::vector<Row>& found) {
        for (const auto& row : found) {
            if (row.empty()) continue;
            ElementRow r;
            if (!row[0].isNull) r.characters = row[0].text;
            if (row.size() > 1) r.element = Trim(row[1].text);
            wellFormed = wellFormed && (!r.characters || IsWellFormedUtf8(*r.characters));
            rows.push_back(std::move(r));
        }
        for (int i = 0; i < HeavenlyStem::kCount; ++i)
            byStem[static_cast<size_t>(i)] = Find(HeavenlyStem(i).Name()).value_or("");
        for (int i = 0; i < EarthlyBranch::kCount; ++i)
            byBranch[static_cast<size_t>(i)] = Find(EarthlyBranch(i).Name()).value_or("");
    }

    // The element of the first row containing a plain key; nothing when the table cannot answer by containment.
    std::optional<std::string> Find(std::string_view key) const {
        if (!wellFormed || !IsPlainKey(key)) return std::nullopt;
        for (const auto& r : rows)
            if (r.characters && r.characters->find(key) != std::string::npos) return r.element;
        return std::string();
    }
};

} // namespace

std::string ElementOfCharacter(std::string_view character) {
    const auto key = Trim(character);
    try {
        if (auto element = ReferenceTable<ElementTable>(DataFile::Tgcode).Find(key)) return std::move(*element);
    } catch (const QueryError&) {
        return {};
    }
    // Wildcards, letters or ill-formed text: `like` itself decides.
    std::string pattern = "%";
    pattern.append(key).push_back('%');
    return QueryFirstText(DataFile::Tgcode, kLikeSql, {pattern});
}

std::string ElementOfCharacter(HeavenlyStem stem) {
    return TextFromTable<ElementTable>(DataFile::Tgcode,
                                       [&](const ElementTable& t) { return t.byStem[static_cast<size_t>(stem.Index())]; });
}

std::string ElementOfCharacter(EarthlyBranch branch) {
    return TextFromTable<ElementTable>(
        DataFile::Tgcode, [&](const ElementTable& t) { return t.byBranch[static_cast<size_t>(branch.Index())]; });
}

void LoadElementTable() { ReferenceTable<ElementTable>(DataFile::Tgcode); }

} // namespace orvane
