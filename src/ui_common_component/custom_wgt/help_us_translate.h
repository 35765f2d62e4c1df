#pragma once

#include "basedialog.h"

namespace Ui {
class help_us_translateClass;
}

// Invites the user to help translate the program and opens a prepared mail.
class help_us_translate : public BaseDialog {
    Q_OBJECT
public:
    explicit help_us_translate(QWidget* parent = nullptr);
    ~help_us_translate() override;

private:
    void send_mail();

    Ui::help_us_translateClass* ui;
};
