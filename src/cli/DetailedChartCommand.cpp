// chart: the detailed chart of the birth inputs, as text, JSON or a picture.
#include "Arguments.h"
#include "ChartArguments.h"
#include "CommandTable.h"
#include "ReportFiles.h"
#include "ResultJson.h"

#include "core/bazi/DetailedChart.h"
#include "core/base/Clock.h"
#include "core/birth/ReportBirth.h"
#include "core/chart/ChartError.h"
#include "core/report/PrintedReport.h"

#ifdef ORVANE_HAS_RENDER
#include "render/DetailedChartPicture.h"
#include "render/RenderSession.h"
#endif

#include <iostream>
#include <map>
#include <memory>

namespace orvane::cli {

namespace {

struct ChartArgs {
    std::string bases = "year-day";
    bool ownPillar = false;
    std::string yinBlade = "after";
    int flowYear = 0;
    std::string png;
    bool json = false;
};

const std::map<std::string, SpiritBases> kBases{
    {"year-day", SpiritBases::YearAndDay}, {"day", SpiritBases::Day}, {"year", SpiritBases::Year}};
const std::map<std::string, YinBladeSchool> kYinBlade{
    {"after", YinBladeSchool::AfterLu}, {"before", YinBladeSchool::BeforeLu}, {"none", YinBladeSchool::None}};

template <class T>
std::vector<std::string> Keys(const std::map<std::string, T>& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

int WritePicture([[maybe_unused]] const DetailedChart& c, [[maybe_unused]] const std::optional<FlowYear>& flow,
                 const std::string& path) {
#ifdef ORVANE_HAS_RENDER
    render::RenderSession session;
    render::DetailedChartScene scene{&c, flow, Now().Year()};
    const auto error = render::SaveDetailedChartPng(scene, path);
    if (!error.empty()) {
        std::cerr << error << '\n';
        return kFailure;
    }
    return kOk;
#else
    std::cerr << "此版本不能绘制图片：“" << path << "”未写入。\n";
    return kFailure;
#endif
}

} // namespace

std::vector<Command> DetailedChartCommands() {
    return {
        {"chart", "the detailed chart 命盘详解: pillars with ten gods, hidden stems, na-yin, 十二长生, 空亡 and 神煞; "
                  "luck pillars with their moments; minor luck",
         [](CLI::App& app) -> Action {
             auto input = AddBirthOptions(app);
             auto args = std::make_shared<ChartArgs>();
             auto chartOptions = AddChartOptions(app);
             app.add_option("--spirit-bases", args->bases, "pillars the spirits are looked up from: year-day, day, year")
                 ->capture_default_str()
                 ->check(CLI::IsMember(Keys(kBases)));
             app.add_flag("--own-pillar", args->ownPillar,
                          "a branch spirit also stands on the pillar it is looked up from");
             app.add_option("--yin-blade", args->yinBlade,
                            "羊刃 of yin stems: after (乙辰 丁未 …), before (乙寅 丁巳 …) or none")
                 ->capture_default_str()
                 ->check(CLI::IsMember(Keys(kYinBlade)));
             auto* flowOption = AddIntArgument(app, "--flow-year", args->flowYear, "add that year's 流年 and its twelve 流月",
                            kFirstChartFlowYear, kLastChartFlowYear);
             app.add_option("--png", args->png, "write the drawn chart to FILE as PNG");
             app.add_flag("--json", args->json, "print one JSON object");
             auto files = AddReportFileOptions(app);
             return [input, args, chartOptions, flowOption, files] {
                 const BirthInput birth = WithHourItem(*input);
                 auto resolved = ResolveChartBirth(birth);
                 if (const auto* outcome = std::get_if<Outcome>(&resolved)) return Emit(*outcome);
                 DetailedChartOptions options;
                 try {
                     options.chart = ChartOptionsOf(*chartOptions);
                 } catch (const std::invalid_argument& e) {
                     std::cerr << e.what() << '\n';
                     return static_cast<int>(kUsage);
                 }
                 options.spirits = {kBases.at(args->bases), args->ownPillar, kYinBlade.at(args->yinBlade)};
                 std::optional<DetailedChart> cast;
                 try {
                     cast = DetailedChartOf(std::get<Birth>(resolved), options);
                 } catch (const ChartError& e) {
                     std::cerr << e.what() << '\n';
                     return static_cast<int>(kFailure);
                 }
                 const DetailedChart& chart = *cast;
                 std::optional<FlowYear> flow;
                 if (flowOption->count() > 0) flow = FlowYearOf(args->flowYear, chart.pillars.day.Stem());
                 if (!args->png.empty()) {
                     if (const int code = WritePicture(chart, flow, args->png); code != kOk) return code;
                 }
                 if (files->Any())
                     return EmitReport(Outcome::Lines(DetailedChartLines(chart, flow)), *files,
                                       {"命盘详解", BirthDataText(birth)}, false);
                 if (args->json) std::cout << DetailedChartJson(chart, flow, options.chart) << '\n';
                 else PrintLines(DetailedChartLines(chart, flow));
                 return static_cast<int>(kOk);
             };
         },
         // The birth options; flowYear and the chart keys as the command's --flow-year and chart options, over the
         // command line's.
         [](Fields fields, const ChartOptions& commandOptions) {
             const ChartOptions options = LineChartOptions(fields, commandOptions);
             Fields birthFields;
             std::optional<int> flowYear;
             for (const auto& f : fields) {
                 if (f.key == "flowYear") flowYear = IntOf(f, std::pair{kFirstChartFlowYear, kLastChartFlowYear});
                 else birthFields.push_back(f);
             }
             auto resolved = ResolveChartBirth(BirthOf(birthFields, nullptr));
             if (const auto* outcome = std::get_if<Outcome>(&resolved))
                 throw LineFailure{outcome->message, ExitCodeOf(*outcome)};
             DetailedChart chart;
             try {
                 chart = DetailedChartOf(std::get<Birth>(resolved), {options, {}});
             } catch (const ChartError& e) {
                 throw LineFailure{e.what(), kFailure};
             }
             std::optional<FlowYear> flow;
             if (flowYear) flow = FlowYearOf(*flowYear, chart.pillars.day.Stem());
             return DetailedChartJson(chart, flow, options);
         }},
    };
}

} // namespace orvane::cli
