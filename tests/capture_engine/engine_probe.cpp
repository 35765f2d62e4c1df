/*
 * Runs the ffprobe and ffmpeg programs found in testkit::appDir() on a recording and turns their
 * text into values a test can compare. ffprobe's answers are read from standard output, ffmpeg's
 * measurements and complaints from standard error, so run can hand back both. The JSON from probe
 * is passed on to stream and duration, so one process serves several questions. top_level_boxes
 * reads the file's bytes itself, and live_outputs asks libobs in this process.
 */
#include "engine_probe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <obs.h>

#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace engine_probe {
namespace {
QByteArray run(const QString& program, const QStringList& args, QByteArray* err = nullptr) {
    QProcess p;
    p.start(testkit::appDir() + "/" + program, args);
    p.waitForFinished(300000);  // a hung ffmpeg; a loaded machine may take minutes
    if (err) *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}
}  // namespace

QJsonObject probe(const QString& path) {
    const QByteArray out =
        run("ffprobe", {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i", path});
    return QJsonDocument::fromJson(out).object();
}

QJsonObject stream(const QJsonObject& probe, const QString& type) {
    for (const auto& s : probe.value("streams").toArray())
        if (s.toObject().value("codec_type").toString() == type) return s.toObject();
    return QJsonObject();
}

double duration(const QJsonObject& probe) {
    return probe.value("format").toObject().value("duration").toString().toDouble();
}

double mean_volume(const QString& path, double from, double seconds) {
    QByteArray err;
    QStringList args = {"-nostdin", "-v", "info", "-i", path, "-map", "0:a:0"};
    if (from > 0) args << "-ss" << QString::number(from);
    if (seconds > 0) args << "-t" << QString::number(seconds);
    run("ffmpeg", args << "-af" << "volumedetect" << "-f" << "null" << "-", &err);
    // volumedetect logs its result at info level, hence -v info and the reading of standard error.
    // Without that line the result is -999, which fails a check such as > -40.
    auto m = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(QString::fromUtf8(err));
    return m.hasMatch() ? m.captured(1).toDouble() : -999;
}

QImage frame_at(const QString& path, double seconds) {
    QTemporaryDir dir;
    const QString png = dir.filePath("frame.png");
    QByteArray err;
    run("ffmpeg",
        {"-nostdin", "-y", "-v", "error", "-ss", QString::number(seconds), "-i", path, "-frames:v", "1", "-f",
         "image2", "-update", "1", png},
        &err);
    // QImage loads the pixels into memory here, so the returned picture outlives dir, which
    // deletes the PNG when it goes out of scope.
    QImage picture(png);
    if (picture.isNull()) qWarning("no frame at %g s of %s: %s", seconds, qPrintable(path), err.constData());
    return picture;
}

double largest_video_gap(const QString& path) {
    const QByteArray out = run("ffprobe", {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                           "packet=pts_time", "-of", "csv=p=0", "-i", path});
    QList<double> times;
    for (const QByteArray& line : out.split('\n'))
        if (!line.trimmed().isEmpty()) times.append(line.trimmed().toDouble());
    // Packets come in decoding order, which B-frames make differ from display order. Times 0.5, 0,
    // 0.125 sort to a largest gap of 0.375; fewer than two give 0.
    std::sort(times.begin(), times.end());
    double gap = 0;
    for (int i = 1; i < times.size(); ++i) gap = std::max(gap, times[i] - times[i - 1]);
    return gap;
}

decoded_track decode(const QString& path, const QString& type) {
    const QByteArray out =
        run("ffprobe", {"-v", "quiet", "-select_streams", type.left(1) + ":0", "-show_entries",
                        "frame=pts_time,duration_time", "-of", "csv=p=0", "-i", path});
    decoded_track track;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool ok = false;
        const double at = fields.value(0).toDouble(&ok);
        if (!ok) continue;
        ++track.frames;
        // A line "1.958,0.042" moves the end to 2.0; a missing duration counts as 0.
        track.end = std::max(track.end, at + fields.value(1).toDouble());
    }
    return track;
}

QString decode_errors(const QString& path) {
    QByteArray err;
    run("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-map", "0", "-f", "null", "-"}, &err);
    return QString::fromUtf8(err).trimmed();
}

QStringList top_level_boxes(const QString& path) {
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly)) return boxes;
    while (boxes.size() < 64) {
        const QByteArray head = file.read(16);
        if (head.size() < 8) break;
        // The size is big-endian and includes the header; 1 means the real size is the 64-bit
        // number after the type.
        quint64 size = qFromBigEndian<quint32>(head.constData());
        boxes << QString::fromLatin1(head.mid(4, 4));
        if (size == 1 && head.size() == 16) size = qFromBigEndian<quint64>(head.constData() + 8);
        if (size == 0) break;  // runs to the end of the file
        // The read has passed the header, so its length is taken back first: a 32-byte box at
        // offset 0 gives 16 - 16 + 32 = 32. A size under 8 cannot cover its own header and ends
        // the walk.
        if (size < 8 || !file.seek(file.pos() - head.size() + qint64(size))) break;
    }
    return boxes;
}

int live_outputs() {
    int count = 0;
    obs_enum_outputs(
        [](void* param, obs_output_t*) {
            // Returning true keeps the enumeration going; false would stop the count at one.
            ++*static_cast<int*>(param);
            return true;
        },
        &count);
    return count;
}

}  // namespace engine_probe
