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
        const auto pages = LoadPictureArticle(n);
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
    EXPECT_TRUE(LoadPictureArticle(0).empty());
    EXPECT_TRUE(LoadPictureArticle(-8).empty());
}

TEST(PictureArticles, AMissingTableThrows) {
    test::TempDataFolder folder;
    folder.CreateDb(DataFile::MerrowBirth, {"create table Other (x)"});
    EXPECT_THROW(LoadPictureArticle(1), QueryError);
}

} // namespace
} // namespace orvane
