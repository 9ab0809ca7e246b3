#include "core/almanac/DayFinder.h"

#include "core/almanac/DayActivities.h"
#include "core/base/DateText.h"
#include "core/store/Query.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>

namespace orvane {

namespace {

using namespace std::chrono;

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The names of the day entries, counted over the entries, read once per data file.
struct ActivityNames {
    bool loaded = false;
    std::vector<std::string> names;
};

const std::vector<std::string>& Names() {
    auto& memo = FileMemo<ActivityNames>(DataFile::MerrowFile);
    if (!memo.loaded) {
        std::map<std::string, int> counts;
        for (const auto& row : QueryRows(DataFile::MerrowFile, "select yi, ji from day_entry", {}, SIZE_MAX))
            for (const auto& cell : row)
                for (const auto& w : Words(cell.text))
                    if (IsActivityName(w)) ++counts[w];
        std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (auto& [name, count] : sorted) memo.names.push_back(name);
        memo.loaded = true;
    }
    return memo.names;
}

// The UTF-8 characters of a text.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        chars.emplace_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

} // namespace

Result<std::vector<std::string>> AlmanacActivities() {
    return ReadOrOutcome([] { return Names(); });
}

std::vector<std::string> ActivitiesLike(std::string_view typed, size_t limit) {
    std::vector<std::string> like;
    const auto chars = Characters(typed);
    for (const auto& name : Names()) {
        if (like.size() >= limit) break;
        if (std::any_of(chars.begin(), chars.end(), [&](const std::string& c) { return c.size() > 1 && name.find(c) != std::string::npos; }))
            like.push_back(name);
    }
    return like;
}

std::optional<EarthlyBranch> BranchOfYearOrAnimal(std::string_view text) {
    for (int i = 0; i < 12; ++i) {
        const EarthlyBranch b(i);
        if (text == b.Name() || text == b.Animal()) return b;
    }
    return std::nullopt;
}

DayFinderResult FindDays(std::string_view activity, sys_days from, sys_days to, std::optional<EarthlyBranch> notClashing) {
    DayFinderResult result;
    if (to < from) return {DayFinderResult::Kind::BadRange, {}, "结束日期早于开始日期。"};
    // Ten years on from 2-29 is the 3-1 after the 2-28 of that year.
    const year_month_day end = year_month_day{from} + kLongestDayRange;
    const sys_days limit = end.ok() ? sys_days{end} : sys_days{end.year() / end.month() / last} + days{1};
    if (to > limit)
        return {DayFinderResult::Kind::BadRange, {}, "查找的日期范围不能超过十年。"};
    try {
        const auto& names = Names();
        if (std::find(names.begin(), names.end(), activity) == names.end()) {
            std::string message = "黄历中没有“" + QuotedInput(activity) + "”这一事项。";
            const auto like = ActivitiesLike(activity);
            if (!like.empty()) {
                message += "相近的有：";
                for (size_t i = 0; i < like.size(); ++i) message += (i ? "、" : "") + like[i];
                message += "。";
            }
            return {DayFinderResult::Kind::UnknownActivity, {}, message};
        }
        const std::string first = FormatDate(DateTime::FromSysDays(from));
        const std::string last = FormatDate(DateTime::FromSysDays(to));
        const auto rows = QueryRows(DataFile::MerrowFile,
                                    "select gn, nn, suici, yi, ji, jianchu, zhishen from huangdao "
                                    "where gn between ? and ? order by gn",
                                    {first, last}, SIZE_MAX);
        for (const auto& row : rows) {
            if (row.size() < 7) continue;
            const DayActivities entry{Words(row[3].text), Words(row[4].text)};
            if (!entry.Suits(activity)) continue;
            // "甲辰年 己巳月 庚午日": the day's pillar is the last part, without "日".
            const auto& suici = row[2].text;
            const auto blank = suici.rfind(' ');
            std::string pillar = suici.substr(blank == std::string::npos ? 0 : blank + 1);
            if (pillar.size() >= 3) pillar.resize(pillar.size() - 3);
            if (notClashing && pillar.size() == 6) {
                const auto branch = EarthlyBranch::FromName(std::string_view(pillar).substr(3));
                if (branch && branch->Index() == (notClashing->Index() + 6) % 12) continue;
            }
            result.days.push_back({row[0].text, row[1].text, pillar, row[5].text, row[6].text});
        }
    } catch (const QueryError& e) {
        return {DayFinderResult::Kind::Error, {}, e.what()};
    }
    result.kind = result.days.empty() ? DayFinderResult::Kind::NoneFound : DayFinderResult::Kind::Found;
    return result;
}

} // namespace orvane
