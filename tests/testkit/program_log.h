#pragma once
// What the real program wrote in its log, for tests that drive it from
// outside: glog lines ("I20261227 07:40:18.101014 <thread> <file>:<line>] text"),
// one file per process in the program's "logs" folder.

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace testkit {

// The times (seconds of the day) of the lines of that process's log that match.
QList<double> logged_at(const QString& logs_dir, qint64 pid, const QRegularExpression& pattern);

// Whether that process has logged that it holds the global hotkey of `event`
// (hotkey_start_or_stop_record, hotkey_screenshot, ...). Asked of the log, not
// by grabbing the key: a grab of the test's own, at the moment the program
// registers, would make the program's grab fail.
bool hotkey_taken(const QString& logs_dir, qint64 pid, const QString& event);

// Presses `key` (xdotool) until that process logs that it acted on the hotkey
// of `event`, as a user presses again when nothing happened (a press during the
// hotkeys' rest after a start is logged as ignored): at most `presses` times,
// each waited on for `wait_ms`. False when none was acted on.
bool press_hotkey(const QString& logs_dir, qint64 pid, const QString& key, const QString& event, int presses = 3,
                  int wait_ms = 20000);

// How long a recording made through the real program must last, whatever the
// machine's load: at least what the user saw recording (the control bar's
// showing, or the program's start if later, to the stop key) and at most what
// the program recorded (its start to its stop, as it logged them), both less
// the pauses it logged.
class recording_clock {
public:
    // Counts from now: lines logged before are not this recording's.
    recording_clock(const QString& logs_dir, qint64 pid);
    void bar_shown();  // the control bar is on the screen
    void stop_key();   // the test is about to press the stop key
    // Once the program has filed the recording: false (and why) when the log
    // does not hold one start, one stop and whole pauses.
    bool read(QString* why);

    double least() const { return m_least; }
    double most() const { return m_most; }
    double paused() const { return m_paused; }

private:
    QString m_logs;
    qint64 m_pid;
    int m_starts, m_stops, m_pauses;
    double m_shown = 0, m_stop_key = 0;  // the time of day, as the log's
    double m_least = 0, m_most = 0, m_paused = 0;
};

}  // namespace testkit
