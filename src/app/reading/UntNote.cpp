#include "app/reading/UntNote.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSink.h"
#include "app/shell/OutcomeDisplay.h"
#include "app/shell/PlainToolWindow.h"
#include "core/reading/Article.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::app {

TFrmNote::TFrmNote(QWidget* owner) : QWidget(owner) {
    setWindowTitle(QString::fromUtf8(kUnknownArticleTitle.data(), static_cast<int>(kUnknownArticleTitle.size())));
    resize(620, 480);

    auto* top = new QHBoxLayout;
    RzBitBtn1 = new QPushButton("打印", this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn3 = new QPushButton("关闭", this);
    RzBitBtn3->setObjectName("RzBitBtn3");
    top->addWidget(RzBitBtn1);
    top->addWidget(RzBitBtn3);
    top->addStretch();

    RzMemo1 = new QPlainTextEdit(this);
    RzMemo1->setObjectName("RzMemo1");
    RzMemo1->setReadOnly(true);
    RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RzMemo1->setContextMenuPolicy(Qt::NoContextMenu);
    QFont font;
    font.setFamilies({"SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC"});
    font.setPointSize(11);
    RzMemo1->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RzMemo1);

    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
}

void TFrmNote::RzBitBtn3Click() { close(); }

TFrmNote* OpenArticle(QWidget* owner, const QString& code) {
    const auto loaded = LoadArticle(code.toStdString());
    if (!loaded) {
        ShowOutcomeOver(owner, loaded.Failure());
        return nullptr;
    }
    const ArticleText& article = *loaded;
    for (std::size_t i = 0; i < article.badPairs; ++i) QApplication::beep();

    auto* w = CreateWindow<TFrmNote>(owner);
    QStringList lines;
    for (const auto& line : article.lines) lines << QString::fromStdString(line);
    if (!lines.isEmpty()) w->RzMemo1->setPlainText(lines.join('\n'));
    w->setWindowTitle(QString::fromStdString(article.title));
    PlaceAsToolWindow(w, owner);
    w->show();
    return w;
}

} // namespace orvane::app
