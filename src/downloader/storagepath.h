#pragma once
// Folders and files of the general store and the download engine's set-up:
// application data, hidden store folder, cache, temp, engine folder, storage
// folder, snapshots and the interface-language file. GUI thread.

#include <QObject>
#include <QString>

class StoragePath : public QObject {
    Q_OBJECT
public:
    static StoragePath* instance();

    static QString defaultAppDataPath();
    static QString defaultDBPath();
    static QString defaultDBPathName();
    static QString defaultVideoPath();
    static QString defaultCachePath();
    static QString defaultTempPath();
    // The download engine's folder.
    static QString defaultMarloPath();
    static QString defaultPlayerHtmlPath();
    static QString defaultStoragePath();
    // The stored storage folder, falling back to (and storing) the default one.
    static QString storagePath();
    static void setStoragePath(const QString& path);
    static QString lastAddFileDir();
    void setLastAddFileDir(const QString& folder);
    static QString urlSnapshotPath(const QString& url);
    // The language code the language file names ("" for English).
    static QString getLang();
    // Writes code to the language file, or with an empty code reads it (or the system's language).
    static QString lan(const QString& code);

signals:
    void sStoragePathChanged(QString path);

private:
    StoragePath() = default;
};
