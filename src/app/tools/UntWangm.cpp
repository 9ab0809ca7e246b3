#include "app/tools/UntWangm.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/OutcomeDisplay.h"

#include "ui_TFrmWangming.h"

#include "app/shell/MessageSink.h"
#include "core/tools/NetName.h"

#include <QValidator>

#include <exception>

namespace orvane::app {

namespace {

// The entry shows typed Latin letters in capitals; nothing else is changed or refused.
class LatinUpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar& c : input)
            if (c >= u'a' && c <= u'z') c = c.toUpper();
        return Acceptable;
    }
};

} // namespace

TFrmWangming::TFrmWangming(QWidget* owner) : QDialog(owner), ui_(std::make_unique<Ui::TFrmWangming>()) {
    ui_->setupUi(this);
    ui_->edtmun->setValidator(new LatinUpperCase(ui_->edtmun));
    connect(ui_->RzBitBtn1, &QPushButton::clicked, this, &TFrmWangming::RzBitBtn1Click);
    connect(ui_->RzBitBtn2, &QPushButton::clicked, this, &TFrmWangming::RzBitBtn2Click);
    // edtmunKeyPress: Enter runs 测算.
    connect(ui_->edtmun, &QLineEdit::returnPressed, this, &TFrmWangming::RzBitBtn1Click);
}

TFrmWangming::~TFrmWangming() = default;

void TFrmWangming::RzBitBtn1Click() {
    const QString name = ui_->edtmun->text();
    try {
        const Outcome reading = NetNameReading(name.toStdString());
        ShowOutcomeOver(this, reading, [this](const std::vector<std::string>& lines) {
            ui_->RzLabel1->setText(QString::fromStdString(lines.at(0)));
            ui_->RzLabel2->setText(QString::fromStdString(lines.at(1)));
        });
    } catch (const std::exception&) {
        ui_->RzLabel1->setText("你的网名：" + name.trimmed());
        ui_->RzLabel2->setText(QString::fromUtf8(kNetNameFailure.data(), static_cast<qsizetype>(kNetNameFailure.size())));
    }
}

void TFrmWangming::RzBitBtn2Click() { close(); }

void OpenNetNameWindow(QWidget* owner, const CommandArgument&) { OpenModal<TFrmWangming>(owner); }

} // namespace orvane::app
