/*
 * Makes folders that refuse writes by mounting over them: a small tmpfs filled to the brim, or a
 * bind mount turned read-only. enterPrivateMounts() has to come first, so that the mounts stay
 * inside this process's namespace. Each object remembers whether its mount succeeded, and its
 * destructor unmounts only then.
 */
#include "disk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testkit {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void unmount(const QString& folder, bool& mounted) {
    if (!mounted) return;
    // MNT_DETACH takes the folder out of the tree at once even if files in it are still open. The
    // flag is cleared on failure too, so the unmount is tried once.
    if (::umount2(native(folder).constData(), MNT_DETACH) != 0)
        std::fprintf(stderr, "testkit: cannot unmount %s: %s\n", native(folder).constData(), strerror(errno));
    mounted = false;
}

}  // namespace

bool enterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        std::fprintf(stderr, "testkit: no mount namespace of our own: %s\n", strerror(errno));
        return false;
    }
    // What is mounted here is not seen outside, and goes with the last process in here.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

SmallDisk::SmallDisk(const QString& folder, int kilobytes) : m_folder(QDir(folder).absolutePath()) {
    QDir().mkpath(m_folder);
    // For 1024 kilobytes this reads "size=1024k,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    m_mounted = ::mount("rekora-test", native(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
    if (!m_mounted)
        std::fprintf(stderr, "testkit: cannot mount a small disk on %s: %s\n", native(m_folder).constData(),
                     strerror(errno));
}

SmallDisk::~SmallDisk() { unmount(m_folder, m_mounted); }

// Appends zero blocks until a write fails, then shortens the filler. True only if the disk really
// ran full and the cut worked.
bool SmallDisk::fill(qint64 leave) {
    if (!m_mounted) return false;
    const QByteArray path = native(m_folder + "/.filler");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    static const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    // Read straight after the failed write, before another call can change errno; a different
    // error means the disk is not full.
    const bool full = errno == ENOSPC;
    // Giving back `leave` bytes from the end of the filler.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // A filler of 1048576 bytes with leave 100000 is cut to 948576. A filler no larger than
    // `leave` is emptied.
    const bool sized = ::ftruncate(fd, size > leave ? size - leave : 0) == 0;
    ::close(fd);
    return full && sized;
}

qint64 SmallDisk::freeBytes() const {
    struct statvfs fs = {};
    if (::statvfs(native(m_folder).constData(), &fs) != 0) return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

// Takes two mounts: Linux ignores the read-only flag while making a bind mount, so it is set by a
// remount.
ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : m_folder(QDir(folder).absolutePath()) {
    QDir().mkpath(m_folder);
    const QByteArray path = native(m_folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
        std::fprintf(stderr, "testkit: cannot bind %s: %s\n", path.constData(), strerror(errno));
        return;
    }
    // Set before the remount, so that unmount() undoes the bind if the remount fails and
    // isReadOnly() then says false.
    m_mounted = true;
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        std::fprintf(stderr, "testkit: cannot make %s read-only: %s\n", path.constData(), strerror(errno));
        unmount(m_folder, m_mounted);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() { unmount(m_folder, m_mounted); }

// Only one of the two holders is made; destroying it with this object removes the mount.
RefusingFolder::RefusingFolder(const QString& folder, Way way, qint64 room) {
    if (way == ReadOnly) {
        m_locked = std::make_unique<ReadOnlyFolder>(folder);
        m_ready = m_locked->isReadOnly();
    } else {
        m_disk = std::make_unique<SmallDisk>(folder, 1024);
        m_ready = m_disk->fill(room);
    }
}

}  // namespace testkit
