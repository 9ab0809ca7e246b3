#pragma once
// 命盘详解: the detailed chart of a birth, drawn. Not modal; several may be open, each destroyed when closed.
#include "app/shell/WindowRegistry.h"
#include "core/base/Outcome.h"
#include "core/bazi/DetailedChart.h"
#include "core/birth/BirthInput.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orvane::app {

// The drawn chart, scaled to the widget with its proportions kept.
class DetailedChartCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DetailedChartCanvas(QWidget* parent = nullptr);
    void SetScene(const DetailedChart* chart, std::optional<FlowYear> flow, int currentYear);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DetailedChart* chart_ = nullptr;
    std::optional<FlowYear> flow_;
    int currentYear_ = 0;
};

class DetailedChartWindow : public QWidget {
    Q_OBJECT
public:
    inline static constexpr OnClose kOnClose = OnClose::DestroySelf;

    DetailedChartWindow(QWidget* owner, const BirthInput& start);

    // Reads the inputs and draws their chart; a prompt or an error goes to a message box and the chart stays.
    void Compute();
    // Writes the drawn chart as PNG; "" on success, else the message shown.
    std::string SavePicture(const QString& path);
    const std::optional<DetailedChart>& Chart() const { return chart_; }
    const std::optional<FlowYear>& Flow() const { return flow_; }

    QComboBox* sex = nullptr;
    QComboBox* calendar = nullptr;
    QLineEdit* year = nullptr;
    QLineEdit* month = nullptr;
    QLineEdit* day = nullptr;
    QComboBox* hour = nullptr;
    QLineEdit* minute = nullptr;
    QComboBox* startAge = nullptr; // 常规排盘 | 按分钟起运 | 精确排盘 (the saved options when they are not the default)
    QSpinBox* flowYear = nullptr;
    QPushButton* computeButton = nullptr;
    QPushButton* saveButton = nullptr;
    DetailedChartCanvas* canvas = nullptr;

protected:
    // Escape closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;
    // A prompt or error met while the window was built is shown over it once it is on screen.
    void showEvent(QShowEvent* event) override;

private:
    // Casts the chart of the inputs; the prompt or error instead when there is none, the chart kept.
    std::optional<Outcome> Cast();
    void ShowFlowYear();
    void SaveClicked();

    std::optional<DetailedChart> chart_;
    ChartOptions precise_; // what 精确排盘 casts by
    std::optional<FlowYear> flow_;
    std::optional<Outcome> untold_; // met while the window was built, before it could own a message box
};

void OpenDetailedChartWindow(QWidget* owner, const BirthInput& start);

} // namespace orvane::app
