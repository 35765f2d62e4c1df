#include "recording_journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <glog/logging.h>
#include <unistd.h>

namespace {

// One file per recording, named by its path, so the same recording never has two.
QString entry_file(const QString& path) {
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return recording_journal::folder() + "/" + QString::fromLatin1(hash) + ".json";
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
        return QStringLiteral("%1:%2").arg(::getpid()).arg(QString::fromLatin1(fields.value(19)));
    }();
    return run;
}

QString recording_journal::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recordings-in-progress";
}

void recording_journal::begin(const entry& recording) {
    if (recording.path.isEmpty() || !QDir().mkpath(folder()))
        return;
    const QJsonObject object{{"path", recording.path},
                             {"video", recording.video},
                             {"muxer", recording.muxer},
                             {"muxer_settings", recording.muxer_settings},
                             {"run", this_run()}};
    QSaveFile file(entry_file(recording.path));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 || !file.commit())
        LOG(INFO) << "the recording " << recording.path.toStdString() << " could not be noted as in progress";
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
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        entry e;
        e.path = object.value("path").toString();
        e.video = object.value("video").toBool(true);
        e.muxer = object.value("muxer").toString();
        e.muxer_settings = object.value("muxer_settings").toString();
        e.run = object.value("run").toString();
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
