#pragma once
// How a birth chart reads its moment: term boundaries, the 子 hour, start age, clock and place.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// The fixed month-boundary dates corrected on a term's day | the true moments of the sectional terms (节).
enum class TermBoundaries { Fixed, Moment };
// 23:xx takes the same day's first 子 hour | the day changes at 23:00 | the day changes at midnight and
// 23:00..24:00 takes the next day's 子 pillar.
enum class ZiSchool { Part, Early, Late };
// Whole days to the term's day ÷ 3 | 3 days a year, a day 4 months, a double hour 10 days |
// 4,320 minutes a year | the same rate by seconds.
enum class StartAgeMethod { Part, Days, Minutes, Seconds };
// Local mean time by longitude | that plus the equation of time.
enum class SolarTimeKind { Mean, True };

// The words naming each method, as the command line, a batch line's keys and the saved settings spell them.
inline constexpr std::array<std::pair<const char*, TermBoundaries>, 2> kTermWords{
    {{"fixed", TermBoundaries::Fixed}, {"moment", TermBoundaries::Moment}}};
inline constexpr std::array<std::pair<const char*, ZiSchool>, 3> kZiWords{
    {{"part", ZiSchool::Part}, {"early", ZiSchool::Early}, {"late", ZiSchool::Late}}};
inline constexpr std::array<std::pair<const char*, StartAgeMethod>, 4> kStartAgeWords{
    {{"part", StartAgeMethod::Part}, {"days", StartAgeMethod::Days}, {"minutes", StartAgeMethod::Minutes},
     {"seconds", StartAgeMethod::Seconds}}};
inline constexpr std::array<std::pair<const char*, SolarTimeKind>, 2> kSolarTimeWords{
    {{"mean", SolarTimeKind::Mean}, {"true", SolarTimeKind::True}}};

// The method a word names, or nothing; the word of a method.
template <class T, size_t N>
constexpr std::optional<T> MethodOfWord(const std::array<std::pair<const char*, T>, N>& words, std::string_view word) {
    for (const auto& [w, method] : words)
        if (word == w) return method;
    return std::nullopt;
}
template <class T, size_t N>
constexpr const char* WordOfMethod(const std::array<std::pair<const char*, T>, N>& words, T method) {
    for (const auto& [w, m] : words)
        if (m == method) return w;
    return words.front().first;
}

struct ChartOptions {
    TermBoundaries terms = TermBoundaries::Fixed;
    ZiSchool zi = ZiSchool::Part;
    StartAgeMethod startAge = StartAgeMethod::Part;
    std::string zone;                 // "" = the clock is Beijing standard time; else a tz database name
    std::optional<double> longitude;  // degrees east; none = no place
    std::string placeName;            // display only
    std::optional<double> latitude;   // display only: the place's latitude, degrees north
    SolarTimeKind solarTime = SolarTimeKind::True; // used only with a longitude

    // Term moments, day change at 23:00, start age by minutes, Asia/Shanghai, true solar time with a place.
    static ChartOptions Precise();
    // Every option as the default method.
    bool IsDefault() const;

    friend bool operator==(const ChartOptions&, const ChartOptions&) = default;
};

} // namespace orvane
