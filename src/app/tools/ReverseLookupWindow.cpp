#include "app/tools/ReverseLookupWindow.h"

#include "app/shell/ChartSettings.h"
#include "app/shell/Unt_Main.h"
#include "app/shell/WindowFactories.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>

namespace orvane::app {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

void FillPillars(QComboBox* box, const std::vector<Pillar>& pillars) {
    const QString kept = box->currentText();
    box->clear();
    for (const auto& p : pillars) box->addItem(Text(p.Name()), p.cycle.Index());
    // A choice that is still possible stays chosen.
    if (const int i = box->findText(kept); i >= 0) box->setCurrentIndex(i);
}

std::vector<Pillar> AllSixty() {
    std::vector<Pillar> all;
    for (int i = 0; i < SixtyCycle::kCount; ++i) all.emplace_back(SixtyCycle(i));
    return all;
}

Pillar Chosen(const QComboBox* box) { return Pillar(SixtyCycle(box->currentData().toInt())); }

} // namespace

ReverseLookupWindow::ReverseLookupWindow(QWidget* owner) : QDialog(owner) {
    setWindowTitle("八字反查");
    yearPillar = new QComboBox(this);
    monthPillar = new QComboBox(this);
    dayPillar = new QComboBox(this);
    hourPillar = new QComboBox(this);
    FillPillars(yearPillar, AllSixty());
    FillPillars(dayPillar, AllSixty());

    fromYear = new QSpinBox(this);
    toYear = new QSpinBox(this);
    for (auto* box : {fromYear, toYear}) {
        box->setRange(kReverseFirstYear, kReverseLastYear);
        box->setSuffix(" 年");
    }
    fromYear->setValue(1901);
    toYear->setValue(2099);

    terms = new QComboBox(this);
    terms->addItems({"按固定交节日期", "按节气交接时刻"});
    zi = new QComboBox(this);
    zi->addItems({"夜子时仍属当日", "早子时：23点换日", "晚子时：0点换日，23点取次日子时"});
    // The rules start as the main window's reports are cast.
    const ChartOptions saved = LoadChartOptions();
    terms->setCurrentIndex(saved.terms == TermBoundaries::Moment ? 1 : 0);
    zi->setCurrentIndex(static_cast<int>(saved.zi));

    searchButton = new QPushButton("反查", this);
    list = new QTreeWidget(this);
    list->setHeaderLabels({"起始时刻", "截止时刻（不含）", "起始农历"});
    list->setRootIsDecorated(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    status = new QLabel(this);

    auto* pillars = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"年柱", yearPillar}, {"月柱", monthPillar}, {"日柱", dayPillar},
                                {"时柱", hourPillar}}) {
        pillars->addWidget(new QLabel(caption, this));
        pillars->addWidget(box);
    }
    auto* range = new QHBoxLayout;
    range->addWidget(fromYear);
    range->addWidget(new QLabel("至", this));
    range->addWidget(toYear);
    range->addStretch();
    auto* form = new QFormLayout;
    form->addRow("四柱", pillars);
    form->addRow("年份范围", range);
    form->addRow("交节", terms);
    form->addRow("子时", zi);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(searchButton);
    layout->addWidget(list, 1);
    layout->addWidget(status);
    resize(560, 480);

    RefillMonths();
    RefillHours();
    connect(yearPillar, &QComboBox::currentIndexChanged, this, &ReverseLookupWindow::RefillMonths);
    connect(dayPillar, &QComboBox::currentIndexChanged, this, &ReverseLookupWindow::RefillHours);
    connect(zi, &QComboBox::currentIndexChanged, this, &ReverseLookupWindow::RefillHours);
    connect(searchButton, &QPushButton::clicked, this, &ReverseLookupWindow::Search);
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { TakeRow(list->indexOfTopLevelItem(item)); });
}

ChartOptions ReverseLookupWindow::Options() const {
    ChartOptions o;
    o.terms = terms->currentIndex() == 1 ? TermBoundaries::Moment : TermBoundaries::Fixed;
    o.zi = static_cast<ZiSchool>(zi->currentIndex());
    return o;
}

void ReverseLookupWindow::RefillMonths() { FillPillars(monthPillar, PossibleMonthPillars(Chosen(yearPillar))); }

void ReverseLookupWindow::RefillHours() { FillPillars(hourPillar, PossibleHourPillars(Chosen(dayPillar), Options().zi)); }

void ReverseLookupWindow::Search() {
    list->clear();
    found_.clear();
    ReverseQuery q;
    q.pillars = {Chosen(yearPillar), Chosen(monthPillar), Chosen(dayPillar), Chosen(hourPillar)};
    q.options = Options();
    q.fromYear = fromYear->value();
    q.toYear = toYear->value();
    try {
        found_ = ReverseLookup(q);
    } catch (const InvalidChartError& e) {
        status->setText(Text(e.what()));
        return;
    }
    for (const auto& s : found_)
        list->addTopLevelItem(
            new QTreeWidgetItem({Text(ClockText(s.start)), Text(ClockText(s.end)), Text(LunarDateText(s.start))}));
    status->setText(found_.empty() ? QString("所选年份内没有这样的八字。")
                                   : QString("共 %1 段出生时间，双击一段可把它的起始时刻填入主窗口。").arg(found_.size()));
}

void ReverseLookupWindow::TakeRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= found_.size() || !takeBirth_) return;
    const BirthInterval& s = found_[static_cast<size_t>(row)];
    // The birth inputs count whole minutes: a stretch opening inside a minute is met at the next one.
    const auto minute = std::chrono::ceil<std::chrono::minutes>(s.start);
    takeBirth_(minute < s.end ? ClockSeconds{minute} : s.start);
}

void OpenReverseLookupWindow(QWidget* owner, const CommandArgument&) {
    auto* w = OpenModeless<ReverseLookupWindow>(owner);
    auto* main = qobject_cast<TFrmmain*>(owner);
    if (!main) return;
    w->SetBirthTaker([main = QPointer<TFrmmain>(main)](ClockSeconds t) {
        if (!main) return;
        using namespace std::chrono;
        const auto day = floor<days>(t.time_since_epoch());
        const year_month_day ymd{sys_days{day}};
        const hh_mm_ss clock{t.time_since_epoch() - day};
        const int hour = static_cast<int>(clock.hours().count());
        main->SetInput("calendar", "公历");
        main->SetInput("year", QString::number(static_cast<int>(ymd.year())));
        main->SetInput("month", QString::number(static_cast<unsigned>(ymd.month())));
        main->SetInput("day", QString::number(static_cast<unsigned>(ymd.day())));
        main->SetInput("hour", Text(std::string(EarthlyBranch::OfClockHour(hour).Name())) + " " + QString::number(hour));
        main->SetInput("minute", QString::number(clock.minutes().count()));
    });
}

} // namespace orvane::app
