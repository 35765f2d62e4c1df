#include "recording_recovery.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <glog/logging.h>

#include "fragmented_recording.h"
#include "record_control_bar.h"
#include "record_file_check.h"
#include "sqlite.h"

bool recording_recovery::is_fragmented(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The top-level boxes up to the media data: a finished file has its index
    // (moov) and data, a fragmented one movie fragments (moof) among them.
    qint64 at = 0;
    for (int box = 0; box < 64 && file.seek(at); ++box) {
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return false;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (type == "moof" || type == "mfra")
            return true;
        if (size == 1 && head.size() == 16)
            size = qFromBigEndian<quint64>(head.constData() + 8);
        if (size < 8)
            return false;
        at += qint64(size);
    }
    return false;
}

recording_recovery::result recording_recovery::finish(const recording_journal::entry& recording) {
    result out;
    out.path = recording.path;
    if (!QFileInfo(recording.path).isFile()) {
        out.reason = "the file is gone";
        return out;
    }
    if (!recording.muxer.isEmpty() && is_fragmented(recording.path)) {
        QString error;
        // As a stop does; what does not remux stays as written, which plays up to its last fragment.
        if (!fragmented_recording::finish({recording.path, recording.muxer, recording.muxer_settings}, &error))
            LOG(INFO) << "unfinished recording " << recording.path.toStdString() << " stays in fragments: "
                      << error.toStdString();
    }
    if (!record_file_check::reads(recording.path, &out.reason))
        return out;
    // "<record folder>/video/<name>": the cover goes to "<record folder>/cover".
    const QString record_folder = QFileInfo(QFileInfo(recording.path).absolutePath()).absolutePath();
    out.extend =
        record_control_bar::media_extend(recording.video ? desktop_frame : music_frame, recording.path, record_folder);
    return out;
}

void recording_recovery::file(const QList<result>& results, QStringList* filed, QStringList* lost) {
    sqlite* db = sqlite::instance();
    for (const result& r : results) {
        if (db->has_media(r.path)) {
            recording_journal::end(r.path);
            continue;
        }
        if (r.extend.isEmpty()) {
            LOG(INFO) << "unfinished recording " << r.path.toStdString() << " not filed: " << r.reason.toStdString();
            recording_journal::end(r.path);
            if (QFileInfo(r.path).isFile())
                *lost << r.path;
            continue;
        }
        if (db->insert_media(r.path, r.extend)) {
            LOG(INFO) << "unfinished recording " << r.path.toStdString() << " finished and filed";
            *filed << r.path;
        }
    }
}

QList<recording_journal::entry> recording_recovery::left_by_earlier_runs() {
    QList<recording_journal::entry> out;
    for (const recording_journal::entry& e : recording_journal::entries())
        if (e.run != recording_journal::this_run())
            out << e;
    return out;
}

QList<recording_journal::entry> recording_recovery::of_this_run() {
    QList<recording_journal::entry> out;
    for (const recording_journal::entry& e : recording_journal::entries())
        if (e.run == recording_journal::this_run())
            out << e;
    return out;
}
