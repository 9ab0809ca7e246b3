#include "ResultJson.h"

#include "JsonOutput.h"

#include <array>
#include <optional>

namespace orvane::cli {

std::string PillarsJson(const FourPillars& c) {
    std::array<std::string, std::tuple_size_v<decltype(c.luckPillars)>> luck;
    for (size_t i = 0; i < luck.size(); ++i) luck[i] = c.luckPillars[i].Name();
    return JsonObject()
        .Text("year", c.year.NameView())
        .Text("month", c.month.NameView())
        .Text("day", c.day.NameView())
        .Text("hour", c.hour.NameView())
        .Text("conception", c.conception.NameView())
        .Bool("beforeSectionalTerm", c.beforeSectionalTerm)
        .Bool("luckForward", c.luckForward)
        .Int("startAge", c.startAge)
        .Texts("luckPillars", luck)
        .Text("luckPillarsText", c.luckPillarsText)
        .Text("luckNayinText", c.luckNayinText)
        .Text("luckTenGodText", c.luckTenGodText)
        .Texts("hiddenStems", c.hiddenStems)
        .Done();
}

namespace {

nlohmann::ordered_json IsoOf(const std::optional<ClockTime>& t) {
    if (!t) return nullptr;
    std::string text = FormatClockTime(*t);
    text[10] = 'T';
    return text;
}

// The place the chart was cast for, when it came from the place table.
nlohmann::ordered_json PlaceJson(const ChartOptions& options) {
    if (options.placeName.empty() || !options.longitude) return nullptr;
    return {{"name", options.placeName},
            {"longitude", *options.longitude},
            {"latitude", options.latitude ? nlohmann::ordered_json(*options.latitude) : nlohmann::ordered_json(nullptr)}};
}

nlohmann::ordered_json InstantsJson(const ChartInstants& t) {
    return {{"standard", IsoOf(t.standard)},
            {"utc", IsoOf(t.utc)},
            {"localMean", IsoOf(t.localMean)},
            {"trueSolar", IsoOf(t.trueSolar)}};
}

nlohmann::ordered_json AlternativesJson(const std::vector<FourPillars>& charts) {
    auto alternatives = nlohmann::ordered_json::array();
    for (const auto& p : charts)
        alternatives.push_back(
            {{"year", p.year.Name()}, {"month", p.month.Name()}, {"day", p.day.Name()}, {"hour", p.hour.Name()}});
    return alternatives;
}

} // namespace

std::string ChartJson(const Chart& chart, const ChartOptions& options) {
    auto object = nlohmann::ordered_json::parse(PillarsJson(chart.pillars));
    object["instants"] = InstantsJson(chart.instants);
    if (auto place = PlaceJson(options); !place.is_null()) object["place"] = std::move(place);
    const auto& a = chart.luckStart;
    object["luckStart"] = {{"years", a.years},     {"months", a.months},   {"days", a.days},
                           {"hours", a.hours},     {"minutes", a.minutes}, {"seconds", a.seconds},
                           {"moment", IsoOf(a.moment)}};
    object["warnings"] = chart.warnings;
    object["alternatives"] = AlternativesJson(chart.alternatives);
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string DetailedChartJson(const DetailedChart& c, const std::optional<FlowYear>& flow, const ChartOptions& options) {
    using Json = nlohmann::ordered_json;
    Json pillars = Json::array();
    for (size_t i = 0; i < c.columns.size(); ++i) {
        const auto& col = c.columns[i];
        Json hidden = Json::array();
        for (const auto& h : col.hidden) hidden.push_back({{"stem", h.stem.Name()}, {"tenGod", h.tenGod}});
        Json spirits = Json::array();
        for (const auto& m : col.spirits) spirits.push_back({{"name", m.name}, {"base", kPillarRoleNames[static_cast<size_t>(m.base)]}});
        pillars.push_back({{"name", col.pillar.Name()},
                           {"tenGod", col.stemTenGod},
                           {"hiddenStems", hidden},
                           {"nayin", col.nayin},
                           {"lifeStage", col.lifeStage},
                           {"void", col.voidText},
                           {"inDayVoid", col.inDayVoid},
                           {"inYearVoid", col.inYearVoid},
                           {"spirits", spirits}});
    }
    Json luck = Json::array();
    for (const auto& l : c.luck)
        luck.push_back({{"pillar", l.pillar.Name()},
                        {"start", MomentText(l.start)},
                        {"end", MomentText(l.end)},
                        {"startAge", l.startAge},
                        {"endAge", l.endAge},
                        {"tenGod", l.tenGod},
                        {"nayin", l.nayin},
                        {"lifeStage", l.lifeStage}});
    Json minor = Json::array();
    for (size_t n = 0; n < c.minorLuck.size(); ++n)
        minor.push_back({{"age", static_cast<int>(n + 1)}, {"pillar", c.minorLuck[n].Name()}});
    Json out{{"birth", MomentText(c.birth)},
             {"sex", c.man ? "男" : "女"},
             {"pillars", pillars},
             {"luckStart", MomentText(c.luckStart)},
             {"luckForward", c.pillars.luckForward},
             {"luck", luck},
             {"minorLuck", minor},
             {"warnings", c.warnings},
             {"instants", InstantsJson(c.instants)}};
    if (auto place = PlaceJson(options); !place.is_null()) out["place"] = std::move(place);
    out["alternatives"] = AlternativesJson(c.alternatives);
    if (flow) {
        Json months = Json::array();
        for (const auto& m : flow->months)
            months.push_back({{"pillar", m.pillar.Name()}, {"start", MomentText(m.start)}, {"tenGod", m.tenGod}});
        const int k = LuckCycleInYear(c, flow->year);
        out["flowYear"] = Json{{"year", flow->year},
                               {"pillar", flow->pillar.Name()},
                               {"start", MomentText(flow->start)},
                               {"end", MomentText(flow->end)},
                               {"age", flow->year - c.birthYear},
                               {"tenGod", flow->tenGod},
                               {"nayin", flow->nayin},
                               {"luck", k < 0 ? Json(nullptr) : Json(c.luck[static_cast<size_t>(k)].pillar.Name())},
                               {"months", months}};
    }
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string LunarJson(const LunarDate& d) {
    return JsonObject().Int("year", d.year).Int("month", d.month).Int("day", d.day).Bool("leap", d.leap).Done();
}

std::string LinesJson(const std::vector<std::string>& lines) { return JsonObject().Texts("lines", lines).Done(); }

std::string ErrorJson(const std::string& message, int exit) {
    return JsonObject().Text("error", message).Int("exit", exit).Done();
}

} // namespace orvane::cli
