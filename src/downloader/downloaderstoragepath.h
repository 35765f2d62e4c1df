#pragma once
// Every folder of the stream-download section: the storage folder (finished
// downloads under "download/video" and "download/audio") and the hidden
// working folders in the application-data folder. Main thread only.

#include <QObject>
#include <QString>

class DownloaderStoragePath : public QObject {
    Q_OBJECT
public:
    static DownloaderStoragePath* Instance();
    ~DownloaderStoragePath() override;

    // Creates the three download folders in path and, when path differs from
    // the stored folder, stores it and emits sStoragePathChanged.
    static void setStoragePath(const QString& path);
    // The storage folder to use now, with a trailing separator; falls back to
    // the folder holding the Movies folder when the stored one is unusable.
    static QString storagePath();

    static QString defaultAppDataPath();
    static QString defaultDBPath();
    static QString defaultDBPathName();
    static QString defaultDownloadingPath();
    static QString urlSnapshotPath(const QString& url);
    static QString defaultCachePath();
    static QString cookiesPath();
    static QString defaultStoragePath();

signals:
    void sStoragePathChanged(const QString& path);

private:
    DownloaderStoragePath() = default;
};
