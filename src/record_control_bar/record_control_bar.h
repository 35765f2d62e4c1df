#pragma once
// The floating panel of a running recording: pause and resume, stop, minimise,
// the elapsed time, screenshot, auto stop, annotate, spotlight and devices. It
// counts the running seconds, applies the automatic stop, answers the
// recording hotkeys while shown, and ends the recording with its stop sequence.

#include <QFuture>
#include <QImage>
#include <QPointer>
#include <QString>

#include "base_wgt.h"
#include "record_failure.h"
#include "record_frame.h"

class QProcess;
class QPropertyAnimation;
class QTimer;
class output_device_setting;
class record_task_bar;
class spotlight_settting;

namespace Ui {
class record_control_bar;
}

// What the bar reports to its page.
enum record_control_type {
    record_control_stop = 2,
    record_control_min = 5,
};

class record_control_bar : public base_wgt {
    Q_OBJECT
public:
    record_control_bar(bool, QWidget* parent = nullptr);
    ~record_control_bar() override;

    void set_record_frame(record_frame page);
    void set_record_path(QString path);
    void set_pen_enable(bool enable);
    void set_scrennshot_enable(bool enable);
    void set_check_pen(bool check);
    void click_pen();
    void show_wgt();
    void hide_wgt();
    void show_spotlight_settting(bool show);
    void show_output_device_setting(bool show);
    void adjust_settting_and_spotlight_pos();
    void enable_hotkeys(bool enable);
    void reset_btn_point(bool collapsed);
    void send_stop_record_event();

    // "hh:mm:ss" of a second count; hours are not capped.
    static QString time_text(qint64 seconds);
    // The usage event of a recording's running seconds.
    static QString duration_event(qint64 seconds);
    // The temporary file of a FLAC re-encode: beside the recording, named by its base name.
    static QString flac_temp_template(const QString& recording);
    // The library document of a finished recording on a page.
    static QString media_extend(record_frame page, const QString& path, const QString& record_path);
    // The same with the cover begun by start_cover for the same recording, awaited here.
    static QString media_extend(record_frame page, const QString& path, const QString& record_path,
                                QFuture<QImage> cover);
    // Makes the cover of a finished video recording on a thread of the pool
    // (its picture; null when none was saved), so the stop checks the file
    // meanwhile; a finished future of a null picture for a sound recording.
    static QFuture<QImage> start_cover(record_frame page, const QString& path, const QString& record_path);
    static QString cover_path(const QString& path, const QString& record_path);
    // What the user is told once a recording into path has stopped: why its
    // output gave up, if it did, and what became of the file (still there,
    // plays, filed). Empty when all went well.
    static QString stop_notice(record_failure failure, const QString& path, bool kept, bool plays, bool filed);

    qint64 elapsed_seconds() const { return m_elapsed; }
    bool is_paused() const { return m_paused; }
    bool is_collapsed() const { return m_collapsed; }
    bool is_stopping() const { return m_stopping; }

signals:
    void sig_ctrl_operator_type(record_control_type type);
    void sig_is_show_white_board(bool visable);
    void sig_visible_spotlight(bool visible, float ratio);
    void sig_spotlight_size(float size);

public slots:
    void on_click_bar_min();
    void on_pause_record();
    void on_stop_record(bool click);
    void on_screenshot();
    void on_click_spotlight();
    void on_click_auto_stop_task();
    void on_click_setting();
    void on_click_min();
    void on_hook_mouse_event(long x, long y);
    // The recording's output gave up: the recording stops at once and says why.
    void on_record_failed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void start_timer(bool start);
    void on_tick();
    void start_animation(int ms);
    void judge_record_timer_task();
    void flac_reset_encoder();
    void save_db_logic();
    void ga_total_record_duration();
    void on_global_key_event(const QString& event);
    void wait_engine_stopped();
    void set_tooltips();
    void refresh_hover();
    void move_animated(int x, int ms);

    Ui::record_control_bar* ui;
    bool m_collapsed = false;
    bool m_paused = false;
    bool m_dragging = false;
    bool m_stopping = false;
    bool m_stopped = false;
    QPoint m_press_point;
    QTimer* m_tick = nullptr;
    qint64 m_elapsed = 0;
    qint64 m_last_screenshot = 0;
    record_frame m_page = desktop_frame;
    QPointer<record_task_bar> m_task_bar;
    QString m_pause_styles[2];
    QString m_record_path;
    record_failure m_failure;
    QProcess* m_ffmpeg = nullptr;
    spotlight_settting* m_spotlight = nullptr;
    output_device_setting* m_device = nullptr;
};
