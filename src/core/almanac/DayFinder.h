#pragma once
// Choosing days (择日): the days of a range whose 宜 holds an activity and whose 忌 does not, read from the
// almanac's day table; optionally without the days that clash with a person's year branch.
#include "core/base/Outcome.h"
#include "core/calendar/EarthlyBranch.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The longest range one search may cover.
inline constexpr std::chrono::years kLongestDayRange{10};

struct FoundDay {
    std::string gn;      // "yyyy-MM-dd"
    std::string nn;      // the lunar date, as the almanac writes it
    std::string pillar;  // the day's pillar, "庚午"
    std::string officer; // "执日"
    std::string god;     // "青龙(黄道)"
};

struct DayFinderResult {
    enum class Kind {
        Found,           // `days` holds at least one day
        NoneFound,       // nothing in the range
        UnknownActivity, // `message` names the activity and the names close to it
        BadRange,        // `message` says why (reversed, or longer than ten years)
        Error,           // the data file failed; `message` says so
    } kind = Kind::NoneFound;
    std::vector<FoundDay> days;
    std::string message;
};

// Every activity name the almanac uses in 宜 or 忌, the commonest first; the error outcome when the data file
// cannot be read.
Result<std::vector<std::string>> AlmanacActivities();

// The known names that look like `typed` (sharing a character with it), at most `limit`, the commonest first.
std::vector<std::string> ActivitiesLike(std::string_view typed, size_t limit = 8);

// "子" or "鼠": the branch; anything else: nothing.
std::optional<EarthlyBranch> BranchOfYearOrAnimal(std::string_view text);

DayFinderResult FindDays(std::string_view activity, std::chrono::sys_days from, std::chrono::sys_days to,
                         std::optional<EarthlyBranch> notClashing = std::nullopt);

} // namespace orvane
