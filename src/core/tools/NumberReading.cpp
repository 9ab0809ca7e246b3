#include "core/tools/NumberReading.h"

#include "core/base/DateText.h"
#include "core/store/Query.h"
#include "core/tools/NumberVerdict.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr size_t kPhoneTailStart = 7; // the tail begins at the 8th character
constexpr int kPhoneKeys = 80;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string PhoneNotANumberMessage(std::string_view phone) {
    return "手机号码：“" + QuotedInput(phone) + "”不是有效的手机号码，只能由数字组成，且至少要有8位。";
}

Outcome MeasurePhone(const std::string& phone) {
    // A phone number is digits only; the key needs at least one digit from the 8th on.
    const auto key = AllDigits(phone) ? shoujiinfostr(phone) : std::nullopt;
    if (!key) return Outcome::ErrorOf(PhoneNotANumberMessage(phone));
    try {
        const auto row = QueryFirstRow(DataFile::Dream,
                                       "select title, jx, content from shouji where num = ? order by rowid limit 1",
                                       {std::string_view(*key)});
        if (!row) return Outcome::Lines({phone, "", "", ""});
        return Outcome::Lines({phone, std::string(Trim((*row)[0].text)), std::string(Trim((*row)[1].text)),
                               std::string(Trim((*row)[2].text))});
    } catch (const QueryError& e) {
        return DataErrorOutcome(e);
    }
}

} // namespace

std::optional<std::string> shoujiinfostr(std::string_view phone) {
    // Skip seven UTF-8 characters (a continuation byte is 10xxxxxx).
    size_t start = 0;
    for (size_t seen = 0; start < phone.size(); ++start) {
        if ((static_cast<unsigned char>(phone[start]) & 0xC0) == 0x80) continue;
        if (seen++ == kPhoneTailStart) break;
    }
    const auto tail = phone.substr(start);
    if (!AllDigits(tail)) return std::nullopt;
    // Only the remainder matters, so a tail of any length reduces digit by digit.
    int remainder = 0;
    for (char c : tail) remainder = (remainder * 10 + (c - '0')) % kPhoneKeys;
    return std::to_string(remainder);
}

std::string_view EmptyNumberPrompt(NumberKind kind) {
    switch (kind) {
    case NumberKind::Phone: return "请输入11位手机号码！";
    case NumberKind::Qq: return "请输入你的QQ号码！";
    case NumberKind::Any: return "请输入你的号码！";
    }
    return {};
}

Outcome MeasureNumber(NumberKind kind, std::string_view entry) {
    const std::string number(Trim(entry));
    if (number.empty()) return Outcome::PromptOf(std::string(EmptyNumberPrompt(kind)));
    if (kind == NumberKind::Phone) return MeasurePhone(number);

    const auto verdict = NumberVerdict(number);
    if (!verdict) return Outcome::ErrorOf(NotAnIntegerMessage(kind == NumberKind::Qq ? "QQ号码" : "任意号码", number));
    auto parts = SplitVerdict(*verdict);
    return Outcome::Lines({number, std::move(parts.state), std::move(parts.luck), std::move(parts.paragraph)});
}

} // namespace orvane
