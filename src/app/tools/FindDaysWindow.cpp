#include "app/tools/FindDaysWindow.h"

#include "app/tools/huangdao.h"
#include "core/almanac/DayFinder.h"
#include "core/calendar/EarthlyBranch.h"
#include "core/base/Clock.h"
#include "app/shell/MessageSink.h"
#include "app/shell/OutcomeDisplay.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

QDate ToQDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

std::chrono::sys_days ToSysDays(const QDate& d) {
    using namespace std::chrono;
    return sys_days{year{d.year()} / month{static_cast<unsigned>(d.month())} / day{static_cast<unsigned>(d.day())}};
}

QDateEdit* DateEdit(QWidget* parent, const QDate& date) {
    auto* edit = new QDateEdit(date, parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(1901, 1, 1));
    edit->setMaximumDate(QDate(2100, 12, 31));
    return edit;
}

} // namespace

TFormFindDays::TFormFindDays(TFormHuangdao* almanac) : QDialog(almanac), almanac_(almanac) {
    setWindowTitle(QStringLiteral("查吉日"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    Activity = new QComboBox(this);
    Activity->setEditable(true);
    Activity->setInsertPolicy(QComboBox::NoInsert);
    if (const auto names = AlmanacActivities())
        for (const auto& name : *names) Activity->addItem(QString::fromStdString(name));
    else
        ShowOutcomeOver(almanac, names.Failure());
    Activity->setCurrentIndex(Activity->findText(QStringLiteral("嫁娶")));
    // Typing part of a name lists every name that holds it.
    Activity->completer()->setFilterMode(Qt::MatchContains);
    Activity->completer()->setCompletionMode(QCompleter::PopupCompletion);

    const QDate today = ToQDate(Now().Day());
    FromDate = DateEdit(this, today);
    ToDate = DateEdit(this, today.addMonths(3));

    Animal = new QComboBox(this);
    Animal->addItem(QStringLiteral("不限"));
    for (const auto animal : kAnimalNames) Animal->addItem(QString::fromUtf8(animal.data(), static_cast<qsizetype>(animal.size())));

    FindButton = new QPushButton(QStringLiteral("查找"), this);
    Status = new QLabel(this);
    Days = new QTreeWidget(this);
    Days->setRootIsDecorated(false);
    Days->setHeaderLabels({QStringLiteral("日期"), QStringLiteral("农历"), QStringLiteral("日柱"), QStringLiteral("建除"),
                           QStringLiteral("值神")});
    Days->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("事项："), Activity);
    auto* range = new QHBoxLayout;
    range->addWidget(FromDate);
    range->addWidget(new QLabel(QStringLiteral("至"), this));
    range->addWidget(ToDate);
    form->addRow(QStringLiteral("日期："), range);
    form->addRow(QStringLiteral("避开冲本人生肖："), Animal);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Status, 1);
    buttons->addWidget(FindButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(Days, 1);
    layout->addWidget(new QLabel(QStringLiteral("双击某一天，在黄历窗口中查看当天详情。"), this));

    connect(FindButton, &QPushButton::clicked, this, &TFormFindDays::FindClick);
    connect(Activity->lineEdit(), &QLineEdit::returnPressed, this, &TFormFindDays::FindClick);
    connect(Days, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { ShowDay(item); });
    resize(520, 420);
}

void TFormFindDays::FindClick() {
    Days->clear();
    Status->clear();
    std::optional<EarthlyBranch> branch;
    if (Animal->currentIndex() > 0) branch = EarthlyBranch(Animal->currentIndex() - 1);
    const std::string activity = Activity->currentText().trimmed().toStdString();
    if (activity.empty()) {
        ShowInfo("请选择要办的事项!");
        return;
    }
    const auto result = FindDays(activity, ToSysDays(FromDate->date()), ToSysDays(ToDate->date()), branch);
    switch (result.kind) {
    case DayFinderResult::Kind::UnknownActivity:
    case DayFinderResult::Kind::BadRange: ShowInfo(result.message); return;
    case DayFinderResult::Kind::Error: ShowMessage({"错误", result.message, MessageKind::Error}); return;
    case DayFinderResult::Kind::NoneFound:
        Status->setText(QStringLiteral("所选日期内没有宜%1的日子。").arg(QString::fromStdString(activity)));
        return;
    case DayFinderResult::Kind::Found: break;
    }
    for (const auto& d : result.days)
        new QTreeWidgetItem(Days, {QString::fromStdString(d.gn), QString::fromStdString(d.nn), QString::fromStdString(d.pillar),
                                   QString::fromStdString(d.officer), QString::fromStdString(d.god)});
    Status->setText(QStringLiteral("共找到 %1 天").arg(result.days.size()));
}

void TFormFindDays::ShowDay(QTreeWidgetItem* item) {
    if (!item || !almanac_) return;
    const QStringList parts = item->text(0).split(u'-');
    if (parts.size() != 3) return;
    almanac_->SYear->setEditText(parts[0]);
    almanac_->SMonth->setEditText(parts[1]);
    almanac_->Sday->setEditText(parts[2]);
    almanac_->RzBitBtn1Click();
    almanac_->raise();
    almanac_->activateWindow();
}

} // namespace orvane::app
