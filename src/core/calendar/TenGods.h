#pragma once
// The ten gods (十神): how a stem stands to the day stem, from the Shishen table of Tgcode.dll.
#include "core/calendar/HeavenlyStem.h"

#include <string>
#include <string_view>

namespace orvane {

// The ten god of the second stem seen from the first (the day stem), e.g. "甲丙" -> 食神; "" when none is found.
std::string TenGodOf(std::string_view stemPair);
// The same for the cycle types, as the chart asks it many times over.
std::string TenGodOf(HeavenlyStem dayStem, HeavenlyStem other);
// Reads the table now, so that a report can fail before it asks; throws QueryError when it cannot be read.
void LoadTenGodTable();

} // namespace orvane
