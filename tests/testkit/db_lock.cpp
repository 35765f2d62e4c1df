#include "testkit/db_lock.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace testkit {

db_lock::db_lock(const QString& path) {
    m_thread = std::thread([this, path] {
        const QString name = QStringLiteral("testkit_db_lock_%1").arg(quintptr(this));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
            other.setDatabaseName(path);
            QSqlQuery lock(other);
            m_ok = other.open() && lock.exec("BEGIN EXCLUSIVE");
            m_locked.release();
            m_release.acquire();
            lock.exec("COMMIT");
        }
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
