#include "app/shell/Unt_Main.h"

#include "ui_TFrmmain.h"

#include "app/bazi/DetailedChartWindow.h"
#include "app/house/DirectionWheelWindow.h"
#include "app/shell/ChartSettings.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/OutcomeDisplay.h"
#include "app/shell/MessageSink.h"
#include "app/shell/ProgramLook.h"
#include "app/shell/ReportExport.h"
#include "app/shell/WindowFactories.h"
#include "core/base/Clock.h"
#include "core/bazi/FourPillarsReport.h"
#include "core/house/HouseReport.h"
#include "core/menus/ContactDetails.h"
#include "core/report/PrintedReport.h"
#include "render/VectorPicture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <QUrl>

#include <array>
#include <map>

// Pictures are compiled into the library, whose resources must be registered by hand.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace orvane::app {

namespace {

// Point sizes of the CBFont items, in item order.
constexpr std::array<std::pair<const char*, int>, 6> kReportFontSizes{
    {{"三号", 16}, {"小三号", 15}, {"四号", 14}, {"小四号", 12}, {"五号", 11}, {"小五号", 9}}};
constexpr int kUnlistedFontSize = 9;

const char* const kUpToDate = "感谢你的使用,软件是最新版无需升级!";

const char* const kWelcome = "欢迎使用 Orvane 阳宅阴宅居家风水软件：输入出生时间，选择分析项目即可。";
const char* const kPreciseMark = "　精确排盘";

// The banner at the band's size and the screen's pixel ratio: the medallion at the left as drawn, the rest of the
// band stretched to the width.
QPixmap RenderBanner(QSize size, qreal ratio) {
    constexpr double kWidth = 804, kHeight = 83, kMedallion = 160;
    QSvgRenderer renderer(QString(":/orvane/banner.svg"));
    return render::PaintedPixmap(size, ratio, [&](QPainter& painter) {
        const double scale = size.height() / kHeight;
        const double left = kMedallion * scale;
        const QRectF medallion(0, 0, left, size.height());
        const QRectF band(left, 0, std::max(0.0, size.width() - left), size.height());
        painter.setClipRect(medallion);
        renderer.setViewBox(QRectF(0, 0, kMedallion, kHeight));
        renderer.render(&painter, medallion);
        painter.setClipRect(band);
        renderer.setViewBox(QRectF(kMedallion, 0, kWidth - kMedallion, kHeight));
        renderer.render(&painter, band);
    });
}

QFont ReportFont(int points) {
    QFont font;
    font.setFamilies({"Noto Sans Mono CJK SC", "Noto Sans Mono", "monospace"});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points);
    return font;
}

} // namespace

TFrmmain::TFrmmain(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TFrmmain>()), commands_(this) {
    InitResources();
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFont());

    // The pictures follow the size of their place: the banner stretches, the backdrop keeps its aspect.
    ui_->Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui_->Image1->setScaledContents(false);
    ui_->Image1->lower();
    ui_->Image15->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui_->Image15->setScaledContents(false);
    ui_->Image15->setAlignment(Qt::AlignCenter);
    ui_->RzPanel1->installEventFilter(this);
    ui_->Image15->installEventFilter(this);

    ui_->reportStack->setCurrentWidget(ui_->Image15);
    ui_->Memo1->setFont(ReportFont(ReportPointSize(ui_->CBFont->currentText())));
    ui_->Memo1->hide();
    // A permanent pane: hovering a menu entry shows its tip beside it and never clears the welcome text.
    statusPane_ = new QLabel(kWelcome);
    statusPane_->setObjectName("StatusPane1");
    ui_->RzStatusBar1->addPermanentWidget(statusPane_, 1);
    SetChartOptions(LoadChartOptions());
    // The side panel, the button strip and the backdrop's margins share the banner's paper tone.
    for (QWidget* panel : {static_cast<QWidget*>(ui_->RzPanel2), static_cast<QWidget*>(ui_->RzPanel5),
                           static_cast<QWidget*>(ui_->Image15)}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, QColor(0xF6, 0xEE, 0xDC));
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }

    reportExport_ = new ReportExport(this);
    ui_->Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        std::unique_ptr<QMenu> menu(ReportMenu());
        menu->exec(ui_->Memo1->viewport()->mapToGlobal(at));
    });

    openWindow_ = [this](std::string_view id, const CommandArgument& a) {
        WindowFactories::Instance().Open(id, this, a);
    };
    openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    DefineCommands();
    LayOutTopBand();
    BuildMenuBar();
    BuildButtons();
    connect(ui_->CBFont, &QComboBox::currentTextChanged, this, [this] { CBFontChange(); });

    SetMinimumToContents();
    resize(804, 600);
    if (const auto* s = screen()) move(s->availableGeometry().center() - rect().center());
}

TFrmmain::~TFrmmain() = default;

int TFrmmain::ReportPointSize(const QString& fontItem) {
    for (const auto& [item, points] : kReportFontSizes)
        if (fontItem == QString::fromUtf8(item)) return points;
    return kUnlistedFontSize;
}

void TFrmmain::CBFontChange() {
    QFont font = ui_->Memo1->font();
    font.setPointSize(ReportPointSize(ui_->CBFont->currentText()));
    ui_->Memo1->setFont(font);
}

BirthInput TFrmmain::ReadBirthInput() const {
    BirthInput in;
    in.sex = ui_->CBsex->currentText().toStdString();
    in.calendar = ui_->ComDate->currentText().toStdString();
    in.year = ui_->SYear->currentText().toStdString();
    in.month = ui_->SMonth->currentText().toStdString();
    in.day = ui_->Sday->currentText().toStdString();
    in.hour = ui_->Shour->currentText().toStdString();
    in.minute = ui_->CBFen->currentText().toStdString();
    return in;
}

void TFrmmain::ShowOutcome(const Outcome& outcome) {
    ShowOutcomeOver(this, outcome, [this, &outcome](const std::vector<std::string>&) {
        ui_->Memo1->setPlainText(QString::fromStdString(outcome.Text()));
        ui_->reportStack->setCurrentWidget(ui_->Memo1);
        ui_->Memo1->show();
    });
}

void TFrmmain::RzButton1Click() {
    RunReport(
        "风水分析",
        [](const BirthInput& in, const ChartOptions& o) { return WriteHouseReport(in, HouseMode::FengShui, o); }, true);
}
void TFrmmain::RzButton20Click() {
    RunReport(
        "玄空分析",
        [](const BirthInput& in, const ChartOptions& o) { return WriteHouseReport(in, HouseMode::XuanKong, o); }, false);
}
void TFrmmain::RzButton22Click() {
    RunReport("八字简析", [](const BirthInput& in, const ChartOptions& o) { return WriteFourPillarsReport(in, o); },
              false);
}

void TFrmmain::SetChartOptions(const ChartOptions& options) {
    chartOptions_ = options;
    statusPane_->setText(QString(kWelcome) + (options.IsDefault() ? "" : kPreciseMark));
}

void TFrmmain::RunReport(const char* title, Outcome (*compose)(const BirthInput&, const ChartOptions&), bool house) {
    const BirthInput birth = ReadBirthInput();
    const Outcome outcome = compose(birth, chartOptions_);
    if (outcome.IsReport()) {
        ReportExport::WheelSource wheel;
        if (house) wheel = [this, birth]() -> std::optional<DirectionWheel> { return CurrentWheel(birth); };
        reportExport_->SetReport({title, BirthDataText(birth), {}, outcome.lines}, std::move(wheel));
        houseReportShown_ = house;
        // The detailed chart is offered for the birth of the 八字 report the pane shows.
        if (house || std::string_view(title) != "八字简析") pillarsBirth_.reset();
        else pillarsBirth_ = birth;
    }
    ShowOutcome(outcome);
}

// The wheel of a birth with the house's sitting direction and door as the window holds them now.
DirectionWheel TFrmmain::CurrentWheel(const BirthInput& birth) const {
    auto wheel = WheelForBirth(birth, ui_->CBShanxiang->currentText().toStdString(),
                               ui_->CBMenwei->currentText().toStdString());
    if (auto* drawn = std::get_if<DirectionWheel>(&wheel)) return *drawn;
    return *WheelOf("坎", "", ""); // not reached: the birth already made a report
}

void TFrmmain::ShowDirectionWheel() {
    auto wheel = WheelForBirth(ReadBirthInput(), ui_->CBShanxiang->currentText().toStdString(),
                               ui_->CBMenwei->currentText().toStdString());
    if (auto* outcome = std::get_if<Outcome>(&wheel)) {
        ShowOutcome(*outcome); // a prompt or an error; the pane keeps its report
        return;
    }
    OpenDirectionWheel(this, std::get<DirectionWheel>(wheel));
}

QMenu* TFrmmain::ReportMenu() {
    QMenu* menu = ui_->Memo1->createStandardContextMenu();
    menu->addSeparator();
    menu->addAction(reportExport_->ExportPdfAction());
    menu->addAction(reportExport_->ExportTextAction());
    menu->addAction(reportExport_->PrintAction());
    if (houseReportShown_) {
        menu->addSeparator();
        menu->addAction(commands_.ActionFor(MenuEntry{MenuEntry::Kind::Command, "方位图", command::kDirectionWheel, {}, {}}));
    }
    if (pillarsBirth_) {
        menu->addSeparator();
        const BirthInput birth = *pillarsBirth_;
        menu->addAction(QStringLiteral("命盘详解"), this, [this, birth] { OpenDetailedChartWindow(this, birth); });
    }
    return menu;
}

void TFrmmain::DefineCommands() {
    const auto report = [this](void (TFrmmain::*click)()) {
        return [this, click](const CommandArgument&) { (this->*click)(); };
    };
    commands_.Define(command::kHouseFengShui, report(&TFrmmain::RzButton1Click));
    commands_.Define(command::kHouseXuanKong, report(&TFrmmain::RzButton20Click));
    commands_.Define(command::kFourPillars, report(&TFrmmain::RzButton22Click));
    commands_.Define(command::kDirectionWheel, report(&TFrmmain::ShowDirectionWheel));
    for (const auto id : {command::kAlmanac, command::kOmen, command::kPhone, command::kQq, command::kNumber,
                          command::kNetName, command::kBirthSex, command::kCalendar, command::kHexagram,
                          command::kTextArticle, command::kPictureArticle, command::kCustomerService,
                          command::kAbout, command::kReverseLookup, command::kChartSettings}) {
        commands_.Define(id, [this, id](const CommandArgument& a) { openWindow_(id, a); });
    }
    // When no program takes the link, a box gives the address to copy by hand.
    const auto link = [this](std::string url, std::string failure) {
        return [this, url, failure](const CommandArgument&) {
            if (!openUrl_(QUrl(QString::fromStdString(url)))) ShowInfoOver(this, failure);
        };
    };
    commands_.Define(command::kWebPage, link(std::string(contact::kWebAddress),
                                             "无法打开网页浏览器。请把下面的网址复制到浏览器中打开：\n" +
                                                 std::string(contact::kWebAddress)));
    commands_.Define(command::kMail, link(contact::MailLink(), "无法打开邮件程序。请把邮件发到下面的地址：\n" +
                                                                   std::string(contact::kMailAddress)));
    commands_.Define(command::kChat, link(contact::ChatLink(), "无法打开QQ。请在QQ中添加下面的号码联系我们：\n" +
                                                                   std::string(contact::kChatNumber)));
    commands_.Define(command::kUpgrade, [this](const CommandArgument&) { ShowInfoOver(this, kUpToDate); });
    commands_.Define(command::kExit, [this](const CommandArgument&) { close(); });
    commands_.Define(command::kDetailedChart,
                     [this](const CommandArgument&) { OpenDetailedChartWindow(this, ReadBirthInput()); });
}

namespace {

void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, Commands& commands) {
    for (const auto& e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator: menu->addSeparator(); break;
        case MenuEntry::Kind::Submenu:
            AddEntries(menu->addMenu(QString::fromStdString(e.caption)), e.entries, commands);
            break;
        case MenuEntry::Kind::Command: menu->addAction(commands.ActionFor(e)); break;
        }
    }
}

} // namespace

void TFrmmain::BuildMenuBar() {
    for (const auto& menu : MenuBar()) {
        QMenu* m = ui_->dxBarManager1->addMenu(QString::fromStdString(menu.caption));
        AddEntries(m, menu.entries, commands_);
    }
}

// Every button triggers its command's QAction, so a button and a menu entry of one command run alike.
void TFrmmain::BuildButtons() {
    const auto bind = [this](QPushButton* button, const MenuEntry& entry) {
        QAction* action = commands_.ActionFor(entry);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    };
    const QList<QPushButton*> band{ui_->RzButton1, ui_->RzButton20, ui_->RzButton21, ui_->RzButton22,
                                   ui_->RzButton23};
    for (int i = 0; i < band.size(); ++i) bind(band[i], TopBand()[size_t(i)]);

    const auto& panel = SidePanel();
    for (size_t i = 0; i < panel.size(); ++i) {
        auto* b = new QPushButton(QString::fromStdString(panel[i].caption), ui_->RzPanel2);
        b->setObjectName(QString("SideButton%1").arg(i + 1));
        b->setFixedSize(80, 22);
        ui_->sidePanelLayout->addWidget(b, int(i / 2), int(i % 2));
        bind(b, panel[i]);
        sideButtons_ << b;
    }
    ui_->sidePanelLayout->setRowStretch(int(panel.size() / 2), 1);

    for (size_t i = 0; i < ButtonStrip().size(); ++i) {
        const auto& entry = ButtonStrip()[i];
        auto* b = new QPushButton(QString::fromStdString(entry.caption), ui_->RzPanel5);
        b->setObjectName(QString("StripButton%1").arg(i + 1));
        ui_->buttonStripLayout->addWidget(b);
        bind(b, entry);
        stripButtons_ << b;
    }
    ui_->buttonStripLayout->addStretch(1);
}

// Two rows of labelled inputs right of the banner's medallion; each label ends a few pixels before its list.
void TFrmmain::LayOutTopBand() {
    auto& u = *ui_;
    auto* rows = new QVBoxLayout(u.RzPanel1);
    rows->setContentsMargins(84, 0, 8, 0);
    rows->setSpacing(10);
    const auto row = [rows] {
        auto* r = new QHBoxLayout;
        r->setSpacing(0);
        rows->addLayout(r);
        return r;
    };
    const auto field = [](QHBoxLayout* r, QLabel* label, QWidget* input, int gapAfter = 8) {
        if (label) {
            label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            r->addWidget(label);
            r->addSpacing(3);
        }
        input->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        r->addWidget(input);
        r->addSpacing(gapAfter);
    };
    rows->addStretch(1);
    auto* first = row();
    field(first, u.Label1, u.CBsex, 4);
    field(first, nullptr, u.ComDate, 10);
    field(first, u.Label2, u.SYear);
    // Wide enough for a lunar leap month, "闰12" (a Chinese character is about two digits wide).
    u.SMonth->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    u.SMonth->setMinimumContentsLength(6);
    field(first, u.Label3, u.SMonth);
    field(first, u.Label4, u.Sday);
    field(first, u.Label5, u.Shour);
    field(first, u.Label6, u.CBFen, 0);
    first->addStretch(1);
    auto* second = row();
    field(second, u.Label7, u.CBShanxiang);
    field(second, u.Label8, u.CBMenwei);
    field(second, u.Label9, u.CBFont, 10);
    for (auto* b : {u.RzButton1, u.RzButton20, u.RzButton21, u.RzButton22, u.RzButton23}) {
        b->setFixedSize(64, 26);
        field(second, nullptr, b, 2);
    }
    second->addStretch(1);
    rows->addStretch(1);
}

// The smallest window that shows every input, button and the whole side panel; never above 804 x 600.
void TFrmmain::SetMinimumToContents() {
    ui_->ScrollBox1->setMinimumHeight(ui_->RzPanel2->sizeHint().height() + 2 * ui_->ScrollBox1->frameWidth());
    centralWidget()->layout()->activate();
    setMinimumSize(minimumSizeHint().boundedTo(QSize(804, 600)));
}

bool TFrmmain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == ui_->RzPanel1) {
            ui_->Image1->setGeometry(ui_->RzPanel1->rect());
            ui_->Image1->setPixmap(RenderBanner(ui_->RzPanel1->size(), ui_->RzPanel1->devicePixelRatioF()));
        } else if (watched == ui_->Image15) {
            const QSize room = ui_->Image15->size();
            const QSize fitted = QSize(640, 480).scaled(room, Qt::KeepAspectRatio);
            ui_->Image15->setPixmap(
                render::SvgPixmap(QString(":/orvane/backdrop.svg"), fitted, ui_->Image15->devicePixelRatioF()));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmmain::SetInput(const std::string& name, const QString& text) {
    auto& u = *ui_;
    const std::map<std::string, QComboBox*> inputs{{"sex", u.CBsex},     {"calendar", u.ComDate}, {"year", u.SYear},
                                                   {"month", u.SMonth},  {"day", u.Sday},         {"hour", u.Shour},
                                                   {"minute", u.CBFen},  {"font", u.CBFont}};
    const auto it = inputs.find(name);
    if (it == inputs.end()) return;
    QComboBox* box = it->second;
    if (const int index = box->findText(text); index >= 0) box->setCurrentIndex(index);
    else if (box->isEditable()) box->setEditText(text);
}

bool TFrmmain::RunTopBand(const QString& caption) {
    for (const auto& entry : TopBand()) {
        if (QString::fromStdString(entry.caption) != caption) continue;
        commands_.ActionFor(entry)->trigger();
        return true;
    }
    return false;
}

void TFrmmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Empty date inputs take today's year, month and day.
void TFrmmain::FormShow() {
    const DateTime today = Now();
    if (ui_->SYear->currentText().trimmed().isEmpty()) ui_->SYear->setEditText(QString::number(today.Year()));
    if (ui_->SMonth->currentText().trimmed().isEmpty())
        ui_->SMonth->setEditText(QString("%1").arg(today.Month(), 2, 10, QChar('0')));
    if (ui_->Sday->currentText().trimmed().isEmpty())
        ui_->Sday->setEditText(QString("%1").arg(today.DayOfMonth(), 2, 10, QChar('0')));
}

// Closing the main window ends the program, with every tool window still open.
void TFrmmain::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

} // namespace orvane::app
