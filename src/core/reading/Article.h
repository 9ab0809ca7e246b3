#pragma once
// Text articles of the reading room, stored scrambled in the Noter table of MerrowBirth.dll.
#include "core/base/Outcome.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr std::string_view kUnknownArticleTitle = "算命";
inline constexpr std::string_view kArticleFootnote =
    "-------------以上内容紧着参考-----------------------------------------------------";

// The reprint notice that some stored articles carry; it is never shown.
inline constexpr std::string_view kAttributionSentence =
    "本文转载自吉祥命理网（www.jixiangmingli.example.com），转载请注明出处。";

struct ArticleText {
    std::string title;              // Tite, or "算命" for a code without a row
    std::vector<std::string> lines; // the text box's lines; empty for a code without a row
    std::size_t badPairs = 0;       // malformed hexadecimal pairs met (one beep each)
};

// Reads the article of a code: the unscrambled text without the reprint notice, two empty lines and the footnote;
// the error outcome when the data file or its table cannot be read.
Result<ArticleText> LoadArticle(std::string_view code);

// Removes every occurrence of the reprint notice.
std::string WithoutAttribution(std::string text);

} // namespace orvane
