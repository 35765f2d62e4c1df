#pragma once
// About box in the newer look: application name, version, update date and an update-check button.

#include <QPixmap>

#include "basedialog.h"

namespace Ui {
class StdAboutDialog;
}

class MARLO_WIDGETS_EXPORT StdAboutDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit StdAboutDialog(QWidget* parent = nullptr);
    ~StdAboutDialog() override;

    void setAppName(const QString& name);
    void setAppVersion(const QString& version);
    void setUpgradeDate(const QString& date);
    void setAppLogo(const QPixmap& logo);

    // Set when the box was left through its update-check button.
    bool m_bCheckUpdate = false;

signals:
    void sCheckUpdate();

public slots:
    void onCloseClicked();
    void onCheckUpdateBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::StdAboutDialog* ui = nullptr;
};
