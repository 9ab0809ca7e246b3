#include "app/shell/ChartSettings.h"

#include "core/chart/ZoneClock.h"

#include <QSettings>

#include <array>
#include <cmath>
#include <utility>

namespace orvane::app {

namespace {

template <class T, size_t N>
T Read(const QSettings& settings, const char* key, const std::array<std::pair<const char*, T>, N>& words, T fallback) {
    return MethodOfWord(words, settings.value(key).toString().toStdString()).value_or(fallback);
}

template <class T, size_t N>
QString Word(const std::array<std::pair<const char*, T>, N>& words, T method) {
    return QLatin1String(WordOfMethod(words, method));
}

} // namespace

ChartOptions LoadChartOptions(QSettings& settings) {
    const ChartOptions fallback;
    ChartOptions o;
    settings.beginGroup("chart");
    o.terms = Read(settings, "terms", kTermWords, fallback.terms);
    o.zi = Read(settings, "zi", kZiWords, fallback.zi);
    o.startAge = Read(settings, "startAge", kStartAgeWords, fallback.startAge);
    o.solarTime = Read(settings, "solarTime", kSolarTimeWords, fallback.solarTime);
    const std::string zone = settings.value("zone").toString().toStdString();
    if (!zone.empty() && IsKnownZone(zone)) o.zone = zone;
    bool isNumber = false;
    const double longitude = settings.value("longitude").toString().toDouble(&isNumber);
    if (isNumber && std::isfinite(longitude) && longitude >= -180 && longitude <= 180) {
        o.longitude = longitude;
        o.placeName = settings.value("place").toString().toStdString();
    }
    settings.endGroup();
    return o;
}

void SaveChartOptions(QSettings& settings, const ChartOptions& options) {
    settings.beginGroup("chart");
    settings.setValue("terms", Word(kTermWords, options.terms));
    settings.setValue("zi", Word(kZiWords, options.zi));
    settings.setValue("startAge", Word(kStartAgeWords, options.startAge));
    settings.setValue("solarTime", Word(kSolarTimeWords, options.solarTime));
    settings.setValue("zone", QString::fromStdString(options.zone));
    if (options.longitude) {
        settings.setValue("longitude", QString::number(*options.longitude, 'g', 10));
        settings.setValue("place", QString::fromStdString(options.placeName));
    } else {
        settings.remove("longitude");
        settings.remove("place");
    }
    settings.endGroup();
}

ChartOptions LoadChartOptions() {
    QSettings settings;
    return LoadChartOptions(settings);
}

void SaveChartOptions(const ChartOptions& options) {
    QSettings settings;
    SaveChartOptions(settings, options);
}

} // namespace orvane::app
