#pragma once
// The window "八字反查": four pillars chosen from the sixty names, a range of years and the chart rules; the list
// of every stretch of birth moments with that chart. Double-clicking a stretch hands its start to the owner.
#include "app/shell/WindowRegistry.h"
#include "core/chart/ReverseLookup.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace orvane {
struct CommandArgument; // core/menus/MenuTree.h
}

namespace orvane::app {

class ReverseLookupWindow : public QDialog {
    Q_OBJECT

public:
    inline static constexpr OnClose kOnClose = OnClose::DestroySelf;

    explicit ReverseLookupWindow(QWidget* owner);

    // Receives the first whole minute of the stretch double-clicked (its start when that is a whole minute).
    void SetBirthTaker(std::function<void(ClockSeconds)> taker) { takeBirth_ = std::move(taker); }

    void Search();

    QComboBox* yearPillar = nullptr;
    QComboBox* monthPillar = nullptr; // the twelve months the year stem allows
    QComboBox* dayPillar = nullptr;
    QComboBox* hourPillar = nullptr;  // the hours the day stem allows under the chosen 子 school
    QSpinBox* fromYear = nullptr;
    QSpinBox* toYear = nullptr;
    QComboBox* terms = nullptr;
    QComboBox* zi = nullptr;
    QPushButton* searchButton = nullptr;
    QTreeWidget* list = nullptr;      // start, end, lunar date of the start
    QLabel* status = nullptr;

private:
    ChartOptions Options() const;
    void RefillMonths();
    void RefillHours();
    void TakeRow(int row);

    std::vector<BirthInterval> found_;
    std::function<void(ClockSeconds)> takeBirth_;
};

// The opener registered under command::kReverseLookup: a new window beside those open; a double-click fills the
// birth inputs of the main window that owns it.
void OpenReverseLookupWindow(QWidget* owner, const CommandArgument& argument);

} // namespace orvane::app
