#include "core/bazi/BoneWeight.h"

#include "core/base/DateText.h"
#include "core/store/ReferenceTable.h"

#include <array>
#include <cstdio>
#include <functional>
#include <unordered_map>

namespace orvane {

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The weight of each key of one of the four tables (year, month, day, hour), the first row of a key winning.
template <size_t kPart>
struct WeightTable {
    static constexpr std::array<std::string_view, 4> kSqls{
        "select year, weight from chenggu1 order by rowid",
        "select month2, weight from chenggu2 order by rowid",
        "select day2, weight from chenggu3 order by rowid",
        "select time, weight from chenggu4 order by rowid",
    };
    static constexpr std::string_view kSql = kSqls[kPart];

    TextMap<double> weights;

    explicit WeightTable(const std::vector<Row>& rows) {
        for (const auto& r : rows)
            if (!r[0].isNull) weights.emplace(r[0].text, r[1].number);
    }
};

// The verse and its explanation for each two-digit weight key.
struct VerseTable {
    static constexpr std::string_view kSql = "select weight, content, content2 from chenggu order by rowid";

    TextMap<std::array<std::string, 2>> verses;

    explicit VerseTable(const std::vector<Row>& rows) {
        for (const auto& r : rows)
            if (!r[0].isNull)
                verses.emplace(r[0].text, std::array<std::string, 2>{std::string(Trim(r[1].text)), std::string(Trim(r[2].text))});
    }
};

template <size_t kPart>
double WeightOf(std::string_view key) {
    const auto& weights = ReferenceTable<WeightTable<kPart>>(DataFile::Dream).weights;
    const auto it = weights.find(key);
    return it == weights.end() ? 0 : it->second;
}

} // namespace

std::string BoneWeightTotalText(double total) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", total);
    return buffer;
}

std::string BoneWeightKey(std::string_view text) {
    // Ten 钱 make one 两: the units digit and the first decimal digit.
    if (text.size() == 1) return std::string(text) + "0";
    std::string key(text.substr(0, 1));
    if (text.size() >= 3) key += text[2];
    return key;
}

std::optional<std::array<std::string, 3>> BoneWeightLines(std::string_view year, std::string_view month,
                                                          std::string_view day, std::string_view hour) {
    try {
        // A key the table lacks weighs nothing.
        const double total = WeightOf<0>(year) + WeightOf<1>(month) + WeightOf<2>(day) + WeightOf<3>(hour);
        const auto key = BoneWeightKey(BoneWeightTotalText(total));
        const auto& verses = ReferenceTable<VerseTable>(DataFile::Dream).verses;
        const auto verse = verses.find(key);
        if (verse == verses.end()) return std::array<std::string, 3>{};
        std::string weight = "你的骨重为：" + key.substr(0, 1) + "两";
        if (key.size() > 1 && key[1] != '0') weight += key.substr(1, 1) + "钱";
        return std::array<std::string, 3>{std::move(weight), "骨重诗评：" + verse->second[0],
                                          "骨重解评：" + verse->second[1]};
    } catch (const QueryError&) {
        return std::nullopt;
    }
}

std::optional<std::string> BoneWeightLine(std::string_view year, std::string_view month, std::string_view day,
                                          std::string_view hour, BoneWeightKind kind) {
    auto lines = BoneWeightLines(year, month, day, hour);
    if (!lines) return std::nullopt;
    return std::move((*lines)[static_cast<size_t>(kind)]);
}

} // namespace orvane
