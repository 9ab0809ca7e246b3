#include "core/chart/ReverseLookup.h"

#include "core/chart/Chart.h"
#include "core/chart/PillarTime.h"
#include "core/chart/ZoneClock.h"
#include "core/calendar/CalendarCore.h"
#include "core/calendar/StemBranch.h"
#include "core/base/DateText.h"
#include "core/store/Query.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr EarthlyBranch kYin{2};

ClockSeconds StartOfYear(int y) {
    using namespace std::chrono;
    return ClockSeconds{sys_days{year{y} / January / 1}.time_since_epoch()};
}

ClockSeconds StartOfDay(sys_days d) { return ClockSeconds{d.time_since_epoch()}; }

// A stretch of UTC instants [start, end).
struct Stretch {
    sys_seconds start, end;
};

sys_seconds InstantOfBeijing(ClockSeconds t) { return sys_seconds{t.time_since_epoch() - hours{8}}; }

// The time the day and hour pillars are read from, as a function of the instant, and its inverse: the first
// instant whose pillar time has reached a given one.
class PillarClock {
public:
    explicit PillarClock(const ChartOptions& o) : options_(o) {}

    ClockSeconds PillarTime(sys_seconds t) const {
        return ReadPillarTime(t, ReadInstant(t, options_.zone).standardOffset, options_).pillarTime;
    }

    sys_seconds InstantAt(ClockSeconds target) const {
        // The offset moves slowly (the equation of time by under a minute a day): a few steps settle it, and a
        // walk by seconds makes the answer the first such instant.
        sys_seconds t{target.time_since_epoch() - hours{8}};
        for (int step = 0; step < 4; ++step) {
            const auto miss = target - PillarTime(t);
            if (miss == std::chrono::seconds{0}) break;
            t += miss;
        }
        while (PillarTime(t) < target) t += std::chrono::seconds{1};
        while (PillarTime(t - std::chrono::seconds{1}) >= target) t -= std::chrono::seconds{1};
        return t;
    }

private:
    ChartOptions options_;
};

bool Contains(const std::vector<Pillar>& pillars, Pillar p) {
    return std::find(pillars.begin(), pillars.end(), p) != pillars.end();
}

// The clock stretches of civil day `d` whose day and hour pillars are those of `p`, given that `d` carries the day
// pillar of `p` as a civil day.
std::vector<BirthInterval> HourStretches(sys_days d, const PillarSet& p, ZiSchool zi) {
    const ClockSeconds midnight = StartOfDay(d);
    const int b = p.hour.Branch().Index();
    if (b != 0) return {{midnight + hours{2 * b - 1}, midnight + hours{2 * b + 1}}};
    switch (zi) {
    case ZiSchool::Part:
        return {{midnight, midnight + hours{1}}, {midnight + hours{23}, midnight + hours{24}}};
    case ZiSchool::Early:
        return {{midnight - hours{1}, midnight + hours{1}}};
    case ZiSchool::Late:
        // The stem tells the halves apart: 23:00..24:00 carries the next day's, two on.
        if (p.hour.Stem() == HeavenlyStem(2 * p.day.Stem().Index())) return {{midnight, midnight + hours{1}}};
        return {{midnight + hours{23}, midnight + hours{24}}};
    }
    return {};
}

} // namespace

DateTime DateTimeOfClock(ClockSeconds t) {
    return DateTime(static_cast<double>(t.time_since_epoch().count()) / 86400.0 + DateTime::kEpochToUnixDays);
}

std::string ClockText(ClockSeconds t) {
    using namespace std::chrono;
    const auto day = floor<days>(t.time_since_epoch());
    const year_month_day ymd{sys_days{day}};
    const hh_mm_ss clock{t.time_since_epoch() - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string LunarDateText(ClockSeconds t) {
    const LunarDate lunar = GregorianToLunar(DateTimeOfClock(t).WholeDate());
    if (lunar.IsZero()) return {};
    return std::to_string(lunar.year) + "年" + LunarMonthText(lunar.month, lunar.leap) + LunarDayText(lunar.day);
}

std::optional<Pillar> PillarFromName(std::string_view name) {
    // Both characters are three bytes in UTF-8.
    if (name.size() != 6) return std::nullopt;
    const auto stem = HeavenlyStem::FromName(name.substr(0, 3));
    const auto branch = EarthlyBranch::FromName(name.substr(3));
    if (!stem || !branch) return std::nullopt;
    const auto cycle = SixtyCycle::Of(*stem, *branch);
    if (!cycle) return std::nullopt;
    return Pillar(*cycle);
}

std::vector<Pillar> PossibleMonthPillars(Pillar year) {
    // A 甲 or 己 year starts with 丙寅: the 寅 month's stem is two on from twice the year's.
    std::vector<Pillar> months;
    for (int k = 0; k < 12; ++k)
        months.push_back(Pillar::Of(HeavenlyStem(2 * year.Stem().Index() + 2 + k), kYin.Next(k)));
    return months;
}

std::vector<Pillar> PossibleHourPillars(Pillar day, ZiSchool zi) {
    // A 甲 or 己 day starts with 甲子: the 子 hour's stem is twice the day's.
    std::vector<Pillar> hoursOfDay;
    for (int b = 0; b < 12; ++b)
        hoursOfDay.push_back(Pillar::Of(HeavenlyStem(2 * day.Stem().Index() + b), EarthlyBranch(b)));
    if (zi == ZiSchool::Late) hoursOfDay.push_back(Pillar::Of(HeavenlyStem(2 * day.Stem().Index() + 2), EarthlyBranch(0)));
    return hoursOfDay;
}

std::vector<BirthInterval> ReverseLookup(const ReverseQuery& q) {
    const PillarSet& p = q.pillars;
    if (q.fromYear < kReverseFirstYear || q.toYear > kReverseLastYear || q.fromYear > q.toYear)
        throw InvalidChartError("年份范围须在 1900 至 2100 之间，且起始年不晚于结束年");
    if (q.options.longitude && !(std::abs(*q.options.longitude) <= 180.0))
        throw InvalidChartError("出生地经度无效：应在 -180° 至 180° 之间。");
    if (!IsKnownZone(q.options.zone))
        throw InvalidChartError("时区数据库中没有“" + QuotedInput(q.options.zone) + "”。");
    const int monthsFromYin = (p.month.Branch().Index() - kYin.Index() + 12) % 12;
    if (!Contains(PossibleMonthPillars(p.year), p.month))
        throw InvalidChartError("月柱" + p.month.Name() + "不能出自年柱" + p.year.Name() + "：依五虎遁，" +
                                p.year.Name() + "年的" + std::string(p.month.Branch().Name()) + "月是" +
                                PossibleMonthPillars(p.year)[static_cast<size_t>(monthsFromYin)].Name());
    const auto dayHours = PossibleHourPillars(p.day, q.options.zi);
    if (!Contains(dayHours, p.hour))
        throw InvalidChartError("时柱" + p.hour.Name() + "不能出自日柱" + p.day.Name() + "：依五鼠遁，" +
                                p.day.Name() + "日的" + std::string(p.hour.Branch().Name()) + "时是" +
                                dayHours[static_cast<size_t>(p.hour.Branch().Index())].Name());

    const DataSnapshot snapshot;
    const PillarClock clock(q.options);
    // Years are clock years; a day either side covers any zone's offset from Beijing time.
    const ClockSeconds rangeStart = StartOfYear(q.fromYear);
    const ClockSeconds rangeEnd = StartOfYear(q.toYear + 1);

    std::vector<Stretch> found;
    // Chart years of the year pillar whose months can reach into the range.
    int chartYear = q.fromYear - 1;
    chartYear += ((p.year.cycle.Index() - SixtyCycle::OfYear(chartYear).Index()) % 60 + 60) % 60;
    for (; chartYear <= q.toYear; chartYear += 60) {
        // Month starts are Beijing clock moments: the terms are instants, the fixed dates Beijing dates.
        const sys_seconds lo = std::max(InstantOfBeijing(rangeStart - days{1}),
                                        InstantOfBeijing(MonthStartOf(chartYear, monthsFromYin, q.options.terms)));
        const sys_seconds hi = std::min(InstantOfBeijing(rangeEnd + days{1}),
                                        InstantOfBeijing(MonthStartOf(chartYear, monthsFromYin + 1, q.options.terms)));
        if (lo >= hi) continue;
        // Civil days of the pillar time carrying the day pillar, from a day before the month to a day after it.
        sys_days d{std::chrono::floor<days>(clock.PillarTime(lo).time_since_epoch()) - days{1}};
        d += days{((p.day.cycle.Index() - SixtyCycle::OfDay(d).Index()) % 60 + 60) % 60};
        const sys_days last{std::chrono::floor<days>(clock.PillarTime(hi).time_since_epoch()) + days{1}};
        for (; d <= last; d += days{60}) {
            for (const auto& s : HourStretches(d, p, q.options.zi)) {
                const Stretch cut{std::max(lo, clock.InstantAt(s.start)), std::min(hi, clock.InstantAt(s.end))};
                if (cut.start < cut.end) found.push_back(cut);
            }
        }
    }

    // Every stretch is checked at its first and last second against the forward chart.
    const auto same = [&](sys_seconds t) {
        const FourPillars c = PillarsAtInstant(t, q.options);
        return PillarSet{c.year, c.month, c.day, c.hour} == p;
    };
    std::erase_if(found, [&](const Stretch& s) { return !same(s.start) || !same(s.end - std::chrono::seconds{1}); });
    std::sort(found.begin(), found.end(), [](const Stretch& a, const Stretch& b) { return a.start < b.start; });

    // On the clock: a stretch that a change of the clock's offset (summer time) cuts becomes two.
    std::vector<BirthInterval> intervals;
    for (const auto& s : found) {
        for (const auto& span : ZoneSpans(s.start, s.end, q.options.zone)) {
            const BirthInterval piece{ClockSeconds{(span.begin + span.reading.offset).time_since_epoch()},
                                      ClockSeconds{(span.end + span.reading.offset).time_since_epoch()}};
            const BirthInterval cut{std::max(rangeStart, piece.start), std::min(rangeEnd, piece.end)};
            if (cut.start < cut.end) intervals.push_back(cut);
        }
    }
    return intervals;
}

} // namespace orvane
