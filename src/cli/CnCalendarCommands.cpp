// cnlunar, calendar: the calendar window's engine and its month grid.
#include "Arguments.h"
#include "CommandTable.h"
#include "JsonOutput.h"

#include "core/calendar/CnMonthGrid.h"
#include "core/calendar/DateCn.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace orvane::cli {

namespace {

using namespace std::chrono;

const std::string kRangeNote = "（万年历只含1901年至2050年）";

} // namespace

std::vector<Command> CnCalendarCommands() {
    return {
        {"cnlunar", "the calendar window's engine for one day: code, month, day, festival, zodiac, term (1901..2050)",
         [](CLI::App& app) {
             return DefineDateCommand(
                 app,
                 [](const DateTime& parsed, const std::string& typed, bool json) {
                     const year_month_day d = parsed.Ymd();
                     if (!InCnRange(d)) {
                         std::cerr << "日期超出范围：" << typed << kRangeNote << '\n';
                         return static_cast<int>(kFailure);
                     }
                     const int day = static_cast<int>(static_cast<unsigned>(d.day()));
                     if (json)
                         PrintJson(nlohmann::ordered_json{{"code", CnLunarCode(d)},
                                                             {"monthText", CnLunarMonthText(d)},
                                                             {"dayText", CnLunarDayText(d)},
                                                             {"festival", CnLunarFestival(d)},
                                                             {"zodiac", CnZodiacText(d)},
                                                             {"term", CnSolarTermText(d)},
                                                             {"gregorianFestival", CnGregorianFestival(day, d)}});
                     else
                         std::cout << CnLunarCode(d) << '\t' << CnLunarMonthText(d) << '\t' << CnLunarDayText(d)
                                   << '\t' << CnLunarFestival(d) << '\t' << CnZodiacText(d) << '\t'
                                   << CnSolarTermText(d) << '\n';
                     return static_cast<int>(kOk);
                 },
                 "print one JSON object");
         }},
        {"calendar",
         "the calendar window's month: header `YEAR MONTH zodiac sign`, then `day<TAB>text<TAB>colour` per day; "
         "--day (default 1) is highlighted, lowered to the month's last day when larger; JSON highlight is that day",
         [](CLI::App& app) -> Action {
             auto year = std::make_shared<int>();
             auto month = std::make_shared<int>();
             auto day = std::make_shared<int>(1);
             auto json = std::make_shared<bool>(false);
             AddIntArgument(app, "YEAR", *year, "Gregorian year 1901..2050")->required();
             AddIntArgument(app, "MONTH", *month, "month 1..12")->required();
             AddIntArgument(app, "--day", *day, "the highlighted day 1..31");
             app.add_flag("--json", *json, "print one JSON object");
             return [year, month, day, json] {
                 const int y = *year, m = *month, dd = *day;
                 if (y < kCnFirstYear || y > kCnLastYear) {
                     std::cerr << "年份超出范围：" << y << kRangeNote << '\n';
                     return static_cast<int>(kFailure);
                 }
                 if (m < 1 || m > 12) {
                     std::cerr << "月份须在1到12之间：" << m << '\n';
                     return static_cast<int>(kFailure);
                 }
                 if (dd < 1 || dd > 31) {
                     std::cerr << "日须在1到31之间：" << dd << '\n';
                     return static_cast<int>(kFailure);
                 }
                 const year_month_day date = StoredDayIn(y, m, dd);
                 const CnMonthView view = RenderMonth(date);
                 if (*json) {
                     auto cells = nlohmann::ordered_json::array();
                     for (const auto& cell : view.cells)
                         cells.push_back(cell ? nlohmann::ordered_json{{"day", cell->day},
                                                                       {"text", cell->text},
                                                                       {"colour", NameOf(cell->colour)}}
                                              : nlohmann::ordered_json(nullptr));
                     PrintJson(nlohmann::ordered_json{{"year", view.year},
                                                         {"month", view.month},
                                                         {"zodiac", view.zodiac},
                                                         {"sign", view.sign},
                                                         {"highlight", static_cast<unsigned>(date.day())},
                                                         {"cells", cells}});
                 } else {
                     std::cout << view.year << ' ' << view.month << ' ' << view.zodiac << ' ' << view.sign << '\n';
                     for (const auto& cell : view.cells)
                         if (cell) std::cout << cell->day << '\t' << cell->text << '\t' << NameOf(cell->colour) << '\n';
                 }
                 return static_cast<int>(kOk);
             };
         }},
    };
}

} // namespace orvane::cli
