#pragma once
// A yes/no question; the caller runs it and tests for QDialog::Accepted.

#include "basedialog.h"

namespace Ui {
class QuestionDialog;
}

class MARLO_WIDGETS_EXPORT QuestionDialog : public BaseDialog {
public:
    QuestionDialog(const QString& text, QWidget* parent = nullptr);
    ~QuestionDialog() override;

    void setYesButtonText(const QString& text);
    void setNoButtonText(const QString& text);

private:
    Ui::QuestionDialog* ui = nullptr;
};
