#pragma once

#include "basedialog.h"

namespace Ui {
class custom_question_dialog;
}

// The program's question and notice box: Cancel and Yes, or one button.
class custom_question_dialog : public BaseDialog {
    Q_OBJECT
public:
    custom_question_dialog(const QString& text, QWidget* parent = nullptr);
    ~custom_question_dialog() override;

    void setYesButtonText(const QString& text);
    void setNoButtonText(const QString& text);
    // Turns the question into a notice with one button.
    void setYesButtonText2(const QString& text);
    // Three left-aligned lines, the middle one in orange.
    void setStyleSheets(QString first, QString second, QString third);
    void setAlignMent(bool);
    // From now on a confirm click only emits sig_click_okbtn and keeps the box open.
    void clickOkNoExit();

    // A message that wraps to more lines than the box was sized for lengthens the box.
    void setVisible(bool visible) override;

signals:
    void sig_click_okbtn();

private:
    Ui::custom_question_dialog* ui;
    QMetaObject::Connection m_yes_accept;
    QMetaObject::Connection m_yes2_accept;
};
