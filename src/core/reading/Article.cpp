#include "core/reading/Article.h"

#include "core/base/DateText.h"
#include "core/reading/ArticleUnscramble.h"
#include "core/store/Query.h"

namespace orvane {

std::string WithoutAttribution(std::string text) {
    for (auto at = text.find(kAttributionSentence); at != std::string::npos; at = text.find(kAttributionSentence, at))
        text.erase(at, kAttributionSentence.size());
    return text;
}

namespace {

ArticleText ReadArticle(std::string_view code) {
    const auto row =
        QueryFirstRow(DataFile::MerrowBirth, "select Tite, content from Noter where Cid = ? order by rowid", {code});
    if (!row || row->size() < 2) return {std::string(kUnknownArticleTitle), {}, 0};

    const auto plain = ArticleUnscramble(Trim((*row)[1].text), kArticleKey, kArticleRounds);
    ArticleText article{std::string(Trim((*row)[0].text)), {}, plain.badPairs};
    const std::string text = WithoutAttribution(plain.text);
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        article.lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    article.lines.insert(article.lines.end(), {"", "", std::string(kArticleFootnote)});
    return article;
}

} // namespace

Result<ArticleText> LoadArticle(std::string_view code) {
    return ReadOrOutcome([code] { return ReadArticle(code); });
}

} // namespace orvane
