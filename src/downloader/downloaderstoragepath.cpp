/*
 * Works out the section's folders and creates folders on the way, so asking for a path can touch
 * the disk. The chosen storage folder is kept in DownloaderConfig: storagePath reads and repairs
 * it, setStoragePath changes it and tells listeners.
 */
#include "downloaderstoragepath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "cfile.h"
#include "downloaderconfig.h"
#include "downloaderutils.h"
#include "marlo_file_utils.h"

namespace {
DownloaderStoragePath* _storagePath = nullptr;

QString withSeparator(QString p) {
    if (!p.endsWith('/') && !p.endsWith('\\'))
        p += '/';
    return p;
}

// Callers join file names straight onto the result, so relative must end in "/".
QString appDataFolder(const char* relative) { return check_and_makedir(DownloaderStoragePath::defaultAppDataPath() + relative); }
}  // namespace

DownloaderStoragePath* DownloaderStoragePath::Instance() {
    if (!_storagePath)
        _storagePath = new DownloaderStoragePath();
    return _storagePath;
}

DownloaderStoragePath::~DownloaderStoragePath() = default;

void DownloaderStoragePath::setStoragePath(const QString& path) {
    // Made before the comparison, so deleted subfolders come back even when the path is unchanged.
    cfile::create_floder(path + "/download");
    cfile::create_floder(path + "/download/video");
    cfile::create_floder(path + "/download/audio");
    if (path == DownloaderConfig::Instance()->getSettingStoragePath())
        return;
    DownloaderConfig::Instance()->setSettingStoragePath(path);
    // Sent after storing, so a slot that calls storagePath gets the new folder.
    emit Instance()->sStoragePathChanged(path);
}

QString DownloaderStoragePath::storagePath() {
    QString p = DownloaderConfig::Instance()->getSettingStoragePath();
    if (!p.isEmpty()) {
        p = withSeparator(p);
        check_and_makedir(p);
    }
    const QFileInfo info(p);
    if (p.isEmpty() || !info.isDir() || !info.isReadable()) {
        // The fallback is stored too and replaces the earlier choice. With Movies at
        // "/home/u/Videos", p becomes "/home/u/".
        p = withSeparator(QFileInfo(DownloaderUtils::default_movies_location()).absolutePath());
        setStoragePath(p);
    }
    return p;
}

QString DownloaderStoragePath::defaultAppDataPath() {
    return check_and_makedir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + "/";
}

QString DownloaderStoragePath::defaultDBPath() { return appDataFolder(".10c5d0172/dd03a29b/257bd3/ef764b/"); }

QString DownloaderStoragePath::defaultDBPathName() { return defaultDBPath() + ".marlo_downloader.db"; }

QString DownloaderStoragePath::defaultDownloadingPath() {
    return appDataFolder(".10c5d0172/5a869/58bb80/downloading/");
}

// The same address gives the same file name, which lets the file serve as a cache.
QString DownloaderStoragePath::urlSnapshotPath(const QString& url) {
    return appDataFolder(".10c5d0172/5a869/58bb80/snapshot/") + md5(url) + ".png";
}

QString DownloaderStoragePath::defaultCachePath() { return appDataFolder(".10c5d0172/cache/"); }

QString DownloaderStoragePath::cookiesPath() { return defaultAppDataPath() + "QtWebEngine/Default/Cookies"; }

QString DownloaderStoragePath::defaultStoragePath() {
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}
