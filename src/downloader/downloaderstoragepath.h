#pragma once
// Least body: the storage-folder part of the stream-download section that the
// settings dialog calls, until the section itself lands.

#include <QObject>
#include <QString>

class DownloaderStoragePath : public QObject {
    Q_OBJECT
public:
    static DownloaderStoragePath* Instance();

    // Creates the three download folders in path and remembers it.
    static void setStoragePath(const QString& path);
    static QString storagePath();

private:
    DownloaderStoragePath() = default;
};
