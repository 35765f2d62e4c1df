#pragma once
// Screen source card: whether the screen is recorded, full screen or a region
// of a given size, a lock on that size, and which screen. It only reports the
// user's choices; the page drives the region frame and the engine.

#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace Ui {
class record_desktop_box;
}

class record_desktop_box : public QWidget {
    Q_OBJECT
public:
    explicit record_desktop_box(QWidget* parent = nullptr);
    ~record_desktop_box() override;

    void set_current_check(bool check);
    void set_record_size(QRect rect);
    void switch_btn_state(bool on);
    void listen_global_mouse_ev(bool listen);
    void judge_is_click_full(QPoint pos);
    bool is_open() const;
    int get_screen_index() const;
    void block_edit_sig(bool block);
    // Step handlers, also called by the page.
    void on_edit_change();
    void on_is_record_desktop(bool on);

signals:
    void sig_click_record_type(bool is_full_screen);
    void sig_change_dotted_size(int w, int h);
    void sig_enable_record_desktop(bool enable);
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_full_clicked();
    void on_custom_clicked();
    void on_lock_clicked();
    void set_full_look(bool full);
    void set_lock_look();
    void set_border(const char* color);
    void fill_screen_list();
    void fit_custom_width();
    void fit_screen_row();

    Ui::record_desktop_box* ui;
    bool m_checked = false;
    bool m_locked = false;
    QMetaObject::Connection m_global_click;
};
