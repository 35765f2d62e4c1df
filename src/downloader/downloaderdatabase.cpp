/*
 * Keeps the download library, the settings and the subtitle paths in one SQLite database behind a
 * shared instance. init() opens the file and creates or upgrades the tables, and has to run before
 * the other methods are of use. Library rows are written from LibraryItem values through named
 * placeholders, and read back by select statements whose rows queryToLibraryItemPtr() turns into
 * shared items. The methods that touch the library table hold m_mutex while their query runs,
 * either directly or through librarysGet() and libraryItemGet().
 */
#include "downloaderdatabase.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "build_settings.h"
#include "downloaderstoragepath.h"

namespace {
DownloaderDatabase* _DownloaderDataBase = nullptr;

// %1 takes the download state and %2 to %5 the accepted file types. QString::arg() fills the
// lowest marker left, so the order of the chained calls matters. fileId grows with each insert, so
// descending order puts the newest row first.
const char* const kListQuery =
    "SELECT * FROM library lib WHERE lib.download_state = %1  AND (lib.filetype = %2 or lib.filetype = %3 or "
    "lib.filetype = %4 or lib.filetype = %5) ORDER BY lib.fileId DESC";
const char* const kFinishedListQuery =
    "SELECT * FROM library lib WHERE lib.download_state = %1  AND (lib.filetype = %2 or lib.filetype = %3 or "
    "lib.filetype = %4 or lib.filetype = %5)  ORDER BY lib.fileId DESC";

// Ties a bit of the update mask to its column. libraryUpdate() walks the table twice, for the SET
// list and for the bound values, so a new updatable column needs an entry here and a case in
// columnValue().
struct UpdateColumn {
    int bit;
    const char* column;
};
// The order the fragments are written in (downloaded_path before download_state).
const UpdateColumn kUpdateColumns[] = {
    {LibraryItem::Duration, "duration"},         {LibraryItem::DownloadUrl, "download_url"},
    {LibraryItem::Title, "title"},               {LibraryItem::Filesize, "filesize"},
    {LibraryItem::Snapshot, "snapshot"},         {LibraryItem::ShowSnapshot, "show_snapshot"},
    {LibraryItem::Favicon, "favicon"},           {LibraryItem::Quality, "quality"},
    {LibraryItem::SpecQuality, "spec_quality"},  {LibraryItem::HasCc, "has_cc"},
    {LibraryItem::Filetype, "filetype"},         {LibraryItem::DisplayState, "display_state"},
    {LibraryItem::DownloadedPath, "downloaded_path"}, {LibraryItem::DownloadState, "download_state"},
    {LibraryItem::StoragePath, "storage_path"},
};

QVariant columnValue(const LibraryItem& item, int bit) {
    switch (bit) {
    case LibraryItem::Duration: return item.duration;
    case LibraryItem::DownloadUrl: return item.download_url;
    case LibraryItem::Title: return item.title;
    case LibraryItem::Filesize: return qint64(item.filesize);
    case LibraryItem::Snapshot: return item.snapshot;
    case LibraryItem::ShowSnapshot: return item.show_snapshot;
    case LibraryItem::Favicon: return item.favicon;
    case LibraryItem::Quality: return item.quality;
    case LibraryItem::SpecQuality: return item.spec_quality;
    case LibraryItem::HasCc: return item.has_cc;
    case LibraryItem::Filetype: return uint(item.filetype);
    case LibraryItem::DisplayState: return item.display_state;
    case LibraryItem::DownloadedPath: return item.downloaded_path;
    case LibraryItem::DownloadState: return item.download_state;
    case LibraryItem::StoragePath: return item.storage_path;
    }
    // Reached for a bit without a case; an invalid QVariant is bound as NULL, which would clear
    // the column.
    return QVariant();
}

// The column default writes text such as "2024-03-05 14:07:09", which becomes "2024/03/05". The
// explicit pattern is tried when QVariant cannot convert the value by itself; if both fail, the
// result is an empty string.
QString createDate(const QVariant& v) {
    QDateTime t = v.toDateTime();
    if (!t.isValid())
        t = QDateTime::fromString(v.toString(), "yyyy-MM-dd HH:mm:ss");
    return t.toString("yyyy/MM/dd");
}
}  // namespace

// param has no unique constraint, so the table itself does not stop duplicate keys; upsertConfig()
// looks for the row first to keep one per key.
const QString DownloaderDatabase::CREATE_CONFIG = QStringLiteral(
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)");
// storage_path is left out here because addStoragePathColumn() adds it to new and old tables
// alike. createtm is filled in by its default, in local time.
const QString DownloaderDatabase::CREATE_LIBRARY = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS library (fileId INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT,filesize  "
    "INTEGER,download_url  TEXT,source_url  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default "
    "(datetime('now', 'localtime')),filetype INTEGER,download_state INTEGER,downloading_path TEXT,downloaded_path "
    "TEXT,display_state INTEGER,snapshot TEXT,favicon TEXT,quality INTEGER DEFAULT 0 NOT NULL,spec_quality INTEGER "
    "DEFAULT 0 NOT NULL,has_cc INTEGER DEFAULT 0 NOT NULL,show_snapshot INTEGER DEFAULT 0 NOT NULL,is_batch INTEGER "
    "DEFAULT 0 NOT NULL)");
// fileId is not a key here, so one file can have several subtitle paths.
const QString DownloaderDatabase::CREATE_DOWNLOADED_SUBTITLES =
    QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");

DownloaderDatabase* DownloaderDatabase::Instance() {
    if (_DownloaderDataBase)
        return _DownloaderDataBase;
    // Stored before init so a re-entrant call during opening finds it.
    _DownloaderDataBase = new DownloaderDatabase();
    DownloaderStoragePath::Instance();
    _DownloaderDataBase->init(DownloaderStoragePath::defaultDBPathName());
    return _DownloaderDataBase;
}

// Qt keeps connections by name, and adding a second one under the same name replaces the first, so
// each live object needs a name of its own.
DownloaderDatabase::DownloaderDatabase(const QString& connectionName)
    : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName)) {}

DownloaderDatabase::~DownloaderDatabase() {
    m_db.close();
}

void DownloaderDatabase::init(QString path) {
    // Has to be asked before open(), because SQLite creates a missing file on opening; asked
    // later, a new database would look like an old one and miss its first tables.
    const bool existed = QFileInfo::exists(path);
    m_db.setDatabaseName(path);
    m_db.setUserName(QStringLiteral("root"));
    // The driver ignores it; it stays a build setting and is never logged.
    m_db.setPassword(QStringLiteral(REKORA_DB_PASSWORD));
    if (!m_db.open())
        qDebug() << "Open database file failed" << path << m_db.lastError().text();
    if (!existed) {
        // The config table comes first because the version is stored in it. A new file starts at
        // version 5 and so skips the upgrade steps on later runs.
        exec(CREATE_CONFIG);
        exec(CREATE_LIBRARY);
        exec(CREATE_DOWNLOADED_SUBTITLES);
        upsertConfig("dbversion", "5");
        addStoragePathColumn();
        return;
    }
    // Each step advances the version whatever its statement did: a table that
    // already exists is no reason to stay behind.
    if (configVersion() <= 2) {
        // A missing version row reads as 0, so such a file starts its upgrade here as well.
        upsertConfig("is_use_source_path", "1");
        upsertConfig("dbversion", "3");
    }
    // The version is read again for each step, so one run can climb through several: a file at 2
    // goes to 3, 4 and then 5, while a file at 4 takes just the last step.
    if (configVersion() <= 3) {
        exec(CREATE_LIBRARY);
        upsertConfig("dbversion", "4");
    }
    if (configVersion() <= 4) {
        exec(CREATE_DOWNLOADED_SUBTITLES);
        upsertConfig("dbversion", "5");
    }
    addStoragePathColumn();
}

void DownloaderDatabase::addStoragePathColumn() {
    // Each record keeps the record folder it was downloaded into. Added to the
    // library table as it is, whatever its version: older rows read empty.
    QSqlQuery columns(m_db);
    if (!columns.exec(QStringLiteral("PRAGMA table_info(library)")))
        return;
    bool present = false, table = false;
    while (columns.next()) {
        table = true;
        present = present || columns.value(1).toString() == QLatin1String("storage_path");
    }
    // Both conditions matter: SQLite rejects altering an absent table and adding a column that is
    // already there.
    if (table && !present)
        exec(QStringLiteral("ALTER TABLE library ADD COLUMN storage_path TEXT"));
}

int DownloaderDatabase::configVersion() {
    return configValue("dbversion").toInt();
}

// Failures are dropped without a log entry. The upgrade steps count on this, since creating
// downloaded_subtitles where it already exists fails and init() must still go on.
void DownloaderDatabase::exec(const QString& sql) {
    QSqlQuery query(m_db);
    if (query.prepare(sql))
        query.exec();
}

// Returns 0 on failure, which cannot be mistaken for a row because SQLite's automatic ids start at
// 1.
int DownloaderDatabase::sqlInsertAndGetLastId(const QString& sql) {
    QSqlQuery query(m_db);
    if (!query.prepare(sql) || !query.exec())
        return 0;
    return query.lastInsertId().toInt();
}

// Tells a missing row from one holding an empty value, which the text from configValue() does not
// show clearly.
bool DownloaderDatabase::hasConfig(const QString& param) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM config WHERE param = :param"));
    query.bindValue(QStringLiteral(":param"), param);
    return query.exec() && query.next();
}

// A failed query and a missing row both give a null string.
QString DownloaderDatabase::configValue(const QString& param) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM config WHERE param = :param"));
    query.bindValue(QStringLiteral(":param"), param);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

// Chooses UPDATE or INSERT by whether the row exists. Both statements use the same placeholder
// names, so the binding below serves either one.
void DownloaderDatabase::upsertConfig(const QString& param, const QString& value) {
    QSqlQuery query(m_db);
    if (hasConfig(param))
        query.prepare(QStringLiteral("UPDATE config SET value = :value WHERE param = :param"));
    else
        query.prepare(QStringLiteral("INSERT INTO config(param, value) VALUES (:param, :value)"));
    query.bindValue(QStringLiteral(":param"), param);
    // A null text would bind as NULL, which the NOT NULL column refuses.
    query.bindValue(QStringLiteral(":value"), value.isNull() ? QStringLiteral("") : value);
    query.exec();
}

int DownloaderDatabase::getDbVersion() { return configVersion(); }
// SQLite does not nest transactions, so a second call before commit() returns false.
bool DownloaderDatabase::transaction() { return m_db.transaction(); }
bool DownloaderDatabase::commit() { return m_db.commit(); }

// Unlike the exec() overload that takes SQL text, this pair logs the statement and the driver's
// error and reports the result to the caller.
bool DownloaderDatabase::prepare(QSqlQuery& query, const QString& sql) {
    if (query.prepare(sql))
        return true;
    qDebug().noquote() << "DownloaderDataBase::prepare failed: " << sql << "LastError:" << query.lastError().text();
    return false;
}

bool DownloaderDatabase::exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    qDebug().noquote() << "DownloaderDownloaderDataBase::exec sql Error:" << query.lastQuery()
                       << "lastError:" << query.lastError().text();
    return false;
}

// The item is a copy and its fileId is not used; the caller has to keep the returned id, where 0
// means failure. downloaded_path, snapshot, favicon and storage_path are not written here and stay
// NULL until libraryUpdate() sets them.
int DownloaderDatabase::libraryInsert(LibraryItem item) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    prepare(query, QStringLiteral(
        "INSERT INTO library(quality, spec_quality, has_cc, title, filesize, format, filetype, downloading_path, "
        "duration, show_snapshot, download_url, source_url, is_batch, download_state, display_state) VALUES "
        "(:quality, :spec_quality, :has_cc, :title, :filesize, :format, :filetype, :downloading_path, :duration, "
        ":show_snapshot, :downloadUrl, :sourceUrl, :is_batch, :download_state, :display_state)"));
    query.bindValue(":quality", item.quality);
    query.bindValue(":spec_quality", item.spec_quality);
    query.bindValue(":has_cc", item.has_cc);
    query.bindValue(":title", item.title);
    query.bindValue(":filesize", qint64(item.filesize));
    query.bindValue(":format", item.format);
    query.bindValue(":filetype", uint(item.filetype));
    query.bindValue(":downloading_path", item.downloading_path);
    query.bindValue(":duration", item.duration);
    query.bindValue(":show_snapshot", item.show_snapshot);
    query.bindValue(":downloadUrl", item.download_url);
    query.bindValue(":sourceUrl", item.source_url);
    query.bindValue(":is_batch", item.is_batch);
    query.bindValue(":download_state", item.download_state);
    query.bindValue(":display_state", item.display_state);
    if (!exec(query))
        return 0;
    return query.lastInsertId().toInt();
}

// Writes just the columns whose bits are set in fields. Title with Filesize gives "UPDATE library
// SET title = :title,filesize = :filesize WHERE fileId = :fileId". At least one known bit is
// needed: an empty SET list is a syntax error, which is logged and changes no row.
void DownloaderDatabase::libraryUpdate(LibraryItem item, int fields) {
    QMutexLocker lock(&m_mutex);
    QStringList fragments;
    for (const UpdateColumn& c : kUpdateColumns) {
        // arg() replaces every occurrence of %1, so a single call fills in both the column and its
        // placeholder.
        if (fields & c.bit)
            fragments << QString("%1 = :%1").arg(c.column);
    }
    QSqlQuery query(m_db);
    prepare(query, QString("UPDATE library SET %1 WHERE fileId = :fileId").arg(fragments.join(",")));
    query.bindValue(":fileId", item.fileId);
    // Uses the same table and test as the loop above, so each placeholder in the statement
    // receives a value.
    for (const UpdateColumn& c : kUpdateColumns) {
        if (fields & c.bit)
            query.bindValue(QString(":") + c.column, columnValue(item, c.bit));
    }
    exec(query);
}

// Deletes the library row alone; subtitle paths stored for this id stay until
// removeDownloadedSubtitles() is called.
void DownloaderDatabase::libraryForceRemove(int fileId) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    prepare(query, QStringLiteral("DELETE FROM library WHERE fileId = :fileId"));
    query.bindValue(":fileId", fileId);
    exec(query);
}

// The row stays, marked with display_state 2. libraryGetByDownloadUrl() then no longer finds it,
// but the list queries do not filter on display_state and still return it.
void DownloaderDatabase::libraryLogicRemove(int fileId) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    prepare(query, QString("UPDATE library SET display_state = %1 WHERE fileId = :fileId").arg(2));
    query.bindValue(":fileId", fileId);
    exec(query);
}

// The SQL should select all library columns, since the conversion reads them by name. An empty
// result can mean no rows or a failed query; the log tells which.
QVector<LibraryItemPtr> DownloaderDatabase::librarysGet(const QString& sql) {
    QMutexLocker lock(&m_mutex);
    QVector<LibraryItemPtr> items;
    // Declared after the lock, so it is destroyed first and the statement is finished before the
    // mutex is released.
    QSqlQuery query(m_db);
    if (!prepare(query, sql) || !exec(query))
        return items;
    while (query.next())
        items.append(queryToLibraryItemPtr(query));
    return items;
}

// Takes the first row and ignores the rest; no row or a failed query gives a null pointer, which
// callers must check.
LibraryItemPtr DownloaderDatabase::libraryItemGet(const QString& sql) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    if (!prepare(query, sql) || !exec(query) || !query.next())
        return LibraryItemPtr();
    return queryToLibraryItemPtr(query);
}

// Becomes download_state = 0 with filetype 2, 1, 34 or 33. The lock is taken inside librarysGet(),
// so these wrappers do not take it themselves.
QVector<LibraryItemPtr> DownloaderDatabase::librarysAllDownloadingLibrarys() {
    return librarysGet(QString(kListQuery).arg(0).arg(2).arg(1).arg(34).arg(33));
}

// The same file types as above, but with download_state = 1.
QVector<LibraryItemPtr> DownloaderDatabase::librarysAllDownloadedLibrarys() {
    return librarysGet(QString(kFinishedListQuery).arg(1).arg(2).arg(1).arg(34).arg(33));
}

// Takes any file type and any state other than 0. A NULL state is left out too, because in SQL a
// comparison with NULL is not true.
QVector<LibraryItemPtr> DownloaderDatabase::allLibraryExceptDownloading() {
    return librarysGet(QString("SELECT * FROM library lib WHERE lib.download_state != %1 ORDER BY lib.fileId DESC").arg(0));
}

// Compares n with has_cc, not with the row's own fileId, and sets no order.
QVector<LibraryItemPtr> DownloaderDatabase::libraryFindSubtitleByFileId(int n) {
    return librarysGet(QString("SELECT * FROM library lib WHERE lib.has_cc = %1").arg(n));
}

// fileId is the primary key, so at most one row matches. Rows marked by libraryLogicRemove() are
// found as well.
LibraryItemPtr DownloaderDatabase::libraryGetByFileId(int fileId) {
    return libraryItemGet(QString("SELECT * FROM library lib WHERE fileId = %1").arg(fileId));
}

// The URL is bound rather than pasted into the text, since a quote in it would break the
// statement. That is why this method runs its own query and takes the lock itself instead of using
// libraryItemGet().
LibraryItemPtr DownloaderDatabase::libraryGetByDownloadUrl(const QString& url) {
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    prepare(query, QStringLiteral(
        "SELECT * FROM library lib WHERE (lib.display_state = 1 OR lib.display_state = 3) AND lib.download_url = :url"));
    query.bindValue(":url", url);
    if (!exec(query) || !query.next())
        return LibraryItemPtr();
    return queryToLibraryItemPtr(query);
}

// The query must already stand on a row. Columns are looked up by name, so it does not matter that
// storage_path was appended to the end of the table. NULL values become empty strings or 0.
LibraryItemPtr DownloaderDatabase::queryToLibraryItemPtr(const QSqlQuery& query) {
    auto item = LibraryItemPtr::create();
    auto v = [&query](const char* column) { return query.value(QLatin1String(column)); };
    item->downloading_path = v("downloading_path").toString();
    item->downloaded_path = v("downloaded_path").toString();
    item->format = v("format").toString();
    item->source_url = v("source_url").toString();
    item->download_url = v("download_url").toString();
    item->title = v("title").toString();
    item->filetype = v("filetype").toInt();
    item->filesize = v("filesize").toLongLong();
    item->fileId = v("fileId").toInt();
    item->display_state = v("display_state").toInt();
    item->duration = v("duration").toString();
    // Only the formatted day is kept; the time of day does not reach the item.
    item->createtm = createDate(v("createtm"));
    item->snapshot = v("snapshot").toString();
    item->favicon = v("favicon").toString();
    item->quality = v("quality").toInt();
    item->spec_quality = v("spec_quality").toInt();
    item->has_cc = v("has_cc").toInt();
    item->show_snapshot = v("show_snapshot").toInt();
    item->is_batch = v("is_batch").toInt();
    item->download_state = v("download_state").toInt();
    item->storage_path = v("storage_path").toString();
    return item;
}

// Adds a row each time, so storing the same path twice gives two entries for the file.
void DownloaderDatabase::insertDownloadedSubtitles(int fileId, const QString& path) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO downloaded_subtitles(fileId, path) VALUES (:fileId, :path)"));
    query.bindValue(":fileId", fileId);
    query.bindValue(":path", path);
    query.exec();
}

// Paths come back in no set order, and the list is empty both when the file has none and when the
// query fails.
QVector<QString> DownloaderDatabase::getDownloadedSubtitles(int fileId) {
    QVector<QString> paths;
    QSqlQuery query(m_db);
    if (!query.prepare(QString("SELECT fileId, path FROM downloaded_subtitles WHERE fileId = %1").arg(fileId)) ||
        !query.exec())
        return paths;
    while (query.next())
        paths.append(query.value("path").toString());
    return paths;
}

// Matches on fileId alone, so the path goes to every row of that file; if there is no row, none is
// created.
void DownloaderDatabase::updateDownloadedSubtitles(int fileId, const QString& path) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE downloaded_subtitles SET path = :path WHERE fileId = :fileId"));
    query.bindValue(":path", path);
    query.bindValue(":fileId", fileId);
    query.exec();
}

// Removes all paths of the file in one statement. The id is an int, so it can be put straight into
// the text, and having no rows to delete is not an error.
void DownloaderDatabase::removeDownloadedSubtitles(int fileId) {
    exec(QString("DELETE FROM downloaded_subtitles WHERE fileId = %1").arg(fileId));
}
