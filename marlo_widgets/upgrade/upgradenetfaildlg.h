#pragma once
// The failure notice: the version document could not be fetched. Offers the
// manual-download page; only its buttons close it.

#include "ugbasedialog.h"

namespace Ui {
class UpgradeNetFailDlg;
}

class MARLO_WIDGETS_EXPORT UpgradeNetFailDlg : public ugBaseDialog {
    Q_OBJECT
public:
    explicit UpgradeNetFailDlg(QWidget* parent = nullptr);
    ~UpgradeNetFailDlg() override;

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::UpgradeNetFailDlg* ui;
};
