// The reading room: hexadecimal pairs, the article transform, the stored articles and the picture articles.
#include "core/base/Gbk.h"
#include "core/store/DataFile.h"
#include "core/reading/Article.h"
#include "core/reading/ArticleUnscramble.h"
#include "core/reading/HexToBytes.h"
#include "core/reading/PictureArticle.h"

#include "test_support.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace orvane;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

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

} // namespace

TEST(HexToBytes, ReadsPairsOfEitherCaseAndIgnoresAnOddLastCharacter) {
    struct Case {
        std::string text;
        std::string bytes;
        size_t badPairs;
    };
    const Case cases[] = {
        {"", "", 0},
        {"4", "", 0},
        {"41", "A", 0},
        {"4142f", "AB", 0},
        {"ff00Ab", Bytes({0xFF, 0x00, 0xAB}), 0},
        {"41zz42", "AB", 1},   // the bad pair gives no byte
        {"4G1x42", "B", 2},    // pairs are read two by two, not resynchronised
        {" 4142", Bytes({0x14}), 1}, // pairs " 4", "14", and a trailing "2"
    };
    for (const auto& c : cases) {
        const auto got = HexToBytes(c.text);
        EXPECT_EQ(got.bytes, c.bytes) << c.text;
        EXPECT_EQ(got.badPairs, c.badPairs) << c.text;
    }
    EXPECT_EQ(BytesToHex(Bytes({0x00, 0x7F, 0xFF})), "007FFF");
}

TEST(ArticleUnscramble, ChainsForwardThenBackwardWithTheKeyBytes) {
    // One byte: neither pass touches it, whatever the key.
    std::string one = Bytes({0x9C});
    UnscrambleBytes(one, 0xFFFF, 5);
    EXPECT_EQ(one, Bytes({0x9C}));

    // Two bytes, one round: b2 = (b1 + b2) xor hi, then b1 = (b2' + b1) xor lo.
    const int b1 = 0xF0, b2 = 0x35, hi = 0x12, lo = 0x34;
    const int b2n = ((b1 + b2) & 0xFF) ^ hi;
    const int b1n = ((b2n + b1) & 0xFF) ^ lo;
    std::string two = Bytes({b1, b2});
    UnscrambleBytes(two, 0x1234, 1);
    EXPECT_EQ(two, Bytes({b1n, b2n}));

    // A count below one leaves the bytes as they are.
    std::string same = Bytes({1, 2, 3});
    UnscrambleBytes(same, 0x1234, 0);
    EXPECT_EQ(same, Bytes({1, 2, 3}));
    UnscrambleBytes(same, 0x1234, -3);
    EXPECT_EQ(same, Bytes({1, 2, 3}));

    EXPECT_EQ(ArticleUnscramble("", kArticleKey, kArticleRounds).text, "");
    EXPECT_EQ(ArticleUnscramble("z", kArticleKey, kArticleRounds).text, "");
}

TEST(ArticleUnscramble, ScrambleIsItsInverseForAnyLengthKeyAndCount) {
    std::string bytes;
    for (int n = 0; n < 40; ++n) {
        for (std::uint16_t key : {0x0000, 0x5A3C, 0xFFFF, 0x8001}) {
            for (int rounds : {0, 1, 2, 7}) {
                std::string b = bytes;
                ScrambleBytes(b, key, rounds);
                UnscrambleBytes(b, key, rounds);
                ASSERT_EQ(b, bytes) << n << ' ' << key << ' ' << rounds;
            }
        }
        bytes.push_back(static_cast<char>(n * 37 + 11));
    }
    EXPECT_EQ(ArticleUnscramble(ArticleScramble("风水常识\n第二行", 0x1234, 2), 0x1234, 2).text, "风水常识\n第二行");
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
    EXPECT_EQ(LoadPictureArticle(1).Failure().message, "无法读取数据文件 MerrowFile.dll：文件不存在");
}

TEST(PictureArticles, EveryArticleAnEntryOpensHasTwoToSixPagesWithPictures) {
    for (int n = 1; n <= 21; ++n) {
        const auto loaded = LoadPictureArticle(n);
        ASSERT_TRUE(loaded) << loaded.Failure().message;
        const auto& pages = *loaded;
        if (n == 19) {
            EXPECT_TRUE(pages.empty());
            continue;
        }
        EXPECT_GE(pages.size(), 2u) << n;
        EXPECT_LE(pages.size(), 6u) << n;
        for (const auto& page : pages) {
            EXPECT_NE(page.image.find("<svg"), std::string::npos) << n;
            EXPECT_FALSE(page.text.empty()) << n;
        }
    }
    EXPECT_TRUE(LoadPictureArticle(0)->empty());
    EXPECT_TRUE(LoadPictureArticle(-8)->empty());
}
