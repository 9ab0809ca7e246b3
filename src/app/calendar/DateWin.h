#pragma once
// The perpetual calendar window "Tessel日历": one Gregorian month, Sunday first, the lunar text under each day.
#include "app/shell/WindowFactories.h"
#include "app/shell/WindowRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include <array>
#include <chrono>

namespace orvane::app {

// A label that reports presses and clicks, carrying a number as its tag.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    int tag = 0;

signals:
    void pressed();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A pair of arrow buttons stepping a position within a range; each step is a click.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, int min, int max);
    int position() const { return position_; }
    void setPosition(int position);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void clicked();

private:
    void Step(int delta);
    QToolButton* up_;
    QToolButton* down_;
    int min_, max_, position_;
};

class TFRM_Date : public QDialog {
    Q_OBJECT
public:
    static constexpr OnClose kOnClose = OnClose::HideAndRelease;
    static constexpr int kCells = 37;

    explicit TFRM_Date(QWidget* owner);

    // The window's controls and state, for the tests.
    ClickLabel* dayLabel(int cell) const { return dayLabels_[static_cast<size_t>(cell)]; }
    ClickLabel* lunarLabel(int cell) const { return lunarLabels_[static_cast<size_t>(cell)]; }
    ClickLabel* Label1 = nullptr;  // the year
    ClickLabel* Label17 = nullptr; // the month
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    ClickLabel* StaticText1 = nullptr; // "今天"
    QLabel* Label20 = nullptr;         // the pale year behind the grid
    QLabel* Label16 = nullptr;         // the pale month behind the grid
    QLabel* Label21 = nullptr;         // zodiac animal
    QLabel* Label22 = nullptr;         // Western sign of the highlighted day
    QLabel* Shape2 = nullptr;          // the highlight square
    QLabel* rangeNote = nullptr;       // shown when today lies outside 1901..2050
    std::array<QLabel*, 7> weekdayHeaders{};
    std::chrono::year_month_day currentDate() const { return current_; }
    int storedYear() const { return storedYear_; }
    int storedMonth() const { return storedMonth_; }
    int storedDay() const { return storedDay_; }

    void RenderMonth(std::chrono::year_month_day date);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDeactivate();
    void Label1Click();
    void Label17Click();
    void UpDown1Click();
    void UpDown2Click();
    void StaticText1Click();
    void CnDayMouseDown(ClickLabel* label);
    void ChnDateMouseDown(ClickLabel* label);
    void CnDayClick(ClickLabel* label);
    void RenderStored();

    QLabel* day1_ = nullptr;  // template of the day numbers
    QLabel* Cnday_ = nullptr; // template of the lunar texts
    std::array<ClickLabel*, kCells> dayLabels_{};
    std::array<ClickLabel*, kCells> lunarLabels_{};
    std::chrono::year_month_day current_;
    int storedYear_ = 0, storedMonth_ = 0, storedDay_ = 0;
    bool wasActive_ = false;
};

void OpenCalendarWindow(QWidget* owner, const CommandArgument& argument);

} // namespace orvane::app
