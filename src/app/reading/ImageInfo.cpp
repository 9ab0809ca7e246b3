#include "app/reading/ImageInfo.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSink.h"
#include "app/shell/OutcomeDisplay.h"
#include "app/shell/PlainToolWindow.h"

#include "render/VectorPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

// Windows colour values are blue, green, red from the high byte down: 7617536 is RGB(0, 60, 116).
QColor FromWindowsColour(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }
const QColor kNormalFrame = FromWindowsColour(7617536);
const QColor kSelectedFrame = FromWindowsColour(255);

constexpr QSize kPictureSize(480, 300);

// A vector picture is drawn at the screen's pixel ratio; a raster one is scaled to the frame.
QPixmap PictureOf(const std::string& bytes, qreal ratio) {
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (QPixmap drawn = render::SvgPixmap(data, kPictureSize, ratio); !drawn.isNull()) return drawn;
    QPixmap pixmap;
    if (!pixmap.loadFromData(data)) return {};
    QPixmap scaled = pixmap.scaled(kPictureSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TImageInfoLoad::TImageInfoLoad(QWidget* owner) : QWidget(owner) {
    resize(800, 620);
    RzPageControl1 = new QStackedWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    QFont textFont;
    textFont.setFamilies({"SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC"});
    textFont.setPointSize(11);
    for (int k = 1; k <= kMaxPicturePages; ++k) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString("TabSheet%1").arg(k));
        auto* image = new QLabel(sheet);
        image->setObjectName(QString("Image%1").arg(k));
        image->setAlignment(Qt::AlignCenter);
        image->setMinimumSize(kPictureSize);
        auto* memo = new QPlainTextEdit(sheet);
        memo->setObjectName(QString("RzMemo%1").arg(k));
        memo->setReadOnly(true);
        memo->setFont(textFont);
        auto* layout = new QVBoxLayout(sheet);
        layout->addWidget(image);
        layout->addWidget(memo, 1);
        RzPageControl1->addWidget(sheet);
        Image[static_cast<size_t>(k - 1)] = image;
        RzMemo[static_cast<size_t>(k - 1)] = memo;
    }

    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    BtnBegin = Button(this, "BtnBegin", "|<");
    RzBitBtn20 = Button(this, "RzBitBtn20", "首页");
    RzBitBtn18 = Button(this, "RzBitBtn18", "上一页");
    for (auto* b : {BtnBegin, RzBitBtn20, RzBitBtn18}) bar->addWidget(b);
    for (int k = 1; k <= kMaxPicturePages; ++k) {
        auto* b = Button(this, QString("ABtn%1").arg(k).toLatin1().constData(), QString::number(k));
        b->setFixedWidth(26);
        ABtn[static_cast<size_t>(k - 1)] = b;
        SetFrame(k, kNormalFrame);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] {
            // The page number is read from the button's name, after "ABtn".
            ABtn1Click(b->objectName().mid(4).toInt());
        });
    }
    RzBitBtn19 = Button(this, "RzBitBtn19", "下一页");
    RzBitBtn21 = Button(this, "RzBitBtn21", "最末");
    BtnEnd = Button(this, "BtnEnd", ">|");
    RzBitBtn1 = Button(this, "RzBitBtn1", "关闭");
    for (auto* b : {RzBitBtn19, RzBitBtn21, BtnEnd}) bar->addWidget(b);
    for (auto* b : {BtnBegin, BtnEnd}) b->setFixedWidth(30);
    for (auto* b : {RzBitBtn20, RzBitBtn18, RzBitBtn19, RzBitBtn21, RzBitBtn1}) b->setFixedWidth(56);
    bar->addStretch();
    bar->addWidget(RzBitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(bar);

    connect(BtnBegin, &QPushButton::clicked, this, [this] { BtnBeginClick(); });
    connect(RzBitBtn20, &QPushButton::clicked, this, [this] { BtnBeginClick(); });
    connect(BtnEnd, &QPushButton::clicked, this, [this] { BtnEndClick(); });
    connect(RzBitBtn21, &QPushButton::clicked, this, [this] { BtnEndClick(); });
    connect(RzBitBtn18, &QPushButton::clicked, this, [this] { RzBitBtn18Click(); });
    connect(RzBitBtn19, &QPushButton::clicked, this, [this] { RzBitBtn19Click(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });

    p_ = 1;
    RzPageControl1->setCurrentIndex(0);
}

void TImageInfoLoad::SetPages(int number, const std::vector<PicturePage>& pages) {
    a_ = number;
    n_ = static_cast<int>(std::min<size_t>(pages.size(), kMaxPicturePages));
    for (int k = 1; k <= n_; ++k) {
        const auto& page = pages[static_cast<size_t>(k - 1)];
        Image[static_cast<size_t>(k - 1)]->setPixmap(
            PictureOf(page.image, Image[static_cast<size_t>(k - 1)]->devicePixelRatioF()));
        RzMemo[static_cast<size_t>(k - 1)]->setPlainText(QString::fromStdString(page.text));
    }
}

void TImageInfoLoad::SetFrame(int k, const QColor& colour) {
    frames_[static_cast<size_t>(k - 1)] = colour;
    ABtn[static_cast<size_t>(k - 1)]->setStyleSheet(
        QString("QPushButton { border: 2px solid %1; padding: 2px; } QPushButton:disabled { color: gray; }")
            .arg(colour.name()));
}

QColor TImageInfoLoad::PageButtonFrame(int k) const { return frames_[static_cast<size_t>(k - 1)]; }

void TImageInfoLoad::LimitPageButtons() {
    p_ = 1;
    for (int k = 1; k <= kMaxPicturePages; ++k) ABtn[static_cast<size_t>(k - 1)]->setEnabled(k <= n_);
    EnableSteps();
}

// Highlights button k and shows page k; with no page k (an article without pages) nothing is shown anew.
void TImageInfoLoad::ShowPicturePage(int k) {
    if (k < 1 || k > kMaxPicturePages) return;
    for (int j = 1; j <= kMaxPicturePages; ++j) SetFrame(j, j == k ? kSelectedFrame : kNormalFrame);
    RzPageControl1->setCurrentIndex(k - 1);
    EnableSteps();
}

// 上一页 only where there is a page before, 下一页 only where there is one after.
void TImageInfoLoad::EnableSteps() {
    RzBitBtn18->setEnabled(p_ > 1);
    RzBitBtn19->setEnabled(p_ < n_);
}

void TImageInfoLoad::BtnBeginClick() {
    p_ = 1;
    ShowPicturePage(1);
}

// With no pages there is no last page to show: nothing happens.
void TImageInfoLoad::BtnEndClick() {
    if (n_ < 1) return;
    p_ = n_;
    ShowPicturePage(n_);
}

void TImageInfoLoad::RzBitBtn18Click() {
    if (p_ > 1) --p_;
    ShowPicturePage(p_);
}

void TImageInfoLoad::RzBitBtn19Click() {
    if (p_ < n_) ++p_;
    ShowPicturePage(p_);
}

void TImageInfoLoad::ABtn1Click(int k) {
    p_ = k;
    ShowPicturePage(k);
}

void TImageInfoLoad::RzBitBtn1Click() { close(); }

TImageInfoLoad* OpenPictureArticle(QWidget* owner, int number, const QString& caption) {
    const auto pages = LoadPictureArticle(number);
    if (!pages) {
        ShowOutcomeOver(owner, pages.Failure());
        return nullptr;
    }
    auto* w = CreateWindow<TImageInfoLoad>(owner);
    w->SetPages(number, *pages);
    w->setWindowTitle(caption);
    w->LimitPageButtons();
    if (w->PageCount() > 0) w->ShowPicturePage(1);
    PlaceAsToolWindow(w, owner);
    w->show();
    return w;
}

} // namespace orvane::app
