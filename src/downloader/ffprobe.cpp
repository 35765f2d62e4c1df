/*
 * Runs the ffprobe program from the application's folder on a media file and turns its JSON answer
 * into an FFProbeInfo. start() only launches it, while run() and wait() block until it ends.
 * Either way m_proc_finished() parses the output, stores the result and then emits
 * process_finished. The getters read that stored result, so during a new run they still give the
 * values of the one before. One object handles one process at a time.
 */
#include "ffprobe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

class FFProbe::Private {
public:
    // Resets the results but not the process. It is called when new output has arrived, not at
    // start.
    void clear() {
        info = FFProbeInfo();
        valid = true;
        exitCode = 0;
    }

    FFProbeInfo info;
    bool valid = true;
    QProcess proc;
    int exitCode = 0;
};

namespace {
// For numbers that ffprobe writes as JSON strings, such as "128000", which becomes 128000. Missing
// or unreadable text gives 0, and so does a plain JSON number, because toString() returns an empty
// string for it; width or channels must be read with toInt().
int textToInt(const QJsonValue& v) {
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : 0;
}

double textToDouble(const QJsonValue& v) {
    bool ok = false;
    const double n = v.toString().toDouble(&ok);
    return ok ? n : 0;
}
}  // namespace

FFProbe::FFProbe(QObject* parent) : QObject(parent), d(new Private) {
    connect(&d->proc, &QProcess::started, this, &FFProbe::m_proc_started);
    connect(&d->proc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus) { m_proc_finished(code); });
}

// The process has to end before d is deleted, since m_proc_finished() can still run inside stop()
// and writes to d.
FFProbe::~FFProbe() {
    stop();
    delete d;
}

// Returns false if a probe is still running or the program does not launch within three seconds;
// the caller is blocked for that time at most. True says nothing about the file yet.
bool FFProbe::start(const QString& file) {
    if (d->proc.state() != QProcess::NotRunning)
        return false;
    const QStringList args = {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i", file};
    d->proc.setReadChannel(QProcess::StandardOutput);
    d->proc.start(QCoreApplication::applicationDirPath() + "/ffprobe", args, QIODevice::ReadWrite);
    const bool started = d->proc.waitForStarted(3000);
    if (started)
        d->proc.closeWriteChannel();  // it never reads; a closed stdin can never make it wait
    return started;
}

bool FFProbe::start(const char* file) {
    return start(file ? QString::fromUtf8(file) : QString());
}

// Tests only whether the program can be launched. The result of the probe is ignored, and the
// destructor kills it if it is still running.
bool FFProbe::available() {
    FFProbe probe;
    return probe.start(QString());
}

// True only for a normal exit with code 0. On a timeout it returns false but leaves the process
// running, so start() keeps refusing until it ends or stop() is called.
bool FFProbe::run(const QString& file, int msecs) {
    if (!start(file))
        return false;
    if (d->proc.state() != QProcess::NotRunning && !d->proc.waitForFinished(msecs))
        return false;
    // waitForFinished() emits finished before it returns, so m_proc_finished() has already stored
    // this run's exit code.
    return d->proc.exitStatus() == QProcess::NormalExit && d->exitCode == 0;
}

// False means either that nothing was running or that the time ran out.
bool FFProbe::wait(int msecs) {
    if (d->proc.state() == QProcess::NotRunning)
        return false;
    return d->proc.waitForFinished(msecs);
}

void FFProbe::stop() {
    if (d->proc.state() != QProcess::NotRunning) {
        d->proc.kill();
        d->proc.waitForFinished(-1);
    }
}

bool FFProbe::error() const { return d->exitCode != 0; }

void FFProbe::m_proc_started() {}

void FFProbe::m_proc_finished(int exitCode) {
    QByteArray bytes = d->proc.readAllStandardOutput();
    // Output is cut at the first null byte, so nothing after it reaches the JSON parser.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    qDebug().noquote() << "ffprobe output:" << text;
    d->clear();
    // Has to follow clear(), which sets the code to 0. After a failed run the media values stay at
    // their defaults.
    d->exitCode = exitCode;
    if (text.contains("Invalid data found when processing input"))
        d->valid = false;
    if (exitCode == 0) {
        const QJsonObject top = QJsonDocument::fromJson(bytes).object();
        const QJsonObject format = top.value("format").toObject();
        FFProbeInfo& info = d->info;
        bool ok = false;
        const qint64 size = format.value("size").toString().toLongLong(&ok);
        info.size = ok ? size : 0;
        info.start = textToDouble(format.value("start"));
        info.duration = textToDouble(format.value("duration"));
        const bool flac = format.value("format_name").toString() == QLatin1String("flac");
        bool sawVideo = false;
        // Each stream overwrites an earlier one of its kind, so with two audio tracks the last one
        // is reported.
        for (const QJsonValue& v : top.value("streams").toArray()) {
            const QJsonObject s = v.toObject();
            const QString type = s.value("codec_type").toString();
            if (type == QLatin1String("video")) {
                info.hasVideo = true;
                info.videoWidth = s.value("width").toInt();
                info.videoHeight = s.value("height").toInt();
                info.videoCodec = s.value("codec_name").toString();
                info.videoStreamIndex = s.value("index").toInt();
                info.videoBitRate = textToInt(s.value("bit_rate"));
                sawVideo = true;
            } else if (type == QLatin1String("audio")) {
                info.hasAudio = true;
                info.audioCodec = s.value("codec_name").toString();
                info.audioBitRate = textToInt(s.value("bit_rate"));
                info.audioChannels = s.value("channels").toInt();
                info.audioSampleRate = textToInt(s.value("sample_rate"));
            }
        }
        // Some containers give no rate per stream. The rate of the whole file then stands in, so
        // it includes the audio: a file at 2500000 reports 2500000 for its video.
        if (sawVideo && info.videoBitRate == 0)
            info.videoBitRate = int(textToDouble(format.value("bit_rate")));
        // For FLAC the file's rate is the audio rate. A video stream there is normally cover art,
        // so the rate it may have received above is cleared.
        if (flac) {
            info.audioBitRate = int(textToDouble(format.value("bit_rate")));
            info.videoBitRate = 0;
        }
    }
    emit process_finished();
}

FFProbeInfo FFProbe::getMediaInfo() const { return d->info; }
double FFProbe::mediaDuration() const { return d->info.duration; }
qint64 FFProbe::mediaSize() const { return d->info.size; }
int FFProbe::mediaBitRate() const { return d->info.bitRate; }
bool FFProbe::hasAudio() const { return d->info.hasAudio; }
int FFProbe::audioSampleRate() const { return d->info.audioSampleRate; }
int FFProbe::audioBitRate() const { return d->info.audioBitRate; }
int FFProbe::audioChannels() const { return d->info.audioChannels; }
QString FFProbe::audioCodec() const { return d->info.audioCodec; }
bool FFProbe::hasVideo() const { return d->info.hasVideo; }
int FFProbe::videoStreamIndex() const { return d->info.videoStreamIndex; }
int FFProbe::videoWidth() const { return d->info.videoWidth; }
int FFProbe::videoHeight() const { return d->info.videoHeight; }
int FFProbe::videoBitRate() const { return d->info.videoBitRate; }
double FFProbe::videoFrameRate() const { return d->info.videoFrameRate; }
QString FFProbe::videoCodec() const { return d->info.videoCodec; }
// Also true before the first run and after other kinds of failure, so check error() as well.
bool FFProbe::isValidMedia() const { return d->valid; }
