/*
 * Maps a source file and a tile size to one PNG name in the cache folder, then reads or writes
 * that PNG. Both load and store get the name from file_for, so they agree on it, and both give up
 * quietly when the source does not exist.
 */
#include "tile_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <mutex>

QString tile_cache::folder() {
    static const QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/tiles";
    return path;
}

QString tile_cache::file_for(const QString& source, QSize tile) {
    const QFileInfo info(source);
    if (!info.exists())
        return QString();
    // A 1000-byte /a/b.png wanted at 88 x 50 gives "/a/b.png|1000|<ms>|88x50"; hashing makes that
    // a file name without path separators.
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(info.absoluteFilePath())
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(tile.width())
                            .arg(tile.height());
    return folder() + "/" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex() + ".png";
}

QImage tile_cache::load(const QString& source, QSize tile) {
    const QString file = file_for(source, tile);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return QImage();
    QImage image(file);
    // An unreadable PNG loads as a null image, which fails the size test too.
    return image.size() == tile ? image : QImage();
}

void tile_cache::store(const QString& source, QSize tile, const QImage& image) {
    static std::once_flag pruned;
    std::call_once(pruned, [] {
        QDir dir(folder());
        dir.mkpath(".");
        // Newest come first, so with 2003 tiles the three oldest go.
        const QFileInfoList tiles = dir.entryInfoList({"*.png"}, QDir::Files, QDir::Time);
        for (int i = kept; i < tiles.size(); ++i)
            QFile::remove(tiles.at(i).absoluteFilePath());
    });
    const QString file = file_for(source, tile);
    if (file.isEmpty() || image.isNull())
        return;
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && image.save(&out, "png"))
        out.commit();
}
