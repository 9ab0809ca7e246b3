#include "app/tools/huangdao.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/OutcomeDisplay.h"
#include "app/shell/MessageSink.h"
#include "app/shell/WindowFactories.h"
#include "app/tools/FindDaysWindow.h"
#include "core/almanac/AlmanacGlossary.h"
#include "core/almanac/AlmanacLookup.h"
#include "core/base/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

QComboBox* DateCombo(QWidget* parent, int first, int last, int width) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int i = first; i <= last; ++i) box->addItem(QString::number(i).rightJustified(2, u'0'));
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    box->setFixedWidth(width);
    // A typed number means that day: no completion ("1" then Tab stays 1, not 10).
    box->setCompleter(nullptr);
    return box;
}

QString Trimmed(const QComboBox* box) { return box->currentText().trimmed(); }

} // namespace

TFormHuangdao::TFormHuangdao(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("黄道吉日"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    SYear = DateCombo(this, 2019, 2030, 70);
    SMonth = DateCombo(this, 1, 12, 52);
    Sday = DateCombo(this, 1, 31, 52);
    RzBitBtn1 = new QPushButton(QStringLiteral("测算"), this);
    RzBitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
    RzBitBtn3 = new QPushButton(QStringLiteral("打印"), this);
    FindDaysButton = new QPushButton(QStringLiteral("查吉日…"), this);
    RzCheckBox1 = new QCheckBox(QStringLiteral("包括吉时"), this);
    RzCheckBox1->setChecked(false);
    RzCheckBox1->hide();

    Label1 = new QLabel(this);
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList glossary;
    for (const auto line : kAlmanacGlossary) glossary << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    Memo2->setPlainText(glossary.join(u'\n'));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("选择黄历："), this));
    for (auto [box, unit] : {std::pair{SYear, "年"}, std::pair{SMonth, "月"}, std::pair{Sday, "日"}}) {
        dateRow->addWidget(box);
        dateRow->addWidget(new QLabel(QString::fromUtf8(unit), this));
    }
    dateRow->addSpacing(12);
    dateRow->addWidget(RzBitBtn1);
    dateRow->addWidget(RzCheckBox1);
    dateRow->addStretch();

    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(new QLabel(QStringLiteral("当日统览："), this));
    headingRow->addWidget(Label1, 1);

    auto* resultGroup = new QGroupBox(QStringLiteral("测算结果："), this);
    (new QVBoxLayout(resultGroup))->addWidget(Memo1);
    auto* glossaryGroup = new QGroupBox(QStringLiteral("黄历名词解释："), this);
    (new QVBoxLayout(glossaryGroup))->addWidget(Memo2);
    auto* panes = new QHBoxLayout;
    panes->addWidget(resultGroup, 3);
    panes->addWidget(glossaryGroup, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FindDaysButton);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn3);
    buttons->addWidget(RzBitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dateRow);
    layout->addLayout(headingRow);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);

    connect(RzBitBtn1, &QPushButton::clicked, this, &TFormHuangdao::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TFormHuangdao::RzBitBtn2Click);
    connect(FindDaysButton, &QPushButton::clicked, this, &TFormHuangdao::FindDaysClick);

    resize(600, 464);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormHuangdao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

// Empty date fields take today's year, two-digit month and two-digit day; then the day is looked up.
void TFormHuangdao::FormShow() {
    const auto today = Now().Ymd();
    if (Trimmed(SYear).isEmpty()) SYear->setEditText(QString::number(static_cast<int>(today.year())));
    if (Trimmed(SMonth).isEmpty())
        SMonth->setEditText(QString::number(static_cast<unsigned>(today.month())).rightJustified(2, u'0'));
    if (Trimmed(Sday).isEmpty()) Sday->setEditText(QString::number(static_cast<unsigned>(today.day())).rightJustified(2, u'0'));
    RzBitBtn1Click();
}

void TFormHuangdao::RzBitBtn1Click() {
    const auto lookup = LookUpAlmanac(Trimmed(SYear).toStdString(), Trimmed(SMonth).toStdString(),
                                      Trimmed(Sday).toStdString(), RzCheckBox1->isChecked());
    const Outcome& outcome = lookup.outcome;
    // No row: the previous entry stays, and a note says why nothing changed.
    if (outcome.kind == Outcome::Kind::NotFound) {
        ShowInfoOver(this, outcome.message);
        return;
    }
    ShowOutcomeOver(this, outcome, [this](const std::vector<std::string>& lines) {
        Label1->setText(QString::fromStdString(lines.front()));
        QStringList pane;
        for (size_t i = 1; i < lines.size(); ++i) pane << QString::fromStdString(lines[i]);
        Memo1->setPlainText(pane.join(u'\n'));
    });
}

void TFormHuangdao::RzBitBtn2Click() { close(); }

void TFormHuangdao::FindDaysClick() {
    auto* finder = new TFormFindDays(this);
    finder->show();
}

void OpenAlmanacWindow(QWidget* owner, const CommandArgument&) { OpenModeless<TFormHuangdao>(owner); }

} // namespace orvane::app
