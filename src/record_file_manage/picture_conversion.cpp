#include "picture_conversion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

#include <glog/logging.h>

namespace {
const char* const source_key = "Rekora-Source";

// Sources whose PNG had to go to the cache, by source path.
QHash<QString, QString>& cached() {
    static QHash<QString, QString> conversions;
    return conversions;
}

void clear_cache_at_exit() {
    picture_conversion::clear_cache();
}
}  // namespace

QString picture_conversion::cache_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/player";
}

void picture_conversion::clear_cache() {
    QDir folder(cache_folder());
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(f.absoluteFilePath());
    cached().clear();
}

bool picture_conversion::is_conversion_of(const QString& png, const QString& source) {
    QImageReader reader(png, "png");
    if (reader.text(QString::fromLatin1(source_key)) != source)
        return false;
    // Made before the source last changed: made again.
    return QFileInfo(png).lastModified() >= QFileInfo(source).lastModified();
}

bool picture_conversion::write(const QString& source, const QString& png) {
    QImage picture(source);
    if (picture.isNull())
        return false;
    picture.setText(QString::fromLatin1(source_key), source);
    // Written whole or not at all: a half PNG would pass for the user's picture.
    QSaveFile file(png);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "png"))
        return false;
    return file.commit();
}

QString picture_conversion::playable_path(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix != "tiff" && suffix != "bmp")
        return path;
    const QString source = info.absoluteFilePath();
    // a.b.bmp plays as a.png: the name up to its first dot.
    const QString base = info.absolutePath() + "/" + info.fileName().section('.', 0, 0);
    QString png = base + ".png";
    for (int n = 1; QFileInfo::exists(png) && !is_conversion_of(png, source); ++n)
        png = base + "_" + QString::number(n) + ".png";
    if (QFileInfo::exists(png) || !info.exists())
        return png;  // made before, or nothing to convert
    if (QImage(source).isNull())
        return png;
    if (write(source, png))
        return png;

    LOG(INFO) << "picture folder not writable, converting into the cache: " << info.absolutePath().toStdString();
    static bool first_use = true;
    if (first_use) {
        // What an earlier run could not remove (it crashed) goes now; ours at exit.
        first_use = false;
        clear_cache();
        qAddPostRoutine(clear_cache_at_exit);
    }
    QDir().mkpath(cache_folder());
    const QByteArray key = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex();
    const QString in_cache =
        cache_folder() + "/" + info.fileName().section('.', 0, 0) + "_" + QString::fromLatin1(key.left(12)) + ".png";
    if (!is_conversion_of(in_cache, source) && !write(source, in_cache))
        LOG(INFO) << "cannot convert the picture: " << source.toStdString();
    cached().insert(source, in_cache);
    return in_cache;
}

void picture_conversion::forget(const QString& source) {
    const QString png = cached().take(QFileInfo(source).absoluteFilePath());
    if (!png.isEmpty())
        QFile::remove(png);
}
