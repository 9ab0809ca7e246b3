#pragma once
// How a window shows what a command gave back: the report in its own place, everything else in a message box
// owned by and centred on the window.
#include "core/base/Outcome.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orvane::app {

using ReportShower = std::function<void(const std::vector<std::string>& lines)>;

// A report goes to `showReport` (nothing when none is given), a prompt to the information box, an error to the
// error box over `owner`; an abort or nothing found shows nothing.
void ShowOutcomeOver(QWidget* owner, const Outcome& outcome, const ReportShower& showReport = {});

} // namespace orvane::app
