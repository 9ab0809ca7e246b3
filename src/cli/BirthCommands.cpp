// house, bazi, pillars: the birth inputs of the main window as options.
#include "Arguments.h"
#include "ChartArguments.h"
#include "CommandTable.h"
#include "ReportFiles.h"
#include "ResultJson.h"

#include "core/base/DateText.h"
#include "core/bazi/FourPillars.h"
#include "core/bazi/FourPillarsReport.h"
#include "core/house/DirectionWheel.h"
#include "core/report/PrintedReport.h"
#include "core/birth/BirthInput.h"
#include "core/birth/ReportBirth.h"
#include "core/chart/ChartError.h"
#include "core/chart/ChartReportBlock.h"
#include "core/house/HouseReport.h"

#include <fmt/format.h>

#include <iostream>
#include <memory>

namespace orvane::cli {

namespace {

int PrintPillars(const FourPillars& c, bool json) {
    if (json) {
        std::cout << PillarsJson(c) << '\n';
        return kOk;
    }
    std::string luck;
    for (const auto& p : c.luckPillars) luck += (luck.empty() ? "" : " ") + p.Name();
    std::cout << "year: " << c.year.Name() << "\nmonth: " << c.month.Name() << "\nday: " << c.day.Name()
              << "\nhour: " << c.hour.Name() << "\nconception: " << c.conception.Name()
              << "\nbeforeSectionalTerm: " << (c.beforeSectionalTerm ? "true" : "false")
              << "\nluckForward: " << (c.luckForward ? "true" : "false") << "\nstartAge: " << c.startAge
              << "\nluckPillars: " << luck << "\nluckPillarsText: " << c.luckPillarsText
              << "\nluckNayinText: " << c.luckNayinText << "\nluckTenGodText: " << c.luckTenGodText
              << "\nhiddenStems: " << c.hiddenStems[0] << ' ' << c.hiddenStems[1] << ' ' << c.hiddenStems[2] << ' '
              << c.hiddenStems[3] << '\n';
    return kOk;
}

// A chart cast with options: the pillars as above, then the instants, the luck start, warnings and other charts.
int PrintChart(const Chart& chart, const ChartOptions& options, bool json) {
    if (json) {
        std::cout << ChartJson(chart, options) << '\n';
        return kOk;
    }
    PrintPillars(chart.pillars, false);
    if (!options.placeName.empty() && options.longitude)
        std::cout << "place: " << options.placeName << ' ' << fmt::format("{:.4f}", *options.longitude)
                  << (options.latitude ? fmt::format(" {:.4f}", *options.latitude) : "") << '\n';
    const auto& t = chart.instants;
    std::cout << "standard: " << FormatClockTime(t.standard) << "\nutc: " << FormatClockTime(t.utc) << '\n';
    if (t.localMean) std::cout << "localMean: " << FormatClockTime(*t.localMean) << '\n';
    if (t.trueSolar) std::cout << "trueSolar: " << FormatClockTime(*t.trueSolar) << '\n';
    std::cout << "luckStart: " << LuckAgeText(chart.luckStart) << ' ' << FormatClockTime(chart.luckStart.moment) << '\n';
    for (const auto& w : chart.warnings) std::cout << "warning: " << w << '\n';
    for (const auto& a : chart.alternatives) std::cout << "alternative: " << PillarsLine(a) << '\n';
    return kOk;
}

} // namespace

std::vector<Command> BirthCommands() {
    return {
        {"house", "the house report: 风水分析 (mode 0) or 玄空分析 (mode 1)",
         [](CLI::App& app) -> Action {
             auto input = AddBirthOptions(app);
             auto mode = std::make_shared<int>(0);
             AddIntArgument(app, "--mode", *mode, "0 风水分析, 1 玄空分析", 0, 1);
             auto chart = AddChartOptions(app);
             auto json = std::make_shared<bool>(false);
             app.add_flag("--json", *json, "print one JSON object {\"lines\":[...]}");
             auto files = AddReportFileOptions(app);
             auto png = std::make_shared<std::string>();
             app.add_option("--png", *png, "also write the 八宅 direction wheel as a PNG picture");
             auto sitting = std::make_shared<std::string>(kSittingItems.front());
             app.add_option("--sitting", *sitting, "the house's 山向 item, such as \"子山午向：坎\" (for the wheel)")
                 ->capture_default_str()
                 ->check(ItemOf(kSittingItems, "山向"));
             auto door = std::make_shared<std::string>(kDoorItems.front());
             app.add_option("--door", *door, "the door's trigram 门位, such as 离 (for the wheel)")
                 ->capture_default_str()
                 ->check(ItemOf(kDoorItems, "门位"));
             return [input, mode, chart, json, files, png, sitting, door] {
                 const auto options = ChartOptionsOrUsage(*chart);
                 if (!options) return static_cast<int>(kUsage);
                 const BirthInput birth = WithHourItem(*input);
                 const Outcome report = WriteHouseReport(birth, static_cast<HouseMode>(*mode), *options);
                 if (!report.IsReport()) return Emit(report);
                 // The wheel goes with the report's PDF and into the picture; the report decides the prompts.
                 const auto wheel = WheelForBirth(birth, *sitting, *door);
                 const auto* drawn = std::get_if<DirectionWheel>(&wheel);
                 if (!png->empty() && drawn) {
                     if (const auto error = WriteWheelPicture(*png, *drawn); !error.empty()) {
                         std::cerr << error << '\n';
                         return static_cast<int>(kFailure);
                     }
                 }
                 const ReportHeading heading{*mode == 0 ? "风水分析" : "玄空分析", BirthDataText(birth)};
                 return EmitReport(report, *files, heading, *json, *mode == 0 ? drawn : nullptr);
             };
         },
         // The birth options and mode.
         [](Fields fields, const ChartOptions& commandOptions) {
             const ChartOptions options = LineChartOptions(fields, commandOptions);
             int mode = 0;
             auto input = BirthOf(fields, &mode);
             return LinesOf(WriteHouseReport(input, static_cast<HouseMode>(mode), options));
         }},
        {"bazi", "the Four Pillars report 八字简析",
         [](CLI::App& app) -> Action {
             auto input = AddBirthOptions(app);
             auto chart = AddChartOptions(app);
             auto json = std::make_shared<bool>(false);
             app.add_flag("--json", *json, "print one JSON object {\"lines\":[...]}");
             auto files = AddReportFileOptions(app);
             return [input, chart, json, files] {
                 const auto options = ChartOptionsOrUsage(*chart);
                 if (!options) return static_cast<int>(kUsage);
                 const BirthInput birth = WithHourItem(*input);
                 return EmitReport(WriteFourPillarsReport(birth, *options), *files, {"八字简析", BirthDataText(birth)}, *json);
             };
         },
         [](Fields fields, const ChartOptions& commandOptions) {
             const ChartOptions options = LineChartOptions(fields, commandOptions);
             return LinesOf(WriteFourPillarsReport(BirthOf(fields, nullptr), options));
         }},
        {"pillars", "the birth chart of the birth inputs",
         [](CLI::App& app) -> Action {
             auto input = AddBirthOptions(app);
             auto chart = AddChartOptions(app);
             auto json = std::make_shared<bool>(false);
             app.add_flag("--json", *json, "print one JSON object");
             return [input, chart, json] {
                 const auto chosen = ChartOptionsOrUsage(*chart);
                 if (!chosen) return static_cast<int>(kUsage);
                 const ChartOptions& options = *chosen;
                 auto resolved = ResolveChartBirth(WithHourItem(*input));
                 if (const auto* outcome = std::get_if<Outcome>(&resolved)) return Emit(*outcome);
                 const auto& b = std::get<Birth>(resolved);
                 if (options.IsDefault())
                     return PrintPillars(ComputeFourPillars(b.year, b.month, b.day, b.hour, b.minute, b.sex), *json);
                 try {
                     return PrintChart(ComputeChart({b.year, b.month, b.day, b.hour, b.minute, 0}, SexOf(b.sex), options),
                                       options, *json);
                 } catch (const ChartError& e) {
                     return Emit(Outcome::ErrorOf(e.what()));
                 }
             };
         },
         [](Fields fields, const ChartOptions& commandOptions) {
             const ChartOptions options = LineChartOptions(fields, commandOptions);
             auto resolved = ResolveChartBirth(BirthOf(fields, nullptr));
             if (const auto* outcome = std::get_if<Outcome>(&resolved))
                 throw LineFailure{outcome->message, ExitCodeOf(*outcome)};
             const auto& b = std::get<Birth>(resolved);
             if (options.IsDefault()) return PillarsJson(ComputeFourPillars(b.year, b.month, b.day, b.hour, b.minute, b.sex));
             try {
                 return ChartJson(ComputeChart({b.year, b.month, b.day, b.hour, b.minute, 0}, SexOf(b.sex), options), options);
             } catch (const ChartError& e) {
                 throw LineFailure{e.what(), kFailure};
             }
         }},
    };
}

} // namespace orvane::cli
