// lunar, gregorian, term, term-of, jq: the lunar conversion and the solar terms.
#include "Arguments.h"
#include "CommandTable.h"
#include "ResultJson.h"

#include "core/base/DateText.h"
#include "core/calendar/CalendarCore.h"
#include "core/calendar/SolarTermRows.h"
#include "core/calendar/SolarTerms.h"

#include <iostream>
#include <memory>

namespace orvane::cli {

std::vector<Command> CalendarCommands() {
    return {
        {"lunar", "the lunar date of a Gregorian date (0 0 0 outside 1900-01-31..2100-12-31)",
         [](CLI::App& app) {
             return DefineDateCommand(
                 app,
                 [](const DateTime& d, const std::string&, bool json) {
                     const auto l = GregorianToLunar(d);
                     if (json)
                         std::cout << LunarJson(l) << '\n';
                     else
                         std::cout << l.year << ' ' << l.month << ' ' << l.day << (l.leap ? " 闰" : "") << '\n';
                     return static_cast<int>(kOk);
                 },
                 "print one JSON object");
         },
         // {"date":"yyyy-MM-dd"}
         [](const Fields& fields, const ChartOptions&) {
             const auto [date] = Exactly<1>(fields, {"date"});
             if (date->kind != InputField::Kind::Text) LineUsage("date: 应为 yyyy-MM-dd 形式的文本。");
             const auto day = ParseDate(date->text);
             if (!day) throw LineFailure{NotADateMessage(date->text), kFailure};
             return LunarJson(GregorianToLunar(*day));
         }},
        {"gregorian", "the Gregorian date of a lunar date (0001-01-01 when it does not exist)",
         [](CLI::App& app) -> Action {
             auto d = std::make_shared<LunarDate>();
             AddIntArgument(app, "Y", d->year, "lunar year")->required();
             AddIntArgument(app, "M", d->month, "lunar month")->required();
             AddIntArgument(app, "D", d->day, "lunar day")->required();
             app.add_flag("--leap", d->leap, "the date lies in the leap month");
             return [d] {
                 std::cout << FormatDate(LunarToGregorian(*d)) << '\n';
                 return static_cast<int>(kOk);
             };
         }},
        {"term", "the formula moment of solar term K (0 = 小寒 .. 23 = 冬至) of a year",
         [](CLI::App& app) -> Action {
             auto year = std::make_shared<int>();
             auto k = std::make_shared<int>();
             AddIntArgument(app, "YEAR", *year, "Gregorian year", 1, 9999)->required();
             AddIntArgument(app, "K", *k, "term index 0..23", 0, 23)->required();
             return [year, k] {
                 std::cout << FormatDateTimeMs(SolarTermMoment(*year, *k)) << '\n';
                 return static_cast<int>(kOk);
             };
         }},
        {"term-of", "the solar term that falls on a date, or an empty line",
         [](CLI::App& app) {
             return DefineDateCommand(app, [](const DateTime& d, const std::string&, bool) {
                 std::cout << SolarTermOfDate(d) << '\n';
                 return static_cast<int>(kOk);
             });
         }},
        {"jq", "the solar-term moments of a year from Tgcode.dll (Beijing time)",
         [](CLI::App& app) -> Action {
             auto year = std::make_shared<int>();
             AddIntArgument(app, "YEAR", *year, "Gregorian year")->required();
             return [year] {
                 const auto rows = ReadSolarTermRows(*year);
                 if (!rows) return Emit(rows.Failure());
                 for (const auto& row : *rows) std::cout << row.name << '\t' << row.moment << '\n';
                 return static_cast<int>(kOk);
             };
         }},
    };
}

} // namespace orvane::cli
