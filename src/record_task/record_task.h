#pragma once
// The one scheduled recording, kept in group "record_task" of "config.ini",
// with the one-second countdown to its start. Main thread only.

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QString>

class QTimer;

class record_task : public QObject {
    Q_OBJECT
public:
    static record_task* instance();

    void read_task_config();
    void write_task_config();
    void start_record_task_timer();
    // Stops the countdown for good (at shutdown).
    void stop_record_task_timer();

    // "config.ini" in the per-user application-data folder.
    static QString config_path();
    // Whether the file reads as an INI file (QSettings reads anything, garbage
    // as no keys): text lines that are groups, keys with values or comments.
    static bool config_is_readable(const QString& path);
    // Seconds from now to the start, clamped to 0 once when a tick came late.
    qint64 seconds_to_start();

    QDateTime start_time;
    QDateTime end_time;
    QRect record_area_rect;
    int record_area_index = 0;
    QString microphone_id;
    QString sound_id;
    int end_option = 0;
    bool is_duration = true;
    bool is_exist_task = false;

signals:
    void sig_record_task_cutdown(qint64 sec);
    void sig_visible_title_cutdown(bool visible);

private:
    record_task() = default;
    void on_tick();

    QTimer* m_task_timer = nullptr;
    // This timer counted a positive value, so a late negative tick still means zero.
    bool m_counted_down = false;
};
