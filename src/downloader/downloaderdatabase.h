#pragma once
// The stream-download section's SQLite store ".marlo_downloader.db": settings
// (config), library rows (library) and the subtitles of a row
// (downloaded_subtitles). Opened on the first Instance(); main thread only.

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "libraryitem.h"

class QSqlQuery;

class DownloaderDatabase {
public:
    static DownloaderDatabase* Instance();

    // The process-wide store uses the connection "DownloaderDatabase"; a store
    // on another file needs a connection name of its own.
    explicit DownloaderDatabase(const QString& connectionName = QStringLiteral("DownloaderDatabase"));
    ~DownloaderDatabase();
    DownloaderDatabase(const DownloaderDatabase&) = delete;
    DownloaderDatabase& operator=(const DownloaderDatabase&) = delete;

    // Opens the file and creates or upgrades its tables to version 5.
    void init(QString path);

    void upsertConfig(const QString& param, const QString& value);
    QString configValue(const QString& param);
    bool hasConfig(const QString& param);
    int getDbVersion();
    bool transaction();
    bool commit();

    int libraryInsert(LibraryItem item);
    void libraryUpdate(LibraryItem item, int fields);
    void libraryLogicRemove(int fileId);
    void libraryForceRemove(int fileId);
    QVector<LibraryItemPtr> libraryFindSubtitleByFileId(int n);
    QVector<LibraryItemPtr> librarysAllDownloadingLibrarys();
    QVector<LibraryItemPtr> librarysAllDownloadedLibrarys();
    QVector<LibraryItemPtr> allLibraryExceptDownloading();
    LibraryItemPtr libraryGetByFileId(int fileId);
    LibraryItemPtr libraryGetByDownloadUrl(const QString& url);

    void insertDownloadedSubtitles(int fileId, const QString& path);
    QVector<QString> getDownloadedSubtitles(int fileId);
    void updateDownloadedSubtitles(int fileId, const QString& path);
    void removeDownloadedSubtitles(int fileId);

    static const QString CREATE_CONFIG;
    static const QString CREATE_LIBRARY;
    static const QString CREATE_DOWNLOADED_SUBTITLES;

private:
    // Statements built here only: they carry no outside text.
    void exec(const QString& sql);
    int sqlInsertAndGetLastId(const QString& sql);
    bool prepare(QSqlQuery& query, const QString& sql);
    bool exec(QSqlQuery& query);
    QVector<LibraryItemPtr> librarysGet(const QString& sql);
    LibraryItemPtr libraryItemGet(const QString& sql);
    LibraryItemPtr queryToLibraryItemPtr(const QSqlQuery& query);
    int configVersion();
    void addStoragePathColumn();

    QSqlDatabase m_db;
    QMutex m_mutex;
};
