/*
 * Opens one SQLite file, brings its tables up to date, and serves settings and conversion history
 * from it. The first call to Database::instance runs init, which creates the tables, adds the
 * later columns and starts a one-second timer that drops rows whose files are gone. Statements
 * pass through prepare and exec, which log a failure and return false, so a failed read looks like
 * an empty result to the caller. Writers hold m_mutex during the statement, and history signals go
 * out after it is released. Config maps named settings onto text rows of the config table.
 */
#include "database.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "build_settings.h"
#include "storagepath.h"

namespace {
// The table as created lacks these four columns, so a new file needs the patches as much as an old
// one. Running a patch twice fails with a logged error and changes nothing, and dbversion keeps
// that from happening at each start. A further column needs its own version step, since files
// already at 2 skip this list.
const char* const kPatches[] = {
    "ALTER TABLE convert_history ADD COLUMN convert_type TEXT;",
    "ALTER TABLE convert_history ADD COLUMN resolution TEXT;",
    "ALTER TABLE convert_history ADD COLUMN duration TEXT;",
    "ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;",
};

// History rows store the enumerator's name, so ToGif is saved as "ToGif" and not as 3. Renumbering
// the enum leaves old rows readable, but renaming an enumerator cuts them off from the queries by
// type.
QString typeName(Database::ConvertType type) {
    return QString::fromLatin1(QMetaEnum::fromType<Database::ConvertType>().valueToKey(type));
}

// A name that matches no enumerator becomes -1, a value outside the enum, which code that switches
// on the type has to expect.
Database::ConvertType typeFromName(const QString& name) {
    bool ok = false;
    const int v = QMetaEnum::fromType<Database::ConvertType>().keyToValue(name.toLatin1().constData(), &ok);
    return Database::ConvertType(ok ? v : -1);
}
}  // namespace

// param has no UNIQUE constraint, so the table would accept two rows for one key; upsertConfig
// keeps it to one by looking before it writes.
const QString Database::CREATE_CONFIG = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  "
    "TEXT NOT NULL)");
// AUTOINCREMENT keeps SQLite from reusing the id of a deleted row, so an id held elsewhere cannot
// come to mean another file.
const QString Database::CREATE_CONVERT_HISTORY = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, date TEXT NOT NULL, "
    "src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)");

Database* Database::instance() {
    // The static initializer runs the lambda once, so callers get an object that has been through
    // init. It is not deleted, which lets Config keep a bare pointer to it.
    static Database* db = [] {
        // Queued connections copy their arguments by registered type, so this lets the history
        // signals reach receivers in other threads.
        qRegisterMetaType<Database::ConvertHistoryItem>();
        qRegisterMetaType<Database::ConvertType>();
        auto* d = new Database();
        d->init(StoragePath::defaultDBPathName());
        return d;
    }();
    return db;
}

// Without a connection name this becomes Qt's default connection, and another unnamed addDatabase
// would replace it.
Database::Database() : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"))) {}

void Database::init(const QString& path) {
    // Has to be asked before open, because SQLite creates a missing file and the answer would then
    // be true each time.
    const bool existed = QFileInfo::exists(path);
    m_db.setDatabaseName(path);
    m_db.setUserName(QStringLiteral("root"));
    // The driver ignores it; it stays a build setting and is never logged.
    m_db.setPassword(QStringLiteral(REKORA_DB_PASSWORD));
    if (!m_db.open())
        qDebug() << "Open DataBase Failed:" << path << m_db.lastError().text();
    // The config table must exist before getDbVersion reads from it below.
    exec(CREATE_CONFIG);
    exec(CREATE_CONVERT_HISTORY);
    if (existed) {
        // A file without a dbversion row reads as 0, so it gets the patches just like one at 1.
        // The version is written after them, so a run broken off in between repeats the list at
        // the next start.
        if (getDbVersion() <= 1) {
            for (const char* patch : kPatches)
                exec(QLatin1String(patch));
            upsertConfig("dbversion", "2");
        }
    } else {
        upsertConfig("dbversion", "2");
        for (const char* patch : kPatches)
            exec(QLatin1String(patch));
    }
    connect(&m_timer, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    m_timer.start(1000);
}

bool Database::prepare(QSqlQuery& query, const QString& sql) {
    if (query.prepare(sql))
        return true;
    qDebug().noquote() << "Database::prepare failed: " << sql << "LastError:" << query.lastError().text();
    return false;
}

bool Database::exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    qDebug().noquote() << "Database::exec sql Error: " << query.lastQuery() << "lastError:" << query.lastError().text();
    return false;
}

// Takes no lock, so it suits a caller that already holds m_mutex; exec(const QString&) would
// deadlock there.
bool Database::execUnlocked(const QString& sql) {
    QSqlQuery query(m_db);
    return prepare(query, sql) && exec(query);
}

bool Database::exec(const QString& sql) {
    QMutexLocker lock(&m_mutex);
    return execUnlocked(sql);
}

// upsertConfig calls this with m_mutex held, so locking it here would deadlock.
bool Database::hasConfig(const QString& key) {
    QSqlQuery query(m_db);
    if (!prepare(query, QStringLiteral("SELECT value FROM config WHERE param = :key;")))
        return false;
    query.bindValue(":key", key);
    return exec(query) && query.next();
}

// A missing key and a failed query both give a null string; getDbVersion turns that into 0 and
// Config::flag into false.
QString Database::configValue(const QString& key) {
    QSqlQuery query(m_db);
    if (!prepare(query, QStringLiteral("SELECT value FROM config WHERE param = :key;")))
        return QString();
    query.bindValue(":key", key);
    if (!exec(query) || !query.next())
        return QString();
    return query.value("value").toString();
}

// One lock spans the lookup and the write, so two callers cannot both find the key missing and
// insert it twice.
void Database::upsertConfig(const QString& key, const QString& value) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    const QString sql = hasConfig(key) ? QStringLiteral("UPDATE config SET value = :value WHERE param = :key")
                                       : QStringLiteral("INSERT INTO config(param, value) VALUES (:key, :value)");
    if (!prepare(query, sql))
        return;
    query.bindValue(":key", key);
    // A null text would bind as NULL, which the NOT NULL column refuses.
    query.bindValue(":value", value.isNull() ? QStringLiteral("") : value);
    exec(query);
}

int Database::getDbVersion() { return configValue("dbversion").toInt(); }
bool Database::transaction() { return m_db.transaction(); }
bool Database::commit() { return m_db.commit(); }

QList<Database::ConvertHistoryItem> Database::getConvertHistoryItems(ConvertType type) {
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    if (!prepare(query, QStringLiteral("SELECT * FROM convert_history WHERE convert_type = :convert_type ORDER BY id DESC")))
        return items;
    query.bindValue(":convert_type", typeName(type));
    if (!exec(query))
        return items;
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value("id").toInt();
        item.date = query.value("date").toString();
        item.srcPath = query.value("src_path").toString();
        item.destPath = query.value("dest_path").toString();
        item.resolution = query.value("resolution").toString();
        item.convertType = typeFromName(query.value("convert_type").toString());
        // The column is TEXT, so the number travels as a string: 90000 is stored as "90000" and
        // parsed back here.
        item.duration = query.value("duration").toString().toLongLong();
        // Empty bytes fail to load and leave the pixmap null, which is how a row without a
        // thumbnail comes out.
        item.thumbnail.loadFromData(query.value("thumbnail").toByteArray());
        items.append(item);
    }
    return items;
}

void Database::addConvertHistoryItem(const ConvertHistoryItem& item) {
    // A copy, because the signal has to carry the row id that is known only after the insert.
    ConvertHistoryItem added = item;
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        if (!prepare(query, QStringLiteral(
                "INSERT INTO convert_history(date, src_path, dest_path, convert_type, resolution, duration, thumbnail) "
                "VALUES (:date, :src_path, :dest_path, :convert_type, :resolution, :duration, :thumbnail)")))
            return;
        QByteArray png;
        // The pixmap is encoded as PNG in memory; a null one leaves png empty.
        if (!item.thumbnail.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            item.thumbnail.save(&buffer, "PNG");
        }
        // The date and both paths must not be null strings: they would bind as NULL, the insert
        // would be refused, and no signal would follow.
        query.bindValue(":date", item.date);
        query.bindValue(":src_path", item.srcPath);
        query.bindValue(":dest_path", item.destPath);
        query.bindValue(":convert_type", typeName(item.convertType));
        query.bindValue(":resolution", item.resolution);
        query.bindValue(":duration", qint64(item.duration));
        query.bindValue(":thumbnail", png);
        if (!exec(query))
            return;
        added.id = query.lastInsertId().toInt();
    }
    // Emitted outside the block that holds the lock, so a directly connected slot may call back
    // into a writing method without deadlock.
    emit sConvertHistoryItemAdded(added);
}

void Database::deleteConvertHistoryItem(int id) {
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        if (prepare(query, QStringLiteral("Delete from convert_history WHERE id = :id"))) {
            query.bindValue(":id", id);
            exec(query);
        }
    }
    emit sConvertHistoryItemDeleted(id);
}

// The file should be at the new path before this is called, since the next timer sweep deletes a
// row whose dest_path is not a file. No signal tells views about the change.
void Database::updateConvertHistoryItemDestPath(int id, const QString& path) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    if (!prepare(query, QStringLiteral("UPDATE convert_history SET dest_path = :dest_path WHERE id = :id")))
        return;
    query.bindValue(":dest_path", path);
    query.bindValue(":id", id);
    exec(query);
}

void Database::clearConvertHistoryItems(ConvertType type) {
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        if (prepare(query, QStringLiteral("DELETE FROM convert_history where convert_type = :convert_type;"))) {
            query.bindValue(":convert_type", typeName(type));
            exec(query);
        }
    }
    // Sent even when the delete failed, so receivers empty their lists in either case.
    emit sConvertHistoryItemCleared(type);
}

// The remaining fields keep their defaults, so convertType reads Convert whatever the row holds.
QList<Database::ConvertHistoryItem> Database::getAllConvertHistoryItemPaths() {
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    if (!prepare(query, QStringLiteral("SELECT id, dest_path FROM convert_history")) || !exec(query))
        return items;
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value("id").toInt();
        item.destPath = query.value("dest_path").toString();
        items.append(item);
    }
    return items;
}

void Database::onCleanDeletedFilesTimeout() {
    // The whole list is read before the first delete, so no SELECT is still stepping through the
    // table while rows go.
    for (const ConvertHistoryItem& item : getAllConvertHistoryItemPaths()) {
        // An empty path or one that names a folder also fails this test and loses its row.
        if (QFileInfo(item.destPath).isFile())
            continue;
        deleteConvertHistoryItem(item.id);
        qDebug() << "File not exist. Auto delete record: file id" << item.id << item.destPath;
    }
}

Config* Config::instance() {
    static Config* config = new Config();
    return config;
}

Config::Config() : m_db(Database::instance()) {}

// Just the text "1" counts as on, so a setting that was never written reads as off.
bool Config::flag(const char* key) { return m_db->configValue(QLatin1String(key)) == QLatin1String("1"); }
void Config::setFlag(const char* key, bool on) { m_db->upsertConfig(QLatin1String(key), on ? "1" : "0"); }

QString Config::getGaClientID() { return m_db->configValue("gaClientID"); }
void Config::setGaClientID(const QString& v) { m_db->upsertConfig("gaClientID", v); }
// Getter and setter must share the exact key; respelling it would leave the value saved in
// existing files unread.
QString Config::getFirstInstallTime() { return m_db->configValue("firstIntallTime"); }
void Config::setFirstInstallTime(const QString& v) { m_db->upsertConfig("firstIntallTime", v); }
QString Config::getLanguage() { return m_db->configValue("language"); }
void Config::setLanguage(const QString& v) { m_db->upsertConfig("language", v); }
QString Config::getLastAddFileDir() { return m_db->configValue("lastAddFileDir"); }
void Config::setLastAddFileDir(const QString& v) { m_db->upsertConfig("lastAddFileDir", v); }
bool Config::isDontShowDeleleMessageBox() { return flag("dont_show_delete_messagebox"); }
void Config::setDontShowDeleleMessageBox(bool on) { setFlag("dont_show_delete_messagebox", on); }
QString Config::getImageConvertLastSelectedImageSuffix() {
    return m_db->configValue("image_convert_last_selected_image_suffix");
}
void Config::setImageConvertLastSelectedImageSuffix(const QString& v) {
    m_db->upsertConfig("image_convert_last_selected_image_suffix", v);
}
QString Config::getSettingStoragePath() { return m_db->configValue("settings_storage_path"); }
void Config::setSettingStoragePath(const QString& v) { m_db->upsertConfig("settings_storage_path", v); }
// Kept in a different row from getLanguage, so setting one leaves the other as it was.
QString Config::getSettingLanguage() { return m_db->configValue("settings_language"); }
void Config::setSettingLanguage(const QString& v) { m_db->upsertConfig("settings_language", v); }
bool Config::isHardwareAccelerationEnabled() { return flag("enalbe_hardware_acceleration"); }
void Config::enableHardwareAcceleration(bool on) { setFlag("enalbe_hardware_acceleration", on); }
bool Config::isUltrafastConversionEnabled() { return flag("enable_ultrafast_conversion"); }
void Config::enableUltrafastConversion(bool on) { setFlag("enable_ultrafast_conversion", on); }
