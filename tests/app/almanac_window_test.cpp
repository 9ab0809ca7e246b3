// The almanac window "黄道吉日" on the offscreen platform, over the built MerrowFile.dll.
#include "app_test_support.h"

#include "app/shell/WindowFactories.h"
#include "app/tools/FindDaysWindow.h"
#include "app/tools/huangdao.h"

#include "core/almanac/AlmanacGlossary.h"
#include "core/base/Clock.h"
#include "core/menus/CommandIds.h"
#include "core/store/DataFile.h"
#include "core/store/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeWidget>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane;
using namespace orvane::app;

class AlmanacWindowTest : public QObject {
    Q_OBJECT

    MessageLog messages_;

    std::unique_ptr<TFormHuangdao> Open() {
        auto w = std::make_unique<TFormHuangdao>(nullptr);
        w->show();
        return w;
    }
    static void Type(TFormHuangdao& w, const QString& y, const QString& m, const QString& d) {
        w.SYear->setEditText(y);
        w.SMonth->setEditText(m);
        w.Sday->setEditText(d);
        QTest::mouseClick(w.RzBitBtn1, Qt::LeftButton);
    }

private slots:
    void init() {
        messages_.Start();
        SetClock([] { return DateTime::FromDate(2024, 5, 6); });
    }
    void cleanup() {
        messages_.Stop();
        SetClock({});
        SetDataFolder({});
        CloseDataConnections();
    }

    void openingShowsTodaysEntry() {
        auto w = Open();
        QCOMPARE(w->windowTitle(), QString("黄道吉日"));
        QCOMPARE(w->SYear->currentText(), QString("2024"));
        QCOMPARE(w->SMonth->currentText(), QString("05"));
        QCOMPARE(w->Sday->currentText(), QString("06"));
        // The date, exactly two blanks, the lunar date.
        QCOMPARE(w->Label1->text(), QString("2024-05-06  农历三月廿八"));
        QVERIFY(messages_.empty());
        if (const QByteArray path = qgetenv("ORVANE_SCREENSHOT"); !path.isEmpty()) w->grab().save(QString::fromLocal8Bit(path));
    }

    void resultPaneHoldsTheEntryThenOfficerMansionAndGod() {
        auto w = Open();
        const QStringList lines = w->Memo1->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 23);
        // Below the nine labelled lines of the entry.
        QCOMPARE(lines.mid(17), QStringList({"", "建除十二值:除日", "", "二十八宿:心月狐", "", "值日神:青龙(黄道)"}));
        const QStringList labels{"岁次:", "每日胎神占方:", "五行:", "冲:", "彭祖百忌:", "吉神宜趋:", "宜:", "凶神宜忌:", "忌:"};
        for (int i = 0; i < 17; ++i) {
            if (i % 2) QVERIFY2(lines[i].isEmpty(), qPrintable(lines[i]));
            else QVERIFY2(lines[i].startsWith(labels[i / 2]), qPrintable(lines[i]));
        }
        QCOMPARE(lines[0], QString("岁次:甲辰年 己巳月 庚午日"));
        QCOMPARE(lines[6], QString("冲:鼠(甲子)煞北"));
        QCOMPARE(lines[8], QString("彭祖百忌:庚不经络织机虚张 午不苫盖屋主更张"));
        // The hidden option would add the hours; nothing in the window shows or checks it.
        QVERIFY(!w->RzCheckBox1->isVisible());
        QVERIFY(!w->RzCheckBox1->isChecked());
        w->RzCheckBox1->setChecked(true);
        QTest::mouseClick(w->RzBitBtn1, Qt::LeftButton);
        const QStringList withHours = w->Memo1->toPlainText().split(u'\n');
        QCOMPARE(withHours.size(), 26);
        QCOMPARE(withHours[24], QString("本日吉时如下:"));
        QVERIFY(withHours[25].contains("时("));
    }

    void datesAreCheckedBeforeTheLookup_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("no year") << " " << "05" << "06" << "请选择年!";
        QTest::newRow("no month") << "2024" << "" << "06" << "请选择月!";
        QTest::newRow("no day") << "2024" << "05" << "" << "请选择日!";
        QTest::newRow("30 February") << "2024" << "02" << "30" << "请选择有效的日期!";
        QTest::newRow("not a number") << "2024" << "五" << "06" << "请选择有效的日期!";
    }
    void datesAreCheckedBeforeTheLookup() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, prompt);
        auto w = Open();
        const QString heading = w->Label1->text();
        const QString pane = w->Memo1->toPlainText();
        Type(*w, year, month, day);
        QCOMPARE(messages_.size(), size_t{1});
        QCOMPARE(QString::fromStdString(messages_[0].caption), QString("提示"));
        QCOMPARE(QString::fromStdString(messages_[0].text), prompt);
        QCOMPARE(messages_.owners[0], static_cast<QWidget*>(&*w)); // over the almanac, not the main window
        QCOMPARE(w->Label1->text(), heading);
        QCOMPARE(w->Memo1->toPlainText(), pane);
    }

    void leapDayAndTypedShortFormsAreLookedUp() {
        auto w = Open();
        Type(*w, "2024", "02", "29");
        QVERIFY(messages_.empty());
        QVERIFY(w->Label1->text().startsWith("2024-02-29  农历"));
        QVERIFY(w->Memo1->toPlainText().contains("岁次:甲辰年 丙寅月"));
        // Bound as 2024-05-06; the heading keeps the text as typed.
        Type(*w, "2024", "5", "6");
        QCOMPARE(w->Label1->text(), QString("2024-5-6  农历三月廿八"));
        QVERIFY(messages_.empty());
    }

    // A typed number is that day: "1" then Tab stays 1 (a completer would have taken 10, its first match).
    void aTypedDayIsTakenAsTyped() {
        auto w = Open();
        w->Sday->setFocus();
        w->Sday->lineEdit()->selectAll();
        QTest::keyClicks(w->Sday, "1");
        QTest::keyClick(w->Sday, Qt::Key_Tab);
        QCOMPARE(w->Sday->currentText(), QString("1"));
        w->SYear->lineEdit()->selectAll();
        QTest::keyClicks(w->SYear, "202");
        QCOMPARE(w->SYear->currentText(), QString("202"));
        Type(*w, "2024", "05", "1");
        QVERIFY(w->Label1->text().startsWith("2024-05-1  农历三月廿三"));
    }

    // 查吉日: the days of the range that suit the activity; a double-clicked day shows in the almanac window.
    void findDaysListsDaysAndShowsOneInTheWindow() {
        auto w = Open();
        QTest::mouseClick(w->FindDaysButton, Qt::LeftButton);
        QPointer<TFormFindDays> finder = w->findChild<TFormFindDays*>();
        QVERIFY(finder && finder->isVisible() && !finder->isModal());
        QCOMPARE(finder->FromDate->date(), QDate(2024, 5, 6));
        QCOMPARE(finder->ToDate->date(), QDate(2024, 8, 6));
        QVERIFY(finder->Activity->findText("嫁娶") >= 0 && finder->Activity->findText("安葬") >= 0);
        finder->Activity->setEditText("嫁娶");
        finder->FromDate->setDate(QDate(2027, 1, 1));
        finder->ToDate->setDate(QDate(2027, 3, 31));
        QTest::mouseClick(finder->FindButton, Qt::LeftButton);
        QVERIFY(messages_.empty());
        QVERIFY(finder->Days->topLevelItemCount() > 0);
        QTreeWidgetItem* item = finder->Days->topLevelItem(0);
        const QString day = item->text(0);
        QVERIFY(day.startsWith("2027-0"));
        emit finder->Days->itemDoubleClicked(item, 0);
        QVERIFY(w->Label1->text().startsWith(day + "  农历"));
        QVERIFY(w->Memo1->toPlainText().contains("宜:"));
        const QStringList pane = w->Memo1->toPlainText().split(u'\n');
        QVERIFY(pane[12].split(u' ').contains("宜:嫁娶") || pane[12].contains(" 嫁娶") || pane[12].startsWith("宜:嫁娶"));
        // An unknown activity is refused with the close names.
        finder->Activity->setEditText("嫁取");
        QTest::mouseClick(finder->FindButton, Qt::LeftButton);
        QCOMPARE(messages_.size(), size_t{1});
        QVERIFY(QString::fromStdString(messages_[0].text).contains("嫁娶"));
        // Closing the almanac window takes its finder along.
        w->close();
        w.reset();
        QTRY_VERIFY(finder.isNull());
    }

    void aDayWithoutRowKeepsTheEntryAndSaysSo() {
        auto w = Open();
        const QString heading = w->Label1->text();
        const QString pane = w->Memo1->toPlainText();
        Type(*w, "1850", "1", "1");
        QCOMPARE(messages_.size(), size_t{1});
        QCOMPARE(messages_[0].kind, MessageKind::Information);
        QVERIFY(QString::fromStdString(messages_[0].text).contains("1850-01-01"));
        QCOMPARE(w->Label1->text(), heading);
        QCOMPARE(w->Memo1->toPlainText(), pane);
    }

    void aMissingOrUnreadableDataFileShowsTheErrorBox_data() {
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << "无法读取数据文件 MerrowFile.dll：文件不存在";
        QTest::newRow("a directory in its place") << true << "无法读取数据文件 MerrowFile.dll：不是普通文件";
    }
    void aMissingOrUnreadableDataFileShowsTheErrorBox() {
        QFETCH(bool, directory);
        QFETCH(QString, message);
        QTemporaryDir folder;
        if (directory) QVERIFY(QDir(folder.path()).mkdir("MerrowFile.dll"));
        SetDataFolder(folder.path().toStdString());
        auto w = Open();
        QCOMPARE(messages_.size(), size_t{1});
        QCOMPARE(messages_[0].kind, MessageKind::Error);
        QCOMPARE(QString::fromStdString(messages_[0].text), message);
        QVERIFY(w->Label1->text().isEmpty());
        QVERIFY(w->isVisible()); // the window stays open and usable
    }

    void glossaryIsFixedAndReadOnly() {
        auto w = Open();
        QVERIFY(w->Memo2->isReadOnly());
        const QStringList lines = w->Memo2->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 34);
        QCOMPARE(lines[0], QString("嫁娶 ：男娶女嫁，举行结婚大典的吉日 "));
        QCOMPARE(lines[33], QString("挂匾 ：指悬挂招牌或各种匾额"));
        for (int i = 0; i < 34; ++i) QCOMPARE(lines[i].endsWith(u' '), i != 11 && i != 17 && i != 33);
    }

    void eachCommandOpensAnotherWindowDestroyedOnClose() {
        QWidget owner;
        auto& factories = WindowFactories::Instance();
        QVERIFY(factories.Open(command::kAlmanac, &owner));
        QPointer<TFormHuangdao> first = InstanceOf<TFormHuangdao>();
        QVERIFY(factories.Open(command::kAlmanac, &owner));
        QPointer<TFormHuangdao> second = InstanceOf<TFormHuangdao>();
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());
        QVERIFY(!first->isModal());
        QTest::mouseClick(first->RzBitBtn2, Qt::LeftButton);
        QTRY_VERIFY(first.isNull());
        QVERIFY(second->isVisible());
        second->close();
        QTRY_VERIFY(second.isNull());
    }
};

QTEST_MAIN(AlmanacWindowTest)
#include "almanac_window_test.moc"
