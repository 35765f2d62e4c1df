#pragma once
// About box: application name, version, update date and an update-check button.

#include <QPixmap>

#include "basedialog.h"

namespace Ui {
class AboutDialog;
}

class MARLO_WIDGETS_EXPORT AboutDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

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
    Ui::AboutDialog* ui = nullptr;
};
