// Every window of the program, opened through its command id, and the main window: hostile strings typed and
// pasted into each text input, then every button pressed. The program answers with its prompt or error box
// (captured through the message sink) or a result, never a crash; the data files stay as they are (fixture).
#include "app/shell/Unt_Main.h"
#include "app/shell/WindowFactories.h"

#include "app/shell/MessageSink.h"
#include "core/menus/CommandIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <set>

using namespace orvane;
using namespace orvane::app;

namespace {

// Every command id that opens a window, with an argument that reaches its content.
const struct {
    std::string_view id;
    CommandArgument argument;
} kWindows[] = {
    {command::kAlmanac, {}},          {command::kOmen, {"耳鸣测吉凶", 6}},    {command::kPhone, {}},
    {command::kQq, {}},               {command::kNumber, {}},                 {command::kNetName, {}},
    {command::kBirthSex, {}},         {command::kCalendar, {}},               {command::kHexagram, {}},
    {command::kTextArticle, {"1", 0}}, {command::kPictureArticle, {"图文", 1}}, {command::kCustomerService, {}},
    {command::kAbout, {}},            {command::kReverseLookup, {}},          {command::kChartSettings, {}},
};

QStringList HostileStrings() {
    QString loneHigh(QChar(0xD800)), loneLow(QChar(0xDC00));
    QString mixed;
    for (int i = 0; i < 10000; ++i) mixed += QChar(u"9a中😀\u0001-"[i % 6]);
    return {
        QString::fromUtf8("\x01\x02\x07\t\r\n\x1b[0m\x7f"),
        QString::fromUtf8("😀🀄👨‍👩‍👧🏳️‍🌈"),
        QString::fromUtf8("한국어 ﷺ ǅ 𠀀 ⅻ ©"), // characters GBK lacks
        QString(10000, QChar('9')),
        mixed,
        loneHigh + "12" + loneLow + loneHigh,
        "-0", "+", "00000000000000000000000000001", "-9223372036854775809", "1e9", "0x1F", " ",
        "'; DROP TABLE JQ; --", "%s%n%x", QString::fromUtf8("１９９０"), QString(QChar(0)),
    };
}

// Closes any modal dialog other than `keep` that an action opened (a file dialog, a nested window), so that
// nothing waits for a user.
class DialogCloser : public QObject {
public:
    explicit DialogCloser(QPointer<QWidget>* keep) : keep_(keep) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            for (auto* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (dialog && dialog->isVisible() && dialog != keep_->data() && dialog->isModal()) dialog->reject();
            }
        });
        timer_.start();
    }

private:
    QPointer<QWidget>* keep_;
    QTimer timer_;
};

QList<QPointer<QWidget>> TextInputs(QWidget* window) {
    QList<QPointer<QWidget>> inputs;
    for (auto* e : window->findChildren<QLineEdit*>())
        if (!e->isReadOnly()) inputs << e;
    for (auto* e : window->findChildren<QPlainTextEdit*>())
        if (!e->isReadOnly()) inputs << e;
    for (auto* e : window->findChildren<QTextEdit*>())
        if (!e->isReadOnly()) inputs << e;
    return inputs;
}

QList<QPointer<QAbstractButton>> Buttons(QWidget* window) {
    QList<QPointer<QAbstractButton>> buttons;
    for (auto* b : window->findChildren<QAbstractButton*>()) buttons << b;
    return buttons;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

    std::vector<Message> messages_;
    QPointer<QWidget> target_;
    int typedInto_ = 0, pressed_ = 0;

    // Types and pastes every hostile string into every input of the target, pressing every button after each.
    void Abuse() {
        const auto strings = HostileStrings();
        for (const auto& s : strings) {
            for (const auto& input : TextInputs(target_)) {
                if (!target_ || !target_->isVisible()) return;
                if (!input || !input->isEnabled() || !input->isVisible()) continue;
                input->setFocus();
                ++typedInto_;
                QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(input, Qt::Key_Delete);
                // Typed one character at a time, as a keyboard or input method would deliver them.
                for (const QChar c : s.left(40)) {
                    if (!input) break;
                    QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
                if (!input) continue;
                QGuiApplication::clipboard()->setText(s);
                QTest::keySequence(input, QKeySequence::Paste);
                if (input) QTest::keyClick(input, Qt::Key_Return);
            }
            for (const auto& button : Buttons(target_)) {
                if (!target_ || !target_->isVisible()) return;
                if (button && button->isEnabled() && button->isVisible() && !IsClosing(*button)) {
                    ++pressed_;
                    button->click();
                }
            }
        }
    }

    static bool IsClosing(const QAbstractButton& b) {
        static const QStringList closing{"关闭", "退出", "返回", "取消"};
        for (const auto& word : closing)
            if (b.text().contains(word)) return true;
        return false;
    }

    void CheckMessages() {
        for (const auto& m : messages_) {
            QVERIFY2(!m.text.empty(), m.caption.c_str());
            QVERIFY2(m.kind == MessageKind::Information || m.kind == MessageKind::Warning || m.kind == MessageKind::Error,
                     m.text.c_str());
        }
    }

    QTemporaryDir settingsHome_;

private slots:
    // What the windows save stays in a directory of this run.
    void initTestCase() {
        QVERIFY(settingsHome_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome_.path());
    }
    void init() {
        messages_.clear();
        SetMessageSink([this](const Message& m) { messages_.push_back(m); });
    }
    void cleanup() {
        SetMessageSink({});
        qInfo("%d inputs typed into, %d buttons pressed, %zu messages", typedInto_, pressed_, messages_.size());
        typedInto_ = pressed_ = 0;
    }

    void everyToolWindow_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kWindows)); ++i)
            QTest::newRow(std::string(kWindows[i].id).c_str()) << i;
    }

    void everyToolWindow() {
        QFETCH(int, index);
        const auto& entry = kWindows[index];
        auto& factories = WindowFactories::Instance();
        if (!factories.Has(entry.id)) QSKIP("no window is registered under this id yet");

        QWidget owner;
        std::set<QWidget*> before;
        for (auto* w : QApplication::topLevelWidgets()) before.insert(w);
        DialogCloser closer(&target_);
        bool driven = false;
        // A modal window runs its own loop: it is driven from inside it, then closed.
        QTimer::singleShot(0, this, [&] {
            target_ = QApplication::activeModalWidget();
            if (!target_) return;
            driven = true;
            Abuse();
            if (target_) target_->close();
        });
        QVERIFY(factories.Open(entry.id, &owner, entry.argument));
        // A window that is not modal is open now, beside the others.
        QCoreApplication::processEvents();
        if (!driven) {
            for (auto* w : QApplication::topLevelWidgets())
                if (!before.count(w) && w->isVisible() && w != &owner) target_ = w;
            QVERIFY2(target_, "the command opened no window");
            Abuse();
            if (target_) target_->close();
        }
        target_ = nullptr;
        CheckMessages();
    }

    void mainWindow() {
        TFrmmain window;
        window.show();
        target_ = &window;
        DialogCloser closer(&target_);
        Abuse();
        target_ = nullptr;
        CheckMessages();
        QVERIFY(typedInto_ > 0 && pressed_ > 0);
        QVERIFY(!messages_.empty()); // the hostile birth inputs end the reports with their prompts
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
