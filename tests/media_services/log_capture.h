/*
 * Registers itself as a glog sink for its whole lifetime and keeps the text of each message, so a
 * test creates it before the code it checks and then reads lines() or asks contains() for a
 * complete line.
 */
#pragma once
// Collects what the code under test writes to the application log.

#include <glog/logging.h>

#include <QStringList>

#include <mutex>

class LogCapture : public google::LogSink {
public:
    LogCapture() { google::AddLogSink(this); }
    ~LogCapture() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity, const char*, const char*, int, const struct ::tm*, const char* message,
              size_t message_len) override {
        // Messages can arrive from worker threads while the test reads the list.
        std::lock_guard<std::mutex> lk(m_lock);
        // The sink gets the text with a length and no promise of a closing null.
        m_lines.append(QString::fromUtf8(message, static_cast<int>(message_len)));
    }

    QStringList lines() const {
        std::lock_guard<std::mutex> lk(m_lock);
        return m_lines;
    }
    bool contains(const QString& line) const { return lines().contains(line); }

private:
    mutable std::mutex m_lock;
    QStringList m_lines;
};
