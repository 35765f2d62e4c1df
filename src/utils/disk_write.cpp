/*
 * Saves pictures through a temporary file and turns system errors into reasons a user can be told.
 * save_picture encodes in memory, writes the bytes beside the target and renames them into place.
 * When a step on disk fails, the errno is classified first, and the folder's present state is
 * consulted if that is not clear enough. The caller can pass the reason to picture_failure_text
 * and show the result with notify.
 */
#include "disk_write.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "messagedialog.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The errno's reason, or what the folder says when the errno says nothing clear.
write_failure failure_at(int error, const QString& path) {
    // An unclear errno such as EIO becomes disk_full or not_writable if the folder shows that
    // state; otherwise it stays other, so a failure is never reported as none.
    const write_failure why = disk_write::of_errno(error);
    if (why != write_failure::other) return why;
    const write_failure folder = disk_write::of_folder(path);
    return folder == write_failure::none ? why : folder;
}

// Writes all of bytes to a new file at path; 0 or the errno that stopped it.
int write_whole(const QByteArray& path, const QByteArray& bytes) {
    // O_TRUNC lets a leftover temporary file be reused, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = 0;
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; a
        // signal before any byte was written just repeats the call.
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        data += n;
        left -= n;
    }
    // Some file systems report a full disk only when the file is closed.
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

}  // namespace

write_failure disk_write::of_errno(int error) {
    switch (error) {
        case 0: return write_failure::none;
        case ENOSPC:
        case EDQUOT: return write_failure::disk_full;
        case EROFS:
        case EACCES:
        case EPERM: return write_failure::not_writable;
        default: return write_failure::other;
    }
}

write_failure disk_write::of_folder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct statvfs fs = {};
    // A folder that cannot be queried yields none, meaning no finding rather than a healthy disk.
    if (::statvfs(folder.constData(), &fs) != 0) return write_failure::none;
    if ((fs.f_flag & ST_RDONLY) || ::access(folder.constData(), W_OK) != 0) return write_failure::not_writable;
    // f_bavail counts the blocks open to ordinary users, and the casts widen before multiplying.
    // With 4096 byte blocks, 255 free is 1044480 bytes and counts as full, while 256 is exactly
    // the limit and does not.
    if (qint64(fs.f_bavail) * qint64(fs.f_frsize) < full_below) return write_failure::disk_full;
    return write_failure::none;
}

bool disk_write::save_picture(const QImage& image, const QString& path, write_failure* why, int quality) {
    auto failed = [why](write_failure reason) {
        if (why) *why = reason;
        return false;
    };
    QByteArray bytes;
    {
        // Encoding into memory first means an image that cannot be encoded fails before any file
        // is touched.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
        if (image.isNull() || !image.save(&buffer, format.isEmpty() ? nullptr : format.constData(), quality))
            return failed(write_failure::other);
    }
    const QFileInfo info(path);
    // The temporary name stays in the target's folder because rename() cannot cross file systems:
    // shot.png is written as .shot.png.saving.
    const QByteArray temp = QFile::encodeName(info.dir().filePath("." + info.fileName() + ".saving"));
    int error = write_whole(temp, bytes);
    // rename() puts the whole picture in place in one step.
    if (!error && std::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) error = errno;
    if (error) {
        ::unlink(temp.constData());
        return failed(failure_at(error, path));
    }
    if (why) *why = write_failure::none;
    return true;
}

QString disk_write::picture_failure_text(write_failure why, const QString& path) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (why) {
        case write_failure::disk_full:
            return tr("The screenshot could not be saved: the disk is full. It is still on the clipboard.");
        case write_failure::not_writable:
            return tr("The screenshot could not be saved: the folder %1 cannot be written to. It is still on the "
                      "clipboard.")
                .arg(folder);
        default:
            return tr("The screenshot could not be saved in %1. It is still on the clipboard.").arg(folder);
    }
}

void disk_write::notify(const QString& text, QWidget* parent) {
    auto* box = new MessageDialog(text, parent);
    box->setObjectName(QStringLiteral("write_failure_notice"));
    // The box outlives this call, so it frees itself once closed; without a parent nothing else
    // here would.
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->show();
    box->raise();
}
