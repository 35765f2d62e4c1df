#pragma once
// Window card: its button opens the page's window list (through clicked())
// and shows the chosen window's name; the question mark explains it in a bubble.

#include "base_wgt.h"

class arrow_tip_wgt;

namespace Ui {
class record_window_box;
}

class record_window_box : public base_wgt {
    Q_OBJECT
public:
    explicit record_window_box(QWidget* parent = nullptr);
    ~record_window_box() override;

    void set_check_window_name(QString name);
    void set_current_check(bool check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show_hint();
    void set_hint_text();
    void set_border(const char* color);

    Ui::record_window_box* ui;
    arrow_tip_wgt* m_hint = nullptr;
    bool m_checked = false;
};
