#include "core/chart/Places.h"

#include "core/store/Query.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include <fmt/format.h>

namespace orvane {

namespace {

struct PlaceRow {
    Place place;
    std::string shortName; // the name without its kind: "乌鲁木齐", "伊犁"
    std::string asciiName; // the romanised name without accents, lower case
    std::string romanisedLower;
};

// The whole table, read once while Tgcode.dll stays the same file.
struct PlaceTable {
    bool loaded = false;
    std::vector<PlaceRow> rows;
    std::vector<std::pair<std::string, std::string>> shortOfName; // a province or prefecture and its short name
};

constexpr std::array<std::pair<std::string_view, PlaceLevel>, 4> kLevels{{{"province", PlaceLevel::Province},
                                                                         {"prefecture", PlaceLevel::Prefecture},
                                                                         {"county", PlaceLevel::County},
                                                                         {"city-abroad", PlaceLevel::CityAbroad}}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Blanks, ideographic blanks and commas around a query or its parts.
std::string_view TrimPlaceText(std::string_view text) {
    constexpr std::array<std::string_view, 6> kBlanks{" ", "\t", "\xE3\x80\x80", ",", "\xEF\xBC\x8C", "\xE3\x80\x81"};
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const auto blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size()), trimmed = true;
            if (text.ends_with(blank)) text.remove_suffix(blank.size()), trimmed = true;
        }
    }
    return text;
}

const PlaceTable& Table() {
    if (const auto& table = FileMemo<PlaceTable>(DataFile::Tgcode); table.loaded) return table;
    const auto result = QueryRows(DataFile::Tgcode,
                                  "select name, short, romanised, ascii, province, prefecture, level, country, "
                                  "longitude, latitude from places order by rowid",
                                  {}, std::numeric_limits<size_t>::max());
    PlaceTable fresh;
    fresh.rows.reserve(result.size());
    for (const auto& r : result) {
        if (r.size() < 10) throw QueryError(DataFile::Tgcode, DataFault::MissingColumn);
        PlaceRow row;
        row.place.name = r[0].text;
        row.shortName = r[1].text.empty() ? r[0].text : r[1].text;
        row.place.romanised = r[2].text;
        row.asciiName = Lower(r[3].text);
        row.romanisedLower = Lower(r[2].text);
        row.place.province = r[4].text;
        row.place.prefecture = r[5].text;
        for (const auto& [text, level] : kLevels)
            if (r[6].text == text) row.place.level = level;
        row.place.country = r[7].text;
        row.place.longitude = r[8].number;
        row.place.latitude = r[9].number;
        if (row.place.level == PlaceLevel::Province || row.place.level == PlaceLevel::Prefecture)
            fresh.shortOfName.emplace_back(row.place.name, row.shortName);
        fresh.rows.push_back(std::move(row));
    }
    fresh.loaded = true;
    // Kept with the connection the query ran on.
    auto& table = FileMemo<PlaceTable>(DataFile::Tgcode);
    table = std::move(fresh);
    return table;
}

std::string ShortOf(const PlaceTable& table, const std::string& name) {
    for (const auto& [full, shortName] : table.shortOfName)
        if (full == name) return shortName;
    return name;
}

// What may lead a county's or prefecture's name: its province and prefecture, each with or without its kind.
std::set<std::string, std::less<>> QualifiersOf(const PlaceTable& table, const Place& place) {
    std::set<std::string, std::less<>> qualifiers;
    std::vector<std::string> provinces, prefectures;
    if (!place.province.empty() && place.province != place.name)
        provinces = {place.province, ShortOf(table, place.province)};
    if (!place.prefecture.empty()) prefectures = {place.prefecture, ShortOf(table, place.prefecture)};
    for (const auto& p : provinces) qualifiers.insert(p);
    for (const auto& f : prefectures) {
        qualifiers.insert(f);
        for (const auto& p : provinces) qualifiers.insert(p + f);
    }
    return qualifiers;
}

bool MatchesChinese(const PlaceTable& table, const PlaceRow& row, std::string_view query) {
    for (const std::string& name : {row.place.name, row.shortName}) {
        if (query == name) return true;
        if (query.size() > name.size() && query.ends_with(name) && row.place.country == "CN") {
            const auto lead = TrimPlaceText(query.substr(0, query.size() - name.size()));
            if (QualifiersOf(table, row.place).contains(lead)) return true;
        }
    }
    return false;
}

bool MatchesRomanised(const PlaceRow& row, std::string_view lowerQuery) {
    if (row.romanisedLower.empty()) return false;
    if (lowerQuery == row.romanisedLower || lowerQuery == row.asciiName) return true;
    // "Valencia, ES" or "London, England": the name, then its country code or region.
    const auto comma = lowerQuery.rfind(',');
    if (comma == std::string_view::npos) return false;
    const auto name = TrimPlaceText(lowerQuery.substr(0, comma));
    const auto where = TrimPlaceText(lowerQuery.substr(comma + 1));
    if (name != row.romanisedLower && name != row.asciiName) return false;
    return where == Lower(row.place.country) || (!where.empty() && where == Lower(row.place.province));
}

// The code points of a UTF-8 text (a stray byte counts as one).
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        size_t j = 1;
        for (; j < length && i + j < text.size(); ++j) point = (point << 6) | (text[i + j] & 0x3F);
        points.push_back(point);
        i += j;
    }
    return points;
}

size_t EditDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

std::string DescribePlace(const Place& place) {
    std::vector<std::string> where;
    if (!place.prefecture.empty()) where.push_back(place.prefecture);
    if (!place.province.empty() && place.province != place.name) where.push_back(place.province);
    if (place.country != "CN" && !place.country.empty()) where.push_back(place.country);
    std::string text = place.name;
    if (!where.empty()) {
        text += "（";
        for (size_t i = 0; i < where.size(); ++i) text += (i ? "，" : "") + where[i];
        text += "）";
    }
    return text + fmt::format(" {} {:.2f}°", place.longitude < 0 ? "西经" : "东经", std::fabs(place.longitude));
}

std::vector<Place> FindPlaces(std::string_view query) {
    query = TrimPlaceText(query);
    if (query.empty()) return {};
    const auto& table = Table();
    const auto lowerQuery = Lower(query);
    std::vector<const PlaceRow*> found;
    for (const auto& row : table.rows)
        if (MatchesChinese(table, row, query) || MatchesRomanised(row, lowerQuery)) found.push_back(&row);
    // A prefecture named after its seat ("喀什地区", "喀什市") is one place: the prefecture stands for both.
    std::vector<Place> places;
    for (const auto* row : found) {
        const bool seatOfFound = std::any_of(found.begin(), found.end(), [&](const PlaceRow* other) {
            return other->place.level == PlaceLevel::Prefecture && row->place.level == PlaceLevel::County &&
                   other->place.name == row->place.prefecture && other->place.province == row->place.province &&
                   other->shortName == row->shortName;
        });
        if (!seatOfFound) places.push_back(row->place);
    }
    return places;
}

std::vector<Place> SuggestPlaces(std::string_view query, size_t max) {
    query = TrimPlaceText(query);
    if (query.empty() || max == 0) return {};
    // Suggestions are a help only: a table that cannot be read suggests nothing.
    const auto read = ReadOrOutcome([]() -> const PlaceTable* { return &Table(); });
    if (!read) return {};
    const auto& table = **read;
    const auto wanted = CodePoints(Lower(query));
    // Two slips in a longer name, one in a short one.
    const size_t allowed = wanted.size() <= 4 ? 1 : 2;
    std::vector<std::pair<size_t, const PlaceRow*>> scored;
    for (const auto& row : table.rows) {
        size_t best = std::numeric_limits<size_t>::max();
        for (const std::string& name : {row.place.name, row.shortName, row.romanisedLower, row.asciiName}) {
            if (name.empty()) continue;
            const auto candidate = CodePoints(Lower(name));
            const bool inside = std::search(candidate.begin(), candidate.end(), wanted.begin(), wanted.end()) !=
                                candidate.end();
            const bool holds = candidate.size() >= 2 &&
                               std::search(wanted.begin(), wanted.end(), candidate.begin(), candidate.end()) !=
                                   wanted.end();
            best = std::min(best, inside || holds ? 0 : EditDistance(wanted, candidate));
        }
        if (best <= allowed) scored.emplace_back(best, &row);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Place> places;
    for (const auto& [score, row] : scored) {
        if (places.size() == max) break;
        places.push_back(row->place);
    }
    return places;
}

std::vector<Place> SearchPlaces(std::string_view prefix, size_t max) {
    prefix = TrimPlaceText(prefix);
    if (prefix.empty() || max == 0) return {};
    const auto lowerPrefix = Lower(prefix);
    std::vector<Place> places;
    for (const auto& row : Table().rows) {
        if (places.size() == max) break;
        if (row.place.name.starts_with(prefix) || row.shortName.starts_with(prefix) ||
            (!row.romanisedLower.empty() &&
             (row.romanisedLower.starts_with(lowerPrefix) || row.asciiName.starts_with(lowerPrefix))))
            places.push_back(row.place);
    }
    return places;
}

} // namespace orvane
