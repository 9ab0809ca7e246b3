#pragma once
// The element (金 木 水 火 土) written beside a stem or branch character in the hzwh table of Tgcode.dll.
#include "core/calendar/EarthlyBranch.h"
#include "core/calendar/HeavenlyStem.h"

#include <string>
#include <string_view>

namespace orvane {

// The element of the first hzwh row whose text contains the trimmed argument (as SQL `like '%text%'` finds it,
// ASCII letters in either case, % and _ as wildcards); "" when none is found.
std::string ElementOfCharacter(std::string_view character);
// The same for the cycle types, as the chart asks them many times over.
std::string ElementOfCharacter(HeavenlyStem stem);
std::string ElementOfCharacter(EarthlyBranch branch);
// Reads the table now, so that a report can fail before it asks; throws QueryError when it cannot be read.
void LoadElementTable();

} // namespace orvane
