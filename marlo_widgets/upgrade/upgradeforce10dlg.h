#pragma once
// The forced-update notice: cannot be dismissed; Update accepts it, the close
// button ends the program.

#include "ugbasedialog.h"

namespace Ui {
class UpgradeForce10Dlg;
}

class MARLO_WIDGETS_EXPORT UpgradeForce10Dlg : public ugBaseDialog {
    Q_OBJECT
public:
    explicit UpgradeForce10Dlg(QWidget* parent = nullptr);
    ~UpgradeForce10Dlg() override;

    // The notice shows no version number.
    void setVersion(const QString& version);
    void setRemark(const QString& remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::UpgradeForce10Dlg* ui;
};
