#pragma once
// The net-name window "网名与性格": a nickname in, its trait out.
#include "app/shell/WindowFactories.h"
#include "app/shell/WindowRegistry.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmWangming;
}

namespace orvane::app {

class TFrmWangming : public QDialog {
    Q_OBJECT

public:
    static constexpr OnClose kOnClose = OnClose::DestroySelf;

    explicit TFrmWangming(QWidget* owner);
    ~TFrmWangming() override;

    Ui::TFrmWangming& ui() { return *ui_; }

    void RzBitBtn1Click(); // 测算
    void RzBitBtn2Click(); // 关闭

private:
    std::unique_ptr<Ui::TFrmWangming> ui_;
};

// Opens a fresh modal net-name window (command::kNetName).
void OpenNetNameWindow(QWidget* owner, const CommandArgument& argument);

} // namespace orvane::app
