#pragma once
// The window recording page: one application window with system sound and
// microphone. While it records, a dashed frame follows the window and the
// recording stops when the application quits, minimises or hides it.

#include <QRect>
#include <QString>

#include "device_config.h"
#include "record_base_frame.h"
#include "record_control_bar.h"

namespace Ui {
class record_window_frame;
}
class QTimer;
class dotted_range_line;

class record_window_frame : public record_base_frame {
    Q_OBJECT
public:
    explicit record_window_frame(QWidget* parent = nullptr);
    ~record_window_frame() override;

    // Starts a recording of the chosen window, or of the whole screen; true when one started.
    bool start_record();
    void reset_logic(bool leaving) override;
    void enable_hotkeys(bool on) override;

    bool is_enable_record();
    bool is_active_wgt(void*) { return true; }
    void stop_dotted_pos_timer() {}
    void destroy_dotted_line();
    void stop_loop_process_is_exit();
    void start_check_min_timer();
    void stop_check_min_timer();
    void window_position_change(QRect rect);
    void dest_record_window_min();

    QString window_id() const { return m_window_id; }
    QString window_name() const { return m_window_name; }
    bool window_active() const { return m_window_active; }
    bool is_recording() const { return m_recording; }
    // True while the window's rectangle of the screen stands in for the window source's picture.
    bool screen_stand_in() const { return m_stand_in; }
    dotted_range_line* window_frame() const { return m_dotted; }
    record_control_bar* ctrl_bar() const { return m_ctrl_bar; }

signals:
    void sig_record_stop();
    void sig_is_enable_record(bool enable_record);

public slots:
    void on_cur_choose_box();
    void on_popup_window_list();
    void on_set_dotted_pos();
    void on_audio_more_option();
    void on_window_position_change(QRect rect);
    void on_dest_record_window_min();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool checked_window_record(video_quality level, QString path);
    bool unchecked_window_record(video_quality level, QString path, bool ask);
    bool is_resume_record(QString text);
    void create_record_ctrl_bar(QString path);
    void save_device_state();
    void on_ctrl_operator_type(record_control_type type);
    int create_dotted_line(int window_id);
    void listen_window_state(int pid);
    void close_listen_window_state();
    void start_loop_process_is_exit(int pid);
    QSize wait_window_source_size();
    void show_select_window_text();
    void on_global_key_event(const QString& event);
    bool cards_ready() const;
    static void window_changed(int x, int y, int width, int height, void* page);

    Ui::record_window_frame* ui;
    QString m_window_id;
    QString m_window_name;
    record_control_bar* m_ctrl_bar = nullptr;
    QTimer* m_min_check_timer = nullptr;
    void* m_window_handle = nullptr;
    QTimer* m_process_timer = nullptr;
    bool m_observing = false;
    dotted_range_line* m_dotted = nullptr;
    bool m_window_active = false;
    bool m_recording = false;
    bool m_stand_in = false;
    QRect m_stand_in_rect;  // the window's bounds when its rectangle of the screen is recorded
};
