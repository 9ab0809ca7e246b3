#pragma once
#include <string>

namespace orvane {

// The day-of-month text followed directly by the birthday text of month/day; a missing text is "".
std::string PersonalityText(int month, int day);

} // namespace orvane
