#include "app/calendar/DateWin.h"

#include "core/base/Clock.h"
#include "core/calendar/CnMonthGrid.h"
#include "core/calendar/DateCn.h"
#include "core/calendar/WesternSign.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

namespace orvane::app {

using namespace std::chrono;

namespace {

// The grid: cell 1 at the templates' position, each next cell 42 pixels to the right, each row 32 lower.
constexpr int kGridLeft = 14, kGridTop = 44, kColumnStep = 42, kRowStep = 32;
constexpr int kLunarOffset = 17; // the lunar text under its day number
constexpr int kPanelLeft = kGridLeft + 7 * kColumnStep + 18;

const QColor kWindowColour(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kHeaderColour(40, 40, 40);

QColor ColourOf(CnCellColour colour) {
    const Rgb c = RgbOf(colour);
    return QColor(c.r, c.g, c.b);
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QFont Sized(QFont font, int points, bool bold = false) {
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    SetTextColour(label, colour);
    return label;
}

// A label made in the image of a template: size, font, alignment and colours.
ClickLabel* CopyOf(const QLabel* model, QWidget* parent, QPoint at) {
    auto* label = new ClickLabel(parent);
    label->setGeometry(QRect(at, model->size()));
    label->setFont(model->font());
    label->setAlignment(model->alignment());
    label->setPalette(model->palette());
    label->setAutoFillBackground(false); // transparent
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

UpDown::UpDown(QWidget* parent, int min, int max)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)), min_(min), max_(max), position_(min) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (auto* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(18, 32);
    up_->setGeometry(0, 0, 18, 16);
    down_->setGeometry(0, 16, 18, 16);
}

void UpDown::setPosition(int position) { position_ = std::clamp(position, min_, max_); }

void UpDown::Step(int delta) {
    const int next = std::clamp(position_ + delta, min_, max_);
    if (next == position_) return;
    position_ = next;
    emit clicked();
}

TFRM_Date::TFRM_Date(QWidget* owner) : QDialog(owner) { FormCreate(); }

void TFRM_Date::FormCreate() {
    setWindowTitle("Tessel日历");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont windowFont;
    windowFont.setFamilies({"SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC"});
    windowFont.setPointSize(9);
    setFont(windowFont);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);
    setFixedSize(kPanelLeft + 150, kGridTop + 6 * kRowStep + 34);

    // Behind the grid: the month and the year, large and pale.
    Label16 = MakeLabel(this, {}, QRect(kGridLeft, kGridTop, 7 * kColumnStep, 6 * kRowStep), Sized(font(), 110, true),
                        QColor(250, 226, 226));
    Label20 = MakeLabel(this, {}, QRect(kGridLeft, kGridTop + 4 * kRowStep - 6, 7 * kColumnStep - 4, 2 * kRowStep),
                        Sized(font(), 34, true), QColor(222, 232, 248), Qt::AlignRight | Qt::AlignBottom);

    // The weekday headers, Sunday and Saturday in red.
    auto* band = new QLabel(this);
    band->setGeometry(kGridLeft - 4, 10, 7 * kColumnStep + 8, 26);
    band->setStyleSheet("background: rgb(236, 242, 250); border-bottom: 1px solid rgb(170, 190, 220);");
    static constexpr const char* kWeekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    for (int c = 0; c < 7; ++c)
        weekdayHeaders[static_cast<size_t>(c)] =
            MakeLabel(this, kWeekdays[c], QRect(kGridLeft + c * kColumnStep, 10, kColumnStep, 26), font(),
                      c == 0 || c == 6 ? kRed : kHeaderColour);

    // The highlight square sits under the transparent cell labels.
    Shape2 = new QLabel(this);
    Shape2->resize(kColumnStep - 1, kRowStep - 1);
    Shape2->setStyleSheet("background: rgb(255, 240, 190); border: 1px solid rgb(232, 150, 40); border-radius: 3px;");

    day1_ = MakeLabel(this, {}, QRect(kGridLeft, kGridTop, 40, 18), Sized(font(), 11, true), Qt::black);
    Cnday_ = MakeLabel(this, {}, QRect(kGridLeft, kGridTop + kLunarOffset, 40, 14), font(),
                       ColourOf(CnCellColour::Green));
    day1_->hide();
    Cnday_->hide();
    for (int i = 0; i < kCells; ++i) {
        const QPoint at(kGridLeft + (i % 7) * kColumnStep, kGridTop + (i / 7) * kRowStep);
        auto* d = CopyOf(day1_, this, at);
        auto* l = CopyOf(Cnday_, this, at + QPoint(0, kLunarOffset));
        dayLabels_[static_cast<size_t>(i)] = d;
        lunarLabels_[static_cast<size_t>(i)] = l;
        connect(d, &ClickLabel::pressed, this, [this, d] { CnDayMouseDown(d); });
        connect(l, &ClickLabel::pressed, this, [this, l] { ChnDateMouseDown(l); });
        connect(d, &ClickLabel::clicked, this, [this, d] { CnDayClick(d); });
        connect(l, &ClickLabel::clicked, this, [this, l] { CnDayClick(l); });
    }

    // The side panel: year and month with their controls, zodiac, sign, "今天".
    const QFont big = Sized(font(), 18, true);
    const QColor navy(30, 60, 120);
    Label1 = new ClickLabel(this);
    Label1->setGeometry(kPanelLeft, 14, 72, 32);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setToolTip("单击改变年份");
    SetTextColour(Label1, navy);
    MakeLabel(this, "年", QRect(kPanelLeft + 74, 14, 22, 32), Sized(font(), 12), navy);
    UpDown1 = new UpDown(this, kCnFirstYear, kCnLastYear);
    UpDown1->move(kPanelLeft + 100, 14);

    Label17 = new ClickLabel(this);
    Label17->setGeometry(kPanelLeft, 54, 72, 32);
    Label17->setFont(big);
    Label17->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label17->setToolTip("单击改变月份");
    SetTextColour(Label17, navy);
    MakeLabel(this, "月", QRect(kPanelLeft + 74, 54, 22, 32), Sized(font(), 12), navy);
    // One step past December or before January: the month arrows go on into the next or previous year.
    UpDown2 = new UpDown(this, 0, 13);
    UpDown2->move(kPanelLeft + 100, 54);

    MakeLabel(this, "生肖", QRect(kPanelLeft + 8, 100, 40, 22), font(), Qt::darkGray, Qt::AlignLeft | Qt::AlignVCenter);
    Label21 = MakeLabel(this, {}, QRect(kPanelLeft + 48, 100, 80, 22), Sized(font(), 12, true), QColor(160, 40, 40),
                        Qt::AlignLeft | Qt::AlignVCenter);
    MakeLabel(this, "星座", QRect(kPanelLeft + 8, 126, 40, 22), font(), Qt::darkGray, Qt::AlignLeft | Qt::AlignVCenter);
    Label22 = MakeLabel(this, {}, QRect(kPanelLeft + 48, 126, 80, 22), Sized(font(), 12, true), QColor(60, 60, 150),
                        Qt::AlignLeft | Qt::AlignVCenter);

    StaticText1 = new ClickLabel("今天", this);
    StaticText1->setGeometry(kPanelLeft + 8, 166, 64, 26);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setStyleSheet("background: rgb(236, 242, 250); border: 1px solid rgb(150, 170, 210); border-radius: 3px;");

    rangeNote = MakeLabel(this, {}, QRect(kGridLeft, height() - 26, width() - 2 * kGridLeft, 20), font(),
                          QColor(150, 90, 0), Qt::AlignLeft | Qt::AlignVCenter);
    rangeNote->hide();

    connect(Label1, &ClickLabel::clicked, this, &TFRM_Date::Label1Click);
    connect(Label17, &ClickLabel::clicked, this, &TFRM_Date::Label17Click);
    connect(UpDown1, &UpDown::clicked, this, &TFRM_Date::UpDown1Click);
    connect(UpDown2, &UpDown::clicked, this, &TFRM_Date::UpDown2Click);
    connect(StaticText1, &ClickLabel::clicked, this, &TFRM_Date::StaticText1Click);

    current_ = Now().Ymd();
}

void TFRM_Date::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFRM_Date::FormShow() {
    // Today beyond the engine's years: the nearest month in range, with a note.
    const year_month_day shown = ClampToCnRange(current_);
    rangeNote->setVisible(shown != current_);
    if (shown != current_) rangeNote->setText("今天不在1901年至2050年之内，显示最近的月份。");
    storedYear_ = static_cast<int>(shown.year());
    storedMonth_ = static_cast<int>(static_cast<unsigned>(shown.month()));
    storedDay_ = static_cast<int>(static_cast<unsigned>(shown.day()));
    UpDown1->setPosition(storedYear_);
    UpDown2->setPosition(storedMonth_);
    RenderMonth(shown);
}

void TFRM_Date::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        wasActive_ = true;
    else if (wasActive_)
        FormDeactivate();
}

void TFRM_Date::FormDeactivate() { close(); }

// Both pairs of arrows stay in view whichever number was clicked.
void TFRM_Date::Label1Click() {
    UpDown1->show();
    UpDown2->show();
}

void TFRM_Date::Label17Click() { Label1Click(); }

void TFRM_Date::UpDown1Click() {
    storedYear_ = UpDown1->position();
    RenderStored();
}

void TFRM_Date::UpDown2Click() {
    int year = storedYear_, month = UpDown2->position();
    if (month > 12 && year < kCnLastYear) {
        ++year;
        month = 1;
    } else if (month < 1 && year > kCnFirstYear) {
        --year;
        month = 12;
    }
    month = std::clamp(month, 1, 12);
    storedYear_ = year;
    storedMonth_ = month;
    UpDown1->setPosition(year);
    UpDown2->setPosition(month);
    RenderStored();
}

// The stored year and month with the stored day, lowered to the month's last day; the stored day is kept.
void TFRM_Date::RenderStored() {
    rangeNote->hide();
    RenderMonth(StoredDayIn(storedYear_, storedMonth_, storedDay_));
}

void TFRM_Date::StaticText1Click() {
    current_ = Now().Ymd();
    FormShow();
}

void TFRM_Date::CnDayMouseDown(ClickLabel* label) { Shape2->move(label->x() - 1, label->y() + 1); }

void TFRM_Date::ChnDateMouseDown(ClickLabel* label) { Shape2->move(label->x() - 1, label->y() - 16); }

// The day becomes the stored day and the current date; only its sign changes with it.
void TFRM_Date::CnDayClick(ClickLabel* label) {
    storedDay_ = label->tag;
    current_ = StoredDayIn(storedYear_, storedMonth_, storedDay_);
    const std::string_view sign = WesternSignOfDay(storedYear_, storedMonth_, storedDay_);
    Label22->setText(QString::fromUtf8(sign.data(), static_cast<qsizetype>(sign.size())));
}

void TFRM_Date::RenderMonth(year_month_day date) {
    const CnMonthView view = orvane::RenderMonth(date);
    Label20->setText(QString::number(view.year));
    Label1->setText(QString::number(view.year));
    Label17->setText(QString::number(view.month));
    Label16->setText(QString::number(view.month));
    Label21->setText(QString::fromStdString(view.zodiac));

    for (int i = 0; i < kCells; ++i) {
        auto* d = dayLabels_[static_cast<size_t>(i)];
        auto* l = lunarLabels_[static_cast<size_t>(i)];
        d->hide();
        l->hide();
        SetTextColour(d, Qt::black);
        SetTextColour(l, Qt::black);
        d->setFont(Sized(day1_->font(), 11, true));
        const auto& cell = view.cells[static_cast<size_t>(i)];
        if (!cell) continue;
        d->setText(QString::number(cell->day));
        l->setText(QString::fromStdString(cell->text));
        SetTextColour(l, ColourOf(cell->colour));
        d->tag = l->tag = cell->day;
        if (i == view.highlight) {
            Shape2->move(d->x() - 1, d->y() + 1);
            Label22->setText(QString::fromStdString(view.sign));
        }
        d->show();
        l->show();
    }
}

void OpenCalendarWindow(QWidget* owner, const CommandArgument&) { OpenModal<TFRM_Date>(owner); }

} // namespace orvane::app
