#include "app/shell/OutcomeDisplay.h"

#include "app/shell/MessageBoxes.h"

namespace orvane::app {

void ShowOutcomeOver(QWidget* owner, const Outcome& outcome, const ReportShower& showReport) {
    switch (outcome.kind) {
    case Outcome::Kind::Report:
        if (showReport) showReport(outcome.lines);
        break;
    case Outcome::Kind::Prompt: ShowInfoOver(owner, outcome.message); break;
    case Outcome::Kind::Error: ShowMessageOver(owner, {"错误", outcome.message, MessageKind::Error}); break;
    case Outcome::Kind::Abort:
    case Outcome::Kind::NotFound: break; // ends silently
    }
}

} // namespace orvane::app
