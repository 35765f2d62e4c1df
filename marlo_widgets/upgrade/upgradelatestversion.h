/*
 * Declares a modal notice that remembers its version text in m_version, because the translated
 * label cannot be rebuilt from what it shows.
 */
#pragma once
// The up-to-date notice: the running version is the newest.

#include "ugbasedialog.h"

namespace Ui {
class UpgradeLatestVersion;
}

class MARLO_WIDGETS_EXPORT UpgradeLatestVersion : public ugBaseDialog {
    Q_OBJECT
public:
    explicit UpgradeLatestVersion(QWidget* parent = nullptr);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString& version);

public slots:
    void onCloseClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::UpgradeLatestVersion* ui;
    QString m_version;
};
