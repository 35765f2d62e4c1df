/*
 * Reads the program's log files again on every question instead of following them: each line that
 * matches a pattern becomes a time in seconds of the day. The hotkey helpers count such lines,
 * before and after a key press for instance, to tell what the program did. The clock counts the
 * matching lines when it is made, takes two times from the test, and later sets these against the
 * lines that were added since.
 */
#include "testkit/program_log.h"

#include "testkit/xdo.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTest>
#include <QFile>
#include <QTime>

#include <algorithm>

namespace testkit {

namespace {
const QRegularExpression start_line("start (video|audio) record");
const QRegularExpression stop_line("on stop record -");
const QRegularExpression pause_line("hotkey pause record");
}  // namespace

QList<double> logged_at(const QString& logs_dir, qint64 pid, const QRegularExpression& pattern) {
    QList<double> times;
    // Several files may carry the pid and come in no set order, hence the sort at the end; no file
    // gives an empty list.
    QDirIterator it(logs_dir, {QString("*.%1.txt").arg(pid)}, QDir::Files);
    while (it.hasNext()) {
        QFile log(it.next());
        if (!log.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(log.readAll()).split('\n')) {
            // In "I20261227 07:40:18.101014" characters 10 to 21 are "07:40:18.101" and 22 to 24
            // the microseconds "014", which makes 27618.101014. Lines without a time there are
            // dropped.
            const QTime at = QTime::fromString(line.mid(10, 12), "hh:mm:ss.zzz");
            if (at.isValid() && pattern.match(line).hasMatch())
                times << at.msecsSinceStartOfDay() / 1000.0 + line.mid(22, 3).toInt() / 1e6;
        }
    }
    std::sort(times.begin(), times.end());
    return times;
}

bool hotkey_taken(const QString& logs_dir, qint64 pid, const QString& event) {
    return !logged_at(logs_dir, pid,
                      QRegularExpression("hotkey taken: .* for " + QRegularExpression::escape(event) + "$"))
                .isEmpty();
}

bool press_hotkey(const QString& logs_dir, qint64 pid, const QString& key, const QString& event, int presses,
                  int wait_ms) {
    // The pattern ends at the line's end, so an event whose name merely begins with this one does
    // not count.
    const QRegularExpression acted("\\] hotkey pressed: " + QRegularExpression::escape(event) + "$");
    for (int press = 0; press < presses; ++press) {
        // Counted before the press, so that an earlier answer is not taken for this one's.
        const int before = logged_at(logs_dir, pid, acted).size();
        xdotool({"key", key});
        QDeadlineTimer deadline(wait_ms);
        while (!deadline.hasExpired()) {
            if (logged_at(logs_dir, pid, acted).size() > before)
                return true;
            QTest::qWait(100);
        }
    }
    return false;
}

recording_clock::recording_clock(const QString& logs_dir, qint64 pid)
    : m_logs(logs_dir), m_pid(pid), m_starts(logged_at(logs_dir, pid, start_line).size()),
      m_stops(logged_at(logs_dir, pid, stop_line).size()), m_pauses(logged_at(logs_dir, pid, pause_line).size()) {}

// The log's clock: the time of day.
static double now() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void recording_clock::bar_shown() { m_shown = now(); }

void recording_clock::stop_key() { m_stop_key = now(); }

bool recording_clock::read(QString* why) {
    // The lists are in order of time, so cutting off the count taken in the constructor leaves the
    // new lines.
    const QList<double> start = logged_at(m_logs, m_pid, start_line).mid(m_starts);
    const QList<double> stop = logged_at(m_logs, m_pid, stop_line).mid(m_stops);
    const QList<double> pause = logged_at(m_logs, m_pid, pause_line).mid(m_pauses);
    if (start.size() != 1 || stop.size() != 1 || pause.size() % 2) {
        *why = QString("the log holds %1 starts, %2 stops and %3 pause keys").arg(start.size()).arg(stop.size())
                   .arg(pause.size());
        return false;
    }
    m_paused = 0;
    // Pause keys come in pairs, pause and resume: 10, 14, 20 and 21 make 5 seconds. With a start
    // at 5, the bar at 6, the stop key at 30 and the stop at 31, least is 19 and most is 21.
    for (int i = 0; i + 1 < pause.size(); i += 2)
        m_paused += pause[i + 1] - pause[i];
    // A window may show before the recording starts (the webcam's does).
    m_least = m_stop_key - std::max(m_shown, start[0]) - m_paused;
    m_most = stop[0] - start[0] - m_paused;
    return true;
}

}  // namespace testkit
