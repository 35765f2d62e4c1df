#include "sqlite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <glog/logging.h>

#include "build_settings.h"

namespace {
const char* const kConnection = "record_database";
// Another process holding the file (a second copy starting, a backup tool) is
// waited for rather than taken as an empty database.
const char* const kBusyTimeout = "QSQLITE_BUSY_TIMEOUT=5000";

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
    m_db.setConnectOptions(QString::fromLatin1(kBusyTimeout));
    m_last_error.clear();
    m_kinds_indexed.clear();
    if (!m_db.open()) {
        m_last_error = m_db.lastError().text();
        LOG(INFO) << "database " << path.toStdString() << " cannot be opened: " << m_last_error.toStdString();
        return false;
    }
    // Listing the tables is the first read: a file that is not a database fails here.
    QSqlQuery probe(m_db);
    if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        m_last_error = probe.lastError().text();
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
}

bool sqlite::create_default_table() {
    QSqlQuery query(m_db);
    const bool ok = query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS RECORD ("
        "USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, RESERVED TEXT, "
        "TIMER_TASK TEXT, VERSION TEXT, EXTEND TEXT)"));
    if (!ok)
        m_last_error = query.lastError().text();
    log_table_creation(ok);
    return ok;
}

bool sqlite::create_media_table() {
    QSqlQuery query(m_db);
    const bool ok = query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)"));
    if (!ok)
        m_last_error = query.lastError().text();
    log_table_creation(ok);
    if (ok)
        index_media_kinds();
    return ok;
}

bool sqlite::insert_record(const QString& user_id, const QString& setting, const QString& reserved,
                           const QString& timer_task, const QString& version) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO RECORD VALUES (:user_id, :setting, :reserved, :timer_task, :version, :extend)"));
    query.bindValue(QStringLiteral(":user_id"), user_id);
    query.bindValue(QStringLiteral(":setting"), setting);
    query.bindValue(QStringLiteral(":reserved"), reserved);
    query.bindValue(QStringLiteral(":timer_task"), timer_task);
    query.bindValue(QStringLiteral(":version"), version);
    query.bindValue(QStringLiteral(":extend"), QString(""));
    if (!query.exec()) {
        qDebug() << "Failed to insert data!" << query.lastError().text();
        return false;
    }
    return true;
}

bool sqlite::is_exist_record(const QString& user_id) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM RECORD WHERE user_id=:user_id"));
    query.bindValue(QStringLiteral(":user_id"), user_id);
    return query.exec() && query.next();
}

QString sqlite::read_record_column(const QString& user_id, const char* column) {
    QString text;
    read_record_column(user_id, column, &text);
    return text;
}

sqlite::read_state sqlite::read_record_column(const QString& user_id, const char* column, QString* text) {
    text->clear();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM RECORD WHERE user_id=:user_id"));
    query.bindValue(QStringLiteral(":user_id"), user_id);
    if (!query.exec()) {
        m_last_error = query.lastError().text();
        return read_state::failed;
    }
    if (!query.next())
        return query.lastError().isValid() ? read_state::failed : read_state::absent;
    *text = query.value(QString::fromLatin1(column)).toString();
    return text->isEmpty() ? read_state::absent : read_state::found;
}

bool sqlite::update_record_column(const QString& user_id, const char* column, const QString& text) {
    // The column comes from this file only, never from a caller.
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE RECORD SET %1=:text WHERE user_id=:user_id").arg(QLatin1String(column)));
    query.bindValue(QStringLiteral(":text"), text);
    query.bindValue(QStringLiteral(":user_id"), user_id);
    return query.exec();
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
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO MEDIA (PATH,EXTEND) VALUES (:path,:extend)"));
    query.bindValue(QStringLiteral(":path"), path);
    query.bindValue(QStringLiteral(":extend"), extend);
    if (!query.exec()) {
        qDebug() << "Failed to insert data!" << query.lastError().text();
        return false;
    }
    return true;
}

bool sqlite::update_media(const QString& path, const QString& extend) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE MEDIA SET EXTEND=:extend WHERE PATH=:path"));
    query.bindValue(QStringLiteral(":extend"), extend);
    query.bindValue(QStringLiteral(":path"), path);
    return query.exec();
}

bool sqlite::update_media_path(const QString& old_path, const QString& new_path) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE MEDIA SET PATH=:new_path WHERE PATH=:old_path"));
    query.bindValue(QStringLiteral(":new_path"), new_path);
    query.bindValue(QStringLiteral(":old_path"), old_path);
    return query.exec();
}

bool sqlite::remove_media_path(const QString& path) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("delete from media where path = :path"));
    query.bindValue(QStringLiteral(":path"), path);
    return query.exec();
}

bool sqlite::output_media_table(QStringList& paths, QStringList& extends) {
    paths.clear();
    extends.clear();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM MEDIA")))
        return true;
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
