/*
 * Works out the program's folders, keeps the user's storage folder in Config, and keeps the
 * interface language in a small file of its own. Paths below the application data folder mostly
 * pass through made() on each call, while the movie and storage defaults are plain strings. The
 * application name is part of the default storage path and of the language file's path, so it has
 * to be set before either is used.
 */
#include "storagepath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "database.h"
#include "marlo_file_utils.h"

namespace {
// A name or code may have at most 15 characters, as the array also holds its NUL.
struct Lan {
    char name[16];
    char code[16];
};
const Lan S_Lans[] = {
    {"English", ""},   {"Italian", "it"},    {"German", "de"},  {"French", "fr"},      {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Swedish", "sv"}, {"Spanish", "es"}, {"Netherlands", "nl"}, {"Japanese", "ja"},
};

QString appData() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/"; }
QString made(const QString& path) { return check_and_makedir(path); }

// Keeps what stands before the last slash, so a folder has to be passed with one at its end:
// "/a/b/" stays "/a/b/", but "/a/b" gives "/a/". The root already ends in a slash and gets no
// second one.
QString folderWithSeparator(const QString& p) {
    QString folder = QFileInfo(p).absolutePath();
    if (!folder.endsWith('/') && !folder.endsWith('\\'))
        folder += '/';
    return folder;
}

QString languageFile() { return StoragePath::defaultStoragePath() + ".lan"; }

QString readLanguageFile(QFile& file) {
    QString line = QString::fromUtf8(file.readLine());
    file.close();
    line.remove(QStringLiteral("\r\n"));
    // The file may hold a name or a code: "German" becomes "de", "English" becomes empty, and a
    // "de" written by lan() matches no name and is returned as it is.
    for (const Lan& l : S_Lans) {
        if (line == QLatin1String(l.name))
            return QString::fromLatin1(l.code);
    }
    return line;
}
}  // namespace

StoragePath* StoragePath::instance() {
    static StoragePath* path = new StoragePath();
    return path;
}

QString StoragePath::defaultAppDataPath() { return appData(); }
QString StoragePath::defaultDBPath() { return made(appData() + ".10c5d0172/dd03a29b/257bd3/ef764b/"); }
QString StoragePath::defaultDBPathName() { return defaultDBPath() + ".marlo.db"; }
QString StoragePath::defaultVideoPath() {
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/";
}
QString StoragePath::defaultCachePath() { return made(appData() + ".10c5d0172/cache/"); }
QString StoragePath::defaultTempPath() { return made(appData() + ".10c5d0172/temp/"); }
QString StoragePath::defaultMarloPath() { return made(appData() + ".marlo/"); }
QString StoragePath::defaultPlayerHtmlPath() {
    return "file:///" + QCoreApplication::applicationDirPath() + "/../Resources/";
}
QString StoragePath::defaultStoragePath() { return defaultVideoPath() + QCoreApplication::applicationName() + "/"; }

// This getter can also write: when the stored folder is empty, not a directory or unreadable, the
// default replaces it in Config and sStoragePathChanged is emitted.
QString StoragePath::storagePath() {
    QString p = Config::instance()->getSettingStoragePath();
    if (!p.isEmpty()) {
        p = folderWithSeparator(p);
        check_and_makedir(p);
    }
    const QFileInfo info(p);
    if (p.isEmpty() || !info.isDir() || !info.isReadable()) {
        p = folderWithSeparator(defaultStoragePath());
        setStoragePath(p);
    }
    return p;
}

void StoragePath::setStoragePath(const QString& path) {
    // An unchanged path is neither stored nor announced. The new one is stored before the signal,
    // so a receiver that calls storagePath() already gets it.
    if (path == Config::instance()->getSettingStoragePath())
        return;
    Config::instance()->setSettingStoragePath(path);
    emit instance()->sStoragePathChanged(path);
}

QString StoragePath::lastAddFileDir() { return Config::instance()->getLastAddFileDir(); }
void StoragePath::setLastAddFileDir(const QString& folder) { Config::instance()->setLastAddFileDir(folder); }

QString StoragePath::urlSnapshotPath(const QString& url) {
    // The hash gives a file name free of the address's slashes and question marks, and the same
    // address leads to the same file again.
    return made(appData() + "../.10c5d0172/5a869/58bb80/snapshot/") + md5(url) + ".png";
}

QString StoragePath::getLang() {
    QFile file(languageFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return readLanguageFile(file);
}

// With a code, stores it and returns it, or returns an empty string if the file cannot be opened.
// Without one, returns the stored language, and falls back to the system's only when the file
// cannot be read; getLang() has no such fallback.
QString StoragePath::lan(const QString& code) {
    QFile file(languageFile());
    if (!code.isEmpty()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        // English is stored as an empty file, which still opens later, so the choice is not
        // overridden by the system language.
        if (code != QLatin1String("en"))
            file.write(code.toUtf8());
        file.close();
        return code;
    }
    if (file.open(QIODevice::ReadOnly))
        return readLanguageFile(file);
    switch (QLocale::system().language()) {
    case QLocale::Italian: return "it";
    case QLocale::German: return "de";
    case QLocale::French: return "fr";
    case QLocale::Polish: return "pl";
    case QLocale::Portuguese: return "pt";
    case QLocale::Swedish: return "sv";
    case QLocale::Spanish: return "es";
    case QLocale::Dutch: return "nl";
    case QLocale::Japanese: return "ja";
    default: return QString();
    }
}
