#pragma once
// The lunar years 1900..2100, one 16-bit word each: bits 15..4 say whether months 1..12 have 30 days,
// the low nibble names the leap month (0 or 0xF: none). A leap month has 30 days when the next year's
// nibble is 0xF, else 29.
#include <array>
#include <cstdint>

namespace orvane {

inline constexpr int kFirstLunarYear = 1900;
inline constexpr int kLastLunarYear = 2100;

extern const std::array<std::uint16_t, 201> kLunarYearTable;

// The year argument lies in 1900..2100.
int LunarMonthDays(int year, int month);
int LeapMonthOf(int year);
int LeapMonthDays(int year);
int LunarYearDays(int year);

} // namespace orvane
