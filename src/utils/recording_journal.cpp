/*
 * Keeps notes on recordings in progress as JSON files on disk. A note is written when a recording
 * begins, gains a second identity before the finished file takes its place, and is deleted when
 * the recording ends or its entry is dropped. Listing the folder turns the notes back into
 * structs. Apart from the cached run id nothing is held in memory, so each call works on the files
 * as it finds them.
 */
#include "recording_journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <glog/logging.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One file per recording, named by its path, so the same recording never has two.
QString entry_file(const QString& path) {
    // The first 16 hex digits are 64 bits of the hash. The path is hashed as given, so two
    // spellings of one file get two entries.
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return recording_journal::folder() + "/" + QString::fromLatin1(hash) + ".json";
}

QJsonObject to_json(const recording_journal::entry& recording) {
    return QJsonObject{{"path", recording.path},
                       {"video", recording.video},
                       {"muxer", recording.muxer},
                       {"muxer_settings", recording.muxer_settings},
                       {"run", recording.run},
                       {"files", QJsonArray::fromStringList(recording.files)}};
}

// Missing keys become empty strings and a missing "video" becomes true, like the struct's default.
// entry_file is not part of the JSON; entries() fills it in.
recording_journal::entry from_json(const QJsonObject& object) {
    recording_journal::entry e;
    e.path = object.value("path").toString();
    e.video = object.value("video").toBool(true);
    e.muxer = object.value("muxer").toString();
    e.muxer_settings = object.value("muxer_settings").toString();
    e.run = object.value("run").toString();
    // Entries of earlier versions have none: they cannot show the file is ours.
    for (const QJsonValue& file : object.value("files").toArray())
        if (!file.toString().isEmpty())
            e.files << file.toString();
    return e;
}

bool write_entry(const recording_journal::entry& recording) {
    QSaveFile file(entry_file(recording.path));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(to_json(recording)).toJson()) >= 0 &&
           file.commit();
}

}  // namespace

QString recording_journal::this_run() {
    // The pid alone may come back in a later run; with the start time it does not.
    static const QString run = [] {
        QFile stat(QStringLiteral("/proc/self/stat"));
        QByteArray text;
        if (stat.open(QIODevice::ReadOnly))
            text = stat.readAll();
        // The fields after the command name, which may hold blanks and brackets.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // The list starts at field 3 of the line, just after the bracket and a blank, so index 19
        // is field 22, the start time. When the file cannot be read, value(19) is empty and the
        // run is only "pid:".
        return QStringLiteral("%1:%2").arg(::getpid()).arg(QString::fromLatin1(fields.value(19)));
    }();
    return run;
}

QString recording_journal::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recordings-in-progress";
}

bool recording_journal::begin(const entry& recording) {
    if (recording.path.isEmpty() || !QDir().mkpath(folder()))
        return false;
    // Whatever the caller put into run and files is replaced, and a second begin for the same path
    // writes its entry anew.
    entry noted = recording;
    noted.run = this_run();
    noted.files.clear();
    const QString identity = identity_of(recording.path);
    if (!identity.isEmpty())
        noted.files << identity;
    if (!write_entry(noted))
        LOG(INFO) << "the recording " << recording.path.toStdString() << " could not be noted as in progress";
    // The result speaks of the identity alone; a failed write shows only in the log.
    return !identity.isEmpty();
}

void recording_journal::replacing(const QString& path, const QString& replacement) {
    QFile file(entry_file(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    entry noted = from_json(QJsonDocument::fromJson(file.readAll()).object());
    file.close();
    const QString identity = identity_of(replacement);
    // The paths differ when the entry is unreadable (its path is empty) or another path shares the
    // hash. An identity already listed needs no second write.
    if (noted.path != path || identity.isEmpty() || noted.files.contains(identity))
        return;
    noted.files << identity;
    if (!write_entry(noted))
        LOG(INFO) << "the finished form of " << path.toStdString() << " could not be noted";
}

QString recording_journal::identity_of(const QString& path) {
    // stat follows links, so a link gives the identity of its target; a directory or device gives
    // none. Device 2049 and inode 77 make "2049:77".
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
}

void recording_journal::drop(const entry& recording) {
    // The entry's own file comes first, since its name need not match the hash of the path written
    // inside it.
    if (recording.entry_file.isEmpty())
        end(recording.path);
    else
        QFile::remove(recording.entry_file);
}

void recording_journal::end(const QString& path) {
    const QString file = entry_file(path);
    if (QFile::exists(file))
        QFile::remove(file);
}

QList<recording_journal::entry> recording_journal::entries() {
    QList<entry> out;
    const QDir dir(folder());
    for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        entry e = from_json(QJsonDocument::fromJson(file.readAll()).object());
        e.entry_file = dir.filePath(name);
        if (e.path.isEmpty()) {
            // Not one of ours, or cut short while written: nothing to recover from it.
            file.close();
            QFile::remove(dir.filePath(name));
            continue;
        }
        out << e;
    }
    return out;
}
