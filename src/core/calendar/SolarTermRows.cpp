#include "core/calendar/SolarTermRows.h"

#include "core/base/DateText.h"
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
    for (const auto& row : rows) terms.push_back({row.at(0).text, row.at(1).text});
    return terms;
}

} // namespace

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
