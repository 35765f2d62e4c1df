/*
 * Turns journal entries of interrupted recordings into library rows in two steps. finish() checks
 * that the entry names a file of this program, repairs it, reads it back and makes the row's text,
 * all reported in a result. file() takes those results and either inserts a row or just closes the
 * entry. finish() gets its folder list from the caller, so the configuration is read beforehand by
 * recording_folders().
 */
#include "recording_recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <glog/logging.h>

#include "audio_file_output.h"
#include "cfile.h"
#include "fragmented_recording.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_file_check.h"
#include "sqlite.h"

namespace {

// Why the entry names no recording of this program's; empty when it does.
QString not_ours(const recording_journal::entry& recording, const QStringList& folders) {
    const QFileInfo info(recording.path);
    if (!info.isFile())
        return QString();  // nothing to touch: filed as gone
    // Where the file really is, links and ".." resolved.
    const QString real = info.canonicalFilePath();
    // The parent folder must equal a listed one: with /rec/video listed, /rec/video/a.mp4 passes
    // and /rec/video/old/a.mp4 does not.
    if (real.isEmpty() || !folders.contains(QFileInfo(real).absolutePath()))
        return "it lies outside the recording folders";
    if (recording.files.isEmpty())
        return "the entry does not name the file the program wrote";
    // A matching path is not enough: another file may have taken the name since, so the identity
    // is compared too.
    if (!recording.files.contains(recording_journal::identity_of(real)))
        return "the file there is not the one the program wrote";
    return QString();
}

}  // namespace

QStringList recording_recovery::recording_folders() {
    const record_config* config = record_config::instance();
    QStringList out;
    for (const QString& record_folder :
         {config->record_path, config->chosen_record_path(), cfile::default_record_path()})
        for (const char* sub : {"/video", "/audio"}) {
            // Empty for a folder that does not exist, which keeps it out; resolved paths also make
            // two spellings of one folder count once.
            const QString real = QFileInfo(record_folder + sub).canonicalFilePath();
            if (!real.isEmpty() && !out.contains(real))
                out << real;
        }
    return out;
}

bool recording_recovery::is_unsealed_wav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    // The size field leaves out the first 8 bytes: a sealed file of 1044 bytes says 1036. In 64
    // bits a field of 4294967295 gives 4294967303 and does not wrap to 7.
    return qint64(qFromLittleEndian<quint32>(head.constData() + 4)) + 8 != file.size();
}

bool recording_recovery::is_fragmented(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The top-level boxes up to the media data: a finished file has its index
    // (moov) and data, a fragmented one movie fragments (moof) among them.
    qint64 at = 0;
    // Hops from header to header: an ftyp of 32 bytes and a moov of 1000 put the next one at 1032.
    // The walk gives up after 64 boxes.
    for (int box = 0; box < 64 && file.seek(at); ++box) {
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return false;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (type == "moof" || type == "mfra")
            return true;
        // A size of 1 means the real, 64-bit size follows the type, hence the 16 bytes read.
        if (size == 1 && head.size() == 16)
            size = qFromBigEndian<quint64>(head.constData() + 8);
        // A box holds at least its 8-byte header. Size 0, a box running to the end of the file,
        // stops here too, or the same header would be read again.
        if (size < 8)
            return false;
        at += qint64(size);
    }
    return false;
}

recording_recovery::result recording_recovery::finish(const recording_journal::entry& recording,
                                                      const QStringList& folders) {
    result out;
    out.path = recording.path;
    out.recording = recording;
    out.reason = not_ours(recording, folders);
    if (!out.reason.isEmpty()) {
        out.foreign = true;
        return out;
    }
    // not_ours() lets a missing file through with no reason, so it is caught here and not marked
    // foreign.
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
    } else if (is_unsealed_wav(recording.path)) {
        // As a failed write leaves it: the sizes it has, so it reads to its end.
        seal_wav(QFile::encodeName(recording.path).toStdString());
        LOG(INFO) << "unfinished recording " << recording.path.toStdString() << " sealed as a whole WAV file";
    }
    // On failure extend stays empty, which is how file() knows the recording cannot be filed.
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
        if (r.foreign) {
            LOG(INFO) << "journal entry " << r.recording.entry_file.toStdString() << " dropped, its file "
                      << r.path.toStdString() << " left as it is: " << r.reason.toStdString();
            recording_journal::drop(r.recording);
            continue;
        }
        if (db->has_media(r.path)) {
            // Filed before its entry went: once is enough.
            recording_journal::end(r.path);
            recording_journal::drop(r.recording);
            continue;
        }
        if (r.extend.isEmpty()) {
            LOG(INFO) << "unfinished recording " << r.path.toStdString() << " not filed: " << r.reason.toStdString();
            recording_journal::end(r.path);
            recording_journal::drop(r.recording);
            // Only a file still on disk is reported as lost; one that is gone is not.
            if (QFileInfo(r.path).isFile())
                *lost << r.path;
            continue;
        }
        // The entry goes only after the row is in. When the insert fails it stays in the journal
        // and the path lands in neither list.
        if (db->insert_media(r.path, r.extend)) {
            LOG(INFO) << "unfinished recording " << r.path.toStdString() << " finished and filed";
            recording_journal::drop(r.recording);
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
