#include "app/tools/NumberWindow.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/OutcomeDisplay.h"
#include "app/shell/MessageSink.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::app {

NumberWindow::NumberWindow(QWidget* owner, NumberKind kind, const Captions& captions)
    : QDialog(owner), kind_(kind) {
    setWindowTitle(captions.window);

    edtmun = new QLineEdit;
    edtmun->setObjectName("edtmun");
    edtmun->setMaxLength(captions.maxLength);
    edtmun->installEventFilter(this);
    // The field upper-cases what reaches it, pasted text included.
    connect(edtmun, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const auto upper = text.toUpper(); upper != text) {
            const int cursor = edtmun->cursorPosition();
            edtmun->setText(upper);
            edtmun->setCursorPosition(cursor);
        }
    });
    RzBitBtn1 = new QPushButton("测算");
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn2 = new QPushButton("关闭");
    RzBitBtn2->setObjectName("RzBitBtn2");
    for (auto* button : {RzBitBtn1, RzBitBtn2}) button->setAutoDefault(false); // Enter belongs to the entry
    connect(RzBitBtn1, &QPushButton::clicked, this, &NumberWindow::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &NumberWindow::RzBitBtn2Click);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(new QLabel(captions.entry));
    entryRow->addWidget(edtmun, 1);
    entryRow->addWidget(RzBitBtn1);
    entryRow->addWidget(RzBitBtn2);

    auto value = [](const char* name) {
        auto* label = new QLabel;
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    RzLabel11 = value("RzLabel11");
    RzLabel10 = value("RzLabel10");
    RzLabel9 = value("RzLabel9");
    RzLabel9->setStyleSheet("color: red;");
    RzLabel8 = value("RzLabel8");
    RzLabel8->setWordWrap(true);
    RzLabel8->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* results = new QGroupBox("测算结果");
    auto* grid = new QGridLayout(results);
    const std::pair<const char*, QLabel*> rows[] = {
        {captions.number, RzLabel11}, {"状态：", RzLabel10}, {"吉凶：", RzLabel9}, {"具体表现：", RzLabel8}};
    int r = 0;
    for (const auto& [caption, label] : rows) {
        grid->addWidget(new QLabel(caption), r, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(label, r++, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(r - 1, 1);
    RzLabel8->setMinimumHeight(fontMetrics().height() * 5);

    layout_ = new QVBoxLayout(this);
    layout_->addLayout(entryRow);
    layout_->addWidget(results, 1);
    resize(480, 340);
}

QLabel* NumberWindow::Note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

void NumberWindow::RzBitBtn1Click() { ShowOutcome(MeasureNumber(kind_, edtmun->text().toStdString())); }

void NumberWindow::RzBitBtn2Click() { close(); }

void NumberWindow::ShowOutcome(const Outcome& outcome) {
    ShowOutcomeOver(this, outcome, [this](const std::vector<std::string>& lines) {
        QLabel* labels[] = {RzLabel11, RzLabel10, RzLabel9, RzLabel8};
        for (size_t i = 0; i < std::size(labels); ++i)
            labels[i]->setText(i < lines.size() ? QString::fromStdString(lines[i]) : QString());
    });
}

// Of the typed characters only digits and Backspace reach the field, and Enter runs 测算. Keys without a
// character (arrows, Delete, Tab) and shortcuts (paste, copy, select all) keep their usual work.
bool NumberWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edtmun || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        RzBitBtn1Click();
        return true;
    }
    if (key->key() == Qt::Key_Backspace) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    // Control characters (Tab, Escape) are no typing; every other character but a digit is discarded.
    const QString text = key->text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() && !(c >= '0' && c <= '9'); });
}

} // namespace orvane::app
