#include "core/almanac/AlmanacLookup.h"

#include "core/base/DateText.h"
#include "core/store/Query.h"

namespace orvane {

namespace {

constexpr std::string_view kRowQuery =
    "select gn, nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji, jishi, jianchu, xingxiu, zhishen "
    "from huangdao where gn = ?";

std::vector<std::string> PaneLines(const AlmanacDay& r, bool includeHours) {
    auto t = [](const std::string& s) { return std::string(Trim(s)); };
    std::vector<std::string> lines{"岁次:" + t(r.suici), "", "每日胎神占方:" + t(r.tszf), "", "五行:" + t(r.wuhang), "",
                                   "冲:" + t(r.cong), "", "彭祖百忌:" + t(r.pzbj), "", "吉神宜趋:" + t(r.jsyq), "",
                                   "宜:" + t(r.yi), "", "凶神宜忌:" + t(r.xsyq), "", "忌:" + t(r.ji),
                                   // Below the day's entry: its officer, mansion and god.
                                   "", std::string(kOfficerLabel) + t(r.jianchu), "", std::string(kMansionLabel) + t(r.xingxiu),
                                   "", std::string(kDayGodLabel) + t(r.zhishen)};
    if (includeHours) {
        lines.emplace_back();
        lines.emplace_back("本日吉时如下:");
        lines.push_back(t(r.jishi));
    }
    return lines;
}

} // namespace

std::optional<AlmanacDay> ReadAlmanacRow(std::string_view isoDay) {
    const auto row = QueryFirstRow(DataFile::MerrowFile, kRowQuery, {isoDay});
    if (!row) return std::nullopt;
    AlmanacDay day;
    const auto columns = ColumnsOf(day);
    for (size_t i = 0; i < columns.size() && i < row->size(); ++i) *columns[i] = (*row)[i].text;
    return day;
}

AlmanacLookup LookUpAlmanac(std::string_view year, std::string_view month, std::string_view day, bool includeHours) {
    year = Trim(year);
    month = Trim(month);
    day = Trim(day);
    if (year.empty()) return {Outcome::PromptOf(std::string(kChooseYearPrompt)), {}};
    if (month.empty()) return {Outcome::PromptOf(std::string(kChooseMonthPrompt)), {}};
    if (day.empty()) return {Outcome::PromptOf(std::string(kChooseDayPrompt)), {}};
    // The heading shows the date as typed; the key is bound as ISO text ("2024-5-6" looks up 2024-05-06).
    const std::string typed = std::string(year) + "-" + std::string(month) + "-" + std::string(day);
    const auto date = ParseDate(typed);
    if (!date) return {Outcome::PromptOf(std::string(kInvalidDatePrompt)), {}};
    const std::string iso = FormatDate(*date);
    std::optional<AlmanacDay> row;
    try {
        row = ReadAlmanacRow(iso);
    } catch (const QueryError& e) {
        return {DataErrorOutcome(e), {}};
    }
    if (!row) return {Outcome::NothingFound("黄历中没有 " + iso + " 这一天，请另选日期（黄历收录 1901 年至 2100 年）。"), {}};
    auto lines = PaneLines(*row, includeHours);
    lines.insert(lines.begin(), typed + "  " + std::string(Trim(row->nn)));
    return {Outcome::Lines(std::move(lines)), std::move(row)};
}

} // namespace orvane
