#pragma once
// Picture articles: up to fifteen pages, each a picture above a text, in the tuwen table of MerrowFile.dll.
#include "core/base/Outcome.h"

#include <string>
#include <vector>

namespace orvane {

inline constexpr int kMaxPicturePages = 15;

struct PicturePage {
    std::string image; // the picture file's bytes (SVG or PNG)
    std::string text;  // UTF-8
};

// The pages of article `number` in page order (at most fifteen); none for an unknown number. The error outcome
// when the data file or its table cannot be read.
Result<std::vector<PicturePage>> LoadPictureArticle(int number);

} // namespace orvane
