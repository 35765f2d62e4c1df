#pragma once

#include <QPoint>
#include <QWidget>


class QLabel;

namespace Ui {
class titlebar;
}

// Top strip of the main window: logo, name, version, the scheduled-recording
// countdown and the settings, help, menu, minimise and close buttons.
class record_titlebar : public QWidget {
    Q_OBJECT
public:
    explicit record_titlebar(QWidget* parent = nullptr);
    ~record_titlebar() override;

    // Seconds to the next scheduled recording; below 1 hides the countdown.
    void set_record_task_cutdown(qint64 seconds);
    // Drops the menu button's hover look after the options menu closed.
    void send_menu_close_event();
    void switch_file_manage();
    // Shows the minimise and close buttons, for a window without the window
    // manager's frame (whose buttons they stand in for).
    void show_window_buttons();

signals:
    void sig_popup_menu(QPoint point);
    void sig_wgt_offset(QPoint offset);
    void sig_wgt_close();
    void sig_click_setting();
    void sig_wgt_min();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void set_tooltips();
    void open_help();
    void minimise();

    Ui::titlebar* ui;
    bool m_dragging = false;
    QPoint m_press_pos;
    QPoint m_press_global;  // where the drag began on the screen
    QPoint m_press_window;  // and where the window then stood
    QWidget* m_tip = nullptr;
    QLabel* m_tip_label = nullptr;
};
