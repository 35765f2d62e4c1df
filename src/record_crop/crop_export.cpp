/*
 * Turns an export request into a finished file and a library row. run() checks the target, clamps
 * the crop, builds the arguments, then either copies the source or hands over to run_ffmpeg(), and
 * removes the output unless everything succeeded. The cancel flag and the pointer to the running
 * process are shared with cancel(); the mutex guards the pointer. The flag is not cleared again,
 * so a cancelled object stays cancelled. crop_file_save_db() stands apart and is meant for a file
 * that already exists.
 */
#include "crop_export.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <glog/logging.h>

#include "cfile.h"
#include "cjson.h"
#include "media_probe.h"
#include "record_config.h"
#include "record_file_item.h"
#include "sqlite.h"

namespace {
// Lower case only: kind_of() lowers the suffix before it looks here.
const QStringList video_suffixes{"mp4", "avi", "flv", "mov", "mkv", "wmv"};
// m4a is a sound file everywhere else in the program.
const QStringList sound_suffixes{"mp3", "aac", "opus", "ogg", "wma", "flac", "wav", "m4a"};

// ffmpeg never reads stdin and never overwrites what it did not make.
QStringList base_args() {
    return {"-nostdin", "-hide_banner", "-n"};
}

// The filter wants width, height, x, y. QRect counts both corners in, so (10,20) to (109,69)
// becomes crop=100:50:10:20.
QString crop_filter(const QRect& r) {
    return QString("crop=%1:%2:%3:%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
}

}  // namespace

crop_export::crop_export(QString program, QObject* parent)
    : QObject(parent), m_program(program.isEmpty() ? ffmpeg_program() : program) {}

crop_export::~crop_export() = default;

QString crop_export::ffmpeg_program() {
    return QCoreApplication::applicationDirPath() + "/ffmpeg";
}

// Goes by the name alone; an unknown or absent suffix counts as a picture.
crop_export::export_kind crop_export::kind_of(const QString& source) {
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (video_suffixes.contains(suffix))
        return kind_video;
    if (sound_suffixes.contains(suffix))
        return kind_sound;
    return kind_picture;
}

// Moving one edge leaves the opposite one in place, so the size changes rather than the position.
// In a 1920x1080 frame, left -10 and right 1920 become 0 and 1919, a width of 1920. A null crop or
// an unknown frame size passes through unchanged.
QRect crop_export::clamp_crop(const QRect& crop, int width, int height) {
    if (crop.isNull() || width <= 0 || height <= 0)
        return crop;
    QRect r = crop;
    r.setLeft(qBound(0, r.left(), width - 1));
    r.setTop(qBound(0, r.top(), height - 1));
    if (r.right() + 1 > width)
        r.setRight(width - 1);
    if (r.bottom() + 1 > height)
        r.setBottom(height - 1);
    return r;
}

QStringList crop_export::arguments(const crop_export_request& request) {
    const QString S = QString::number(request.start_s);
    // -t takes a length, not an end time; a reversed range becomes 0 instead of a negative number.
    const QString D = QString::number(qMax(0, request.end_s - request.start_s));
    QStringList args = base_args();
    switch (kind_of(request.source)) {
    case kind_video:
        // The seek goes before the input: ffmpeg jumps to the keyframe before S
        // and decodes from there instead of decoding the whole file up to S.
        // The output's own "-ss 0" drops the copied sound before the cut, which
        // most containers (not MP4) would otherwise keep from that keyframe on:
        // the result is the one of seeking after the input, frame for frame.
        args << "-ss" << S << "-i" << request.source << "-ss" << "0" << "-t" << D;
        if (request.crop_applied && request.crop.isValid())
            args << "-vf" << crop_filter(request.crop);
        // Only the sound is copied. The picture is encoded again even without a crop, which lets
        // the cut begin between keyframes.
        args << "-c:a" << "copy" << request.destination;
        return args;
    case kind_sound:
        // Here the seek follows the input, so ffmpeg reads from the beginning and drops what lies
        // before S.
        args << "-i" << request.source << "-ss" << S << "-t" << D << "-c:a" << "copy" << request.destination;
        return args;
    case kind_picture:
        // The empty list tells run() to copy the file without ffmpeg.
        if (!request.crop_applied || !request.crop.isValid())
            return {};
        // A "%d" in either name is a name, not a pattern; one picture out.
        args << "-f" << "image2" << "-pattern_type" << "none" << "-i" << request.source << "-vf"
             << crop_filter(request.crop) << "-frames:v" << "1" << "-f" << "image2" << "-update" << "1"
             << request.destination;
        return args;
    }
    return {};
}

// ffmpeg's time counts from the start of the output, so start_s serves only for the length of the
// range. With 30 to 210 and "time=00:01:30.50", elapsed is 90 and the result 90 * 100 / 180 = 50.
// The result may pass 100; the caller caps it. "time=N/A" gives -1.
int crop_export::calculate_crop_progress(const QString& text, int start_s, int end_s) {
    static const QRegularExpression time_re(QStringLiteral("(?<=time=)([\\d:.]+)"));
    const QRegularExpressionMatch m = time_re.match(text);
    if (!m.hasMatch() || end_s <= start_s)
        return -1;
    // Read by hand: a QTime would refuse 24 hours and more.
    const QStringList parts = m.captured(1).split(':');
    if (parts.size() != 3)
        return -1;
    const qint64 elapsed = parts[0].toLongLong() * 3600 + parts[1].toLongLong() * 60 + qint64(parts[2].toDouble());
    return int(elapsed * 100.0 / (end_s - start_s));
}

// The flag is set before the lock is taken. run_ffmpeg() tests it under the same mutex in which it
// publishes the process, so a cancel either prevents the start or finds a process to kill.
void crop_export::cancel() {
    m_cancelled = true;
    QMutexLocker hold(&m_process_mutex);
    if (m_process)
        m_process->kill();
}

// Blocks until ffmpeg ends, reading its status from standard error. True means exit code 0 and no
// cancel; with report off no progress is emitted.
bool crop_export::run_ffmpeg(const QStringList& args, int start_s, int end_s, bool report) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    {
        QMutexLocker hold(&m_process_mutex);
        if (m_cancelled)
            return false;
        m_process = &process;
        process.start(m_program, args);
    }
    // A failed start skips the loop but still passes through the cleanup below, so m_process gets
    // cleared.
    bool ok = process.waitForStarted(10000);
    // No limit on the run itself (the user can cancel it); only an ffmpeg that
    // stops reporting anything for a long time is ended.
    QDeadlineTimer silence(m_stall_ms);
    // Holds the unfinished tail of the output, as a chunk may end in the middle of a status line.
    QByteArray pending;
    while (ok && process.state() != QProcess::NotRunning) {
        if (silence.hasExpired()) {
            LOG(INFO) << "ffmpeg stopped answering, ended";
            process.kill();
            break;
        }
        // Short waits let the silence limit be tested even while nothing arrives.
        process.waitForReadyRead(200);
        const QByteArray chunk = process.readAllStandardError();
        if (!chunk.isEmpty())
            silence.setRemainingTime(m_stall_ms);
        pending += chunk;
        // ffmpeg ends its status lines with a carriage return.
        const int last = qMax(pending.lastIndexOf('\r'), pending.lastIndexOf('\n'));
        if (last < 0)
            continue;
        // Only complete lines are parsed. For "time=00:00:05.00\rtime=00:0" last is 16: the first
        // 16 characters are read, and "time=00:0" waits for the next chunk.
        if (report) {
            const int percentage = calculate_crop_progress(QString::fromUtf8(pending.left(last)), start_s, end_s);
            if (percentage >= 0)
                emit sig_progress(qMin(percentage, 100));
        }
        pending.remove(0, last + 1);
    }
    // Gives a killed process time to end before its exit status is read.
    process.waitForFinished(5000);
    {
        // The process is a local object: the pointer must be cleared under the lock before it goes
        // out of scope, or cancel() could reach a destroyed one.
        QMutexLocker hold(&m_process_mutex);
        m_process = nullptr;
    }
    // ok has to be part of the test, because a process that did not start still shows exit code 0
    // and a normal exit.
    const bool exited = ok && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!exited)
        LOG(INFO) << "ffmpeg failed: " << process.exitCode() << " "
                  << QString::fromUtf8(pending + process.readAllStandardError()).right(400).toStdString();
    // A cancel that comes after a normal exit still counts.
    return exited && !m_cancelled;
}

// Encodes the copied flac once more into a temporary file and puts that in its place; other
// suffixes are left alone. Being in the same folder, the temporary file can be renamed instead of
// copied across drives.
bool crop_export::flac_reset_encoder(const QString& destination) {
    if (QFileInfo(destination).suffix().toLower() != "flac")
        return true;
    const QFileInfo info(destination);
    // A name of our own: "<name>_tmp.flac" may be the user's file.
    QTemporaryFile tmp(info.absolutePath() + "/" + info.baseName() + "_XXXXXX.flac");
    if (!tmp.open())
        return false;
    tmp.close();
    // Needs -y, unlike base_args(): the temporary file already exists, empty, to reserve its name.
    // For the same reason the size is tested after the run.
    QStringList args{"-nostdin", "-hide_banner", "-y", "-i", destination, "-c:a", "flac", tmp.fileName()};
    if (!run_ffmpeg(args, 0, 0, false) || QFileInfo(tmp.fileName()).size() == 0)
        return false;  // the stream copy stays
    if (cfile::remove(destination) != 0 || !QFile::rename(tmp.fileName(), destination))
        return false;
    // The file now bears the destination's name, so there is nothing left to clean up under the
    // temporary one.
    tmp.setAutoRemove(false);
    return true;
}

crop_export::result crop_export::run(crop_export_request& request) {
    const QFileInfo dest(request.destination);
    if (!cfile::is_exist_floder(dest.absolutePath()))
        cfile::create_floder(dest.absolutePath());
    // Returns before the removal at the end, which would otherwise delete a file that this run did
    // not make.
    if (dest.exists()) {
        LOG(INFO) << "export target exists: " << request.destination.toStdString();
        return failed;
    }
    const export_kind kind = kind_of(request.source);
    // A video's rectangle is clamped even when the crop is not applied, since the caller gets it
    // back. If the probe fails, it stays as it was.
    if (request.crop.isValid() && (kind == kind_video || request.crop_applied)) {
        MediaProbe probe;
        if (probe.run(request.source, 3000))
            request.crop = clamp_crop(request.crop, probe.getMediaInfo().videoWidth, probe.getMediaInfo().videoHeight);
    }
    bool ok = false;
    const QStringList args = arguments(request);
    if (kind == kind_picture && args.isEmpty()) {
        ok = QFile::copy(request.source, request.destination);
        if (!ok)
            LOG(INFO) << "Failed to copy file:" << request.destination.toStdString();
        if (ok)
            emit sig_progress(100);
    } else {
        // A picture has no time range to measure, so it reports a single 100 at its end.
        ok = run_ffmpeg(args, request.start_s, request.end_s, kind != kind_picture);
        // The result is ignored on purpose of the flow: the size test below decides whether the
        // export holds.
        if (ok && kind == kind_sound)
            flac_reset_encoder(request.destination);
        if (ok && kind == kind_picture)
            emit sig_progress(100);
    }
    // Also catches a cancel during the plain copy, and an ffmpeg run that succeeded but wrote
    // nothing.
    ok = ok && !m_cancelled && QFileInfo(request.destination).size() > 0;
    if (!ok) {
        // Only ours: the target did not exist when the run began.
        QFile::remove(request.destination);
        return m_cancelled ? cancelled : failed;
    }
    return done;
}

// Builds the details by kind, with type 0 for video, 1 for sound and 2 for a picture. The same
// JSON text goes into the database and the returned row, so the two agree.
QJsonObject crop_export::crop_file_save_db(const QString& path) {
    QString size;
    int duration = 0;
    cfile::get_media_info(path, size, duration);
    QJsonObject extend;
    switch (kind_of(path)) {
    case kind_video: {
        // The full file name is kept: "a.mp4" gets "a.mp4.png" and does not share a cover with
        // "a.avi".
        const QString cover =
            record_config::instance()->record_path + "/cover/" + QFileInfo(path).fileName() + ".png";
        record_file_item::keep_tile_of(cover, cfile::get_background_cover(path, cover));
        extend = QJsonObject{{"cover", cover}, {"duration", duration}, {"size", size}, {"type", 0}};
        break;
    }
    case kind_sound:
        extend = QJsonObject{{"duration", duration}, {"size", size}, {"type", 1}};
        break;
    case kind_picture:
        extend = QJsonObject{{"size", size}, {"type", 2}};
        break;
    }
    const QString text = cjson::json_to_string(extend);
    sqlite::instance()->insert_media(path, text);
    return QJsonObject{{"record_path", path}, {"extend", text}};
}
