// The reading room's windows on the offscreen platform: text articles, picture articles and their navigation.
#include "app_test_support.h"

#include "app/reading/ImageInfo.h"
#include "app/reading/UntNote.h"
#include "app/shell/PlainToolWindow.h"
#include "app/shell/WindowFactories.h"

#include "core/menus/CommandIds.h"
#include "core/store/DataFile.h"
#include "core/store/Query.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QPointer>
#include <QtTest>

using namespace orvane;
using namespace orvane::app;

class ReadingWindowTest : public QObject {
    Q_OBJECT

    MessageLog messages_;

private slots:
    void init() { messages_.Start(); }
    void cleanup() {
        for (auto* w : QApplication::topLevelWidgets()) delete w;
        CloseDataConnections();
        SetDataFolder({});
        messages_.Stop();
    }

    void textArticleOpensWithItsTitleAndAReadOnlyTextWithoutContextMenu() {
        auto* w = OpenArticle(nullptr, "a1");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("姓名原理"));
        QVERIFY(w->isVisible());
        QVERIFY(w->RzMemo1->isReadOnly());
        QCOMPARE(w->RzMemo1->contextMenuPolicy(), Qt::NoContextMenu);
        const auto lines = w->RzMemo1->toPlainText().split('\n');
        QCOMPARE(lines.last(), QString("-------------以上内容紧着参考-----------------------------------------------------"));
        QVERIFY(messages_.empty());

        // Every opening makes a new window; 关闭 destroys it.
        auto* second = OpenArticle(nullptr, "a1");
        QVERIFY(second && second != w);
        QPointer<TFrmNote> gone(w);
        QTest::mouseClick(w->RzBitBtn3, Qt::LeftButton);
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(InstanceOf<TFrmNote>().data(), second);
    }

    void unknownCodeOpensAnEmptyWindowWithTheDefaultCaption() {
        auto* w = OpenArticle(nullptr, "zz");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("算命"));
        QVERIFY(w->RzMemo1->toPlainText().isEmpty());
    }

    void aMissingDataFileOpensNoWindowAndSaysSo() {
        QTemporaryDir empty;
        SetDataFolder(empty.path().toStdString());
        const auto before = QApplication::topLevelWidgets().size();
        QVERIFY(!OpenArticle(nullptr, "a1"));
        QVERIFY(!OpenPictureArticle(nullptr, 8, "财神摆放指南 [图]"));
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QCOMPARE(messages_.size(), size_t{2});
        QCOMPARE(messages_[0].kind, MessageKind::Error);
        QCOMPARE(QString::fromStdString(messages_[0].text), QString("无法读取数据文件 MerrowBirth.dll：文件不存在"));
        QCOMPARE(QString::fromStdString(messages_[1].text), QString("无法读取数据文件 MerrowFile.dll：文件不存在"));
    }

    void theCommandIdsOpenTheArticleWindows() {
        QVERIFY(WindowFactories::Instance().Open(command::kTextArticle, nullptr, {"c2", 0}));
        QCOMPARE(InstanceOf<TFrmNote>()->windowTitle(), QString("选房风水"));
        QVERIFY(WindowFactories::Instance().Open(command::kPictureArticle, nullptr, {"财神摆放指南 [图]", 8}));
        QCOMPARE(InstanceOf<TImageInfoLoad>()->windowTitle(), QString("财神摆放指南 [图]"));
        QCOMPARE(InstanceOf<TImageInfoLoad>()->ArticleNumber(), 8);
    }

    void pictureArticleNavigation() {
        auto* w = OpenPictureArticle(nullptr, 8, "财神摆放指南 [图]");
        QVERIFY(w);
        const int n = w->PageCount();
        QCOMPARE(n, 3);
        const QColor blue(0, 60, 116), red(255, 0, 0);
        for (int k = 1; k <= 15; ++k) QCOMPARE(w->ABtn[size_t(k - 1)]->isEnabled(), k <= n);
        QVERIFY(!w->Image[0]->pixmap().isNull());
        QVERIFY(!w->RzMemo[0]->toPlainText().isEmpty());

        // 上一页 is off on the first page, 下一页 on the last; each goes one page.
        QVERIFY(!w->RzBitBtn18->isEnabled());
        QVERIFY(w->RzBitBtn19->isEnabled());
        QTest::mouseClick(w->RzBitBtn19, Qt::LeftButton);
        QCOMPARE(w->CurrentPage(), 2);
        QCOMPARE(w->RzPageControl1->currentIndex(), 1);
        QVERIFY(w->RzBitBtn18->isEnabled() && w->RzBitBtn19->isEnabled());
        QTest::mouseClick(w->RzBitBtn18, Qt::LeftButton);
        QCOMPARE(w->CurrentPage(), 1);
        QCOMPARE(w->PageButtonFrame(1), red);
        QCOMPARE(w->PageButtonFrame(2), blue);

        QTest::mouseClick(w->RzBitBtn21, Qt::LeftButton); // 最末
        QCOMPARE(w->CurrentPage(), n);
        QCOMPARE(w->PageButtonFrame(n), red);
        QVERIFY(!w->RzBitBtn19->isEnabled());
        QVERIFY(w->RzBitBtn18->isEnabled());

        QTest::mouseClick(w->ABtn[1], Qt::LeftButton);
        QCOMPARE(w->CurrentPage(), 2);
        QCOMPARE(w->RzPageControl1->currentIndex(), 1);
        QTest::mouseClick(w->BtnBegin, Qt::LeftButton);
        QCOMPARE(w->CurrentPage(), 1);
        QTest::mouseClick(w->RzBitBtn20, Qt::LeftButton);
        QCOMPARE(w->PageButtonFrame(1), red);
        QVERIFY(!w->RzBitBtn18->isEnabled());
    }

    // A plain-widget tool window opens centred on its owner's window (kept on the screen) and Escape closes it.
    void pictureArticleOpensCentredAndEscapeCloses() {
        QWidget owner;
        owner.setGeometry(150, 120, 500, 400);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWidget small;
        small.resize(300, 200);
        PlaceAsToolWindow(&small, &owner);
        QCOMPARE(small.geometry().center(), owner.frameGeometry().center());

        QPointer<TImageInfoLoad> w = OpenPictureArticle(&owner, 8, "财神摆放指南 [图]");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        const QRect screen = w->screen()->availableGeometry();
        // Larger than this test's screen, it is kept with its title bar on it.
        QVERIFY(w->frameGeometry().left() >= screen.left() && w->frameGeometry().top() >= screen.top());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.data()));
        QTest::keyClick(w.data(), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull()); // closed and destroyed
    }

    void anArticleWithoutPagesDisablesEveryButtonAndLastDoesNothing() {
        auto* w = OpenPictureArticle(nullptr, 19, "");
        QVERIFY(w);
        QCOMPARE(w->PageCount(), 0);
        for (auto* b : w->ABtn) QVERIFY(!b->isEnabled());
        QVERIFY(!w->RzBitBtn18->isEnabled() && !w->RzBitBtn19->isEnabled());
        QTest::mouseClick(w->RzBitBtn21, Qt::LeftButton);
        QCOMPARE(w->CurrentPage(), 1);
        QCOMPARE(w->RzPageControl1->currentIndex(), 0);
        for (int k = 1; k <= 15; ++k) QCOMPARE(w->PageButtonFrame(k), QColor(0, 60, 116));
    }
};

QTEST_MAIN(ReadingWindowTest)
#include "reading_window_test.moc"
