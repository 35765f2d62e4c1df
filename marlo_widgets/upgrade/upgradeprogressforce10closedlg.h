/*
 * Declares a modal question with a replaceable text. The slot onCloseClicked() quits the
 * application as well as closing, so connect it only where leaving is meant.
 */
#pragma once
// Exit confirmation for the forced download: Yes quits the application.

#include "ugbasedialog.h"

namespace Ui {
class UpgradeProgressForce10CloseDlg;
}

class MARLO_WIDGETS_EXPORT UpgradeProgressForce10CloseDlg : public ugBaseDialog {
    Q_OBJECT
public:
    explicit UpgradeProgressForce10CloseDlg(QWidget* parent = nullptr);
    ~UpgradeProgressForce10CloseDlg() override;

    void setMsgText(const QString& text);

public slots:
    void onCloseClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::UpgradeProgressForce10CloseDlg* ui;
};
