#pragma once

namespace orvane {

// A lunar date; the all-zero record stands for a date outside the conversion table.
struct LunarDate {
    int year = 0;  // named by the Gregorian year in which its first month begins
    int month = 0; // 1..12; a leap month carries the number of the month it follows
    int day = 0;   // 1..30
    bool leap = false;

    bool IsZero() const { return year == 0 && month == 0 && day == 0 && !leap; }
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

} // namespace orvane
