#pragma once
// The solar-term rows of Tgcode.dll (table JQ): every reader of the table goes through here.
#include "core/base/DateTime.h"
#include "core/base/Outcome.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct SolarTermRow {
    std::string name;   // JQ: the term's name, 小寒 .. 冬至
    std::string moment; // SJ as stored: "yyyy-MM-dd HH:mm:ss", Beijing time
    int dayKey = -1;    // DayKey of Day(), filled as the rows are read
    bool sectional = false; // a sectional term (节), filled as the rows are read

    // The moment as a date-time; nothing when the stored text is not one.
    std::optional<DateTime> Moment() const;
    // "yyyy-MM-dd" of the moment.
    std::string_view Day() const { return std::string_view(moment).substr(0, 10); }
};

// yyyymmdd of a text "yyyy-MM-dd" of digits, so that two such texts are equal exactly when their keys are; -1 for
// any other text.
int DayKey(std::string_view day);

// The rows of Gregorian year `year` (YearA) in the file's order; none when the year has no rows. The error outcome
// when Tgcode.dll or its JQ table cannot be read.
Result<std::vector<SolarTermRow>> ReadSolarTermRows(int year);
// The same rows, read once per year while Tgcode.dll stays the same file, and shared rather than copied.
// Throws QueryError when Tgcode.dll or its JQ table cannot be read.
std::shared_ptr<const std::vector<SolarTermRow>> SolarTermRowsOf(int year);

} // namespace orvane
