#include "core/reading/PictureArticle.h"

#include "core/store/Query.h"

namespace orvane {

Result<std::vector<PicturePage>> LoadPictureArticle(int number) {
    return ReadOrOutcome([number] {
        const auto rows = QueryRows(DataFile::MerrowFile, "select tu, wen from tuwen where wid = ? order by ye, rowid",
                                    {static_cast<long long>(number)}, kMaxPicturePages);
        std::vector<PicturePage> pages;
        pages.reserve(rows.size());
        for (const auto& row : rows) pages.push_back({row.at(0).text, row.at(1).text});
        return pages;
    });
}

} // namespace orvane
