// article, picture-article: the reading room.
#include "Arguments.h"
#include "CommandTable.h"

#include "core/menus/MenuTree.h"
#include "core/reading/Article.h"
#include "core/reading/PictureArticle.h"

#include <iostream>
#include <memory>

namespace orvane::cli {

std::vector<Command> ArticleCommands() {
    return {
        {"article", "a text article: the window title, then the text (a1..a8, c1..c9)",
         [](CLI::App& app) -> Action {
             auto code = std::make_shared<std::string>();
             app.add_option("CODE", *code, "the article code")->required();
             return [code] {
                 const auto article = LoadArticle(*code);
                 if (!article) return Emit(article.Failure());
                 std::cout << article->title << '\n';
                 PrintLines(article->lines);
                 return static_cast<int>(kOk);
             };
         }},
        {"picture-article", "a picture article: its title, its page count, then each page's text (or page K's)",
         [](CLI::App& app) -> Action {
             auto number = std::make_shared<int>();
             auto page = std::make_shared<int>(0);
             AddIntArgument(app, "N", *number, "the article number")->required();
             auto* pageOption = AddIntArgument(app, "--page", *page, "only page K (1-based)");
             return [number, page, pageOption] {
                 const bool onePage = pageOption->count() > 0;
                 const auto loaded = LoadPictureArticle(*number);
                 if (!loaded) return Emit(loaded.Failure());
                 const auto& pages = *loaded;
                 if (onePage && (*page < 1 || *page > static_cast<int>(pages.size()))) {
                     std::cerr << "article " << *number << " has no page " << *page << " (it has " << pages.size()
                               << ")\n";
                     return static_cast<int>(kFailure);
                 }
                 std::cout << PictureArticleTitle(*number).value_or("") << '\n' << pages.size() << '\n';
                 for (size_t k = 1; k <= pages.size(); ++k)
                     if (!onePage || static_cast<int>(k) == *page) std::cout << pages[k - 1].text << '\n';
                 return static_cast<int>(kOk);
             };
         }},
    };
}

} // namespace orvane::cli
