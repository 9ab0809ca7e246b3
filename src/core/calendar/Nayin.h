#pragma once
// The na-yin (纳音) of the sixty cycle names, from the jiazi table of Tgcode.dll.
#include "core/calendar/SixtyCycle.h"

#include <string>
#include <string_view>

namespace orvane {

// The na-yin of a cycle name, e.g. "甲子" -> 海中金; "" when none is found.
std::string NayinOf(std::string_view pillar);
// The same for the cycle type, as the chart asks it many times over.
std::string NayinOf(SixtyCycle cycle);
// Reads the table now, so that a report can fail before it asks; throws QueryError when it cannot be read.
void LoadNayinTable();

} // namespace orvane
