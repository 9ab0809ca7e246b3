#include "core/calendar/TenGods.h"

#include "core/store/KeyedTexts.h"
#include "core/store/ReferenceTable.h"

#include <array>

namespace orvane {

namespace {

// The Shishen table by its text keys, and by stem indices (10 * day stem + other stem) for the chart.
struct TenGodTable {
    static constexpr std::string_view kSql =
        "select jiazi, ShiShen from Shishen where typeof(jiazi) = 'text' order by rowid";

    KeyedTexts byKey;
    std::array<std::string, HeavenlyStem::kCount * HeavenlyStem::kCount> byStems;

    explicit TenGodTable(const std::vector<Row>& rows) : byKey(rows) {
        for (int day = 0; day < HeavenlyStem::kCount; ++day) {
            for (int other = 0; other < HeavenlyStem::kCount; ++other) {
                std::string pair(HeavenlyStem(day).Name());
                pair += HeavenlyStem(other).Name();
                if (const auto* god = byKey.Find(pair))
                    byStems[static_cast<size_t>(day * HeavenlyStem::kCount + other)] = *god;
            }
        }
    }
};

} // namespace

std::string TenGodOf(std::string_view stemPair) {
    return TextFromTable<TenGodTable>(DataFile::Tgcode, [&](const TenGodTable& t) {
        const auto* god = t.byKey.Find(stemPair);
        return god ? *god : std::string();
    });
}

std::string TenGodOf(HeavenlyStem dayStem, HeavenlyStem other) {
    return TextFromTable<TenGodTable>(DataFile::Tgcode, [&](const TenGodTable& t) {
        return t.byStems[static_cast<size_t>(dayStem.Index() * HeavenlyStem::kCount + other.Index())];
    });
}

void LoadTenGodTable() { ReferenceTable<TenGodTable>(DataFile::Tgcode); }

} // namespace orvane
