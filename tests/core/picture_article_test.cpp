// The picture articles: each one an entry opens has two to six pages, each with its picture and text.
#include "core/reading/PictureArticle.h"
#include "core/store/Query.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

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

TEST(PictureArticles, AMissingFileOrTableIsAnErrorNamingIt) {
    test::TempDataFolder folder;
    const auto missing = LoadPictureArticle(1);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Failure().kind, Outcome::Kind::Error);
    EXPECT_EQ(missing.Failure().message, "无法读取数据文件 MerrowFile.dll：文件不存在");
    folder.CreateDb(DataFile::MerrowFile, {"create table Other (x)"});
    EXPECT_EQ(LoadPictureArticle(1).Failure().message, "无法读取数据文件 MerrowFile.dll：缺少表 tuwen");
}

} // namespace
} // namespace orvane
