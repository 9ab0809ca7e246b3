#include "app/bazi/ChartSettingsDialog.h"

#include "app/shell/ChartSettings.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSink.h"
#include "app/shell/Unt_Main.h"
#include "app/shell/WindowFactories.h"
#include "core/base/DateText.h"
#include "core/chart/ZoneClock.h"
#include "core/store/Query.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

const char* const kBeijingTime = "北京时间";

// The zones a user in or near China most often needs; any other tz name may be typed.
constexpr const char* kCommonZones[] = {"Asia/Shanghai",   "Asia/Hong_Kong",  "Asia/Taipei",      "Asia/Urumqi",
                                        "Asia/Singapore",  "Asia/Tokyo",      "Europe/London",    "America/New_York",
                                        "America/Los_Angeles", "Australia/Sydney"};

enum PlaceItem { kNoPlace, kNamedPlace, kTypedLongitude };

// Places offered while a name is typed.
constexpr size_t kOfferedPlaces = 12;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString LongitudeText(double longitude) {
    return QString("%1经 %2°").arg(longitude < 0 ? "西" : "东").arg(std::abs(longitude), 0, 'f', 2);
}

} // namespace

ChartSettingsDialog::ChartSettingsDialog(QWidget* owner, const ChartOptions& start) : QDialog(owner) {
    setWindowTitle("排盘设置");
    precise = new QCheckBox("精确排盘", this);
    precise->setToolTip("按节气真实时刻、早子时换日、按分钟起运排盘，并可按出生地经度改用太阳时");

    terms = new QComboBox(this);
    terms->addItems({"固定日期", "节气真实时刻"});
    zi = new QComboBox(this);
    zi->addItems({"常规：夜子时仍属当日", "23:00 换日 (早子时)", "00:00 换日, 23–24 点取次日子时 (晚子时)"});
    startAge = new QComboBox(this);
    startAge->addItems({"常规：相距整日数折算", "三天一岁、一天四月、一时辰十天", "按分钟", "按秒"});
    clock = new QComboBox(this);
    clock->setEditable(true);
    clock->setInsertPolicy(QComboBox::NoInsert); // a typed name is checked on OK, never added to the list
    clock->addItem(kBeijingTime);
    for (const char* zone : kCommonZones) clock->addItem(zone);
    clock->setToolTip("出生时钟表所用的时间：北京时间，或时区数据库中的时区名（可直接输入）");
    place = new QComboBox(this);
    place->addItems({"不指定", "按地名", "按经度"});
    placeSearch = new QLineEdit(this);
    placeSearch->setPlaceholderText("输入地名，如 乌鲁木齐、London");
    offeredNames_ = new QStringListModel(this);
    placeCompleter = new QCompleter(offeredNames_, this);
    // The list is the table's own choice for the text typed, shown as it is.
    placeCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    placeSearch->setCompleter(placeCompleter);
    placeLabel = new QLabel(this);
    longitude = new QDoubleSpinBox(this);
    longitude->setRange(-180, 180);
    longitude->setDecimals(2);
    longitude->setSuffix(" °");
    longitude->setToolTip("出生地经度：东经为正，西经为负");
    solarTime = new QComboBox(this);
    solarTime->addItems({"平太阳时", "真太阳时"});

    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(place);
    placeRow->addWidget(placeSearch, 1);
    placeRow->addWidget(longitude);
    auto* form = new QFormLayout;
    form->addRow("交节", terms);
    form->addRow("子时", zi);
    form->addRow("起运", startAge);
    form->addRow("时钟", clock);
    form->addRow("出生地", placeRow);
    form->addRow("", placeLabel);
    form->addRow("太阳时", solarTime);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
                                   this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(precise);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetOptions(start);
    connect(precise, &QCheckBox::toggled, this, &ChartSettingsDialog::PreciseToggled);
    connect(place, &QComboBox::currentIndexChanged, this, &ChartSettingsDialog::UpdateEnabled);
    connect(placeSearch, &QLineEdit::textEdited, this, &ChartSettingsDialog::OfferPlaces);
    connect(placeCompleter, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& i) {
        if (i.row() >= 0 && static_cast<size_t>(i.row()) < offered_.size()) ChoosePlace(offered_[size_t(i.row())]);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &ChartSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChartSettingsDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { SetOptions({}); });
}

void ChartSettingsDialog::SetOptions(const ChartOptions& o) {
    const QSignalBlocker block(precise);
    precise->setChecked(!o.IsDefault());
    terms->setCurrentIndex(static_cast<int>(o.terms));
    zi->setCurrentIndex(static_cast<int>(o.zi));
    startAge->setCurrentIndex(static_cast<int>(o.startAge));
    clock->setCurrentText(o.zone.empty() ? QString(kBeijingTime) : QString::fromStdString(o.zone));
    place->setCurrentIndex(!o.longitude ? kNoPlace : o.placeName.empty() ? kTypedLongitude : kNamedPlace);
    longitude->setValue(o.longitude.value_or(0));
    placeName_ = o.placeName;
    placeSearch->setText(Q(o.placeName));
    placeLabel->setText(o.placeName.empty() ? QString() : Q(o.placeName) + "，" + LongitudeText(*o.longitude));
    solarTime->setCurrentIndex(static_cast<int>(o.solarTime));
    UpdateEnabled();
}

void ChartSettingsDialog::PreciseToggled(bool on) {
    SetOptions(on ? ChartOptions::Precise() : ChartOptions{});
}

void ChartSettingsDialog::UpdateEnabled() {
    const bool on = precise->isChecked();
    for (QWidget* field : {static_cast<QWidget*>(terms), static_cast<QWidget*>(zi), static_cast<QWidget*>(startAge),
                           static_cast<QWidget*>(clock), static_cast<QWidget*>(place)})
        field->setEnabled(on);
    const bool hasPlace = place->currentIndex() != kNoPlace;
    placeSearch->setEnabled(on && place->currentIndex() == kNamedPlace);
    placeLabel->setVisible(on && place->currentIndex() == kNamedPlace);
    longitude->setEnabled(on && place->currentIndex() == kTypedLongitude);
    solarTime->setEnabled(on && hasPlace);
}

std::string ChartSettingsDialog::Zone() const {
    const QString text = clock->currentText().trimmed();
    return text.isEmpty() || text == kBeijingTime ? std::string() : text.toStdString();
}

ChartOptions ChartSettingsDialog::Options() const {
    if (!precise->isChecked()) return {};
    ChartOptions o;
    o.terms = static_cast<TermBoundaries>(terms->currentIndex());
    o.zi = static_cast<ZiSchool>(zi->currentIndex());
    o.startAge = static_cast<StartAgeMethod>(startAge->currentIndex());
    o.zone = Zone();
    if (place->currentIndex() == kTypedLongitude) {
        o.longitude = longitude->value();
    } else if (place->currentIndex() == kNamedPlace && !placeName_.empty()) {
        o.longitude = longitude->value();
        o.placeName = placeName_;
    }
    o.solarTime = static_cast<SolarTimeKind>(solarTime->currentIndex());
    return o;
}

void ChartSettingsDialog::OfferPlaces(const QString& prefix) {
    auto offered = ReadOrOutcome([&] { return SearchPlaces(prefix.trimmed().toStdString(), kOfferedPlaces); });
    offered_ = offered ? std::move(*offered) : std::vector<Place>{};
    if (!offered) placeLabel->setText(Q(offered.Failure().message));
    QStringList names;
    for (const auto& p : offered_) names << Q(DescribePlace(p));
    offeredNames_->setStringList(names);
    if (!names.isEmpty()) placeCompleter->complete();
}

void ChartSettingsDialog::ChoosePlace(const Place& chosen) {
    placeName_ = chosen.name;
    longitude->setValue(chosen.longitude);
    placeLabel->setText(Q(DescribePlace(chosen)));
    // After the completer has written its line into the field.
    QMetaObject::invokeMethod(this, [this] { placeSearch->setText(Q(placeName_)); }, Qt::QueuedConnection);
}

std::string ChartSettingsDialog::ResolveTypedPlace() {
    const std::string typed = placeSearch->text().trimmed().toStdString();
    if (!placeName_.empty() && typed == placeName_) return {};
    if (typed.empty()) return "请输入出生地的名称，并从列出的地名中选定一个。";
    const auto read = ReadOrOutcome([&] { return FindPlaces(typed); });
    if (!read) return read.Failure().message;
    const std::vector<Place>& found = *read;
    if (found.size() == 1) {
        ChoosePlace(found.front());
        placeSearch->setText(Q(placeName_));
        return {};
    }
    if (found.size() > 1) {
        std::string text = "名为“" + QuotedInput(typed) + "”的地方不止一处，请从列出的地名中选定：";
        for (const auto& p : found) text += "\n" + DescribePlace(p);
        return text;
    }
    std::string text = "地名表中没有“" + QuotedInput(typed) + "”。";
    const auto near = SuggestPlaces(typed, 5);
    if (!near.empty()) {
        text += "是否要找：";
        for (size_t i = 0; i < near.size(); ++i) text += (i ? "、" : "") + near[i].name;
        text += "？";
    }
    return text;
}

void ChartSettingsDialog::accept() {
    if (precise->isChecked()) {
        if (const std::string zone = Zone(); !zone.empty() && !IsKnownZone(zone)) {
            ShowMessageOver(this, {"错误", "时区数据库中没有“" + zone + "”。请从列表中选择时区，或输入如 Asia/Shanghai 的时区名。",
                                   MessageKind::Error});
            clock->setFocus();
            return;
        }
        if (place->currentIndex() == kNamedPlace) {
            if (const std::string why = ResolveTypedPlace(); !why.empty()) {
                ShowMessageOver(this, {"错误", why, MessageKind::Error});
                placeSearch->setFocus();
                return;
            }
        }
    }
    SaveChartOptions(Options());
    QDialog::accept();
}

void OpenChartSettingsDialog(QWidget* owner, const CommandArgument&) {
    delete InstanceOf<ChartSettingsDialog>().data();
    auto* dialog = CreateWindow<ChartSettingsDialog>(owner, LoadChartOptions());
    if (auto* main = qobject_cast<TFrmmain*>(owner))
        QObject::connect(dialog, &QDialog::accepted, main, [main, dialog] { main->SetChartOptions(dialog->Options()); });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
}

} // namespace orvane::app
