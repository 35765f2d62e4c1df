#pragma once
// The checking dialog of a user-requested check: a bar that fills in ten
// seconds while the version request runs; it closes when the check has an outcome.

#include <QTimer>

#include "ugbasedialog.h"

namespace Ui {
class UpgradeChecking;
}

class MARLO_WIDGETS_EXPORT UpgradeChecking : public ugBaseDialog {
    Q_OBJECT
public:
    explicit UpgradeChecking(QWidget* parent = nullptr);
    ~UpgradeChecking() override;

public slots:
    // Cancel and the close button: the late outcome of this check shows nothing.
    void onCloseClicked();
    void onOverCheckUpgrade();
    void onTimeout();

private:
    Ui::UpgradeChecking* ui;
    QTimer m_timer;
    int m_nTick = 0;
};
