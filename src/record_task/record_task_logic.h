#pragma once
// Runs the scheduled recording when it is due: the task's area and sound
// devices, the same controls as a screen recording, the stop after the task's
// length, and then the task's end action.

#include <QObject>
#include <QPointer>
#include <QRect>

#include "YImageDrawer.h"
#include "full_screen_ontop_hint.h"
#include "record_control_bar.h"
#include "spotlight_widget.h"

class QTimer;
class dotted_range_ctrl;

class record_task_logic : public QObject {
    Q_OBJECT
public:
    static record_task_logic* instance();

    // Starts the due scheduled recording.
    void start_record();
    void set_record_taskbar_state();
    void open_monitor(int index, QRect rect);
    void open_audio();
    void judge_stop_timer();
    void win7_record_size_adjust(bool, bool) {}
    void adjust_record_rect(QRect& rect, bool& is_full);

    // The region frame's rectangle for a task area on a screen, and whether it is shown.
    static QRect frame_rect(const QRect& area, const QRect& screen, bool& shown);
    // The output file of a recording started at time.
    static QString output_path(const QDateTime& time);

    dotted_range_ctrl* region_frame() const { return m_dotted; }
    full_screen_ontop_hint* overlay_host() const { return m_host; }
    YImageDrawer* annotation_layer() const { return m_drawer; }
    spotlight_widget* spotlight() const { return m_spotlight; }
    QTimer* stop_timer() const { return m_stop_timer; }

signals:
    void sig_start_record_task();

public slots:
    void on_visible_spotlight(bool visible, float ratio);
    void on_spotlight_size(float ratio);
    void on_recording_dotted_move(QRect rect);
    void on_record_ctrlbar_event(record_control_type type);

private:
    record_task_logic() = default;
    void wait_display_source();

    QPointer<YImageDrawer> m_drawer;
    dotted_range_ctrl* m_dotted = nullptr;
    QPointer<full_screen_ontop_hint> m_host;
    QTimer* m_stop_timer = nullptr;
    bool m_dotted_visible = false;
    QPointer<spotlight_widget> m_spotlight;
    QRect m_record_area;
};
