#pragma once
// Another process's hold on a SQLite file: an exclusive lock taken by a
// connection of its own on a thread of its own, kept until release(), as a
// backup tool or a second copy of the program would hold record.db.

#include <QSemaphore>
#include <QString>

#include <thread>

namespace testkit {

class db_lock {
public:
    // Returns once the lock is held (or could not be taken: ok() says). A
    // writer's lock (readers_too false) lets others read but not write, as
    // another copy in the middle of a write does.
    explicit db_lock(const QString& path, bool readers_too = true);
    ~db_lock();
    bool ok() const { return m_ok; }
    void release();

private:
    std::thread m_thread;
    QSemaphore m_locked;
    QSemaphore m_release;
    bool m_ok = false;
};

}  // namespace testkit
