#pragma once
// The birth a report is written from, together with the Tgcode.dll tables the report names things from. When the
// file cannot give them, the report fails with the file's sentence rather than show its pieces left blank.
#include "core/birth/BirthInput.h"

namespace orvane {

// As ResolveBirth, for a chart: an error naming Tgcode.dll when its ten-god, na-yin or element table cannot be read.
std::variant<Birth, Outcome> ResolveChartBirth(const BirthInput& input);
// As ResolveBirth, for the house report, whose one look-up is the year's na-yin.
std::variant<Birth, Outcome> ResolveHouseBirth(const BirthInput& input);

} // namespace orvane
