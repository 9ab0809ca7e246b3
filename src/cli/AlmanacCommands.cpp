// almanac: the almanac window's look-up of one day; find-days: the days that suit an activity.
#include "CommandTable.h"
#include "JsonOutput.h"
#include "ReportFiles.h"

#include "core/base/DateText.h"
#include "core/almanac/AlmanacLookup.h"
#include "core/almanac/DayFinder.h"

#include <iostream>
#include <memory>

namespace orvane::cli {

std::vector<Command> AlmanacCommands() {
    return {
        {"almanac", "the almanac entry of a day (黄道吉日), as the window shows it after 测算",
         [](CLI::App& app) -> Action {
             auto date = std::make_shared<std::string>();
             auto json = std::make_shared<bool>(false);
             AddDateArgument(app, *date);
             app.add_flag("--json", *json, "print the day's row as one JSON object");
             auto files = AddReportFileOptions(app);
             return [date, json, files] {
                 // The three parts as the window's year, month and day boxes would hold them.
                 std::vector<std::string> parts;
                 size_t start = 0;
                 for (size_t dash; (dash = date->find('-', start)) != std::string::npos; start = dash + 1)
                     parts.push_back(date->substr(start, dash - start));
                 parts.push_back(date->substr(start));
                 if (parts.size() != 3) return Emit(Outcome::PromptOf(std::string(kInvalidDatePrompt)));
                 const auto lookup = LookUpAlmanac(parts[0], parts[1], parts[2]);
                 if (lookup.outcome.kind == Outcome::Kind::NotFound) return static_cast<int>(kNotFound);
                 if (files->Any()) return EmitReport(lookup.outcome, *files, {"黄道吉日", "查询日期：" + *date}, false);
                 if (!*json || !lookup.row) return Emit(lookup.outcome);
                 nlohmann::ordered_json j;
                 const auto values = ColumnsOf(*lookup.row);
                 for (size_t i = 0; i < values.size(); ++i) j[std::string(kAlmanacColumns[i])] = *values[i];
                 PrintJson(j);
                 return static_cast<int>(kOk);
             };
         }},
        {"find-days", "the days whose 宜 holds an activity and whose 忌 does not (择日)",
         [](CLI::App& app) -> Action {
             auto activity = std::make_shared<std::string>();
             auto from = std::make_shared<std::string>();
             auto to = std::make_shared<std::string>();
             auto person = std::make_shared<std::string>();
             auto json = std::make_shared<bool>(false);
             app.add_option("ACTIVITY", *activity, "an activity of the almanac, such as 嫁娶")->required();
             app.add_option("--from", *from, "the first day, yyyy-MM-dd")->required();
             app.add_option("--to", *to, "the last day, yyyy-MM-dd (at most ten years after the first)")->required();
             app.add_option("--not-clashing", *person,
                            "leave out the days that clash with this year branch or animal (子 or 鼠 ...)");
             app.add_flag("--json", *json, "print {activity, days: [{gn, nn, pillar, officer, god}]}");
             return [=]() -> int {
                 const auto first = DateArgument(*from);
                 if (!first) return kFailure;
                 const auto last = DateArgument(*to);
                 if (!last) return kFailure;
                 std::optional<EarthlyBranch> branch;
                 if (!person->empty()) {
                     branch = BranchOfYearOrAnimal(*person);
                     if (!branch) {
                         std::cerr << "orvane-cli: --not-clashing 应为地支（子、丑……亥）或生肖（鼠、牛……猪），而不是“"
                                   << QuotedInput(*person) << "”\n";
                         return kUsage;
                     }
                 }
                 const auto found = FindDays(*activity, first->Day(), last->Day(), branch);
                 switch (found.kind) {
                 case DayFinderResult::Kind::UnknownActivity: {
                     std::cerr << "orvane-cli: " << found.message << "\n可选的事项：";
                     const auto names = AlmanacActivities();
                     if (!names) return Emit(names.Failure());
                     for (size_t i = 0; i < names->size(); ++i) std::cerr << (i ? " " : "") << (*names)[i];
                     std::cerr << '\n';
                     return kUsage;
                 }
                 case DayFinderResult::Kind::BadRange: std::cerr << "orvane-cli: " << found.message << '\n'; return kUsage;
                 case DayFinderResult::Kind::Error: return Emit(Outcome::ErrorOf(found.message));
                 case DayFinderResult::Kind::NoneFound:
                     std::cerr << "在所选日期范围内没有宜" << *activity << "的日子。\n";
                     return kNotFound;
                 case DayFinderResult::Kind::Found: break;
                 }
                 if (*json) {
                     nlohmann::ordered_json j;
                     j["activity"] = *activity;
                     j["days"] = nlohmann::ordered_json::array();
                     for (const auto& d : found.days)
                         j["days"].push_back({{"gn", d.gn}, {"nn", d.nn}, {"pillar", d.pillar}, {"officer", d.officer}, {"god", d.god}});
                     PrintJson(j);
                     return kOk;
                 }
                 std::vector<std::string> lines;
                 for (const auto& d : found.days)
                     lines.push_back(d.gn + '\t' + d.nn + '\t' + d.pillar + '\t' + d.officer + '\t' + d.god);
                 PrintLines(lines);
                 return kOk;
             };
         }},
    };
}

} // namespace orvane::cli
