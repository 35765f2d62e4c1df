#include "sqlite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QVariant>

#include <glog/logging.h>

#include <vector>

#include "build_settings.h"
#include "recording_journal.h"

namespace {
const char* const kConnection = "record_database";
// A short write by another process is waited out; a lock held longer is not
// (the program goes on and writes later, see the header).
constexpr int kBusyWaitMs = 100;
constexpr int kRetryMs = 1000;

void log_table_creation(bool ok) {
    qDebug().noquote() << (ok ? QCoreApplication::translate("sqlite", "数据库表创建成功！\n")
                              : QCoreApplication::translate("sqlite", "数据库表创建失败！\n"));
}
}  // namespace

sqlite* sqlite::instance() {
    static sqlite db;
    return &db;
}

bool sqlite::connect_db(QString path) {
    if (path.isEmpty())
        path = QStringLiteral("record.db");
    if (QSqlDatabase::contains(kConnection)) {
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
    m_last_error.clear();
    m_last_locked = false;
    m_pending.clear();
    m_kept_settings = QJsonObject();
    m_retries.erase("tables");
    m_retries.erase("lock");
    m_lock_seen = false;
    m_kinds_indexed.clear();
    if (!m_db.open()) {
        m_last_error = m_db.lastError().text();
        LOG(INFO) << "database " << path.toStdString() << " cannot be opened: " << m_last_error.toStdString();
        return false;
    }
    load_kept();
    // Listing the tables is the first read: a file that is not a database fails here.
    const auto check_tables = [this, path] {
        QSqlQuery probe(m_db);
        if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
            note_error(probe.lastError());
            LOG(INFO) << "database " << path.toStdString() << " cannot be read: " << m_last_error.toStdString();
            return false;
        }
        QStringList tables;
        while (probe.next())
            tables << probe.value(0).toString();
        if ((!tables.contains(QStringLiteral("RECORD")) && !create_default_table()) ||
            (!tables.contains(QStringLiteral("MEDIA")) && !create_media_table())) {
            LOG(INFO) << "database " << path.toStdString() << " cannot be written: " << m_last_error.toStdString();
            return false;
        }
        return true;
    };
    if (!check_tables()) {
        // Another process holds it: its tables are checked once the lock goes.
        if (m_last_locked)
            retry_when_free("tables", check_tables);
        return false;
    }
    if (!m_pending.isEmpty()) {
        LOG(INFO) << m_pending.size() << " library change(s) kept from an earlier run";
        if (!flush_pending())
            arm_retry();
    }
    return true;
}

bool sqlite::is_locked_error(const QSqlError& error) {
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), with or without the extended code.
    const int code = error.nativeErrorCode().toInt();
    return (code & 0xff) == 5 || (code & 0xff) == 6 ||
           error.text().contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

void sqlite::note_error(const QSqlError& error) {
    m_last_error = error.text();
    m_last_locked = is_locked_error(error);
    if (m_last_locked && !m_lock_seen) {
        // Known to be locked: nothing waits on it again until a retry finds it free.
        m_lock_seen = true;
        set_busy_wait(0);
        retry_when_free("lock", [this] {
            QSqlQuery probe(m_db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                return false;
            m_lock_seen = false;
            return true;
        });
    }
}

void sqlite::set_busy_wait(int ms) {
    if (!m_db.isOpen())
        return;
    QSqlQuery pragma(m_db);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

bool sqlite::create_default_table() {
    QSqlQuery query(m_db);
    const bool ok = query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS RECORD ("
        "USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, RESERVED TEXT, "
        "TIMER_TASK TEXT, VERSION TEXT, EXTEND TEXT)"));
    if (!ok)
        note_error(query.lastError());
    log_table_creation(ok);
    return ok;
}

bool sqlite::create_media_table() {
    QSqlQuery query(m_db);
    const bool ok = query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)"));
    if (!ok)
        note_error(query.lastError());
    log_table_creation(ok);
    if (ok)
        index_media_kinds();
    return ok;
}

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
        return false;
    }
    return query.next();
}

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
    if (!query.exec()) {
        note_error(query.lastError());
        return read_state::failed;
    }
    if (!query.next()) {
        if (!query.lastError().isValid())
            return read_state::absent;
        note_error(query.lastError());
        return read_state::failed;
    }
    *text = query.value(QString::fromLatin1(column)).toString();
    return text->isEmpty() ? read_state::absent : read_state::found;
}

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
        return false;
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

bool sqlite::insert_media(const QString& path, const QString& extend) {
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

bool sqlite::media_change_or_keep(const media_change& change) {
    // Behind changes that already wait, so they reach the table in order.
    if (m_pending.isEmpty() && run_media_change(change))
        return true;
    if (!m_pending.isEmpty() || m_last_locked) {
        if (m_pending.isEmpty())
            LOG(INFO) << "database is locked by another process; the library change (" << change.op.toStdString()
                      << " " << change.a.toStdString() << ") is kept and written when it is free";
        m_pending.append(change);
        save_kept();
        arm_retry();
        return true;
    }
    LOG(INFO) << "library change (" << change.op.toStdString() << " " << change.a.toStdString()
              << ") failed: " << m_last_error.toStdString();
    return false;
}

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
        m_pending.removeFirst();
    }
    if (m_pending.size() != before) {
        if (m_pending.isEmpty())
            LOG(INFO) << "the " << before << " kept library change(s) are written";
        save_kept();
    }
    return m_pending.isEmpty();
}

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

void sqlite::retry_when_free(const std::string& name, std::function<bool()> attempt) {
    m_retries[name] = std::move(attempt);
    arm_retry();
}

void sqlite::arm_retry() {
    if (!QCoreApplication::instance())
        return;
    if (!m_retry_timer) {
        m_retry_timer = new QTimer(QCoreApplication::instance());
        m_retry_timer->setInterval(kRetryMs);
        QObject::connect(m_retry_timer, &QTimer::timeout, [this] { retry_now(); });
        QObject::connect(m_retry_timer, &QObject::destroyed, [this] { m_retry_timer = nullptr; });
    }
    if (!m_retry_timer->isActive())
        m_retry_timer->start();
}

bool sqlite::retry_now() {
    // A lock still held answers at once: the interface never waits on it.
    set_busy_wait(0);
    flush_pending();
    run_retries();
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
    std::vector<std::string> names;
    for (const auto& entry : m_retries)
        names.push_back(entry.first);
    for (const std::string& name : names) {
        auto it = m_retries.find(name);
        if (it == m_retries.end())
            continue;
        // Out of the list while it runs: a step may register itself or others again.
        std::function<bool()> attempt = std::move(it->second);
        m_retries.erase(it);
        if (!attempt() && !m_retries.count(name))
            m_retries.emplace(name, std::move(attempt));
    }
}

void sqlite::keep_settings_changes(const QJsonObject& changes) {
    m_kept_settings = changes;
    save_kept();
}

QJsonObject sqlite::take_kept_settings_changes() {
    const QJsonObject changes = m_kept_settings;
    if (!changes.isEmpty()) {
        m_kept_settings = QJsonObject();
        save_kept();
    }
    return changes;
}

QString sqlite::kept_path() const {
    return m_db.databaseName() + QStringLiteral(".pending");
}

void sqlite::load_kept() {
    QFile file(kept_path());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& v : kept.value(QLatin1String("media")).toArray()) {
        const QJsonObject o = v.toObject();
        m_pending.append({o.value("op").toString(), o.value("a").toString(), o.value("b").toString()});
    }
    m_kept_settings = kept.value(QLatin1String("settings")).toObject();
}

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

bool sqlite::output_media_table(QStringList& paths, QStringList& extends) {
    paths.clear();
    extends.clear();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM MEDIA"))) {
        note_error(query.lastError());
        return true;
    }
    const int path_col = query.record().indexOf(QStringLiteral("path"));
    const int extend_col = query.record().indexOf(QStringLiteral("extend"));
    QStringList forward_paths;
    QStringList forward_extends;
    while (query.next()) {
        forward_paths.append(query.value(path_col).toString());
        forward_extends.append(query.value(extend_col).toString());
    }
    // Newest first, without the quadratic cost of prepending.
    paths.reserve(forward_paths.size());
    extends.reserve(forward_extends.size());
    for (int i = forward_paths.size() - 1; i >= 0; --i) {
        paths.append(forward_paths.at(i));
        extends.append(forward_extends.at(i));
    }
    return true;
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
}  // namespace

void sqlite::index_media_kinds() {
    if (m_kinds_indexed == m_db.databaseName())
        return;
    // Counting and paging by kind read this index instead of every row's JSON.
    // Made once per file (a moment for a large table); a locked file is indexed later.
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS MEDIA_KIND ON MEDIA(%1)").arg(kKindOf)))
        m_kinds_indexed = m_db.databaseName();
}

bool sqlite::count_media_kinds(int counts[3], int* total) {
    counts[0] = counts[1] = counts[2] = 0;
    *total = 0;
    index_media_kinds();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 AS kind, COUNT(*) FROM MEDIA GROUP BY kind").arg(kKindOf)))
        return false;
    while (query.next()) {
        const qint64 kind = query.value(0).toLongLong();
        const int n = query.value(1).toInt();
        if (kind >= 0 && kind <= 2)
            counts[kind] += n;
        *total += n;
    }
    return true;
}

bool sqlite::read_media_page(int kind, qint64 before_id, int limit, QList<qint64>& ids, QStringList& paths,
                             QStringList& extends) {
    ids.clear();
    paths.clear();
    extends.clear();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT ID, PATH, EXTEND FROM MEDIA WHERE ID < :before");
    if (kind >= 0)
        sql += QStringLiteral(" AND %1 = :kind").arg(kKindOf);
    sql += QStringLiteral(" ORDER BY ID DESC");
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT :limit");
    query.prepare(sql);
    query.bindValue(QStringLiteral(":before"), before_id);
    if (kind >= 0)
        query.bindValue(QStringLiteral(":kind"), kind);
    if (limit >= 0)
        query.bindValue(QStringLiteral(":limit"), limit);
    if (!query.exec())
        return false;
    while (query.next()) {
        ids.append(query.value(0).toLongLong());
        paths.append(query.value(1).toString());
        extends.append(query.value(2).toString());
    }
    return true;
}

bool sqlite::delete_table(const QString& name) {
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
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }
    const bool ok = QFile::remove(path);
    qDebug() << (ok ? "Database deleted successfully!" : "Failed to delete database!");
    return ok;
}
