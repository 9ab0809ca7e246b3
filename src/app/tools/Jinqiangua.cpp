#include "app/tools/Jinqiangua.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSink.h"
#include "app/shell/OutcomeDisplay.h"

#include "core/tools/Hexagram.h"
#include "core/tools/HexagramSave.h"
#include "render/VectorPicture.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

// The coin pictures are compiled into the library, whose resources must be registered by hand.
static void InitHexagramResources() { Q_INIT_RESOURCE(hexagram); }

namespace orvane::app {

namespace {

constexpr int kCoinSize = 56;
constexpr int kLegendSize = 22;
const char* const kTag = "Tag";

// Drawn from the vector source at the screen's pixel ratio.
QPixmap CoinPicture(CoinFace face, int size, qreal ratio) {
    return render::SvgPixmap(QString(face == CoinFace::Obverse ? ":/orvane/tools/coin_obverse.svg"
                                                               : ":/orvane/tools/coin_reverse.svg"),
                             QSize(size, size), ratio);
}

QString DefaultSaveFile(QWidget* parent, const QString& proposedName) {
    QFileDialog dialog(parent, "保存");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter("文本文件 (*.txt)");
    // The replace question is asked for the name actually written, which may get ".txt" appended.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

bool DefaultReplaceQuestion(QWidget* parent, const QString& path) {
    return RunMessageBox(parent, QMessageBox::Question, "保存", QString("文件“%1”已存在。\n要替换它吗？").arg(path),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

TFrmQigua::TFrmQigua(QWidget* owner)
    : QDialog(owner), chooseFile_(DefaultSaveFile), askReplace_(DefaultReplaceQuestion) {
    InitHexagramResources();
    setObjectName("TFrmQigua");
    setWindowTitle("金钱卦");
    BuildLayout();
    FormCreate();
}

void TFrmQigua::BuildLayout() {
    auto* modes = new QGroupBox("起卦方式");
    RzRadioButton1 = new QRadioButton("投币");
    RzRadioButton2 = new QRadioButton("电脑自动");
    RzRadioButton1->setObjectName("RzRadioButton1");
    RzRadioButton2->setObjectName("RzRadioButton2");
    RzRadioButton2->setChecked(true);
    auto* modeLayout = new QVBoxLayout(modes);
    modeLayout->addWidget(RzRadioButton1);
    modeLayout->addWidget(RzRadioButton2);
    // The legend: which picture is which face.
    auto* legend = new QGridLayout;
    const std::array<std::pair<CoinFace, const char*>, 2> faces{
        {{CoinFace::Obverse, "正面"}, {CoinFace::Reverse, "反面"}}};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel;
        picture->setPixmap(CoinPicture(faces[i].first, kLegendSize, devicePixelRatioF()));
        legend->addWidget(picture, i, 0);
        legend->addWidget(new QLabel(faces[i].second), i, 1);
    }
    modeLayout->addLayout(legend);
    modeLayout->addStretch();

    auto* coins = new QGroupBox("投币");
    auto* coinGrid = new QGridLayout(coins);
    const std::array<const char*, 6> buttonNames{"RzBitBtn6", "RzBitBtn7", "RzBitBtn8", "RzBitBtn9", "RzBitBtn10",
                                                 "RzBitBtn5"};
    const std::array<void (TFrmQigua::*)(), 6> handlers{&TFrmQigua::RzBitBtn6Click, &TFrmQigua::RzBitBtn7Click,
                                                       &TFrmQigua::RzBitBtn8Click, &TFrmQigua::RzBitBtn9Click,
                                                       &TFrmQigua::RzBitBtn10Click, &TFrmQigua::RzBitBtn5Click};
    for (int k = 0; k < 6; ++k) {
        Slot& s = slots_[k];
        s.button = new QPushButton(QString("投第%1币").arg(k + 1));
        s.button->setObjectName(buttonNames[k]);
        s.button->setAutoDefault(false);
        connect(s.button, &QPushButton::clicked, this, handlers[k]);
        auto* cell = new QWidget;
        cell->setFixedSize(kCoinSize + 8, kCoinSize + 8);
        s.stack = new QStackedLayout(cell);
        auto* notTossed = new QLabel("未投");
        notTossed->setAlignment(Qt::AlignCenter);
        s.image = new QLabel;
        s.image->setObjectName(QString("Image%1").arg(QChar('A' + k)));
        s.image->setAlignment(Qt::AlignCenter);
        s.stack->addWidget(notTossed);
        s.stack->addWidget(s.image);
        coinGrid->addWidget(s.button, 0, k);
        coinGrid->addWidget(cell, 1, k, Qt::AlignCenter);
    }

    auto* actions = new QGridLayout;
    auto makeButton = [this](const char* name, const char* caption, void (TFrmQigua::*handler)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->setAutoDefault(false);
        if (handler) connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    RzBitBtn1 = makeButton("RzBitBtn1", "查看起卦", &TFrmQigua::RzBitBtn1Click);
    RzBitBtn11 = makeButton("RzBitBtn11", "重新起卦", &TFrmQigua::RzBitBtn11Click);
    RzBitBtn2 = makeButton("RzBitBtn2", "保存", &TFrmQigua::RzBitBtn2Click);
    RzBitBtn3 = makeButton("RzBitBtn3", "打印", nullptr); // printing does nothing
    RzBitBtn4 = makeButton("RzBitBtn4", "关闭", &TFrmQigua::RzBitBtn4Click);
    actions->addWidget(RzBitBtn1, 0, 0);
    actions->addWidget(RzBitBtn11, 0, 1);
    actions->addWidget(RzBitBtn2, 1, 0);
    actions->addWidget(RzBitBtn3, 1, 1);
    actions->addWidget(RzBitBtn4, 2, 0, 1, 2);

    auto* verdict = new QGroupBox("简语");
    Label9 = new QLabel;
    Label9->setObjectName("Label9");
    Label9->setWordWrap(true);
    Label9->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(verdict))->addWidget(Label9);

    auto* toolPanel = new QHBoxLayout;
    toolPanel->addWidget(modes);
    toolPanel->addWidget(coins, 1);
    toolPanel->addLayout(actions);

    RzMemo1 = new QPlainTextEdit;
    RzMemo1->setObjectName("RzMemo1");
    RzMemo1->setReadOnly(true);
    RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolPanel);
    layout->addWidget(verdict);
    layout->addWidget(RzMemo1, 1);
    resize(720, 520);

    for (auto* mode : {RzRadioButton1, RzRadioButton2})
        connect(mode, &QRadioButton::clicked, this, &TFrmQigua::RzBitBtn11Click);
}

// The query's connection is the data file's, opened at each look-up; the window starts reset.
void TFrmQigua::FormCreate() { RzBitBtn11Click(); }

bool TFrmQigua::AutomaticMode() const { return RzRadioButton2->isChecked(); }

void TFrmQigua::RzBitBtn11Click() {
    Label9->setText("未起卦");
    RzMemo1->clear();
    for (int k = 0; k < 6; ++k) {
        slots_[k].button->setEnabled(!AutomaticMode());
        ClearSlot(k);
    }
}

void TFrmQigua::ClearSlot(int slot) {
    Slot& s = slots_[slot];
    s.image->clear();
    s.image->setProperty(kTag, 0);
    s.stack->setCurrentIndex(0);
}

void TFrmQigua::DrawSlot(int slot, int face) {
    Slot& s = slots_[slot];
    s.image->setPixmap(
        CoinPicture(face == 0 ? CoinFace::Obverse : CoinFace::Reverse, kCoinSize, s.image->devicePixelRatioF()));
    s.stack->setCurrentWidget(s.image);
}

int TFrmQigua::SlotTag(int line) const { return slots_.at(line - 1).image->property(kTag).toInt(); }

void TFrmQigua::Toss(int slot) {
    if (AutomaticMode()) {
        ShowMessageOver(this, {"信息提示", "全自动模式请直接查看起卦！", MessageKind::Information});
        return;
    }
    const int face = static_cast<int>(TossCoin());
    DrawSlot(slot, face);
    slots_[slot].image->setProperty(kTag, face);
    slots_[slot].button->setEnabled(false);
}

void TFrmQigua::RzBitBtn6Click() { Toss(0); }
void TFrmQigua::RzBitBtn7Click() { Toss(1); }
void TFrmQigua::RzBitBtn8Click() { Toss(2); }
void TFrmQigua::RzBitBtn9Click() { Toss(3); }
void TFrmQigua::RzBitBtn10Click() { Toss(4); }
void TFrmQigua::RzBitBtn5Click() { Toss(5); }

void TFrmQigua::RzBitBtn1Click() {
    if (AutomaticMode()) {
        ShowHexagramById(DrawHexagramId());
        return;
    }
    for (int k = 0; k < 6; ++k) {
        if (slots_[k].button->isEnabled()) {
            const auto prompt = QString("请投第%1币！").arg(k + 1).toStdString();
            ShowMessageOver(this, {"投币提示", prompt, MessageKind::Information});
            slots_[k].button->setFocus();
            return;
        }
    }
    std::array<CoinFace, kHexagramLines> faces{};
    for (int k = 0; k < 6; ++k) faces[k] = static_cast<CoinFace>(SlotTag(k + 1));
    ShowHexagramByCode(QString::fromStdString(CodeOfFaces(faces)));
}

// Draws the slots from the row's code (their face values stay as they are), then the title and the explanation.
void TFrmQigua::ShowHexagramById(int id) {
    const auto hexagram = HexagramById(id);
    if (!hexagram) {
        ShowOutcomeOver(this, hexagram.Failure());
        return;
    }
    for (int k = 0; k < 6; ++k) {
        const char c = k < static_cast<int>(hexagram->code.size()) ? hexagram->code[k] : '\0';
        DrawSlot(k, static_cast<int>(FaceOfCodeCharacter(c)));
    }
    Label9->setText(QString::fromStdString(hexagram->title));
    RzMemo1->setPlainText(QString::fromStdString(hexagram->text));
}

void TFrmQigua::ShowHexagramByCode(const QString& code) {
    const auto hexagram = HexagramByCode(code.toStdString());
    if (!hexagram) {
        ShowOutcomeOver(this, hexagram.Failure());
        return;
    }
    Label9->setText(QString::fromStdString(hexagram->title));
    RzMemo1->setPlainText(QString::fromStdString(hexagram->text));
}

// Saves the pane as UTF-8 text with LF; the replace question names the file actually written, and a failed
// write shows the error box and leaves any file of that name as it was.
void TFrmQigua::RzBitBtn2Click() {
    const QString text = RzMemo1->toPlainText();
    if (!HasHexagramTextToSave(text.toStdString())) return;
    const auto proposed = QString::fromUtf8(kHexagramSaveProposedName.data(),
                                            static_cast<qsizetype>(kHexagramSaveProposedName.size()));
    const QString chosen = chooseFile_(this, proposed);
    if (chosen.isEmpty()) return;
    const std::string path = HexagramSavePath(QFile::encodeName(chosen).toStdString());
    const QString shownPath = QFile::decodeName(QByteArray::fromStdString(path));
    if (QFileInfo::exists(shownPath) && !askReplace_(this, shownPath)) return;
    const std::string error = WriteFileReplacing(path, HexagramSaveBytes(text.toStdString()));
    if (!error.empty()) ShowMessageOver(this, {"错误", error, MessageKind::Error});
}

void TFrmQigua::RzBitBtn4Click() { close(); }

void OpenHexagramWindow(QWidget* owner) { OpenModal<TFrmQigua>(owner); }

} // namespace orvane::app
