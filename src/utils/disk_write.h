#pragma once
// Why a file could not be written, in the terms the user is told, and
// pictures written whole or not at all. Safe on any thread, except the texts
// (main thread: they are translated).

#include <QCoreApplication>
#include <QString>

class QImage;
class QWidget;

enum class write_failure { none, disk_full, not_writable, other };

class disk_write {
    Q_DECLARE_TR_FUNCTIONS(disk_write)
public:
    disk_write() = delete;

    // ENOSPC and EDQUOT: the disk is full; EROFS, EACCES and EPERM: the folder refuses it; else other.
    static write_failure of_errno(int error);
    // What the folder that holds `path` says now: read-only or closed to this
    // user, a disk with less than `full_below` bytes free, or none.
    static write_failure of_folder(const QString& path);
    static constexpr qint64 full_below = 1 << 20;
    // The picture in the format of the path's suffix, written beside it under
    // a hidden name and renamed over it once it is all on disk. False, with the
    // reason, when it could not be written; nothing is left behind then.
    // `quality` as QImageWriter takes it (-1: the format's default).
    static bool save_picture(const QImage& image, const QString& path, write_failure* why = nullptr,
                             int quality = -1);
    // What the user is told of a screenshot that could not be saved at path
    // (its picture is on the clipboard).
    static QString picture_failure_text(write_failure why, const QString& path);
    // Shows the notice of a write that failed in a box the user closes, over
    // parent (or alone), without waiting for it (main thread).
    static void notify(const QString& text, QWidget* parent);
};
