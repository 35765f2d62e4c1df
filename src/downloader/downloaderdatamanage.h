#pragma once
// The download library manager: the in-memory side of the stream-download
// library. It turns engine events into record changes, starts, resumes, pauses,
// re-parses and removes downloads, reads parse replies, and files finished
// downloads into the storage folder. Main thread.

#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QVector>

#include "libraryitem.h"

class DownloaderDatabase;

class DownloaderDataManage : public QObject {
    Q_OBJECT
public:
    static DownloaderDataManage* instance();

    LibraryItemPtr insertLibrary(LibraryItem record);
    void removeLibrary(int fileId, bool deleteFile);
    LibraryItemPtr getLibraryItemPtr(int fileId, bool memoryOnly);
    LibraryItemPtr getLibraryItemPtrByCallbackId(int id);
    LibraryItemPtr archiveLibrary(int fileId);
    void moveMediaFileToArchivesDir(LibraryItemPtr item);
    // Saves the chosen columns (LibraryItem::FieldToUpdate bits) of a copy of item.
    void updateLibrary(LibraryItemPtr item, int fields);
    void reparseDownloadItem(LibraryItemPtr item);
    QVector<LibraryItemPtr> allDownloadingLibrarys();
    QVector<LibraryItemPtr> allDownloadedLibrarys();
    LibraryItemPtr getLibraryItemPtrByDownloadUrl(const QString& url);
    // Only http and https addresses are handed to the desktop.
    void viewSourceLink(int fileId);
    void copySourceLink(int fileId);
    void batchParseError(int fileId, int httpCode);
    void batchParseErrorByFileId(int fileId, int code);
    void batchParseErrorByFileId(int fileId, int code, const QString& redirectUrl);
    void saveDownloadingLibraryItem(LibraryItemPtr item);
    void saveParseItemInfo(int parseId, LibraryItemPtr item);
    void removeParseItemInfo(int parseId);
    void downloadImage(const QString& folder, const QString& name, const QString& ext, const QString& url);
    void download(const QJsonObject& reply);
    void download(LibraryItemPtr item);
    void downloadBeforeParse(LibraryItemPtr item);
    void downloadPause(LibraryItemPtr item);
    bool isFilesDownloading();
    void stopCleanDeletedFilesTimer();
    void startCleanDeletedFilesTimer();

    // Whether a path lies inside the section's own folders (the downloading
    // folder, the storage folder's "download" tree): the only places the
    // manager writes, renames or deletes. A record's paths may also lie in the
    // "download" tree of the storage folder it was downloaded into (the user
    // may have chosen another record folder since).
    static bool isInsideSectionFolders(const QString& path);
    static bool isInsideSectionFolders(const QString& path, const LibraryItem& record);
    // An address fit for a log line: without its query and fragment.
    static QString loggableUrl(const QString& url);

signals:
    void sInsertLibraryBatchItems(const QVector<LibraryItemPtr>& items);
    void sInsertLibraryItem(const LibraryItemPtr& item);
    void sArchivesLibraryItem(const LibraryItemPtr& item);
    void sRemoveLibraryItem(const LibraryItemPtr& item);
    void sUpdateLibraryItem(const LibraryItemPtr& item);
    void sDownloadComplete(LibraryItemPtr item);
    void sPasteLinkClicked();

public slots:
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onDownloading(int callbackId, int threadbits, int threadIdx, qint64 totalSize, qint64 threadBlocksize,
                       qint64 downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onMarloConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);
    void onMarloDllParseResultCallback(int callbackId, int httperror, const QString& response);
    void cleanAllDeletedFiles();

private:
    DownloaderDataManage();
    bool removeInside(const QString& path, const LibraryItem& record);
    QString sourceAddress(int fileId);

    DownloaderDatabase* m_db;
    QMutex m_mutex;
    QMap<int, LibraryItemPtr> m_items;      // fileId
    QMap<int, LibraryItemPtr> m_downloads;  // engine download id
    QMap<int, LibraryItemPtr> m_parses;     // engine parse id
    QTimer m_cleanTimer;
};
