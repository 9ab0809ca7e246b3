#include "core/bazi/FourPillars.h"

#include "core/base/DateText.h"
#include "core/calendar/Nayin.h"
#include "core/calendar/SolarTermNames.h"
#include "core/calendar/SolarTermRows.h"
#include "core/calendar/SolarTerms.h"
#include "core/calendar/TenGods.h"
#include "core/store/Query.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvane {

namespace {

struct MonthBoundary {
    int from, to; // inclusive ranges of the date code 100 * month + day
    int branch; // 0 子 .. 11 亥
};

// Fixed month boundaries; only the JQ correction on the birth day itself moves them.
constexpr std::array<MonthBoundary, 13> kMonthBoundaries{{
    {101, 105, 0}, {106, 203, 1}, {204, 305, 2}, {306, 404, 3}, {405, 504, 4}, {505, 605, 5}, {606, 706, 6},
    {707, 807, 7}, {808, 907, 8}, {908, 1007, 9}, {1008, 1106, 10}, {1107, 1207, 11}, {1208, 1231, 0},
}};

EarthlyBranch MonthBranchOf(int dateCode) {
    for (const auto& b : kMonthBoundaries)
        if (dateCode >= b.from && dateCode <= b.to) return EarthlyBranch(b.branch);
    return EarthlyBranch(0);
}

// 100 * month + day, one day back for a birth on a sectional term's day before its moment.
int DateCode(int month, int day, bool beforeSectionalTerm) { return 100 * month + day - (beforeSectionalTerm ? 1 : 0); }

// The chart year turns at 4 February.
Pillar YearPillarOf(int year, int dateCode) { return Pillar(SixtyCycle::OfYear(dateCode >= 204 ? year : year - 1)); }

std::chrono::sys_days CivilDay(int y, int m, int d) {
    using namespace std::chrono;
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
}

long long SecondsOf(DateTime t) { return std::llround(t.Days() * 86400.0); }

} // namespace

namespace {

// The moment of the one sectional term the JQ table puts on the moment's day; nothing when there is none, two,
// or the table cannot be read.
std::optional<DateTime> SectionalTermOnDay(int year, DateTime moment) {
    try {
        const int day = DayKey(FormatDate(moment));
        if (day < 0) return std::nullopt;
        const SolarTermRow* sectional = nullptr;
        const auto rows = SolarTermRowsOf(year);
        for (const auto& row : *rows) {
            if (row.dayKey != day || !row.sectional) continue;
            if (sectional) return std::nullopt;
            sectional = &row;
        }
        if (!sectional) return std::nullopt;
        return sectional->Moment();
    } catch (const QueryError&) {
        return std::nullopt;
    }
}

} // namespace

bool IsBeforeSectionalTerm(int year, DateTime moment) {
    const auto term = SectionalTermOnDay(year, moment);
    return term && SecondsOf(moment) < SecondsOf(*term);
}

std::pair<int, int> DefaultMonthStart(EarthlyBranch branch) {
    for (const auto& b : kMonthBoundaries)
        if (b.branch == branch.Index() && b.from != 101) return {b.from / 100, b.from % 100};
    return {1, 1};
}

Pillar ComputeYearPillar(int y, int m, int d, int hour, int minute) {
    const DataSnapshot snapshot;
    return YearPillarOf(y, DateCode(m, d, IsBeforeSectionalTerm(y, DateTime::FromParts(y, m, d, hour, minute))));
}

void SetYearAndMonthByFixedDates(FourPillars& c, int y, int m, int d, int hour, int minute, int second) {
    c.beforeSectionalTerm = IsBeforeSectionalTerm(y, DateTime::FromParts(y, m, d, hour, minute, second));
    const int dateCode = DateCode(m, d, c.beforeSectionalTerm);
    c.year = YearPillarOf(y, dateCode);
    c.month = MonthPillarOf(c.year, MonthBranchOf(dateCode));
}

Pillar MonthPillarOf(Pillar year, EarthlyBranch monthBranch) {
    return Pillar(SixtyCycle::OfMonth(year.Stem(), monthBranch));
}

Pillar HourPillarOf(Pillar day, EarthlyBranch hourBranch) { return Pillar(SixtyCycle::OfHour(day.Stem(), hourBranch)); }

bool LuckRunsForward(Pillar year, bool man) {
    const bool yinYear = !year.Stem().IsYang();
    return man ? !yinYear : yinYear;
}

int StartAgeByFormulaDays(int y, int m, int d, int hour, int minute, int second, bool forward) {
    // Three days of distance to the nearest sectional term make one year of age. A term later on the birth day
    // itself, counting forward, or earlier on it, counting backward, is no day away.
    const DateTime birth = DateTime::FromParts(y, m, d, hour, minute, second);
    const auto termToday = SectionalTermOnDay(y, birth);
    const bool termAhead =
        termToday && (forward ? SecondsOf(birth) < SecondsOf(*termToday) : SecondsOf(birth) >= SecondsOf(*termToday));
    const int n = termAhead ? 0 : DaysToSectionalTerm(DateTime::FromDate(y, m, d), forward ? 1 : -1, 32).value_or(32);
    // One year at least, ten at most: 28 days and more all start at 10.
    return std::clamp((n + 2) / 3, 1, 10);
}

void CompleteFourPillars(FourPillars& c) {
    c.conception = Pillar::Of(c.month.Stem().Next(1), c.month.Branch().Next(3));

    c.luckPillarsText.clear();
    c.luckPillarsText.reserve(96);
    c.luckNayinText.reserve(128);
    c.luckTenGodText.reserve(128);
    c.luckNayinText = "纳音：";
    c.luckTenGodText = "十神：";
    for (int k = 0; k < 10; ++k) {
        const Pillar p = c.month.Next(c.luckForward ? k : -k);
        c.luckPillars[static_cast<size_t>(k)] = p;
        c.luckPillarsText += p.NameView();
        c.luckPillarsText += "   ";
        c.luckNayinText += NayinOf(p.cycle);
        c.luckNayinText += ' ';
        c.luckTenGodText += TenGodOf(c.day.Stem(), p.Stem());
        c.luckTenGodText += "   ";
    }
    c.luckPillarsText.erase(c.luckPillarsText.find_last_not_of(' ') + 1);

    // Each pillar hides the stems of its own branch.
    c.hiddenStems = {std::string(c.year.HiddenStems()), std::string(c.month.HiddenStems()),
                     std::string(c.day.HiddenStems()), std::string(c.hour.HiddenStems())};
}

FourPillars ComputeFourPillars(int y, int m, int d, int hour, int minute, std::string_view sex) {
    const DataSnapshot snapshot; // the data files as they lie now, checked once
    FourPillars c;
    SetYearAndMonthByFixedDates(c, y, m, d, hour, minute);
    // The day does not change before midnight.
    c.day = Pillar(SixtyCycle::OfDay(CivilDay(y, m, d)));
    c.hour = HourPillarOf(c.day, EarthlyBranch::OfClockHour(hour));
    c.luckForward = LuckRunsForward(c.year, sex == "男");
    c.startAge = StartAgeByFormulaDays(y, m, d, hour, minute, 0, c.luckForward);
    CompleteFourPillars(c);
    return c;
}

} // namespace orvane
