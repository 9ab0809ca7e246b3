#include "core/calendar/Nayin.h"

#include "core/store/KeyedTexts.h"
#include "core/store/ReferenceTable.h"

#include <array>

namespace orvane {

namespace {

// The jiazi table by its text keys, and by cycle index for the chart.
struct NayinTable {
    static constexpr std::string_view kSql = "select jiazi, layin from jiazi where typeof(jiazi) = 'text' order by rowid";

    KeyedTexts byKey;
    std::array<std::string, SixtyCycle::kCount> byCycle;

    explicit NayinTable(const std::vector<Row>& rows) : byKey(rows) {
        for (int i = 0; i < SixtyCycle::kCount; ++i)
            if (const auto* nayin = byKey.Find(SixtyCycle(i).Name())) byCycle[static_cast<size_t>(i)] = *nayin;
    }
};

} // namespace

std::string NayinOf(std::string_view pillar) {
    return TextFromTable<NayinTable>(DataFile::Tgcode, [&](const NayinTable& t) {
        const auto* nayin = t.byKey.Find(pillar);
        return nayin ? *nayin : std::string();
    });
}

std::string NayinOf(SixtyCycle cycle) {
    return TextFromTable<NayinTable>(DataFile::Tgcode,
                                     [&](const NayinTable& t) { return t.byCycle[static_cast<size_t>(cycle.Index())]; });
}

void LoadNayinTable() { ReferenceTable<NayinTable>(DataFile::Tgcode); }

} // namespace orvane
