#include "core/birth/BirthHeader.h"

#include "core/base/DateText.h"
#include "core/calendar/StemBranch.h"
#include "core/calendar/WesternSign.h"

#include <fmt/format.h>

namespace orvane {

void AppendBirthHeader(const Birth& b, std::vector<std::string>& lines) {
    const SixtyCycle year = SixtyCycle::OfYear(b.lunar.year);
    const std::string date = FormatDate(b.date); // yyyy-MM-dd
    const std::string_view n(date);
    lines.push_back(fmt::format("年龄：{}岁", b.age));
    lines.push_back(fmt::format("您出生公历：{}年{}月{}日{}点{}分", n.substr(0, 4), n.substr(5, 2), n.substr(8, 2),
                                b.hourText, b.minuteText));
    lines.push_back(fmt::format("农历：{}{}{}", CyclicYearText(year), LunarMonthText(b.lunar.month, b.lunar.leap),
                                LunarDayText(b.lunar.day)));
    lines.push_back(fmt::format("属相：{}", year.Branch().Animal()));
    lines.push_back(fmt::format("星座：{}", WesternSignOfDate(b.date)));
}

} // namespace orvane
