// The phone, QQ and any-number windows on the offscreen platform.
#include "app_test_support.h"

#include "app/shell/WindowFactories.h"
#include "app/tools/UntQQ.h"
#include "app/tools/Unt_sjcs.h"
#include "app/tools/Untonteher.h"

#include "core/menus/CommandIds.h"
#include "core/store/DataFile.h"
#include "core/store/Query.h"
#include "core/tools/NumberVerdictTable.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStringList Labels(const NumberWindow& w) {
    return {w.RzLabel11->text(), w.RzLabel10->text(), w.RzLabel9->text(), w.RzLabel8->text()};
}

// One window of each kind, with the captions the main window's commands show.
std::unique_ptr<NumberWindow> Make(int kind) {
    switch (kind) {
    case 0: return std::make_unique<TFrm_SJcs>(nullptr);
    case 1: return std::make_unique<TFrmQQhm>(nullptr);
    default: return std::make_unique<TFrm_onther>(nullptr);
    }
}

} // namespace

class NumberWindowsTest : public QObject {
    Q_OBJECT

    MessageLog messages_;

private slots:
    void init() { messages_.Start(); }
    void cleanup() {
        messages_.Stop();
        CloseDataConnections();
        SetDataFolder({});
    }

    void captionsAndLimits() {
        const struct {
            QString title;
            int maxLength;
        } expected[] = {{"手机号码测算", 11}, {"QQ号码测试", 18}, {"任意号码分析", 18}};
        for (int kind = 0; kind < 3; ++kind) {
            const auto w = Make(kind);
            QCOMPARE(w->windowTitle(), expected[kind].title);
            QCOMPARE(w->edtmun->maxLength(), expected[kind].maxLength);
            QCOMPARE(w->RzBitBtn1->text(), QString("测算"));
            QCOMPARE(w->RzBitBtn2->text(), QString("关闭"));
            QCOMPARE(w->RzLabel9->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
    }

    // Only digits and Backspace reach the field; Enter computes as 测算 does.
    void keyFilterAndEnter() {
        for (int kind = 1; kind < 3; ++kind) {
            const auto w = Make(kind);
            w->show();
            QTest::keyClicks(w->edtmun, "8a -1 x");
            QCOMPARE(w->edtmun->text(), QString("81"));
            QTest::keyClick(w->edtmun, Qt::Key_5);
            QTest::keyClick(w->edtmun, Qt::Key_Backspace);
            QVERIFY(Labels(*w).join("").isEmpty());
            QTest::keyClick(w->edtmun, Qt::Key_Return);
            QCOMPARE(w->RzLabel11->text(), QString("81"));
            QCOMPARE(w->RzLabel10->text(), QString("最极之数，还本归元，能得繁荣，发达成功"));
            QCOMPARE(w->RzLabel9->text(), QString("吉"));
            QVERIFY(w->RzLabel8->text().startsWith("主人性格类型：[做事喜好凭直觉型]"));
            QVERIFY(messages_.empty());
        }
    }

    void emptyEntryPrompts() {
        const QString prompts[] = {"请输入11位手机号码！", "请输入你的QQ号码！", "请输入你的号码！"};
        for (int kind = 0; kind < 3; ++kind) {
            const auto w = Make(kind);
            w->edtmun->setText("  ");
            w->RzBitBtn1->click();
            QCOMPARE(messages_.size(), size_t(1));
            QCOMPARE(Q(messages_[0].caption), QString("提示"));
            QCOMPARE(Q(messages_[0].text), prompts[kind]);
            QVERIFY(messages_[0].kind == MessageKind::Information);
            QCOMPARE(messages_.owners[0], static_cast<QWidget*>(w.get())); // shown over the window that asked
            messages_.clear();
        }
    }

    // Pasted text: -5 reads the fallback; a text that is no number shows the error box and changes nothing.
    void pastedEntries() {
        for (int kind = 1; kind < 3; ++kind) {
            const auto w = Make(kind);
            w->edtmun->setText("-5");
            w->RzBitBtn1->click();
            QCOMPARE(Labels(*w), QStringList({"-5", "", "", "对不起,此号不在分解之类。"}));
            w->edtmun->setText("12345678901");
            w->RzBitBtn1->click();
            QCOMPARE(w->RzLabel10->text(), Q(NumberVerdictRows()[20].verdict)); // 12345678901 reads 21
            const auto before = Labels(*w);
            w->edtmun->setText("12AB");
            w->RzBitBtn1->click();
            QCOMPARE(messages_.size(), size_t(1));
            QVERIFY(messages_[0].kind == MessageKind::Error);
            QVERIFY(Q(messages_[0].text).contains("12AB"));
            QCOMPARE(messages_.owners[0], static_cast<QWidget*>(w.get()));
            QCOMPARE(Labels(*w), before);
            messages_.clear();
        }
    }

    void pastedTextIsUpperCased() {
        TFrmQQhm w(nullptr);
        w.show();
        w.edtmun->setFocus();
        QApplication::clipboard()->setText("ab1");
        w.edtmun->paste();
        QCOMPARE(w.edtmun->text(), QString("AB1"));
    }

    void phoneKeys() {
        TFrm_SJcs w(nullptr);
        const struct {
            const char* entry;
            int number; // the number whose verdict the key 0..79 holds
        } cases[] = {{"13812341234", 34}, {"13800000080", 80}, {"13800009920", 80}, {"13800000000", 80},
                     {"138123456", 56},   {"1381234567", 7}};
        for (const auto& c : cases) {
            w.edtmun->setText(c.entry);
            w.RzBitBtn1->click();
            QCOMPARE(w.RzLabel11->text(), QString(c.entry));
            QCOMPARE(w.RzLabel10->text(), Q(NumberVerdictRows()[c.number - 1].verdict));
            QCOMPARE(w.RzLabel9->text(), Q(NumberVerdictRows()[c.number - 1].luck));
            QVERIFY(!w.RzLabel8->text().isEmpty());
        }
        QVERIFY(messages_.empty());

        // Shorter than eight characters: no tail to read.
        const auto before = Labels(w);
        w.edtmun->setText("1381234");
        w.RzBitBtn1->click();
        QCOMPARE(messages_.size(), size_t(1));
        QVERIFY(messages_[0].kind == MessageKind::Error);
        QCOMPARE(Labels(w), before);
    }

    void phoneWithoutDreamDll() {
        TFrm_SJcs w(nullptr);
        w.edtmun->setText("13812341234");
        w.RzBitBtn1->click();
        const auto before = Labels(w);
        QTemporaryDir empty;
        CloseDataConnections();
        SetDataFolder(empty.path().toStdString());
        w.edtmun->setText("13812345678");
        w.RzBitBtn1->click();
        QCOMPARE(messages_.size(), size_t(1));
        QVERIFY(messages_[0].kind == MessageKind::Error);
        QCOMPARE(Q(messages_[0].text), QString("无法读取数据文件 dream.dll：文件不存在"));
        QCOMPARE(Labels(w), before);
    }

    // A phone window shown with its entry already filled computes at once.
    void phoneShownWithAnEntry() {
        TFrm_SJcs w(nullptr);
        w.edtmun->setText("13812341234");
        w.show();
        QCOMPARE(w.RzLabel10->text(), Q(NumberVerdictRows()[33].verdict));
    }

    // Each command opens a fresh modal window; 关闭 destroys it and clears the reference.
    void openedByTheirCommands() {
        const auto& factories = WindowFactories::Instance();
        QPointer<NumberWindow> seen;
        auto closeLater = [&seen](auto instance) {
            QTimer::singleShot(0, [&seen, instance] {
                auto* w = instance();
                QVERIFY(w && w->isModal() && w->isVisible());
                seen = w;
                w->RzBitBtn2->click();
            });
        };
        closeLater([] { return static_cast<NumberWindow*>(InstanceOf<TFrm_SJcs>().data()); });
        QVERIFY(factories.Open(command::kPhone, nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seen);
        QVERIFY(!InstanceOf<TFrm_SJcs>());

        closeLater([] { return static_cast<NumberWindow*>(InstanceOf<TFrmQQhm>().data()); });
        QVERIFY(factories.Open(command::kQq, nullptr));
        closeLater([] { return static_cast<NumberWindow*>(InstanceOf<TFrm_onther>().data()); });
        QVERIFY(factories.Open(command::kNumber, nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!InstanceOf<TFrmQQhm>() && !InstanceOf<TFrm_onther>());
    }

    // ORVANE_SCREENSHOT=file.png saves the phone window after 测算 there.
    void screenshot() {
        const QString file = qEnvironmentVariable("ORVANE_SCREENSHOT");
        if (file.isEmpty()) QSKIP("ORVANE_SCREENSHOT not set");
        const auto w = Make(0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->edtmun->setText("13812341234");
        w->RzBitBtn1->click();
        QVERIFY(w->grab().save(file));
    }
};

QTEST_MAIN(NumberWindowsTest)
#include "number_windows_test.moc"
