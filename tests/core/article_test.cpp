// The reading room's articles: every stored row is its source scrambled, and loading one shows its text and
// footnote, also from a damaged or missing file.
#include "core/base/Gbk.h"
#include "core/reading/Article.h"
#include "core/reading/ArticleUnscramble.h"
#include "core/store/DataFile.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace orvane {
namespace {

// The source of each article: its title line, an empty line, then the text.
struct ArticleSource {
    std::string title, body;
};

std::map<std::string, ArticleSource> ArticleSources() {
    std::map<std::string, ArticleSource> sources;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_SOURCE_DIR "/data/articles")) {
        std::ifstream in(entry.path());
        ArticleSource s;
        std::string blank, line;
        std::getline(in, s.title);
        std::getline(in, blank);
        while (std::getline(in, line)) s.body += (s.body.empty() ? "" : "\n") + line;
        sources[entry.path().stem().string()] = s;
    }
    return sources;
}

TEST(StoredArticles, EveryRowIsItsSourceScrambledWithTheLoadersKey) {
    const auto sources = ArticleSources();
    ASSERT_EQ(sources.size(), 17u);
    SQLite::Database db(DataFilePath(DataFile::MerrowBirth), SQLite::OPEN_READONLY);
    SQLite::Statement rowsOfTable(db, "SELECT Cid, Tite, content FROM Noter ORDER BY rowid");
    size_t rows = 0;
    while (rowsOfTable.executeStep()) {
        const std::string code = rowsOfTable.getColumn(0).getString();
        const std::string title = rowsOfTable.getColumn(1).getString();
        const std::string content = rowsOfTable.getColumn(2).getString();
        ASSERT_TRUE(sources.count(code)) << code;
        const auto& source = sources.at(code);
        EXPECT_EQ(title, source.title) << code;
        // Every character survives GBK, so the round trip is exact.
        EXPECT_EQ(GbkToUtf8(Utf8ToGbk(source.body)), source.body) << code;
        EXPECT_EQ(ArticleUnscramble(content, kArticleKey, kArticleRounds).text, source.body) << code;
        ++rows;
    }
    EXPECT_EQ(rows, sources.size());
}

TEST(LoadArticle, ShowsTheTextWithoutTheReprintNoticeThenTwoEmptyLinesAndTheFootnote) {
    const auto loaded = LoadArticle("c1");
    ASSERT_TRUE(loaded) << loaded.Failure().message;
    const auto& article = *loaded;
    EXPECT_EQ(article.title, "风水常识");
    ASSERT_GE(article.lines.size(), 4u);
    EXPECT_EQ(article.lines.front(), ArticleSources().at("c1").body.substr(0, article.lines.front().size()));
    EXPECT_EQ(article.lines[article.lines.size() - 3], "");
    EXPECT_EQ(article.lines[article.lines.size() - 2], "");
    EXPECT_EQ(article.lines.back(),
              "-------------以上内容紧着参考-----------------------------------------------------");
    for (const auto& line : article.lines) EXPECT_EQ(line.find("转载"), std::string::npos) << line;
    EXPECT_EQ(article.badPairs, 0u);

    const auto unknown = LoadArticle("x'; drop table Noter; --");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->title, "算命");
    EXPECT_TRUE(unknown->lines.empty());
}

TEST(LoadArticle, RemovesEveryOccurrenceOfTheReprintNotice) {
    const std::string notice(kAttributionSentence);
    EXPECT_EQ(WithoutAttribution("甲" + notice + "乙" + notice), "甲乙");
    EXPECT_EQ(WithoutAttribution(notice + notice), "");
}

TEST(LoadArticle, ABadPairIsCountedAndTheRestStillReads) {
    test::TempDataFolder folder;
    const auto good = ArticleScramble("一二三", kArticleKey, kArticleRounds);
    folder.CreateDb(DataFile::MerrowBirth,
                    {"create table Noter (Cid text, Tite text, content text)",
                     "insert into Noter values ('ok', ' 标题 ', '" + good + "')",
                     "insert into Noter values ('bad', 'x', 'ZZ" + good + "')"});
    const auto ok = LoadArticle("ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->title, "标题");
    EXPECT_EQ(ok->lines.front(), "一二三");
    EXPECT_EQ(LoadArticle("bad")->badPairs, 1u);
}

TEST(LoadArticle, AMissingOrUnreadableFileIsAnErrorNamingIt) {
    test::TempDataFolder folder;
    const auto missing = LoadArticle("a1");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Failure().kind, Outcome::Kind::Error);
    EXPECT_EQ(missing.Failure().message, "无法读取数据文件 MerrowBirth.dll：文件不存在");
    folder.CreateDb(DataFile::MerrowBirth, {"create table Other (x)"});
    EXPECT_EQ(LoadArticle("a1").Failure().message, "无法读取数据文件 MerrowBirth.dll：缺少表 Noter");
}

} // namespace
} // namespace orvane
