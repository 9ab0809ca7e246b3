#include "ChartArguments.h"

#include "core/base/DateText.h"
#include "core/chart/ZoneClock.h"

#include <array>
#include <regex>
#include <cmath>
#include <iostream>
#include <utility>

namespace orvane::cli {

namespace {

template <class T, size_t N>
T Pick(const std::array<std::pair<const char*, T>, N>& words, const std::string& word, T fallback) {
    return MethodOfWord(words, word).value_or(fallback);
}

// The values an option takes, in its table's order.
template <class T, size_t N>
std::vector<std::string> NamesOf(const std::array<std::pair<const char*, T>, N>& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.emplace_back(entry.first);
    return names;
}

std::string PlaceList(const std::vector<Place>& places) {
    std::string list;
    for (const auto& place : places) list += "\n  " + DescribePlace(place);
    return list;
}

} // namespace

Place PlaceNamed(const std::string& name) {
    const auto found = FindPlaces(name);
    if (found.size() == 1) return found.front();
    if (found.size() > 1)
        throw PlaceUsageError("地名“" + QuotedInput(name) + "”对应 " + std::to_string(found.size()) + " 处：" +
                              PlaceList(found) + "\n请写出更完整的名称（可在前面加上省或地市名），或用 --longitude 直接给出经度。");
    const auto near = SuggestPlaces(name);
    if (near.empty())
        throw PlaceUsageError("找不到地名“" + QuotedInput(name) + "”，地名表中也没有相近的名称；可用 --longitude 直接给出出生地的经度。");
    throw PlaceUsageError("找不到地名“" + QuotedInput(name) + "”。相近的地名有：" + PlaceList(near) +
                          "\n也可用 --longitude 直接给出出生地的经度。");
}

std::shared_ptr<ChartArguments> AddChartOptions(CLI::App& app) {
    auto a = std::make_shared<ChartArguments>();
    app.add_flag("--precise", a->precise,
                 "term moments, day change at 23:00, start age by minutes, zone Asia/Shanghai, true solar time with a "
                 "longitude");
    app.add_option("--terms", a->terms, "fixed (boundary dates) or moment (true sectional-term moments)")
        ->check(CLI::IsMember(NamesOf(kTermWords)));
    app.add_option("--zi", a->zi, "part, early (day changes at 23:00) or late (day changes at 00:00)")
        ->check(CLI::IsMember(NamesOf(kZiWords)));
    app.add_option("--start-age", a->startAge, "part, days, minutes or seconds")
        ->check(CLI::IsMember(NamesOf(kStartAgeWords)));
    app.add_option("--zone", a->zone, "a tz database name such as Asia/Shanghai, or none (Beijing standard time)")
        ->check(CLI::Validator(
            [](std::string& zone) {
                return zone == "none" || IsKnownZone(zone) ? std::string() : "时区数据库中没有“" + QuotedInput(zone) + "”";
            },
            "ZONE"));
    auto* place = app.add_option("--place", a->place,
                                 "birthplace: a name of the place table, Chinese (乌鲁木齐, 新疆喀什) or romanised (Urumqi)");
    auto* longitude = app.add_option("--longitude", a->longitude, "birthplace longitude, degrees east (west negative)")
                          ->check(CLI::Validator(
                              [](std::string& degrees) {
                                  // Decimal degrees only: no hex, exponent, inf or nan.
                                  static const std::regex decimal(R"([+-]?[0-9]+(\.[0-9]+)?)");
                                  return std::regex_match(degrees, decimal)
                                             ? std::string()
                                             : "“" + QuotedInput(degrees) + "”不是以度为单位的十进制经度";
                              },
                              "DEGREES"))
                          ->check(CLI::Range(-180.0, 180.0));
    place->excludes(longitude);
    app.add_option("--solar-time", a->solarTime, "mean or true (needs --place or --longitude)")
        ->check(CLI::IsMember(NamesOf(kSolarTimeWords)));
    return a;
}

ChartOptions ChartOptionsOf(const ChartArguments& a) {
    return ChartOptionsOver(a.precise ? ChartOptions::Precise() : ChartOptions{}, a);
}

ChartOptions ChartOptionsOver(ChartOptions o, const ChartArguments& a) {
    o.terms = Pick(kTermWords, a.terms, o.terms);
    o.zi = Pick(kZiWords, a.zi, o.zi);
    o.startAge = Pick(kStartAgeWords, a.startAge, o.startAge);
    if (!a.zone.empty()) o.zone = a.zone == "none" ? "" : a.zone;
    if (a.longitude) {
        o.longitude = a.longitude;
        o.latitude.reset();
        o.placeName.clear();
    }
    if (a.place) {
        const Place place = PlaceNamed(*a.place);
        o.longitude = place.longitude;
        o.latitude = place.latitude;
        o.placeName = place.name;
    }
    if (!a.solarTime.empty() && !o.longitude) throw PlaceUsageError("--solar-time 需要 --place 或 --longitude。");
    o.solarTime = Pick(kSolarTimeWords, a.solarTime, o.solarTime);
    return o;
}

bool ReadChartKey(const InputField& f, ChartArguments& arguments) {
    using namespace std::string_view_literals;
    const std::string_view key = f.key;
    if (key == "terms"sv) arguments.terms = MemberOf(f, NamesOf(kTermWords));
    else if (key == "zi"sv) arguments.zi = MemberOf(f, NamesOf(kZiWords));
    else if (key == "startAge"sv) arguments.startAge = MemberOf(f, NamesOf(kStartAgeWords));
    else if (key == "zone"sv) arguments.zone = TextOf(f);
    else if (key == "place"sv) arguments.place = TextOf(f);
    else return false;
    return true;
}

std::optional<ChartOptions> ChartOptionsOrUsage(const ChartArguments& a) {
    try {
        return ChartOptionsOf(a);
    } catch (const PlaceUsageError& e) {
        std::cerr << "orvane-cli: " << e.what() << '\n';
        return std::nullopt;
    }
}

ChartOptions LineChartOptions(Fields& fields, const ChartOptions& commandOptions) {
    ChartArguments keys;
    if (std::erase_if(fields, [&](const InputField& f) { return ReadChartKey(f, keys); }) == 0) return commandOptions;
    try {
        return ChartOptionsOver(commandOptions, keys);
    } catch (const PlaceUsageError& e) {
        LineUsage(e.what());
    }
}

} // namespace orvane::cli
