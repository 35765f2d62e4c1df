/*
 * Sets up glog so that its messages go to one sink, which writes them to a file of its own and
 * starts a new file when the current one is full. app_log::init picks a writable folder, turns off
 * glog's own files and installs the sink; file_path then tells which file is in use. Messages may
 * come from several threads, so the sink guards its file, path and counters with a mutex. The
 * g_sink pointer has no such guard: the first init has to finish before other threads ask for the
 * path.
 */
#include "app_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <glog/logging.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// glog's own files begin with a header; this sink writes only the log lines,
// so the first line of a file is the first message.
class file_sink : public google::LogSink {
public:
    file_sink(const QString& folder, const QString& program) : m_folder(folder), m_program(program) { open_next(); }

    // Nothing in here or in open_next may use LOG: the message would come back to this sink and
    // wait for the mutex its own thread holds.
    void send(google::LogSeverity severity, const char* full_filename, const char* base_filename, int line,
              const google::LogMessageTime& time, const char* message, size_t message_length) override {
        (void)full_filename;
        const std::string text =
            ToString(severity, base_filename, line, time, message, message_length) + "\n";
        QMutexLocker lock(&m_mutex);
        // A failed open leaves m_file null, so from then on lines are dropped here and no new open
        // is tried.
        if (!m_file || m_disk_full)
            return;
        // Checked before writing, so a line is never split between files. With 50 bytes of room
        // left, an 80 byte line goes to the next file.
        if (m_written + text.size() > kMaxBytes)
            open_next();
        if (!m_file)
            return;
        // Flushing each line hands it to the system at once, so a crash of the program does not
        // lose it.
        if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() || std::fflush(m_file) != 0) {
            // Logging stops on a full disk instead of failing on every line.
            if (errno == ENOSPC)
                m_disk_full = true;
            // After another kind of error just this line is given up, and the next one is tried
            // again.
            return;
        }
        m_written += text.size();
    }

    QString path() {
        // A change of file rewrites m_path, possibly while another thread asks for it.
        QMutexLocker lock(&m_mutex);
        return m_path;
    }

private:
    static constexpr size_t kMaxBytes = size_t(100) * 1024 * 1024;

    // Called with the mutex held, or from the constructor, when no other thread knows the sink
    // yet.
    void open_next() {
        if (m_file)
            std::fclose(m_file);
        QString user = QString::fromLocal8Bit(qgetenv("USER"));
        // USER can be unset, for instance under a service manager; the account database then gives
        // the name.
        if (user.isEmpty()) {
            if (const passwd* entry = ::getpwuid(::geteuid()))
                user = QString::fromLocal8Bit(entry->pw_name);
        }
        m_path = QStringLiteral("%1/%2.%3.%4.log.INFO.%5.%6.txt")
                     .arg(m_folder, m_program, QHostInfo::localHostName(),
                          user.isEmpty() ? QStringLiteral("invalid-user") : user,
                          QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss"))
                     .arg(::getpid());
        // Append mode matters when two files are opened within one second: both get the same name,
        // and the earlier lines survive.
        m_file = std::fopen(QFile::encodeName(m_path).constData(), "a");
        m_written = 0;
    }

    QMutex m_mutex;
    QString m_folder;
    QString m_program;
    QString m_path;
    std::FILE* m_file = nullptr;
    size_t m_written = 0;
    bool m_disk_full = false;
};

file_sink* g_sink = nullptr;

}  // namespace

QString app_log::init(const QString& wanted_folder, const char* program) {
    if (g_sink)
        return g_sink->path();
    QString folder = wanted_folder;
    // A data folder that cannot be written must not leave the program without a log.
    const bool usable = QDir().mkpath(folder) && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    if (!usable) {
        // The user id in the name keeps accounts that share the temporary folder apart.
        folder = QStringLiteral("%1/Rekora-logs-%2").arg(QDir::tempPath()).arg(::geteuid());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    FLAGS_logbuflevel = -1;
    FLAGS_log_dir = QFile::encodeName(folder).toStdString();
    FLAGS_max_log_size = 100;
    FLAGS_stop_logging_if_full_disk = true;
    FLAGS_stderrthreshold = google::GLOG_INFO;
    google::InitGoogleLogging(program);
    // An empty destination switches off glog's own file for that severity, leaving the sink as the
    // one writer.
    for (int severity = google::GLOG_INFO; severity < google::NUM_SEVERITIES; ++severity)
        google::SetLogDestination(severity, "");
    google::SetLogFilenameExtension(".txt");
    // Never freed: engine threads may log until the process ends.
    g_sink = new file_sink(folder, QString::fromLocal8Bit(program));
    // Installed before the first LOG below, so the file begins with that message.
    google::AddLogSink(g_sink);
    LOG(INFO) << "glog init suc !!!";
    if (!usable)
        LOG(INFO) << "the log folder " << wanted_folder.toStdString() << " cannot be written; logging to "
                  << folder.toStdString();
    return g_sink->path();
}

QString app_log::file_path() {
    return g_sink ? g_sink->path() : QString();
}
