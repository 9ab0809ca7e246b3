#include "core/calendar/SolarTermRows.h"

#include "core/base/DateText.h"
#include "core/calendar/SolarTermNames.h"
#include "core/store/Query.h"

#include <unordered_map>

namespace orvane {

namespace {

struct RowsByYear {
    std::unordered_map<int, std::shared_ptr<const std::vector<SolarTermRow>>> years;
};

std::vector<SolarTermRow> QueryYear(int year) {
    // A year holds 24 rows; the limit only bounds a damaged table.
    constexpr size_t kLimit = 64;
    const auto rows =
        QueryRows(DataFile::Tgcode, "select JQ, SJ from JQ where YearA = ? order by rowid", {static_cast<long long>(year)},
                  kLimit);
    std::vector<SolarTermRow> terms;
    terms.reserve(rows.size());
    for (const auto& row : rows) {
        auto& term = terms.emplace_back(SolarTermRow{row.at(0).text, row.at(1).text});
        term.dayKey = DayKey(term.Day());
        term.sectional = IsSectionalTermName(term.name);
    }
    return terms;
}

} // namespace

int DayKey(std::string_view day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return -1;
    int key = 0;
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (day[i] < '0' || day[i] > '9') return -1;
        key = key * 10 + (day[i] - '0');
    }
    return key;
}

std::optional<DateTime> SolarTermRow::Moment() const { return ParseDateTime(moment); }

Result<std::vector<SolarTermRow>> ReadSolarTermRows(int year) {
    return ReadOrOutcome([year] { return *SolarTermRowsOf(year); });
}

std::shared_ptr<const std::vector<SolarTermRow>> SolarTermRowsOf(int year) {
    const auto& years = FileMemo<RowsByYear>(DataFile::Tgcode).years;
    if (const auto it = years.find(year); it != years.end()) return it->second;
    auto rows = std::make_shared<const std::vector<SolarTermRow>>(QueryYear(year));
    // Kept only once the query has succeeded, with the connection it ran on.
    FileMemo<RowsByYear>(DataFile::Tgcode).years.emplace(year, rows);
    return rows;
}

} // namespace orvane
