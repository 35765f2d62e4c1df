/*
 * Holds a SQLite lock from a separate thread. Two semaphores pass control: the constructor returns
 * once the attempt to lock has been made, and the thread commits when release() lets it go on and
 * then joins it.
 */
#include "testkit/db_lock.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace testkit {

db_lock::db_lock(const QString& path, bool readers_too) {
    m_thread = std::thread([this, path, readers_too] {
        const QString name = QStringLiteral("testkit_db_lock_%1").arg(quintptr(this));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
            other.setDatabaseName(path);
            QSqlQuery lock(other);
            m_ok = other.open() && lock.exec(readers_too ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
            m_locked.release();
            m_release.acquire();
            lock.exec("COMMIT");
        }
        // The scope above has destroyed the query and the connection by now, as Qt requires before
        // the name is removed.
        QSqlDatabase::removeDatabase(name);
    });
    m_locked.acquire();
}

db_lock::~db_lock() { release(); }

void db_lock::release() {
    if (!m_thread.joinable())
        return;
    m_release.release();
    m_thread.join();
}

}  // namespace testkit
