#pragma once
// Folders that fail the way real disks do: a small file system that fills up
// and a folder made read-only. They need root. Every mount is made in a mount
// namespace of the test program's own (enterPrivateMounts), so none outlives
// the program, and is undone when its object goes.

#include <QString>

#include <memory>

namespace testkit {

// Gives this process (and what it starts) mounts of its own. Call first thing
// in main, before any thread starts; false when it is refused.
bool enterPrivateMounts();

class SmallDisk {
public:
    // A file system of `kilobytes` mounted on folder (made when missing).
    SmallDisk(const QString& folder, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    // Fills it up with a file of its own until about `leave` bytes are free.
    bool fill(qint64 leave = 0);
    qint64 freeBytes() const;

private:
    QString m_folder;
    bool m_mounted = false;
};

class ReadOnlyFolder {
public:
    // The folder (made when missing) mounted onto itself read-only: it can
    // be read, and nothing in it can be made or changed, not even by root.
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool isReadOnly() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// A folder that refuses files one way or the other: on a disk that is full
// but for `room` bytes, or read-only.
class RefusingFolder {
public:
    enum Way { FullDisk, ReadOnly };
    RefusingFolder(const QString& folder, Way way, qint64 room = 0);
    bool isReady() const { return m_ready; }

private:
    std::unique_ptr<SmallDisk> m_disk;
    std::unique_ptr<ReadOnlyFolder> m_locked;
    bool m_ready = false;
};

}  // namespace testkit
