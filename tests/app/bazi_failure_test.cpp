// The 八字简析 command when the bone-weight data cannot be read: the error box names the file, the pane keeps its text.
// Both reports and 命盘详解 when Tgcode.dll cannot be read: an error box naming it rather than a chart with blank
// pieces.
// The birthplace of precise charting when the place table cannot be read: the error box says which file and why.
#include "app_test_support.h"

#include "app/bazi/ChartSettingsDialog.h"
#include "app/bazi/DetailedChartWindow.h"
#include "app/shell/Unt_Main.h"
#include "ui_TFrmmain.h"

#include "core/base/Clock.h"
#include "core/store/DataFile.h"
#include "core/store/Query.h"

#include <QComboBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace orvane;
using namespace orvane::app;

namespace fs = std::filesystem;

class BaziFailureTest : public QObject {
    Q_OBJECT

    MessageLog messages_;
    QTemporaryDir folder_;

    fs::path Folder() const { return fs::path(folder_.path().toStdString()); }
    fs::path Dream() const { return Folder() / FileNameOf(DataFile::Dream); }

    // The pane after a house report with all data present, then the 八字 click with dream.dll damaged.
    void ClickWithDamagedDream(const std::function<void()>& damage) {
        TFrmmain w;
        w.show();
        QTest::mouseClick(w.ui().RzButton1, Qt::LeftButton);
        const QString before = w.ui().Memo1->toPlainText();
        QVERIFY(!before.isEmpty());
        QVERIFY(messages_.empty());

        damage();
        CloseDataConnections();
        QTest::mouseClick(w.ui().RzButton22, Qt::LeftButton);
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].kind, MessageKind::Error);
        QVERIFY2(QString::fromStdString(messages_[0].text).contains("dream.dll"), messages_[0].text.c_str());
        QCOMPARE(w.ui().Memo1->toPlainText(), before);
        QVERIFY(w.ui().Memo1->isVisible());
    }

private slots:
    void init() {
        messages_.Start();
        SetClock([] { return DateTime::FromDate(2026, 6, 1); });
        QVERIFY(folder_.isValid());
        const fs::path real = QCoreApplication::applicationDirPath().toStdString();
        for (DataFile f : {DataFile::Tgcode, DataFile::Dream})
            fs::copy_file(real / FileNameOf(f), Folder() / FileNameOf(f), fs::copy_options::overwrite_existing);
        CloseDataConnections();
        SetDataFolder(Folder());
    }
    void cleanup() {
        CloseDataConnections();
        SetDataFolder({});
        messages_.Stop();
        SetClock({});
        std::error_code ec;
        fs::permissions(Dream(), fs::perms::owner_all, ec);
        fs::remove_all(Dream(), ec);
    }

    void missingFile() {
        ClickWithDamagedDream([this] { fs::remove(Dream()); });
    }

    void directoryInItsPlace() {
        ClickWithDamagedDream([this] {
            fs::remove(Dream());
            fs::create_directory(Dream());
        });
    }

    void bytesThatAreNoDatabase() {
        ClickWithDamagedDream([this] {
            std::ofstream(Dream(), std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
        });
    }

    void placeTableInADamagedFile() {
        std::ofstream(Folder() / FileNameOf(DataFile::Tgcode), std::ios::binary | std::ios::trunc)
            << std::string(4096, '\x5a');
        CloseDataConnections();
        ChartSettingsDialog d(nullptr, ChartOptions{});
        d.show();
        d.precise->click();
        d.place->setCurrentIndex(1); // by name
        d.placeSearch->setText("北京");
        d.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(messages_.size(), size_t(1));
        QCOMPARE(messages_[0].kind, MessageKind::Error);
        QCOMPARE(QString::fromStdString(messages_[0].text), QString("无法读取数据文件 Tgcode.dll：文件已损坏"));
        QCOMPARE(messages_.owners[0], static_cast<QWidget*>(&d));
    }

    void reportsWithADamagedReferenceFile() {
        TFrmmain w;
        w.show();
        QTest::mouseClick(w.ui().RzButton22, Qt::LeftButton);
        const QString before = w.ui().Memo1->toPlainText();
        QVERIFY(before.contains("十神："));
        QVERIFY(messages_.empty());

        std::ofstream(Folder() / FileNameOf(DataFile::Tgcode), std::ios::binary | std::ios::trunc)
            << std::string(4096, '\x5a');
        CloseDataConnections();
        for (QPushButton* report : {w.ui().RzButton22, w.ui().RzButton1}) {
            messages_.clear();
            QTest::mouseClick(report, Qt::LeftButton);
            QCOMPARE(messages_.size(), size_t(1));
            QCOMPARE(messages_[0].kind, MessageKind::Error);
            QCOMPARE(QString::fromStdString(messages_[0].text), QString("无法读取数据文件 Tgcode.dll：文件已损坏"));
            QCOMPARE(messages_.owners[0], static_cast<QWidget*>(&w));
            QCOMPARE(w.ui().Memo1->toPlainText(), before);
        }
        // 命盘详解 fails as it opens: the box waits until the window is on screen, then stands over it.
        messages_.clear();
        OpenDetailedChartWindow(&w, BirthInput{});
        auto* chart = w.findChild<DetailedChartWindow*>();
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        QVERIFY(messages_.empty());
        QTRY_COMPARE(messages_.size(), size_t(1));
        QCOMPARE(QString::fromStdString(messages_[0].text), QString("无法读取数据文件 Tgcode.dll：文件已损坏"));
        QCOMPARE(messages_.owners[0], static_cast<QWidget*>(chart));
        QVERIFY(!chart->Chart());
    }

    void fileWithoutReadPermission() {
        if (::geteuid() == 0) QSKIP("root reads a file without read permission; run as another user to cover this");
        ClickWithDamagedDream([this] { fs::permissions(Dream(), fs::perms::none); });
    }
};

QTEST_MAIN(BaziFailureTest)
#include "bazi_failure_test.moc"
