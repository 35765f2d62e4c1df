#pragma once
// What the application folder's ffprobe says about a file the test made.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace probe {

// The JSON of "-show_format -show_streams"; empty when ffprobe cannot read the file.
inline QJsonObject info(const QString& path) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "error", "-of", "json", "-show_format", "-show_streams", path});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Presentation minus decoding time of each video packet, in seconds, in file order.
inline QList<double> video_pts_offsets(const QString& path) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/ffprobe",
            {"-v", "error", "-of", "json", "-select_streams", "v", "-show_entries", "packet=pts_time,dts_time", path});
    QList<double> offsets;
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return offsets;
    const QJsonArray packets = QJsonDocument::fromJson(p.readAllStandardOutput()).object()["packets"].toArray();
    for (const QJsonValue v : packets) {
        const QJsonObject o = v.toObject();
        offsets << qRound((o["pts_time"].toString().toDouble() - o["dts_time"].toString().toDouble()) * 1000) / 1000.0;
    }
    return offsets;
}

inline double duration(const QString& path) {
    return info(path)["format"].toObject()["duration"].toString("-1").toDouble();
}

inline QJsonObject stream(const QJsonObject& info, const QString& type) {
    for (const QJsonValue v : info["streams"].toArray()) {
        if (v.toObject()["codec_type"].toString() == type)
            return v.toObject();
    }
    return {};
}

}  // namespace probe
