/*
 * Stores the settings row and the media library in one SQLite file and keeps working while that
 * file is locked or damaged. Errors pass through note_error, which sorts them into locked, damaged
 * and other. A library change that meets a lock joins m_pending and the ".pending" file beside the
 * database, and a timer writes the queue in order once the lock is gone; reads lay the queue over
 * the table's rows meanwhile. Damage is answered by copying the readable rows into a new file that
 * takes the old one's place, after which the caller repeats its step. connect_db has to run first,
 * because the connection and the names of the side files come from it.
 */
#include "sqlite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QVariant>

#include <glog/logging.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "build_settings.h"
#include "recording_journal.h"

namespace {
const char* const kConnection = "record_database";
// A short write by another process is waited out; a lock held longer is not
// (the program goes on and writes later, see the header).
constexpr int kBusyWaitMs = 100;
constexpr int kRetryMs = 1000;
// Larger files are checked on a thread of their own (about 6 ms here, bench_storage_open).
constexpr qint64 kCheckAtOpenBytes = qint64(4) << 20;
// Rows of kept inserts are shown above every row of the table.
constexpr qint64 kKeptIdBase = qint64(1) << 62;

// insert_record fills this table by position, without naming columns, so their number and order
// must stay in step with its VALUES list.
const char* const kRecordTable =
    "CREATE TABLE IF NOT EXISTS RECORD ("
    "USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, RESERVED TEXT, "
    "TIMER_TASK TEXT, VERSION TEXT, EXTEND TEXT)";
// AUTOINCREMENT never gives an id twice and records the highest one in sqlite_sequence. Paging by
// ID relies on the order, and the salvage uses that record as its upper bound.
const char* const kMediaTable =
    "CREATE TABLE IF NOT EXISTS MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)";

// SQLITE_CORRUPT (11) and SQLITE_NOTADB (26), with or without the extended code.
bool is_damage_error(const QSqlError& error) {
    // The low byte is the primary code: the extended code 267 is 0x10b, and 0x10b & 0xff is 11. An
    // error without a numeric code becomes 0 and does not count as damage.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26;
}

// A name beside `path` that no file has yet: path.<what>-<time>[-n].
QString free_name_beside(const QString& path, const char* what) {
    const QString stem = QStringLiteral("%1.%2-%3")
                             .arg(path, QLatin1String(what),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    // The time has a resolution of one second, so a second file within it gets "-2", the next
    // "-3". A name whose "-journal" exists is passed over too, because salvage moves the journal
    // to that name.
    QString name = stem;
    for (int n = 2; QFile::exists(name) || QFile::exists(name + QStringLiteral("-journal")); ++n)
        name = QStringLiteral("%1-%2").arg(stem).arg(n);
    return name;
}

// Rows of `table` read from a damaged file by rowid ranges; a range that
// cannot be read is halved down to single rows, so one bad page loses only
// the rows on it.
class row_salvager {
public:
    // Table and column names go into the SQL text as they are, so they have to be constants of the
    // program.
    row_salvager(QSqlDatabase src, QSqlDatabase dst, QString table, QStringList columns)
        : m_src(src), m_dst(dst), m_table(std::move(table)), m_columns(std::move(columns)) {}

    // Rows copied.
    int run() {
        // One mark more than there are columns, for the rowid in front: three columns make four
        // marks. OR IGNORE skips a row whose key is already in the new table instead of failing.
        QSqlQuery insert(m_dst);
        QStringList marks;
        for (int i = 0; i <= m_columns.size(); ++i)
            marks << QStringLiteral("?");
        insert.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (rowid, %2) VALUES (%3)")
                           .arg(m_table, m_columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        m_insert = &insert;
        // Without its schema (a garbage header) nothing of the table can be found.
        bool listed = false;
        if (scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='%1'").arg(m_table), 0, &listed) == 0)
            return 0;
        // If the lowest id cannot be read, the walk starts at 1.
        qint64 lo = scalar(QStringLiteral("SELECT min(rowid) FROM %1").arg(m_table), 1);
        // The highest id ever given, where the table's last page cannot be read.
        const qint64 hi = std::max(scalar(QStringLiteral("SELECT max(rowid) FROM %1").arg(m_table), -1),
                                   scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='%1'").arg(m_table), -1));
        // Without either bound hi is -1, and the walk then ends after 200 unreadable ranges in a
        // row, which is 10,000 rowids. One readable range, even an empty one, starts that count
        // again.
        const bool bounded = hi >= 0;
        int failed_in_a_row = 0;
        while (bounded ? lo <= hi : failed_in_a_row < 200) {
            // Both ends belong to the range: from lo = 1 it covers 1 to 50, and the next one
            // starts at 51.
            const qint64 end = lo + kRange - 1;
            const bool read = copy(lo, end);
            failed_in_a_row = read ? 0 : failed_in_a_row + 1;
            if (end == std::numeric_limits<qint64>::max())
                break;
            lo = end + 1;
            // Over a gap of deleted rows in one seek.
            bool ok = false;
            // With rows 51 to 9000 deleted, this returns 9001 and the walk goes on there. A query
            // that succeeds with NULL means no rows are left; one that fails leaves ok false, and
            // the walk moves on by a single range.
            const qint64 next = scalar(QStringLiteral("SELECT min(rowid) FROM %1 WHERE rowid >= %2").arg(m_table).arg(lo),
                                       -1, &ok);
            if (ok && next < 0)
                break;
            if (next > lo)
                lo = next;
        }
        return m_copied;
    }

private:
    static constexpr qint64 kRange = 50;

    // The one value of a query; fallback when it cannot be read or is NULL.
    qint64 scalar(const QString& sql, qint64 fallback, bool* ok = nullptr) {
        // min() and max() over no rows still return one row holding NULL. That sets ok to true
        // while the fallback is returned, which lets run() tell the end of the table from a failed
        // read.
        QSqlQuery q(m_src);
        const bool read = q.exec(sql) && q.next();
        if (ok)
            *ok = read;
        return read && !q.value(0).isNull() ? q.value(0).toLongLong() : fallback;
    }

    // False when nothing of the range could be read.
    bool copy(qint64 lo, qint64 hi) {
        QSqlQuery q(m_src);
        q.setForwardOnly(true);
        // Rows wait here until the range has been read to its end. A range that breaks off midway
        // inserts nothing itself and leaves the work to its halves.
        QList<QVariantList> rows;
        bool whole = q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid BETWEEN %3 AND %4 ORDER BY rowid")
                                .arg(m_columns.join(QLatin1Char(',')), m_table)
                                .arg(lo)
                                .arg(hi));
        while (whole && q.next()) {
            QVariantList row;
            for (int i = 0; i <= m_columns.size(); ++i)
                row << q.value(i);
            rows << row;
        }
        // next() returns false both at the end of the rows and on a read error; only lastError
        // tells them apart.
        if (whole && q.lastError().isValid())
            whole = false;
        if (!whole) {
            // A single row that cannot be read is given up, which ends the recursion.
            if (lo == hi)
                return false;
            // Rows 1 to 50 split into 1 to 25 and 26 to 50. The subtraction comes first so that
            // the sum of two large ids cannot overflow.
            const qint64 mid = lo + (hi - lo) / 2;
            const bool first = copy(lo, mid);
            // The second half is called before `first` is looked at; the other way round, || would
            // skip it whenever the first half had given something.
            return copy(mid + 1, hi) || first;
        }
        for (const QVariantList& row : rows) {
            for (int i = 0; i < row.size(); ++i)
                m_insert->bindValue(i, row.at(i));
            // A row that OR IGNORE skipped executes without error but affects no rows, so it is
            // not counted.
            if (m_insert->exec() && m_insert->numRowsAffected() > 0)
                ++m_copied;
        }
        return true;
    }

    QSqlDatabase m_src;
    QSqlDatabase m_dst;
    QString m_table;
    QStringList m_columns;
    // Points to a query local to run() and is valid only while run() is working.
    QSqlQuery* m_insert = nullptr;
    int m_copied = 0;
};

void log_table_creation(bool ok) {
    qDebug().noquote() << (ok ? QCoreApplication::translate("sqlite", "数据库表创建成功！\n")
                              : QCoreApplication::translate("sqlite", "数据库表创建失败！\n"));
}
}  // namespace

// The one object lives until the program ends, so the lambdas given to timers and watchers can
// hold `this`.
sqlite* sqlite::instance() {
    static sqlite db;
    return &db;
}

bool sqlite::connect_db(QString path) {
    if (path.isEmpty())
        path = QStringLiteral("record.db");
    if (QSqlDatabase::contains(kConnection)) {
        // The false keeps Qt from opening the connection with its old settings; it is closed and
        // given the new path first.
        m_db = QSqlDatabase::database(kConnection, false);
        m_db.close();
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    }
    m_db.setDatabaseName(path);
    m_db.setUserName(QStringLiteral("root"));
    // The driver ignores it; it stays a build setting and is never logged.
    m_db.setPassword(QStringLiteral(REKORA_DB_PASSWORD));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    // State belonging to the previously connected file is cleared before the new one is touched,
    // since the checks below may already note errors. Of the retries only the two that this class
    // registers go; steps registered under other names stay.
    m_last_error.clear();
    m_last_locked = false;
    m_pending.clear();
    m_kept_settings = QJsonObject();
    m_retries.erase("tables");
    m_retries.erase("lock");
    m_lock_seen = false;
    m_kinds_indexed.clear();
    m_report = open_report();
    m_damage_seen = false;
    if (!m_db.open()) {
        m_last_error = m_db.lastError().text();
        LOG(INFO) << "database " << path.toStdString() << " cannot be opened: " << m_last_error.toStdString();
        return false;
    }
    // The background check reports through the event loop, so without an application object even a
    // large file is checked right here. The limit of 4 << 20 is 4,194,304 bytes.
    if (QCoreApplication::instance() && QFileInfo(path).size() > kCheckAtOpenBytes) {
        // A large library is checked beside the start-up, on a connection of its own.
        check_in_background(path);
    } else {
        // Every page of the file is read once: a millisecond for a library of
        // thousands of rows (bench_storage_open), so a damaged page is met
        // here, not by a recording's row later.
        QElapsedTimer checked;
        checked.start();
        QString problem;
        // A check stopped by a lock does not count as damage. It leaves m_last_locked set, and the
        // branch below then does not report the file as checked.
        const bool damaged = !check_pages(m_db, &problem);
        if (damaged) {
            m_last_error = problem;
            LOG(INFO) << "database " << path.toStdString() << " is damaged (" << problem.toStdString()
                      << "): what can be read of it goes into a new file";
            // salvage renames the file, so the connection has to let go of it first. The open that
            // follows uses the same path, which now names the salvaged file, or still the damaged
            // one if it could not be renamed.
            m_db.close();
            salvage(path);
            if (!m_db.open()) {
                m_last_error = m_db.lastError().text();
                LOG(INFO) << "database " << path.toStdString() << " cannot be opened: " << m_last_error.toStdString();
                return false;
            }
        } else if (!m_last_locked) {
            LOG(INFO) << "database checked in " << checked.elapsed() << " ms";
        }
    }
    // Read before the tables are looked at: even if they turn out to be locked, changes from the
    // earlier run are already queued ahead of new ones.
    load_kept();
    // Listing the tables is the first read: a file that is not a database fails here.
    const auto check_tables = [this, path] {
        // This may run again from the retry timer after connect_db has returned, which is why the
        // lambda holds its own copy of path.
        QSqlQuery probe(m_db);
        if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
            note_error(probe.lastError());
            LOG(INFO) << "database " << path.toStdString() << " cannot be read: " << m_last_error.toStdString();
            return false;
        }
        QStringList tables;
        while (probe.next())
            tables << probe.value(0).toString();
        const bool has_record = tables.contains(QStringLiteral("RECORD"));
        const bool has_media = tables.contains(QStringLiteral("MEDIA"));
        // A new file's tables and index go in as one change: one wait on the
        // disk at the first start instead of one for each.
        const bool together = (!has_record || !has_media) && m_db.transaction();
        // If the transaction could not be started, the tables are still created, each as a change
        // of its own. A failure with RECORD leaves MEDIA untried.
        bool made = (has_record || create_default_table()) && (has_media || create_media_table());
        if (together) {
            if (made && !m_db.commit()) {
                note_error(m_db.lastError());
                made = false;
            }
            if (!made) {
                m_db.rollback();
                // The rollback takes the new index away as well, so the note that this file is
                // indexed must go too, or index_media_kinds would not create it again.
                m_kinds_indexed.clear();
            }
        }
        if (!made) {
            LOG(INFO) << "database " << path.toStdString() << " cannot be written: " << m_last_error.toStdString();
            return false;
        }
        return true;
    };
    // A large file not checked yet whose first page is damaged is met here.
    bool tables = check_tables() || (recover_from_damage() && check_tables());
    if (!tables) {
        // Another process holds it: its tables are checked once the lock goes.
        if (m_last_locked)
            retry_when_free("tables", check_tables);
        // The connection stays open after this false. Library changes that meet the lock can be
        // queued, and the registered step has a connection to run on.
        return false;
    }
    if (!m_pending.isEmpty()) {
        LOG(INFO) << m_pending.size() << " library change(s) kept from an earlier run";
        // What could not be written stays in the queue, and the timer goes on trying.
        if (!flush_pending())
            arm_retry();
    }
    return true;
}

// The new file is complete under a name of its own before anything is renamed, so a break during
// the copying leaves the damaged file in place. The caller must have closed m_db. The settings
// copy is looked up beside m_db's file, so `path` has to be that file.
void sqlite::salvage(const QString& path) {
    const QString fresh = path + QStringLiteral(".salvage");
    // A salvage that was interrupted may have left its file behind; its rows must not mix with the
    // new ones.
    QFile::remove(fresh);
    int media = 0;
    bool settings = false;
    {
        // The block ends the life of every handle and query on the two connections. removeDatabase
        // below needs that, as Qt warns and breaks queries still using a connection it removes.
        QSqlDatabase src = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("record_salvage_src"));
        src.setDatabaseName(path);
        // Read only: the damaged file stays as it was found.
        src.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlDatabase dst = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("record_salvage_dst"));
        dst.setDatabaseName(fresh);
        if (dst.open()) {
            QSqlQuery(dst).exec(QLatin1String(kRecordTable));
            QSqlQuery(dst).exec(QLatin1String(kMediaTable));
            // One transaction around all inserts waits on the disk once, not for each row.
            dst.transaction();
            if (src.open()) {
                // Pages past the end of a file cut short are read as missing, not as a reason to read nothing.
                QSqlQuery(src).exec(QStringLiteral("PRAGMA writable_schema=ON"));
                row_salvager(src, dst, QStringLiteral("RECORD"),
                             {"USER_ID", "SETTING", "RESERVED", "TIMER_TASK", "VERSION", "EXTEND"})
                    .run();
                // In MEDIA the ID is the rowid itself, so library rows keep the ids they had.
                media = row_salvager(src, dst, QStringLiteral("MEDIA"), {"ID", "PATH", "EXTEND"}).run();
                src.close();
            }
            QSqlQuery row(dst);
            // An admin row whose SETTING is empty counts as lost, just like a missing one.
            settings = row.exec(QStringLiteral("SELECT SETTING FROM RECORD WHERE USER_ID='admin'")) && row.next() &&
                       !row.value(0).toString().isEmpty();
            // Ends the SELECT, so it is no longer active when the transaction commits.
            row.finish();
            QString copy;
            if (!settings && read_settings_copy(&copy)) {
                // The row is lost; the document last saved beside the file takes its place.
                QSqlQuery put(dst);
                put.prepare(QStringLiteral("INSERT OR REPLACE INTO RECORD (USER_ID, SETTING, RESERVED, TIMER_TASK, "
                                           "VERSION, EXTEND) VALUES ('admin', ?, '', '', '', '')"));
                put.addBindValue(copy);
                settings = put.exec();
                if (settings)
                    LOG(INFO) << "the settings row could not be read; the copy kept beside the database is used";
            }
            dst.commit();
            dst.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("record_salvage_src"));
    QSqlDatabase::removeDatabase(QStringLiteral("record_salvage_dst"));

    const QString kept = free_name_beside(path, "corrupt");
    if (!QFile::rename(path, kept)) {
        // Nothing is put in its place: it stays where it is, and the run goes on without the library.
        LOG(INFO) << "the damaged database " << path.toStdString() << " could not be renamed to "
                  << kept.toStdString();
        QFile::remove(fresh);
        return;
    }
    // A journal belongs to its file: it goes with it, under the same new name.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (QFile::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), kept + QLatin1String(suffix));
    if (!QFile::rename(fresh, path))
        LOG(INFO) << "the salvaged database could not take the place of " << path.toStdString();
    // Filled in only after the damaged file has been moved away. recover_from_damage takes an
    // empty damaged_copy as the sign that the salvage failed.
    m_report.damaged_copy = kept;
    m_report.media_kept = media;
    m_report.settings_kept = settings;
    LOG(INFO) << "the damaged database is kept as " << kept.toStdString() << "; " << media
              << " library row(s) " << (settings ? "and the settings " : "") << "were read back from it";
}

// False means damage and nothing else. A lock or other read error returns true with the text in
// `problem`, so a file that could not be checked is not replaced on suspicion.
bool sqlite::check_pages(QSqlDatabase db, QString* problem) {
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        // The background check runs this on another thread with its own connection. note_error
        // changes members and may start the retry timer, so it is left to the main connection.
        if (db.connectionName() == QLatin1String(kConnection))
            note_error(check.lastError());
        *problem = check.lastError().text();
        return !is_damage_error(check.lastError());
    }
    // quick_check answers with the single row "ok" or with rows describing what it found; the
    // first of those becomes the problem text.
    if (check.next() && check.value(0).toString() == QLatin1String("ok"))
        return true;
    if (check.lastError().isValid()) {
        *problem = check.lastError().text();
        return !is_damage_error(check.lastError());
    }
    *problem = check.value(0).toString();
    return false;
}

// The worker only reads the file and returns a text, which is empty when no damage was found.
// Members are changed and the salvage is started in the finished handler, on the thread that owns
// the watcher.
void sqlite::check_in_background(const QString& path) {
    auto* watcher = new QFutureWatcher<QString>(QCoreApplication::instance());
    // Connected before the future is set, so that a check that ends quickly is not missed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, [this, watcher, path] {
        const QString problem = watcher->result();
        watcher->deleteLater();
        // The file in use is still the one checked.
        if (problem.isEmpty() || m_db.databaseName() != path)
            return;
        // The worker could not note the error itself, so the text and flag that
        // recover_from_damage reads are set here.
        m_last_error = problem;
        m_damage_seen = true;
        recover_from_damage();
    });
    watcher->setFuture(QtConcurrent::run([this, path] {
        // Qt allows a connection to be used only in the thread that created it. The thread id in
        // the name keeps it apart from the main connection.
        const QString name = QStringLiteral("record_check_%1").arg(quintptr(QThread::currentThreadId()));
        QString problem;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
            QElapsedTimer checked;
            checked.start();
            // check_pages also returns true for a file that was locked; clearing the text then
            // keeps the lock from being taken for damage.
            if (db.open() && check_pages(db, &problem))
                problem.clear();
            else if (problem.isEmpty())
                problem = db.lastError().text();
            LOG(INFO) << "database checked beside the start-up in " << checked.elapsed() << " ms";
        }
        // Comes after the block, when the last handle on the connection is gone.
        QSqlDatabase::removeDatabase(name);
        return problem;
    }));
}

// Does nothing unless damage was noted since the last call. True means that a new file is open
// under the old path and the caller may repeat its step there. A caller that calls itself again
// does so only after a true, so it does not go round again unless the new file shows damage too.
bool sqlite::recover_from_damage() {
    if (!m_damage_seen)
        return false;
    // Cleared before the work, so errors met from here on count as news about the new file.
    m_damage_seen = false;
    const QString path = m_db.databaseName();
    LOG(INFO) << "database " << path.toStdString() << " is damaged (" << m_last_error.toStdString()
              << "): what can be read of it goes into a new file";
    // The report starts afresh for this salvage, but the set-aside ".pending" file has nothing to
    // do with it and stays mentioned.
    const QString pending_copy = m_report.pending_copy;
    m_report = open_report();
    m_report.pending_copy = pending_copy;
    m_db.close();
    salvage(path);
    const bool opened = m_db.open();
    // The new file has the same name as the old one, so comparing names would wrongly take it as
    // indexed.
    m_kinds_indexed.clear();
    if (opened) {
        // Tables that the salvage already made are left alone by IF NOT EXISTS; the second call
        // also builds the index, which salvage does not copy.
        create_default_table();
        create_media_table();
    }
    if (m_report.damaged_copy.isEmpty() || !opened)
        return false;
    // A salvage that connect_db starts itself, after its own page check, does not come through
    // here and leaves its result in m_report alone.
    if (m_damage_notice)
        m_damage_notice(m_report);
    return true;
}

bool sqlite::is_locked_error(const QSqlError& error) {
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), with or without the extended code.
    const int code = error.nativeErrorCode().toInt();
    // The extended code 517 is 0x205, and its low byte 5 is SQLITE_BUSY. The text is looked at as
    // well, for errors that carry no usable code.
    return (code & 0xff) == 5 || (code & 0xff) == 6 ||
           error.text().contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

// m_last_locked always describes the error noted last. A statement that succeeds does not reset
// it, so functions that decide by it clear it before they run theirs.
void sqlite::note_error(const QSqlError& error) {
    m_last_error = error.text();
    m_last_locked = is_locked_error(error);
    if (is_damage_error(error))
        m_damage_seen = true;
    if (m_last_locked && !m_lock_seen) {
        // Known to be locked: nothing waits on it again until a retry finds it free.
        m_lock_seen = true;
        set_busy_wait(0);
        // The probe reads the schema table, which fails while the lock shuts out readers. Once it
        // succeeds, m_lock_seen is cleared and retry_now gives the connection its normal wait
        // back.
        retry_when_free("lock", [this] {
            QSqlQuery probe(m_db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                return false;
            m_lock_seen = false;
            return true;
        });
    }
}

// With 0 a locked file answers at once. The setting belongs to the open connection, so there is
// nothing to do on a closed one.
void sqlite::set_busy_wait(int ms) {
    if (!m_db.isOpen())
        return;
    QSqlQuery pragma(m_db);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

bool sqlite::create_default_table() {
    QSqlQuery query(m_db);
    const bool ok = query.exec(QLatin1String(kRecordTable));
    if (!ok)
        note_error(query.lastError());
    log_table_creation(ok);
    return ok;
}

bool sqlite::create_media_table() {
    QSqlQuery query(m_db);
    const bool ok = query.exec(QLatin1String(kMediaTable));
    if (!ok)
        note_error(query.lastError());
    log_table_creation(ok);
    // Inside connect_db's transaction the index becomes part of the same change as the table.
    if (ok)
        index_media_kinds();
    return ok;
}

// USER_ID is the primary key, so this fails for a user who already has a row. Unlike a library
// change, a failed insert is not kept for later.
bool sqlite::insert_record(const QString& user_id, const QString& setting, const QString& reserved,
                           const QString& timer_task, const QString& version) {
    QSqlQuery query(m_db);
    // A locked file fails the prepare already; binding then would only add a wrong reason.
    if (!query.prepare(QStringLiteral(
            "INSERT INTO RECORD VALUES (:user_id, :setting, :reserved, :timer_task, :version, :extend)"))) {
        note_error(query.lastError());
        qDebug() << "Failed to insert data!" << m_last_error;
        return false;
    }
    query.bindValue(QStringLiteral(":user_id"), user_id);
    query.bindValue(QStringLiteral(":setting"), setting);
    query.bindValue(QStringLiteral(":reserved"), reserved);
    query.bindValue(QStringLiteral(":timer_task"), timer_task);
    query.bindValue(QStringLiteral(":version"), version);
    query.bindValue(QStringLiteral(":extend"), QString(""));
    if (!query.exec()) {
        note_error(query.lastError());
        qDebug() << "Failed to insert data!" << m_last_error;
        return false;
    }
    return true;
}

// False can also mean that the table could not be read; m_last_locked is set if a lock was the
// reason.
bool sqlite::is_exist_record(const QString& user_id) {
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT * FROM RECORD WHERE user_id=:user_id"))) {
        note_error(query.lastError());
        return false;
    }
    query.bindValue(QStringLiteral(":user_id"), user_id);
    m_last_locked = false;
    if (!query.exec()) {
        note_error(query.lastError());
        return recover_from_damage() && is_exist_record(user_id);
    }
    return query.next();
}

// Gives an empty text both for a value that is absent and for a failed read. Callers that must
// tell them apart use the overload with read_state.
QString sqlite::read_record_column(const QString& user_id, const char* column) {
    QString text;
    read_record_column(user_id, column, &text);
    return text;
}

sqlite::read_state sqlite::read_record_column(const QString& user_id, const char* column, QString* text) {
    text->clear();
    m_last_locked = false;
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT * FROM RECORD WHERE user_id=:user_id"))) {
        note_error(query.lastError());
        return read_state::failed;
    }
    query.bindValue(QStringLiteral(":user_id"), user_id);
    const bool read = query.exec() && query.next();
    if (!read) {
        // next() without an error simply found no row for this user, which is not a failure.
        if (!query.lastError().isValid())
            return read_state::absent;
        note_error(query.lastError());
        // Read from the new file when this one turns out damaged.
        return recover_from_damage() ? read_record_column(user_id, column, text) : read_state::failed;
    }
    *text = query.value(QString::fromLatin1(column)).toString();
    // A column that is NULL or empty counts as absent, the same as a missing row, so `found`
    // promises a text that is not empty.
    return text->isEmpty() ? read_state::absent : read_state::found;
}

// An UPDATE that matches no row succeeds too, so true does not prove that anything was stored: the
// user's row has to exist, made by insert_record.
bool sqlite::update_record_column(const QString& user_id, const char* column, const QString& text) {
    // The column comes from this file only, never from a caller.
    m_last_locked = false;
    QSqlQuery query(m_db);
    if (!query.prepare(
            QStringLiteral("UPDATE RECORD SET %1=:text WHERE user_id=:user_id").arg(QLatin1String(column)))) {
        note_error(query.lastError());
        return false;
    }
    query.bindValue(QStringLiteral(":text"), text);
    query.bindValue(QStringLiteral(":user_id"), user_id);
    if (!query.exec()) {
        note_error(query.lastError());
        // Saved into the new file when this one turns out damaged.
        return recover_from_damage() && update_record_column(user_id, column, text);
    }
    return true;
}

QString sqlite::read_setting(const QString& user_id) {
    return read_record_column(user_id, "setting");
}

sqlite::read_state sqlite::read_setting(const QString& user_id, QString* text) {
    return read_record_column(user_id, "setting", text);
}

sqlite::read_state sqlite::read_timer_task(const QString& user_id, QString* text) {
    return read_record_column(user_id, "timer_task", text);
}

QString sqlite::read_timer_task(const QString& user_id) {
    return read_record_column(user_id, "timer_task");
}

QString sqlite::read_version(const QString& user_id) {
    return read_record_column(user_id, "version");
}

bool sqlite::update_setting(const QString& user_id, const QString& text) {
    return update_record_column(user_id, "SETTING", text);
}

bool sqlite::update_timer_task(const QString& user_id, const QString& text) {
    return update_record_column(user_id, "TIMER_TASK", text);
}

bool sqlite::update_version(const QString& user_id, const QString& version) {
    return update_record_column(user_id, "VERSION", version);
}

// salvage falls back on this copy when the settings row cannot be read. An unchanged text is not
// written again, which spares the disk a write on each save.
void sqlite::keep_settings_copy(const QString& text) {
    const QString path = m_db.databaseName() + QStringLiteral(".settings");
    QString now;
    if (read_settings_copy(&now) && now == text)
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        LOG(INFO) << "the copy of the settings could not be kept in " << path.toStdString();
}

bool sqlite::read_settings_copy(QString* text) const {
    text->clear();
    QFile file(m_db.databaseName() + QStringLiteral(".settings"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(file.readAll());
    // An empty file counts as no copy, so salvage does not put an empty text in as the settings.
    return !text->isEmpty();
}

bool sqlite::insert_media(const QString& path, const QString& extend) {
    // On failure the journal entry stays, and the next start can still find the recording.
    if (!media_change_or_keep({QStringLiteral("insert"), path, extend}))
        return false;
    // Filed (or kept to be filed): nothing is left to recover of it.
    recording_journal::end(path);
    return true;
}

bool sqlite::update_media(const QString& path, const QString& extend) {
    return media_change_or_keep({QStringLiteral("update"), path, extend});
}

bool sqlite::update_media_path(const QString& old_path, const QString& new_path) {
    return media_change_or_keep({QStringLiteral("rename"), old_path, new_path});
}

bool sqlite::remove_media_path(const QString& path) {
    return media_change_or_keep({QStringLiteral("remove"), path, QString()});
}

// Carries out one change without queueing it. `a` is the path the change is about; `b` is the
// EXTEND text for an insert or update, the new path for a rename, and unused for a remove. Update,
// rename and remove touch each row with that path and also succeed when there is none. An unknown
// op leaves `prepared` false and fails.
bool sqlite::run_media_change(const media_change& change) {
    m_last_locked = false;
    QSqlQuery query(m_db);
    bool prepared = false;
    if (change.op == QLatin1String("insert")) {
        prepared = query.prepare(QStringLiteral("INSERT INTO MEDIA (PATH,EXTEND) VALUES (:path,:extend)"));
        query.bindValue(QStringLiteral(":path"), change.a);
        query.bindValue(QStringLiteral(":extend"), change.b);
    } else if (change.op == QLatin1String("update")) {
        prepared = query.prepare(QStringLiteral("UPDATE MEDIA SET EXTEND=:extend WHERE PATH=:path"));
        query.bindValue(QStringLiteral(":extend"), change.b);
        query.bindValue(QStringLiteral(":path"), change.a);
    } else if (change.op == QLatin1String("rename")) {
        prepared = query.prepare(QStringLiteral("UPDATE MEDIA SET PATH=:new_path WHERE PATH=:old_path"));
        query.bindValue(QStringLiteral(":new_path"), change.b);
        query.bindValue(QStringLiteral(":old_path"), change.a);
    } else if (change.op == QLatin1String("remove")) {
        prepared = query.prepare(QStringLiteral("delete from media where path = :path"));
        query.bindValue(QStringLiteral(":path"), change.a);
    }
    if (!prepared || !query.exec()) {
        note_error(query.lastError());
        if (change.op == QLatin1String("insert") && !m_last_locked)
            qDebug() << "Failed to insert data!" << m_last_error;
        return false;
    }
    return true;
}

// True means that the change is in the table or in the queue, so the caller has nothing to repeat.
// False is left for errors that waiting would not cure.
bool sqlite::media_change_or_keep(const media_change& change) {
    // Behind changes that already wait, so they reach the table in order.
    if (m_pending.isEmpty() && run_media_change(change))
        return true;
    // The first attempt may have noted damage. Then the change is tried once more, in the new
    // file.
    if (m_pending.isEmpty() && recover_from_damage() && run_media_change(change))
        return true;
    if (!m_pending.isEmpty() || m_last_locked) {
        if (m_pending.isEmpty())
            LOG(INFO) << "database is locked by another process; the library change (" << change.op.toStdString()
                      << " " << change.a.toStdString() << ") is kept and written when it is free";
        // Saved at once, so a crash before the lock goes does not lose the change.
        m_pending.append(change);
        save_kept();
        arm_retry();
        return true;
    }
    LOG(INFO) << "library change (" << change.op.toStdString() << " " << change.a.toStdString()
              << ") failed: " << m_last_error.toStdString();
    return false;
}

// Works from the front and stops at the first lock, since a rename followed by an update of the
// new path only works in that order. With three changes waiting and a lock met at the second, the
// first is removed and two stay, in memory and in the file.
bool sqlite::flush_pending() {
    const int before = m_pending.size();
    while (!m_pending.isEmpty()) {
        if (!run_media_change(m_pending.first())) {
            if (m_last_locked)
                break;
            // Not a lock: it will never go in; the log keeps what it was.
            LOG(INFO) << "kept library change (" << m_pending.first().op.toStdString() << " "
                      << m_pending.first().a.toStdString() << ") dropped: " << m_last_error.toStdString();
        }
        // Reached after a written change and after one that failed for a reason other than a lock.
        m_pending.removeFirst();
    }
    if (m_pending.size() != before) {
        if (m_pending.isEmpty())
            LOG(INFO) << "the " << before << " kept library change(s) are written";
        save_kept();
    }
    return m_pending.isEmpty();
}

// An insert still waiting in the queue counts as present, so a recording already handed over is
// not taken for missing.
bool sqlite::has_media(const QString& path) {
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT 1 FROM MEDIA WHERE PATH=:path LIMIT 1")))
        return false;
    query.bindValue(QStringLiteral(":path"), path);
    if (query.exec() && query.next())
        return true;
    for (const media_change& change : m_pending)
        if (change.op == QLatin1String("insert") && change.a == path)
            return true;
    return false;
}

// `attempt` returns true once it is done and is dropped then; after a false it runs again at the
// next tick. A second registration under the same name replaces the first.
void sqlite::retry_when_free(const std::string& name, std::function<bool()> attempt) {
    m_retries[name] = std::move(attempt);
    arm_retry();
}

void sqlite::arm_retry() {
    // A timer needs an application object to run. Without one, the queue waits for a direct call
    // of retry_now or flush_before_exit, or for the next connect_db.
    if (!QCoreApplication::instance())
        return;
    if (!m_retry_timer) {
        m_retry_timer = new QTimer(QCoreApplication::instance());
        m_retry_timer->setInterval(kRetryMs);
        QObject::connect(m_retry_timer, &QTimer::timeout, [this] { retry_now(); });
        // The application object owns the timer and may be destroyed before this static object, so
        // the pointer is cleared with it and not left dangling.
        QObject::connect(m_retry_timer, &QObject::destroyed, [this] { m_retry_timer = nullptr; });
    }
    if (!m_retry_timer->isActive())
        m_retry_timer->start();
}

// Run by the timer once a second while something waits. After a lock is gone, one pass writes the
// queue, the "lock" step clears m_lock_seen, the wait of 100 ms comes back and the timer stops.
bool sqlite::retry_now() {
    // A lock still held answers at once: the interface never waits on it.
    set_busy_wait(0);
    flush_pending();
    run_retries();
    // run_retries may just have cleared the flag; while it is still set, the wait stays at 0.
    if (!m_lock_seen)
        set_busy_wait(kBusyWaitMs);
    const bool done = m_pending.isEmpty() && m_retries.empty();
    if (done && m_retry_timer)
        m_retry_timer->stop();
    return done;
}

void sqlite::flush_before_exit(int wait_ms) {
    if (m_pending.isEmpty() && m_retries.empty())
        return;
    set_busy_wait(wait_ms);
    // With the flag cleared, the first lock met goes through note_error's branch again and sets
    // the wait back to 0. So wait_ms is spent about once, not again for each change and step.
    m_lock_seen = false;
    flush_pending();
    run_retries();
    set_busy_wait(kBusyWaitMs);
    if (!m_pending.isEmpty())
        LOG(INFO) << "database still locked at exit: " << m_pending.size()
                  << " library change(s) kept for the next start in " << kept_path().toStdString();
    save_kept();
}

void sqlite::run_retries() {
    // The names are copied first, because steps may add to or remove from m_retries while the loop
    // runs.
    std::vector<std::string> names;
    for (const auto& entry : m_retries)
        names.push_back(entry.first);
    for (const std::string& name : names) {
        auto it = m_retries.find(name);
        // An earlier step of this pass may have taken it out.
        if (it == m_retries.end())
            continue;
        // Out of the list while it runs: a step may register itself or others again.
        std::function<bool()> attempt = std::move(it->second);
        m_retries.erase(it);
        // A step that failed goes back in, unless it registered a new one under its own name while
        // it ran; the newer one wins.
        if (!attempt() && !m_retries.count(name))
            m_retries.emplace(name, std::move(attempt));
    }
}

// The new set replaces the one kept before and is not merged with it. It shares the ".pending"
// file with the library changes.
void sqlite::keep_settings_changes(const QJsonObject& changes) {
    m_kept_settings = changes;
    save_kept();
}

// Hands the changes over once: they leave memory and file here, so a caller that cannot apply them
// has to pass them to keep_settings_changes again.
QJsonObject sqlite::take_kept_settings_changes() {
    const QJsonObject changes = m_kept_settings;
    if (!changes.isEmpty()) {
        m_kept_settings = QJsonObject();
        save_kept();
    }
    return changes;
}

// For record.db this is record.db.pending, in the same folder.
QString sqlite::kept_path() const {
    return m_db.databaseName() + QStringLiteral(".pending");
}

// Takes the file as a whole or not at all. Later changes may build on earlier ones, so a list with
// one bad item is not used in part.
void sqlite::load_kept() {
    QFile file(kept_path());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    const QJsonObject kept = doc.object();
    // save_kept writes "media" each time, even as an empty list, so a file without it is refused.
    // "settings" may be missing but must be an object if it is there.
    bool readable = error.error == QJsonParseError::NoError && doc.isObject() &&
                    kept.value(QLatin1String("media")).isArray() &&
                    (!kept.contains(QLatin1String("settings")) || kept.value(QLatin1String("settings")).isObject());
    static const QStringList ops = {"insert", "update", "rename", "remove"};
    QList<media_change> changes;
    for (const QJsonValue& v : kept.value(QLatin1String("media")).toArray()) {
        const QJsonObject o = v.toObject();
        // "b" is not demanded: if it is missing it reads as empty, which is also what a remove
        // carries.
        if (!ops.contains(o.value("op").toString()) || !o.value("a").isString()) {
            readable = false;
            break;
        }
        changes.append({o.value("op").toString(), o.value("a").toString(), o.value("b").toString()});
    }
    if (!readable) {
        // Not written by this program as it is: kept aside, untouched, for the user to look at.
        const QString aside = free_name_beside(kept_path(), "unreadable");
        if (QFile::rename(kept_path(), aside)) {
            m_report.pending_copy = aside;
            LOG(INFO) << "the kept library changes " << kept_path().toStdString()
                      << " are not readable; the file is set aside as " << aside.toStdString();
        } else {
            LOG(INFO) << "the kept library changes " << kept_path().toStdString()
                      << " are not readable, and the file could not be set aside";
        }
        return;
    }
    m_pending = changes;
    m_kept_settings = kept.value(QLatin1String("settings")).toObject();
}

// Has to be called after each change to m_pending or m_kept_settings. The file exists to hold
// waiting work, so it is deleted as soon as both are empty.
void sqlite::save_kept() {
    const QString path = kept_path();
    if (m_pending.isEmpty() && m_kept_settings.isEmpty()) {
        if (QFile::exists(path))
            QFile::remove(path);
        return;
    }
    QJsonArray media;
    for (const media_change& change : m_pending)
        media.append(QJsonObject{{"op", change.op}, {"a", change.a}, {"b", change.b}});
    QJsonObject kept{{"media", media}};
    if (!m_kept_settings.isEmpty())
        kept.insert("settings", m_kept_settings);
    // Whole or not at all: a crash while writing keeps the previous copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(kept).toJson()) < 0 || !file.commit())
        LOG(INFO) << "the library changes waiting for the database could not be kept in " << path.toStdString();
}

// Returns true even when the table could not be read; the lists then hold the rows read up to
// there, with the kept changes applied.
bool sqlite::output_media_table(QStringList& paths, QStringList& extends) {
    paths.clear();
    extends.clear();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QList<media_row> rows;
    if (query.exec(QStringLiteral("SELECT ID, PATH, EXTEND FROM MEDIA"))) {
        while (query.next())
            rows.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    }
    if (query.lastError().isValid()) {
        note_error(query.lastError());
        // The repeated call clears the lists and reads everything again from the new file.
        if (recover_from_damage())
            return output_media_table(paths, extends);
    }
    // The rows are oldest first here, so kept inserts join at the end and come out first in the
    // loop below.
    overlay_kept(rows);
    // Newest first, without the quadratic cost of prepending.
    paths.reserve(rows.size());
    extends.reserve(rows.size());
    for (int i = rows.size() - 1; i >= 0; --i) {
        paths.append(rows.at(i).path);
        extends.append(rows.at(i).extend);
    }
    return true;
}

// Expects the rows oldest first, as inserts are appended at the end. Changes also reach rows added
// by earlier kept inserts: insert A, then rename A to B, leaves one new row B.
void sqlite::overlay_kept(QList<media_row>& rows) const {
    // In the order they were made, as they will reach the table.
    qint64 next_id = kKeptIdBase;
    for (const media_change& change : m_pending) {
        if (change.op == QLatin1String("insert")) {
            // The first kept insert gets 2^62 and the next 2^62 + 1, so their ids do not clash
            // with those of the table and sort as the newest.
            rows.append({next_id++, change.a, change.b});
            continue;
        }
        // Runs backwards, because removeAt moves the rows behind i, and those have been visited
        // already.
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (rows.at(i).path != change.a)
                continue;
            if (change.op == QLatin1String("update"))
                rows[i].extend = change.b;
            else if (change.op == QLatin1String("rename"))
                rows[i].path = change.b;
            else if (change.op == QLatin1String("remove"))
                rows.removeAt(i);
        }
    }
}

namespace {
// The row's kind as the library reads it (a missing, non-numeric or broken
// "type" is 0), in SQL so that counting and paging stay in the database.
const char* const kKindOf =
    "(CASE WHEN json_valid(EXTEND) THEN (CASE json_type(EXTEND,'$.type') "
    "WHEN 'integer' THEN json_extract(EXTEND,'$.type') "
    "WHEN 'real' THEN (CASE WHEN json_extract(EXTEND,'$.type') = CAST(json_extract(EXTEND,'$.type') AS INTEGER) "
    "THEN CAST(json_extract(EXTEND,'$.type') AS INTEGER) ELSE 0 END) "
    "ELSE 0 END) ELSE 0 END)";

// kKindOf for a row not in the table yet.
qint64 kind_of(const QString& extend) {
    // Must give the same result as the SQL in kKindOf, since count_media_kinds takes away with
    // this function what the SQL has counted. {"type":2} and {"type":2.0} give 2; {"type":1.5} and
    // {"type":"2"} give 0.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(extend.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return 0;
    const QJsonValue type = doc.object().value(QLatin1String("type"));
    if (!type.isDouble())
        return 0;
    const double v = type.toDouble();
    return v == double(qint64(v)) ? qint64(v) : 0;
}
}  // namespace

void sqlite::index_media_kinds() {
    // The stored name says which file has its index. Code that replaces the file or drops the
    // table under the same name has to clear it.
    if (m_kinds_indexed == m_db.databaseName())
        return;
    // Counting and paging by kind read this index instead of every row's JSON.
    // Made once per file (a moment for a large table); a locked file is indexed later.
    QSqlQuery query(m_db);
    // SQLite uses an index on an expression only for queries with the same expression, so this and
    // the queries share kKindOf. A failure is not noted; the next count tries again.
    if (query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS MEDIA_KIND ON MEDIA(%1)").arg(kKindOf)))
        m_kinds_indexed = m_db.databaseName();
}

bool sqlite::count_media_kinds(int counts[3], int* total) {
    counts[0] = counts[1] = counts[2] = 0;
    *total = 0;
    index_media_kinds();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const bool read = query.exec(QStringLiteral("SELECT %1 AS kind, COUNT(*) FROM MEDIA GROUP BY kind").arg(kKindOf));
    while (read && query.next()) {
        const qint64 kind = query.value(0).toLongLong();
        const int n = query.value(1).toInt();
        // Other kinds have no counter of their own but still add to the total, so the three counts
        // may sum to less.
        if (kind >= 0 && kind <= 2)
            counts[kind] += n;
        *total += n;
    }
    if (m_pending.isEmpty())
        return read;
    // The kept changes on top: the rows of the table they touch, and the rows they add.
    QList<media_row> touched;
    // A set, so that a path with several kept changes has its rows fetched and taken away once.
    QSet<QString> paths;
    for (const media_change& change : m_pending)
        if (change.op != QLatin1String("insert"))
            paths.insert(change.a);
    if (read && !paths.isEmpty()) {
        QSqlQuery rows(m_db);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral("SELECT ID, PATH, EXTEND FROM MEDIA WHERE PATH = ?"));
        for (const QString& path : qAsConst(paths)) {
            rows.addBindValue(path);
            if (rows.exec())
                while (rows.next())
                    touched.append({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toString()});
        }
    }
    // Rows a kept change touches are taken out as they stand in the table, changed in memory, and
    // counted again. With a kept update of a row from kind 1 to 2 and a kept insert of kind 0,
    // kind 1 loses one, kinds 2 and 0 gain one each, and the total grows by one.
    const auto count = [&](const QList<media_row>& list, int sign) {
        for (const media_row& row : list) {
            const qint64 kind = kind_of(row.extend);
            if (kind >= 0 && kind <= 2)
                counts[kind] += sign;
            *total += sign;
        }
    };
    count(touched, -1);
    overlay_kept(touched);
    count(touched, +1);
    return true;
}

// Gives rows with an id below before_id, newest first; the last id of one page is the before_id of
// the next. A negative kind means every kind, a negative limit no limit. Kept inserts have ids
// from 2^62 up, so they appear only when before_id lies above them.
bool sqlite::read_media_page(int kind, qint64 before_id, int limit, QList<qint64>& ids, QStringList& paths,
                             QStringList& extends) {
    ids.clear();
    paths.clear();
    extends.clear();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The kept changes may take rows of the page away or move them to another
    // kind: while they wait, the kind and the page's end are applied here.
    QSet<QString> touched;
    for (const media_change& change : m_pending)
        if (change.op != QLatin1String("insert"))
            touched.insert(change.a);
    // Kept inserts alone do not change rows of the table, so kind and limit can stay in the SQL.
    // With an update, rename or remove waiting, a LIMIT could return rows that then drop out and
    // leave the page too short.
    const bool in_sql = touched.isEmpty();
    QString sql = QStringLiteral("SELECT ID, PATH, EXTEND FROM MEDIA WHERE ID < :before");
    if (kind >= 0 && in_sql)
        sql += QStringLiteral(" AND %1 = :kind").arg(kKindOf);
    sql += QStringLiteral(" ORDER BY ID DESC");
    if (limit >= 0 && in_sql)
        sql += QStringLiteral(" LIMIT :limit");
    query.prepare(sql);
    query.bindValue(QStringLiteral(":before"), before_id);
    if (kind >= 0 && in_sql)
        query.bindValue(QStringLiteral(":kind"), kind);
    if (limit >= 0 && in_sql)
        query.bindValue(QStringLiteral(":limit"), limit);
    QList<media_row> rows;
    bool read = query.exec();
    while (read && query.next())
        rows.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    // A damaged page fails the statement where its rows begin, after the ones before it.
    if (!read || query.lastError().isValid()) {
        read = false;
        // A partly read page is thrown away, so that the caller does not get a list with a gap.
        rows.clear();
        note_error(query.lastError());
        if (recover_from_damage())
            return read_media_page(kind, before_id, limit, ids, paths, extends);
    }
    // With changes waiting, the page goes on with what those alone provide.
    if (!read && m_pending.isEmpty())
        return false;
    if (!m_pending.isEmpty()) {
        // Oldest first for the overlay, then newest first again.
        std::reverse(rows.begin(), rows.end());
        overlay_kept(rows);
        std::reverse(rows.begin(), rows.end());
    }
    for (const media_row& row : qAsConst(rows)) {
        // The SQL limit does not cover kept inserts. With a limit of 10 and two of them in range,
        // the page takes both and then the first eight of the ten table rows.
        if (limit >= 0 && ids.size() >= limit)
            break;
        // The SQL has already filtered rows of the table by kind when in_sql is set, but not rows
        // that came from the queue. Those carry ids from kKeptIdBase up and go through kind_of.
        const bool kind_known = in_sql && row.id < kKeptIdBase;
        // The id is compared again for the kept inserts: a later page with before_id 40 must not
        // show them a second time.
        if (row.id >= before_id || (kind >= 0 && !kind_known && kind_of(row.extend) != kind))
            continue;
        ids.append(row.id);
        paths.append(row.path);
        extends.append(row.extend);
    }
    return true;
}

bool sqlite::delete_table(const QString& name) {
    // A table name cannot be bound as a value, so it goes into the SQL text, and only these two
    // names are let through.
    const QString upper = name.toUpper();
    if (upper != QLatin1String("RECORD") && upper != QLatin1String("MEDIA"))
        return false;
    QSqlQuery query(m_db);
    m_kinds_indexed.clear();  // dropped with its table
    return query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(upper));
}

bool sqlite::delete_database(const QString& path) {
    // An open connection on the file goes first, so nothing writes to it afterwards.
    if (m_db.isValid() && m_db.databaseName() == path) {
        m_db.close();
        // The member is itself a handle on the connection; it has to be given up before
        // removeDatabase, or Qt finds the connection still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }
    // Removes the database file alone; a ".pending" or ".settings" file beside it stays.
    const bool ok = QFile::remove(path);
    qDebug() << (ok ? "Database deleted successfully!" : "Failed to delete database!");
    return ok;
}
