#include "core/chart/Chart.h"

#include "core/calendar/SectionalTermMoments.h"
#include "core/calendar/SolarTermNames.h"
#include "core/calendar/SolarTerms.h"
#include "core/chart/ChartError.h"
#include "core/chart/PillarTime.h"
#include "core/chart/ZoneClock.h"
#include "core/store/Query.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

using namespace std::chrono;

constexpr seconds kBeijingOffset = hours{8};

// One reading of the birth: the instant and the local time the day and hour are read from.
struct Moment {
    sys_seconds utc;
    local_seconds pillarTime;
};

int BeijingYear(sys_seconds t) { return static_cast<int>(year_month_day{floor<days>(t + kBeijingOffset)}.year()); }

// Year, month, day and hour pillars of a moment.
FourPillars PillarsAt(const Moment& m, const ChartOptions& o) {
    FourPillars c;
    if (o.terms == TermBoundaries::Fixed) {
        // The fixed dates are Beijing dates.
        const ClockTime bj = ClockTimeOf(m.utc + kBeijingOffset);
        SetYearAndMonthByFixedDates(c, bj.year, bj.month, bj.day, bj.hour, bj.minute, bj.second);
    } else {
        // The year turns at 立春, the month at each 节, to the second.
        const int y = BeijingYear(m.utc);
        const int chartYear = m.utc.time_since_epoch().count() >= PreciseSolarTermUtcSeconds(y, 2) ? y : y - 1;
        c.year = Pillar(SixtyCycle::OfYear(chartYear));
        c.month = MonthPillarOf(c.year, EarthlyBranch(MonthBranchOpenedBy(SectionalTermAtOrBefore(m.utc).term)));
        const auto next = SectionalTermAfter(m.utc);
        c.beforeSectionalTerm = floor<days>(next.utc + kBeijingOffset) == floor<days>(m.utc + kBeijingOffset);
    }

    const ClockTime local = ClockTimeOf(m.pillarTime);
    const sys_days civil{year{local.year} / month{static_cast<unsigned>(local.month)} / day{static_cast<unsigned>(local.day)}};
    const EarthlyBranch hourBranch = EarthlyBranch::OfClockHour(local.hour);
    const bool lateZi = local.hour == 23;
    switch (o.zi) {
    case ZiSchool::Part: // 23:xx repeats the same day's first 子 hour
        c.day = Pillar(SixtyCycle::OfDay(civil));
        c.hour = HourPillarOf(c.day, hourBranch);
        break;
    case ZiSchool::Early: // the day changes at 23:00
        c.day = Pillar(SixtyCycle::OfDay(lateZi ? civil + days{1} : civil));
        c.hour = HourPillarOf(c.day, hourBranch);
        break;
    case ZiSchool::Late: // the day changes at midnight; 23:xx is already the next day's 子 hour
        c.day = Pillar(SixtyCycle::OfDay(civil));
        c.hour = HourPillarOf(lateZi ? c.day.Next(1) : c.day, hourBranch);
        break;
    }
    return c;
}

// The names the tz database gives China's standard time.
bool IsChinaZone(const std::string& zone) {
    return zone == "Asia/Shanghai" || zone == "PRC" || zone == "Asia/Chongqing" || zone == "Asia/Chungking" ||
           zone == "Asia/Harbin";
}

bool SamePillars(const FourPillars& a, const FourPillars& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour;
}

bool NeedsTermTable(const ChartOptions& o) {
    return o.terms == TermBoundaries::Moment || o.startAge != StartAgeMethod::Part ||
           (o.longitude && o.solarTime == SolarTimeKind::True);
}

struct Reading {
    Moment moment;
    ChartInstants instants;
};

Reading ReadingOf(const ZoneReading& z, const ChartOptions& o) {
    const PillarTimeReading p = ReadPillarTime(z.utc, z.standardOffset, o);
    Reading r;
    r.instants.utc = ClockTimeOf(z.utc);
    r.instants.standard = ClockTimeOf(p.standard);
    r.instants.utcOffsetSeconds = static_cast<int>(z.offset.count());
    r.instants.standardOffsetSeconds = static_cast<int>(z.standardOffset.count());
    if (p.localMean) r.instants.localMean = ClockTimeOf(*p.localMean);
    if (p.trueSolar) r.instants.trueSolar = ClockTimeOf(*p.trueSolar);
    r.instants.equationOfTimeSeconds = p.equationOfTimeSeconds;
    r.instants.pillarTime = ClockTimeOf(p.pillarTime);
    r.moment = {z.utc, p.pillarTime};
    return r;
}

// The four pillars with luck direction, start age and the luck pillars.
FourPillars FullChart(const Moment& m, const ChartInstants& instants, Sex sex, const ChartOptions& o, LuckStart* start) {
    FourPillars c = PillarsAt(m, o);
    c.luckForward = LuckRunsForward(c.year, sex == Sex::Man);
    LuckStart a;
    if (o.startAge == StartAgeMethod::Part) {
        const ClockTime& local = instants.pillarTime;
        a.years = StartAgeByFormulaDays(local.year, local.month, local.day, local.hour, local.minute, local.second,
                                        c.luckForward);
        a.moment = AddAge(instants.standard, a);
    } else {
        const auto term = c.luckForward ? SectionalTermAfter(m.utc) : SectionalTermAtOrBefore(m.utc);
        a = LuckStartByDistance(o.startAge, m.utc, term.utc, seconds{instants.standardOffsetSeconds});
    }
    // The reports lay out ages 1..10; the exact age stays in the luck start.
    c.startAge = std::clamp(a.years, 1, 10);
    CompleteFourPillars(c);
    if (start) *start = a;
    return c;
}

void AddAlternative(Chart& chart, const FourPillars& other) {
    if (SamePillars(other, chart.pillars)) return;
    for (const auto& a : chart.alternatives)
        if (SamePillars(a, other)) return;
    chart.alternatives.push_back(other);
}

std::string TermNameNear(sys_seconds t) {
    const auto before = SectionalTermAtOrBefore(t), after = SectionalTermAfter(t);
    const auto& nearest = (t - before.utc) <= (after.utc - t) ? before : after;
    return std::string(SolarTermName(nearest.term));
}

// Warnings for each pillar a moment a quarter of an hour either side would change, with those charts.
void WarnNearBoundaries(Chart& chart, const Reading& r, Sex sex, const ChartOptions& o) {
    bool year = false, month = false, day = false, hour = false;
    for (const int sign : {-1, 1}) {
        const seconds shift = minutes{kBoundaryWarningMinutes} * sign;
        const Moment shifted{r.moment.utc + shift, r.moment.pillarTime + shift};
        const FourPillars p = PillarsAt(shifted, o);
        if (SamePillars(p, chart.pillars)) continue;
        year = year || p.year != chart.pillars.year;
        month = month || p.month != chart.pillars.month;
        day = day || p.day != chart.pillars.day;
        hour = hour || p.hour != chart.pillars.hour;
        AddAlternative(chart, FullChart(shifted, r.instants, sex, o, nullptr));
    }
    const std::string term = TermNameNear(r.moment.utc);
    if (year)
        chart.warnings.push_back(fmt::format("出生时刻距{}交节不足{}分钟，年柱和大运顺逆都可能不同。", term,
                                             kBoundaryWarningMinutes));
    else if (month)
        chart.warnings.push_back(fmt::format("出生时刻距{}交节不足{}分钟，月柱可能不同。", term, kBoundaryWarningMinutes));
    if (day) chart.warnings.push_back(fmt::format("出生时刻距换日时刻不足{}分钟，日柱可能不同。", kBoundaryWarningMinutes));
    if (hour)
        chart.warnings.push_back(fmt::format("出生时刻距时辰交界不足{}分钟，时柱可能不同。", kBoundaryWarningMinutes));
}

} // namespace

FourPillars PillarsAtInstant(sys_seconds utc, const ChartOptions& options) {
    return PillarsAt(ReadingOf(ReadInstant(utc, options.zone), options).moment, options);
}

Chart ComputeChart(const ClockTime& clock, Sex sex, const ChartOptions& options) {
    if (!IsValidClockTime(clock)) throw ChartError("出生时间无效：" + FormatClockTime(clock));
    if (options.longitude && !(std::abs(*options.longitude) <= 180.0))
        throw ChartError("出生地经度无效：应在 -180° 至 180° 之间。");
    const DataSnapshot snapshot; // the data files as they lie now, checked once

    const ZoneReadings zone = ReadClock(clock, options.zone);
    std::vector<Reading> readings;
    for (const auto& z : zone.readings) readings.push_back(ReadingOf(z, options));
    if (NeedsTermTable(options)) {
        const int y = BeijingYear(readings.front().moment.utc);
        if (y < kFirstTermYear || y > kLastTermYear)
            throw ChartError(fmt::format("精确排盘所用的节气时刻只涵盖{}年至{}年，{}年不在其内。", kFirstTermYear,
                                         kLastTermYear, y));
    }

    Chart chart;
    const Reading& r = readings.front();
    chart.instants = r.instants;
    chart.pillars = FullChart(r.moment, r.instants, sex, options, &chart.luckStart);
    chart.forward = chart.pillars.luckForward;
    if (options.IsDefault()) return chart;

    if (zone.fit == ClockFit::Gap)
        chart.warnings.push_back("这一钟点在夏令时开始时被跳过，实际并不存在，已按标准时间排盘。");
    if (zone.fit == ClockFit::Overlap) {
        chart.warnings.push_back("这一钟点在夏令时结束时出现了两次，此处按夏令时排盘，另附按标准时间排出的命盘。");
        for (size_t i = 1; i < readings.size(); ++i)
            AddAlternative(chart, FullChart(readings[i].moment, readings[i].instants, sex, options, nullptr));
    }
    WarnNearBoundaries(chart, r, sex, options);

    // China's summer time of 1988 began on 17 April by the tz database, on 10 April by popular lists: a clock
    // reading of the week between may have been summer time.
    const ClockTime& s = chart.instants.standard;
    if (zone.fit == ClockFit::Unique && !zone.readings.front().summerTime() && IsChinaZone(options.zone) &&
        s.year == 1988 && s.month == 4 && s.day >= 10 && s.day <= 16 && (s.day > 10 || s.hour >= 2)) {
        chart.warnings.push_back(
            "1988年夏令时的起始日各家记载不一（时区数据库为4月17日，常见资料为4月10日），此时钟表可能已拨快一小时，"
            "另附按夏令时排出的命盘。");
        ZoneReading summer = zone.readings.front();
        summer.utc -= hours{1};
        summer.offset += hours{1};
        const Reading alt = ReadingOf(summer, options);
        AddAlternative(chart, FullChart(alt.moment, alt.instants, sex, options, nullptr));
    }

    // A place moves the day and hour off the clock: say so when that changes a pillar.
    if (options.longitude) {
        ChartOptions clockOnly = options;
        clockOnly.longitude.reset();
        const Reading byClock = ReadingOf(zone.readings.front(), clockOnly);
        if (!SamePillars(PillarsAt(byClock.moment, options), chart.pillars)) {
            chart.warnings.push_back("按出生地的太阳时与按钟表时间排出的八字不同，另附按钟表时间的命盘。");
            AddAlternative(chart, FullChart(byClock.moment, byClock.instants, sex, options, nullptr));
        }
    }
    return chart;
}

} // namespace orvane
