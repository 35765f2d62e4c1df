#pragma once

#include "basedialog.h"

namespace Ui {
class quit_msgboxClass;
}

// Asked when the main window closes: minimise or quit, and whether to ask again.
class quit_msgbox : public BaseDialog {
    Q_OBJECT
public:
    explicit quit_msgbox(QWidget* parent = nullptr);
    ~quit_msgbox() override;

    // Stores the choice in the settings and saves them.
    void save_setting();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Ui::quit_msgboxClass* ui;
};
