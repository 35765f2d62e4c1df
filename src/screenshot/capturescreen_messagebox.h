#pragma once
// The box that tells the user a finished screenshot is on the clipboard:
// "Open folder" accepts (open the picture's folder), "Ok" and the close
// button reject, and "Don't show this again" switches the box off.

#include "basedialog.h"

class Ui_capturescreen_messageboxClass;

class capturescreen_messagebox : public BaseDialog {
    Q_OBJECT
public:
    explicit capturescreen_messagebox(QWidget* parent = nullptr);
    ~capturescreen_messagebox() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit_open_button();

    Ui_capturescreen_messageboxClass* ui;
};
