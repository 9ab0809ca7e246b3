#include "app/bazi/DetailedChartWindow.h"

#include "app/shell/ChartSettings.h"
#include "app/shell/MessageSink.h"
#include "app/shell/OutcomeDisplay.h"
#include "core/base/Clock.h"
#include "core/birth/ReportBirth.h"
#include "core/chart/ChartError.h"
#include "render/DetailedChartPicture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace orvane::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Term moments are tabled for these years.
constexpr int kFirstFlowYear = 1900, kLastFlowYear = 2100;

} // namespace

DetailedChartCanvas::DetailedChartCanvas(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(render::kDetailedChartSize / 2);
}

void DetailedChartCanvas::SetScene(const DetailedChart* chart, std::optional<FlowYear> flow, int currentYear) {
    chart_ = chart;
    flow_ = std::move(flow);
    currentYear_ = currentYear;
    update();
}

QSize DetailedChartCanvas::sizeHint() const { return render::kDetailedChartSize; }

void DetailedChartCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!chart_) return;
    const QSizeF logical(render::kDetailedChartSize);
    const double scale = std::min(width() / logical.width(), height() / logical.height());
    p.translate((width() - logical.width() * scale) / 2, (height() - logical.height() * scale) / 2);
    p.scale(scale, scale);
    render::PaintDetailedChart(p, {chart_, flow_, currentYear_});
}

DetailedChartWindow::DetailedChartWindow(QWidget* owner, const BirthInput& start) : QWidget(owner) {
    setWindowTitle(QStringLiteral("命盘详解"));
    auto* inputs = new QHBoxLayout;
    const auto label = [&](const QString& text, QWidget* field) {
        inputs->addWidget(new QLabel(text, this));
        inputs->addWidget(field);
    };
    sex = new QComboBox(this);
    sex->addItems({QStringLiteral("男"), QStringLiteral("女")});
    sex->setCurrentText(Q(start.sex));
    calendar = new QComboBox(this);
    calendar->addItems({QStringLiteral("公历"), QStringLiteral("农历")});
    calendar->setCurrentText(Q(start.calendar));
    year = new QLineEdit(Q(start.year), this);
    year->setMaximumWidth(64);
    month = new QLineEdit(Q(start.month), this);
    month->setMaximumWidth(40);
    day = new QLineEdit(Q(start.day), this);
    day->setMaximumWidth(40);
    hour = new QComboBox(this);
    hour->setEditable(true);
    for (int h = 0; h < 24; ++h) hour->addItem(Q(HourItemText(h)));
    hour->setCurrentText(Q(start.hour));
    minute = new QLineEdit(Q(start.minute), this);
    minute->setMaximumWidth(40);
    startAge = new QComboBox(this);
    startAge->addItems({QStringLiteral("常规排盘"), QStringLiteral("按分钟起运"), QStringLiteral("精确排盘")});
    // The window starts as the main window's reports are cast.
    if (const ChartOptions saved = LoadChartOptions(); !saved.IsDefault()) {
        precise_ = saved;
        startAge->setCurrentIndex(2);
    } else {
        precise_ = ChartOptions::Precise();
    }
    computeButton = new QPushButton(QStringLiteral("排盘"), this);
    label(QStringLiteral("性别"), sex);
    label(QStringLiteral("历法"), calendar);
    label(QStringLiteral("年"), year);
    label(QStringLiteral("月"), month);
    label(QStringLiteral("日"), day);
    label(QStringLiteral("时"), hour);
    label(QStringLiteral("分"), minute);
    inputs->addWidget(startAge);
    inputs->addWidget(computeButton);
    inputs->addStretch(1);

    auto* tools = new QHBoxLayout;
    flowYear = new QSpinBox(this);
    flowYear->setRange(kFirstFlowYear, kLastFlowYear);
    flowYear->setValue(std::clamp(Now().Year(), kFirstFlowYear, kLastFlowYear));
    flowYear->setSuffix(QStringLiteral(" 年"));
    saveButton = new QPushButton(QStringLiteral("保存图片…"), this);
    tools->addWidget(new QLabel(QStringLiteral("流年"), this));
    tools->addWidget(flowYear);
    tools->addStretch(1);
    tools->addWidget(saveButton);

    canvas = new DetailedChartCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(tools);
    layout->addWidget(canvas, 1);

    connect(computeButton, &QPushButton::clicked, this, &DetailedChartWindow::Compute);
    connect(flowYear, &QSpinBox::valueChanged, this, &DetailedChartWindow::ShowFlowYear);
    connect(saveButton, &QPushButton::clicked, this, &DetailedChartWindow::SaveClicked);
    // The chart at its own size, or as much of it as the screen holds.
    QSize size = render::kDetailedChartSize + QSize(24, 90);
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 0.92);
    resize(size);
    untold_ = Cast();
}

void DetailedChartWindow::Compute() {
    if (const auto failure = Cast()) ShowOutcomeOver(this, *failure);
}

void DetailedChartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!untold_) return;
    // After the window is mapped, so that the box stands in front of it, centred on it.
    QTimer::singleShot(0, this, [this] {
        if (const auto failure = std::exchange(untold_, std::nullopt)) ShowOutcomeOver(this, *failure);
    });
}

std::optional<Outcome> DetailedChartWindow::Cast() {
    BirthInput in;
    in.sex = sex->currentText().toStdString();
    in.calendar = calendar->currentText().toStdString();
    in.year = year->text().toStdString();
    in.month = month->text().toStdString();
    in.day = day->text().toStdString();
    in.hour = hour->currentText().toStdString();
    in.minute = minute->text().toStdString();
    auto resolved = ResolveChartBirth(in);
    if (auto* outcome = std::get_if<Outcome>(&resolved)) return std::move(*outcome);
    DetailedChartOptions options;
    if (startAge->currentIndex() == 2) options.chart = precise_;
    else if (startAge->currentIndex() == 1) options.chart.startAge = StartAgeMethod::Minutes;
    try {
        chart_ = DetailedChartOf(std::get<Birth>(resolved), options);
    } catch (const ChartError& e) {
        return Outcome::ErrorOf(e.what());
    }
    ShowFlowYear();
    return std::nullopt;
}

void DetailedChartWindow::ShowFlowYear() {
    if (!chart_) return;
    flow_ = FlowYearOf(flowYear->value(), chart_->pillars.day.Stem());
    canvas->SetScene(&*chart_, flow_, Now().Year());
}

std::string DetailedChartWindow::SavePicture(const QString& path) {
    if (!chart_) return "尚未排盘，没有可保存的图片。";
    const double scale = devicePixelRatioF() > 1 ? devicePixelRatioF() : 1.0;
    return render::SaveDetailedChartPng({&*chart_, flow_, Now().Year()}, path.toStdString(), scale);
}

void DetailedChartWindow::SaveClicked() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存图片"), QStringLiteral("命盘详解.png"),
                                                      QStringLiteral("图片 (*.png)"));
    if (path.isEmpty()) return;
    if (const auto error = SavePicture(path); !error.empty()) ShowMessage({"错误", error, MessageKind::Error});
}

void DetailedChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) close();
    else QWidget::keyPressEvent(event);
}

void OpenDetailedChartWindow(QWidget* owner, const BirthInput& start) {
    OpenModeless<DetailedChartWindow>(owner, start);
}

} // namespace orvane::app
