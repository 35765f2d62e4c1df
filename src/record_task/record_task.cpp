/*
 * Loads and saves the task's fields as text and drives a one-second timer that emits the seconds
 * left. Each tick asks seconds_to_start, emits the result while a task exists and its start is
 * under a day away, and at zero or below drops the task, stops the timer and saves. The fields
 * have to be loaded or set before the timer starts: an invalid start time counts as zero, so the
 * first tick would end the countdown and overwrite the saved group.
 */
#include "record_task.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <glog/logging.h>

namespace {
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
}

record_task* record_task::instance() {
    // Never destroyed: the application core stops its timer in its own destructor,
    // which runs after a function-local static made later would already be gone.
    static record_task* task = new record_task();
    return task;
}

namespace {
// Only what write_task_config stores reads as true; anything else unparsable is false.
bool ini_flag(const QVariant& value) {
    // A value set earlier in this process can still be held as a bool, while one parsed from the
    // file is text. Text such as "1" or "yes" reads as false here, although QVariant would convert
    // it to true.
    if (value.type() == QVariant::Bool)
        return value.toBool();
    return value.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
}  // namespace

QString record_task::config_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/config.ini";
}

// A missing or unopenable file passes. Bytes from 0x80 up are accepted, so UTF-8 text passes,
// while a zero byte fails the file.
bool record_task::config_is_readable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;  // nothing there to keep
    const QByteArray bytes = file.readAll();
    for (const char c : bytes)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7f)
            return false;
    for (const QByteArray& raw : bytes.split('\n')) {
        // Trimming also drops the '\r' of a CRLF ending. A cut-off group line such as "[record_ta"
        // fails, since it has neither a closing bracket nor '='.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}

void record_task::read_task_config() {
    QSettings ini(config_path(), QSettings::IniFormat);
    if (ini.childGroups().contains(QStringLiteral("record_task"), Qt::CaseSensitive)) {
        ini.beginGroup(QStringLiteral("record_task"));
        start_time = QDateTime::fromString(ini.value("start_time").toString(), kTimeFormat);
        end_time = QDateTime::fromString(ini.value("end_time").toString(), kTimeFormat);
        is_duration = ini_flag(ini.value("is_duration"));
        record_area_index = ini.value("record_area_index").toInt();
        microphone_id = ini.value("microphone_id").toString();
        sound_id = ini.value("sound_id").toString();
        end_option = ini.value("end_option").toInt();
        is_exist_task = ini_flag(ini.value("is_exist_task"));
        // The saved rectangle is one quoted string. Anything that does not split into four parts
        // leaves record_area_rect as it was, and so does a missing group.
        const QStringList parts = ini.value("record_area_rect").toString().split(',');
        if (parts.size() == 4)
            record_area_rect = QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
        ini.endGroup();
        return;
    }
    LOG(INFO) << "config.ini no exist record_task section";
    // Today, ten minutes from now; the time of day wraps while the date stays.
    const QDateTime now = QDateTime::currentDateTime();
    start_time = QDateTime(now.date(), now.time().addSecs(600));
    // Added to date and time together, so a start at 23:55 ends at 00:05 on the next date.
    end_time = start_time.addSecs(600);
    is_duration = true;
    record_area_index = 0;
    microphone_id = QStringLiteral("default");
    sound_id = QStringLiteral("default");
    end_option = 0;
    is_exist_task = false;
}

void record_task::write_task_config() {
    QSettings ini(config_path(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("record_task"));
    ini.setValue("start_time", start_time.toString(kTimeFormat));
    ini.setValue("end_time", end_time.toString(kTimeFormat));
    ini.setValue("is_duration", is_duration);
    ini.setValue("record_area_index", record_area_index);
    ini.setValue("microphone_id", microphone_id);
    ini.setValue("sound_id", sound_id);
    ini.setValue("end_option", end_option);
    ini.setValue("is_exist_task", is_exist_task);
    // Left, top, width and height, in the order read_task_config hands them to QRect; right and
    // bottom would read back as a size.
    ini.setValue("record_area_rect", QStringLiteral("%1,%2,%3,%4")
                                         .arg(record_area_rect.left())
                                         .arg(record_area_rect.top())
                                         .arg(record_area_rect.width())
                                         .arg(record_area_rect.height()));
    ini.endGroup();
}

void record_task::start_record_task_timer() {
    stop_record_task_timer();
    m_counted_down = false;
    m_task_timer = new QTimer(this);
    m_task_timer->setInterval(1000);
    connect(m_task_timer, &QTimer::timeout, this, &record_task::on_tick);
    m_task_timer->start();
}

// on_tick calls this from inside the timer's own timeout, so the timer must outlive the call and
// is deleted by the event loop. Without an application no loop would do that, hence the direct
// delete.
void record_task::stop_record_task_timer() {
    if (!m_task_timer)
        return;
    m_task_timer->stop();
    if (QCoreApplication::instance())
        m_task_timer->deleteLater();
    else
        delete m_task_timer;
    m_task_timer = nullptr;
}

qint64 record_task::seconds_to_start() {
    if (!start_time.isValid())
        return 0;
    // Rounded up: a task due at a second never starts within the second before it.
    const qint64 ms = QDateTime::currentDateTime().msecsTo(start_time);
    // 1 ms left gives 1 and 1001 ms gives 2; past times truncate toward zero, so -500 ms gives 0
    // and -1500 ms gives -1.
    const qint64 sec = ms > 0 ? (ms + 999) / 1000 : ms / 1000;
    // A blocked main thread can skip the tick at 0; the start then still happens once.
    if (sec < 0 && m_counted_down && is_exist_task)
        return 0;
    return sec;
}

void record_task::on_tick() {
    const qint64 sec = seconds_to_start();
    // 86399 is one second short of 24 hours; for a later start the timer keeps running without
    // emitting.
    if (is_exist_task && sec <= 86399) {
        if (sec > 0)
            m_counted_down = true;
        emit sig_record_task_cutdown(sec);
    }
    if (sec <= 0) {
        // Cleared before saving, so the next start of the program does not find this task still
        // pending.
        is_exist_task = false;
        m_counted_down = false;
        stop_record_task_timer();
        write_task_config();
    }
}
