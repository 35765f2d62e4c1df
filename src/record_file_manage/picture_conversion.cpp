#include "picture_conversion.h"

#include <QBuffer>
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
// The source's size and modification time when it was converted.
const char* const stamp_key = "Rekora-Source-Stamp";
// A digest of the pixels as written: an editor that keeps the text chunks
// but changes the picture makes it the user's.
const char* const pixels_key = "Rekora-Pixels";

// Sources whose PNG had to go to the cache, by source path.
QHash<QString, QString>& cached() {
    static QHash<QString, QString> conversions;
    return conversions;
}

void clear_cache_at_exit() {
    picture_conversion::clear_cache();
}

QString stamp_of(const QFileInfo& source) {
    return QString::number(source.size()) + "/" + QString::number(source.lastModified().toMSecsSinceEpoch());
}

QString pixels_digest(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(argb.width()) + "x" + QByteArray::number(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    return QString::fromLatin1(hash.result().toHex());
}

QByteArray png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "png"))
        return QByteArray();
    return bytes;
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

bool picture_conversion::is_current(const QString& png, const QString& source) {
    QImageReader reader(png, "png");
    if (reader.text(QString::fromLatin1(source_key)) != source)
        return false;
    const QString stamp = reader.text(QString::fromLatin1(stamp_key));
    // Made before conversions carried a stamp: current unless the source changed since.
    if (stamp.isEmpty())
        return QFileInfo(png).lastModified() >= QFileInfo(source).lastModified();
    return stamp == stamp_of(QFileInfo(source));
}

bool picture_conversion::is_ours(const QString& png, const QString& source) {
    QImageReader reader(png, "png");
    if (reader.text(QString::fromLatin1(source_key)) != source)
        return false;
    const QString digest = reader.text(QString::fromLatin1(pixels_key));
    if (digest.isEmpty())
        return false;
    const QImage picture = reader.read();
    return !picture.isNull() && pixels_digest(picture) == digest;
}

bool picture_conversion::write(const QString& source, const QString& png) {
    QImage picture(source);
    if (picture.isNull())
        return false;
    picture.setText(QString::fromLatin1(source_key), source);
    picture.setText(QString::fromLatin1(stamp_key), stamp_of(QFileInfo(source)));
    // The digest of what a reader of the PNG gets back, whatever the source's pixel format.
    QImage written;
    if (!written.loadFromData(png_bytes(picture), "png"))
        return false;
    picture.setText(QString::fromLatin1(pixels_key), pixels_digest(written));
    const QByteArray bytes = png_bytes(picture);
    // Written whole or not at all: a half PNG would pass for the user's picture.
    QSaveFile file(png);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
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
    // The first name that is free, or ours: current, it is played as it is;
    // made from an earlier state of the source, it is made again in place.
    QString png;
    bool current = false;
    for (int n = 0;; ++n) {
        png = base + (n ? "_" + QString::number(n) : QString()) + ".png";
        if (!QFileInfo::exists(png) || (current = is_current(png, source)) || is_ours(png, source))
            break;
    }
    if (current || !info.exists())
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
    if (!is_current(in_cache, source) && !write(source, in_cache))
        LOG(INFO) << "cannot convert the picture: " << source.toStdString();
    cached().insert(source, in_cache);
    return in_cache;
}

void picture_conversion::forget(const QString& source) {
    const QString png = cached().take(QFileInfo(source).absoluteFilePath());
    if (!png.isEmpty())
        QFile::remove(png);
}
