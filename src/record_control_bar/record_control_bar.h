#pragma once
// Least body: the recording control bar's interface as the overlay host calls it, until the real bar joins.

#include <QString>

#include "base_wgt.h"
#include "record_frame.h"

enum record_control_type { record_control_stop = 2, record_control_minimize = 5 };

class record_control_bar : public base_wgt {
    Q_OBJECT
public:
    record_control_bar(bool, QWidget* parent = nullptr);

    void set_record_frame(record_frame frame) { m_frame = frame; }
    void set_record_path(QString path) { m_path = std::move(path); }
    void show_wgt() { show(); }
    void click_pen() {
        m_pen_checked = !m_pen_checked;
        emit sig_is_show_white_board(m_pen_checked);
    }
    void set_check_pen(bool check) { m_pen_checked = check; }
    void show_output_device_setting(bool) {}
    void show_spotlight_settting(bool) {}
    void on_stop_record(bool) { emit sig_ctrl_operator_type(record_control_stop); }

    bool pen_checked() const { return m_pen_checked; }

signals:
    void sig_ctrl_operator_type(record_control_type type);
    void sig_is_show_white_board(bool visable);
    void sig_visible_spotlight(bool visible, float ratio);
    void sig_spotlight_size(float size);

private:
    record_frame m_frame = desktop_frame;
    QString m_path;
    bool m_pen_checked = false;
};
