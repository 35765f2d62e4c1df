#include "downloaderstoragepath.h"

#include <QDir>

namespace {

QString& stored_path() {
    static QString path;
    return path;
}

}  // namespace

DownloaderStoragePath* DownloaderStoragePath::Instance() {
    static DownloaderStoragePath* storage = new DownloaderStoragePath;
    return storage;
}

void DownloaderStoragePath::setStoragePath(const QString& path) {
    QDir dir(path);
    for (const char* sub : {"download", "download/video", "download/audio"}) dir.mkpath(sub);
    stored_path() = path;
}

QString DownloaderStoragePath::storagePath() { return stored_path(); }
