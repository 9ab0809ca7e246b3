// The coin hexagram window 金钱卦 on the offscreen platform: modes, tosses, casts, saving and its failures.
#include "app_test_support.h"

#include "app/shell/Unt_Main.h"
#include "app/shell/WindowFactories.h"
#include "app/tools/Jinqiangua.h"
#include "ui_TFrmmain.h"

#include "core/base/Gbk.h"
#include "core/menus/CommandIds.h"
#include "core/store/DataFile.h"
#include "core/store/Query.h"
#include "core/tools/Hexagram.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

using namespace orvane;
using namespace orvane::app;

namespace {

// Coin buttons in slot order: coin 1 .. coin 6.
const char* const kCoinButtons[] = {"RzBitBtn6", "RzBitBtn7", "RzBitBtn8", "RzBitBtn9", "RzBitBtn10", "RzBitBtn5"};
const char* const kSlots[] = {"ImageA", "ImageB", "ImageC", "ImageD", "ImageE", "ImageF"};

std::string Contents(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

} // namespace

class HexagramWindowTest : public QObject {
    Q_OBJECT

    MessageLog messages_;
    std::unique_ptr<TFrmQigua> w_;
    QStringList proposedNames_;
    QString chosenFile_;
    QStringList questions_;
    bool replaceAnswer_ = false;

    QPushButton* Button(const char* name) const { return w_->findChild<QPushButton*>(name); }
    QPushButton* Coin(int line) const { return Button(kCoinButtons[line - 1]); }
    QLabel* Slot(int line) const { return w_->findChild<QLabel*>(kSlots[line - 1]); }
    QRadioButton* Radio(const char* name) const { return w_->findChild<QRadioButton*>(name); }
    QString Verdict() const { return w_->findChild<QLabel*>("Label9")->text(); }
    QString Pane() const { return w_->findChild<QPlainTextEdit*>("RzMemo1")->toPlainText(); }
    QImage Picture(int line) const { return Slot(line)->pixmap().toImage(); }

    void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void TossAll() {
        for (int line = 1; line <= 6; ++line) Click(Coin(line));
    }
    // A cast in automatic mode of a known row.
    void CastKnown(int id) { w_->ShowHexagramById(id); }

    // Every slot shows the obverse where the code has "0" and the reverse elsewhere.
    void VerifySlotsShow(const std::string& code) {
        QImage obverse, reverse;
        for (int line = 1; line <= 6; ++line) {
            const QImage picture = Picture(line);
            QVERIFY2(!picture.isNull(), kSlots[line - 1]);
            QImage& expected = code[line - 1] == '0' ? obverse : reverse;
            if (expected.isNull()) expected = picture;
            QCOMPARE(picture, expected);
        }
        if (!obverse.isNull() && !reverse.isNull()) QVERIFY(obverse != reverse);
    }

private slots:
    void init() {
        proposedNames_.clear();
        questions_.clear();
        chosenFile_.clear();
        messages_.Start();
        w_ = std::make_unique<TFrmQigua>(nullptr);
        w_->SetSaveFileChooser([this](QWidget*, const QString& proposed) {
            proposedNames_ << proposed;
            return chosenFile_;
        });
        w_->SetReplaceQuestion([this](QWidget*, const QString& path) {
            questions_ << path;
            return replaceAnswer_;
        });
        w_->show();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    void cleanup() {
        w_.reset();
        messages_.Stop();
        CloseDataConnections();
        SetDataFolder({});
    }

    void openingState() {
        QCOMPARE(w_->windowTitle(), QString("金钱卦"));
        QVERIFY(Radio("RzRadioButton2")->isChecked());
        QCOMPARE(Radio("RzRadioButton2")->text(), QString("电脑自动"));
        QCOMPARE(Radio("RzRadioButton1")->text(), QString("投币"));
        int left = -1;
        for (int line = 1; line <= 6; ++line) {
            QCOMPARE(Coin(line)->text(), QString("投第%1币").arg(line));
            QVERIFY(!Coin(line)->isEnabled());
            QVERIFY(Coin(line)->mapTo(w_.get(), QPoint()).x() > left); // coin 1 at the left
            left = Coin(line)->mapTo(w_.get(), QPoint()).x();
            QVERIFY(Slot(line)->pixmap().isNull());
            QCOMPARE(w_->SlotTag(line), 0);
        }
        QCOMPARE(Verdict(), QString("未起卦"));
        QVERIFY(Pane().isEmpty());
        QVERIFY(w_->findChild<QPlainTextEdit*>("RzMemo1")->isReadOnly());
        const std::pair<const char*, const char*> buttons[] = {
            {"RzBitBtn1", "查看起卦"}, {"RzBitBtn11", "重新起卦"}, {"RzBitBtn2", "保存"},
            {"RzBitBtn3", "打印"},     {"RzBitBtn4", "关闭"}};
        for (const auto& [name, caption] : buttons) QCOMPARE(Button(name)->text(), QString(caption));
        QVERIFY(messages_.empty());
    }

    void tossInAutomaticModeOnlyTellsTheUser() {
        w_->RzBitBtn6Click();
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].caption, std::string("信息提示"));
        QCOMPARE(messages_[0].text, std::string("全自动模式请直接查看起卦！"));
        QCOMPARE(messages_.owners[0], static_cast<QWidget*>(w_.get()));
        QVERIFY(Slot(1)->pixmap().isNull());
    }

    void coinModeAsksForTheFirstCoinNotTossed() {
        Click(Radio("RzRadioButton1"));
        for (int line = 1; line <= 6; ++line) QVERIFY(Coin(line)->isEnabled());
        Click(Coin(1));
        Click(Coin(3));
        QVERIFY(!Coin(1)->isEnabled() && !Coin(3)->isEnabled());
        QVERIFY(!Slot(1)->pixmap().isNull() && !Slot(3)->pixmap().isNull() && Slot(2)->pixmap().isNull());
        Click(Button("RzBitBtn1"));
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].caption, std::string("投币提示"));
        QCOMPARE(messages_[0].text, std::string("请投第2币！"));
        QCOMPARE(messages_.owners[0], static_cast<QWidget*>(w_.get()));
        QVERIFY(Coin(2)->hasFocus());
        QCOMPARE(Verdict(), QString("未起卦"));
        // Tossed in any order, the last one missing is named next.
        for (int line : {2, 5, 4}) Click(Coin(line));
        Click(Button("RzBitBtn1"));
        QCOMPARE(messages_.back().text, std::string("请投第6币！"));
        QVERIFY(Coin(6)->hasFocus());
    }

    void fullCoinCastIsLookedUpByItsCode() {
        Click(Radio("RzRadioButton1"));
        TossAll();
        std::string code;
        for (int line = 1; line <= 6; ++line) code += char('0' + w_->SlotTag(line));
        VerifySlotsShow(code);
        Click(Button("RzBitBtn1"));
        QVERIFY(messages_.empty());
        const auto expected = HexagramByCode(code);
        QVERIFY(expected);
        QCOMPARE(Verdict(), QString::fromStdString(expected->title));
        QCOMPARE(Pane(), QString::fromStdString(expected->text));
    }

    void automaticCastDrawsTheSlotsFromTheCode() {
        Click(Button("RzBitBtn1"));
        QVERIFY(Verdict() != "未起卦");
        for (int id : {0, 63, 2}) {
            CastKnown(id);
            const auto h = HexagramById(id);
            QCOMPARE(Verdict(), QString::fromStdString(h->title));
            QCOMPARE(Pane(), QString::fromStdString(h->text));
            VerifySlotsShow(h->code);
            for (int line = 1; line <= 6; ++line) QCOMPARE(w_->SlotTag(line), 0); // face values untouched
        }
    }

    void keyOrCodeWithoutRowChangesNothing() {
        CastKnown(5);
        const QString verdict = Verdict(), pane = Pane();
        w_->ShowHexagramById(64);
        w_->ShowHexagramByCode("0101");
        w_->ShowHexagramByCode("' or '1'='1");
        QCOMPARE(Verdict(), verdict);
        QCOMPARE(Pane(), pane);
        QVERIFY(messages_.empty());
    }

    void switchingModeOrCastingAgainClearsTheCast() {
        Click(Radio("RzRadioButton1"));
        TossAll();
        Click(Button("RzBitBtn1"));
        QVERIFY(!Pane().isEmpty());
        Click(Radio("RzRadioButton2"));
        QCOMPARE(Verdict(), QString("未起卦"));
        QVERIFY(Pane().isEmpty());
        for (int line = 1; line <= 6; ++line) {
            QVERIFY(Slot(line)->pixmap().isNull());
            QCOMPARE(w_->SlotTag(line), 0);
            QVERIFY(!Coin(line)->isEnabled());
        }
        Click(Radio("RzRadioButton1"));
        Click(Coin(2));
        Click(Button("RzBitBtn11"));
        QVERIFY(Coin(2)->isEnabled());
        QVERIFY(Slot(2)->pixmap().isNull());
    }

    void savingAnEmptyPaneDoesNothing() {
        QTemporaryDir dir;
        chosenFile_ = dir.filePath("金钱卦");
        Click(Button("RzBitBtn2"));
        QVERIFY(proposedNames_.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The file reads back in UTF-8 with LF line ends: the pane's text and nothing else.
    void savingWritesUtf8WithLf() {
        QTemporaryDir dir;
        CastKnown(0);
        chosenFile_ = dir.filePath("金钱卦");
        Click(Button("RzBitBtn2"));
        QCOMPARE(proposedNames_, QStringList{"金钱卦"});
        QVERIFY(questions_.isEmpty());
        const std::string bytes = Contents(dir.filePath("金钱卦.txt"));
        QCOMPARE(QByteArray::fromStdString(bytes.substr(0, 12)).toHex(), QByteArray("e4b9bee58da6e585ade788bb")); // 乾卦六爻
        QVERIFY(bytes.find('\r') == std::string::npos);
        QCOMPARE(QString::fromUtf8(bytes), QString::fromUtf8(HexagramById(0)->text) + "\n");
        QCOMPARE(QString::fromUtf8(bytes).toUtf8().toStdString(), bytes); // valid UTF-8 throughout
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"金钱卦.txt"});

        // A name that already ends in ".txt" is kept as it is.
        chosenFile_ = dir.filePath("a.txt");
        Click(Button("RzBitBtn2"));
        QVERIFY(QFile::exists(dir.filePath("a.txt")));
        QVERIFY(!QFile::exists(dir.filePath("a.txt.txt")));
        QVERIFY(messages_.empty());
    }

    void replacingAFileAsksFirst() {
        QTemporaryDir dir;
        const QString written = dir.filePath("金钱卦.txt");
        WriteFile(written, "an earlier cast");
        CastKnown(1);
        chosenFile_ = dir.filePath("金钱卦");
        replaceAnswer_ = false;
        Click(Button("RzBitBtn2"));
        QCOMPARE(questions_, QStringList{written}); // asked for the name actually written
        QCOMPARE(Contents(written), std::string("an earlier cast"));
        replaceAnswer_ = true;
        Click(Button("RzBitBtn2"));
        QCOMPARE(Contents(written), HexagramById(1)->text + "\n");
    }

    // A write that fails (here: a file size limit, as a full disk would) shows the error box naming the file,
    // and the file already there keeps its contents.
    void aFailedSaveKeepsTheExistingFileAndSaysSo() {
        QTemporaryDir dir;
        const QString written = dir.filePath("金钱卦.txt");
        WriteFile(written, "an earlier cast");
        CastKnown(3);
        const QString verdict = Verdict();
        chosenFile_ = written;
        replaceAnswer_ = true;

        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        Click(Button("RzBitBtn2"));
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(Contents(written), std::string("an earlier cast"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"金钱卦.txt"});
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].kind, MessageKind::Error);
        QVERIFY2(QString::fromStdString(messages_[0].text).contains(written), messages_[0].text.c_str());
        QCOMPARE(Verdict(), verdict);
    }

    void missingDataFileShowsTheErrorBoxAndTheWindowStaysUsable() {
        QTemporaryDir empty;
        CloseDataConnections();
        SetDataFolder(empty.path().toStdString());
        Click(Button("RzBitBtn1"));
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].kind, MessageKind::Error);
        QCOMPARE(QString::fromStdString(messages_[0].text), QString("无法读取数据文件 Tgcode.dll：文件不存在"));
        QCOMPARE(Verdict(), QString("未起卦"));
        SetDataFolder({});
        Click(Button("RzBitBtn1"));
        QVERIFY(Verdict() != "未起卦");
        QCOMPARE(messages_.size(), size_t(1));
    }

    void printDoesNothingAndCloseHides() {
        CastKnown(7);
        const QString pane = Pane();
        Click(Button("RzBitBtn3"));
        QCOMPARE(Pane(), pane);
        QVERIFY(messages_.empty());
        Click(Button("RzBitBtn4"));
        QVERIFY(!w_->isVisible());
    }

    // "每日一卦" opens the window modally; the next opening destroys the hidden previous instance.
    void dailyHexagramOpensAFreshModalWindow() {
        TFrmmain main;
        main.show();
        QPointer<TFrmQigua> first;
        QTimer::singleShot(0, [&first] {
            first = InstanceOf<TFrmQigua>().data();
            if (first) {
                QVERIFY(first->isModal() || first->windowModality() == Qt::ApplicationModal);
                first->findChild<QPushButton*>("RzBitBtn4")->click();
            }
        });
        QTest::mouseClick(main.ui().RzButton23, Qt::LeftButton);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QString("金钱卦"));
        QVERIFY(!first->isVisible()); // hidden, kept until the next opening

        QTimer::singleShot(0, [] {
            if (auto* w = InstanceOf<TFrmQigua>().data()) w->reject();
        });
        QVERIFY(WindowFactories::Instance().Open(command::kHexagram, &main));
        QVERIFY(!first);
        QVERIFY(InstanceOf<TFrmQigua>());
    }

    // With ORVANE_SCREENSHOT set, the window after a coin cast is saved there as a PNG.
    void screenshot() {
        const QString target = qEnvironmentVariable("ORVANE_SCREENSHOT");
        if (target.isEmpty()) QSKIP("ORVANE_SCREENSHOT not set");
        Click(Radio("RzRadioButton1"));
        TossAll();
        Click(Button("RzBitBtn1"));
        QVERIFY(w_->grab().save(target));
    }
};

QTEST_MAIN(HexagramWindowTest)
#include "hexagram_test.moc"
