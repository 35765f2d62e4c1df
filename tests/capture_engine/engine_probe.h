#pragma once
// ffprobe/ffmpeg questions about a recording the test made.

#include <QImage>
#include <QProcess>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace engine_probe {

// ffprobe's -show_format -show_streams answer; empty when the file does not parse.
QJsonObject probe(const QString& path);
// The first stream of that kind ("video", "audio"), empty when none.
QJsonObject stream(const QJsonObject& probe, const QString& type);
double duration(const QJsonObject& probe);
// Mean loudness in dB of the file's sound (-91 for digital silence), from
// `from` seconds on for `seconds` (to the end when 0).
double mean_volume(const QString& path, double from = 0, double seconds = 0);
// The frame at `seconds` as a picture.
QImage frame_at(const QString& path, double seconds);
// Largest step between consecutive video packet times, in seconds.
double largest_video_gap(const QString& path);

// What decoding the first track of a kind ("video", "audio") gives.
struct decoded_track {
    int frames = 0;     // frames that decoded
    double end = 0;     // end of the last of them, in seconds
};
decoded_track decode(const QString& path, const QString& type);

// What `ffmpeg -v error` says while decoding the whole file (every stream);
// empty for a file that decodes cleanly.
QString decode_errors(const QString& path);

// Outputs the engine still holds.
int live_outputs();

// The file's top-level MP4/MOV boxes in order ("ftyp", "moov", "mdat", …).
QStringList top_level_boxes(const QString& path);

}  // namespace engine_probe
