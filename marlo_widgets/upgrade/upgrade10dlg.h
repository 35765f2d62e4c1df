#pragma once
// The optional-update notice: offered version and release notes; Update opens
// the download window, Not Now closes.

#include "ugbasedialog.h"

namespace Ui {
class Upgrade10Dlg;
}

class MARLO_WIDGETS_EXPORT Upgrade10Dlg : public ugBaseDialog {
    Q_OBJECT
public:
    explicit Upgrade10Dlg(QWidget* parent = nullptr);
    ~Upgrade10Dlg() override;

    void setVersion(const QString& version);
    // Release notes as rich text.
    void setRemark(const QString& remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::Upgrade10Dlg* ui;
    QString m_version;
};
