#pragma once
// The almanac window "黄道吉日": a day chosen in three combo boxes, its almanac entry and a glossary beside it.
#include "app/shell/WindowRegistry.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvane {
struct CommandArgument; // core/menus/MenuTree.h
}

namespace orvane::app {

class TFormHuangdao : public QDialog {
    Q_OBJECT

public:
    inline static constexpr OnClose kOnClose = OnClose::DestroySelf;

    explicit TFormHuangdao(QWidget* owner);

    void RzBitBtn1Click(); // 测算
    void RzBitBtn2Click(); // 关闭
    void FindDaysClick();  // 查吉日…

    QComboBox* SYear = nullptr;
    QComboBox* SMonth = nullptr;
    QComboBox* Sday = nullptr;
    QLabel* Label1 = nullptr;         // the heading
    QPlainTextEdit* Memo1 = nullptr;  // the result
    QPlainTextEdit* Memo2 = nullptr;  // the glossary
    QPushButton* RzBitBtn1 = nullptr; // 测算
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QPushButton* RzBitBtn3 = nullptr; // 打印, no action
    QCheckBox* RzCheckBox1 = nullptr; // 包括吉时, hidden
    QPushButton* FindDaysButton = nullptr; // 查吉日…: opens the day finder beside the window

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    bool shown_ = false;
};

// The opener registered under command::kAlmanac: a new window beside those already open.
void OpenAlmanacWindow(QWidget* owner, const CommandArgument& argument);

} // namespace orvane::app
