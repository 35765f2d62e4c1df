/*
 * Launches ffprobe or ffmpeg as a child process through nice and turns its output and exit code
 * into results. Both classes use the helpers at the top and follow one path: start() launches the
 * tool, then the finish slot reads the collected output, stores the result and emits
 * process_finished(). run() wraps this path in a blocking wait, while a caller with an event loop
 * can use start() and the signal. One object handles one run at a time, and a failed run leaves
 * the details or verdict of an earlier one in place.
 */
#include "media_probe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kStartTimeoutMs = 3000;

// Looked up once: the search path does not change under a running program.
const QString& nice_program() {
    // An empty result is kept as well, so a missing nice stays missing until the program restarts.
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("nice"));
    return path;
}

// Starts "nice -n 3 <tool> <args>" straight from an argument list (no shell).
bool start_niced(QProcess* proc, const QString& tool, const QStringList& toolArgs,
                 QProcess::ProcessChannel readChannel) {
    // A process object carries one run at a time; a second start is refused before its channel or
    // arguments are touched.
    if (proc->state() != QProcess::NotRunning)
        return false;
    // Each argument is its own list element, so a file name with spaces needs no quoting.
    QStringList args{QStringLiteral("-n"), QStringLiteral("3"), QCoreApplication::applicationDirPath() + "/" + tool};
    args << toolArgs;
    proc->setReadChannel(readChannel);
    const QString& nice = nice_program();
    if (nice.isEmpty()) {
        qDebug() << "nice not found on the search path";
        return false;
    }
    proc->start(nice, args);
    qDebug() << "nice" << args;
    // Success here means that nice itself came up; a tool that nice then cannot run shows later as
    // a non-zero exit code.
    if (!proc->waitForStarted(kStartTimeoutMs))
        return false;
    // Nothing is ever typed at the tools; an open stdin could only make them wait.
    proc->closeWriteChannel();
    return true;
}

// A killed or crashed tool never counts as a finished run, whatever code it left.
int effective_exit_code(const QProcess* proc, int exitCode) {
    if (proc->exitStatus() == QProcess::CrashExit && exitCode == 0)
        return -1;
    return exitCode;
}

// ffprobe writes sizes and rates as JSON strings, such as "48000", hence toString() before the
// conversion. A missing key, a JSON number or text beyond the int range gives 0.
int text_to_int(const QJsonValue& v) {
    bool ok = false;
    const int n = v.toString().toInt(&ok, 10);
    return ok ? n : 0;
}

double text_to_double(const QJsonValue& v) {
    bool ok = false;
    const double n = v.toString().toDouble(&ok);
    return ok ? n : 0;
}

void kill_and_wait(QProcess* proc) {
    if (proc->state() != QProcess::NotRunning) {
        proc->kill();
        // No time limit: on return the process has ended. If the finish slot is still connected,
        // it runs inside this wait.
        proc->waitForFinished(-1);
    }
}

bool wait_running(QProcess* proc, int msecs) {
    // An idle process gives false too, so false from here can mean that the run was already over,
    // not just a timeout.
    if (proc->state() == QProcess::NotRunning)
        return false;
    return proc->waitForFinished(msecs);
}

}  // namespace

struct MediaProbe::Private {
    MediaProbeInfo info;
    // Starting at 0 makes error() false until a run has failed.
    int exitCode = 0;
    QProcess* proc = nullptr;
};

MediaProbe::MediaProbe(QObject* parent) : QObject(parent), d(new Private) {
    d->proc = new QProcess(this);
    connect(d->proc, &QProcess::started, this, &MediaProbe::m_proc_started);
    // The slot takes the exit code alone; whether the tool crashed is read from the process
    // object.
    connect(d->proc, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MediaProbe::m_proc_finished);
}

MediaProbe::~MediaProbe() {
    // No finish signal from an object that is going away.
    d->proc->disconnect(this);
    kill_and_wait(d->proc);
    // Comes last because the lines above reach the process through d. The process itself is a
    // child object and is deleted by QObject.
    delete d;
}

bool MediaProbe::start(const QString& file) {
    // With the log silenced and JSON selected, standard output holds one document that the finish
    // slot can parse whole.
    return start_niced(d->proc, QStringLiteral("ffprobe"),
                       {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                        QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
                        QStringLiteral("-i"), file},
                       QProcess::StandardOutput);
}

bool MediaProbe::start(const char* file) {
    return start(QString::fromUtf8(file));
}

bool MediaProbe::run(const QString& file, int msecs) {
    if (!start(file))
        return false;
    // waitForFinished() returns false for a process that has already ended, so the state is tested
    // first to keep that from looking like a timeout. After a real timeout the tool goes on
    // running until it ends, stop() is called or the object is destroyed.
    if (d->proc->state() != QProcess::NotRunning && !d->proc->waitForFinished(msecs))
        return false;
    return d->exitCode == 0;
}

bool MediaProbe::wait(int msecs) {
    return wait_running(d->proc, msecs);
}

void MediaProbe::stop() {
    // For a running tool the finish slot is called before this returns, so listeners get
    // process_finished() for a stopped run as well.
    kill_and_wait(d->proc);
}

bool MediaProbe::error() const {
    return d->exitCode != 0;
}

bool MediaProbe::available() {
    MediaProbe probe;
    return probe.start(QString());
}

MediaProbeInfo MediaProbe::getMediaInfo() const {
    return d->info;
}

double MediaProbe::mediaDuration() const { return d->info.duration; }
int MediaProbe::mediaBitRate() const { return d->info.bitRate; }
bool MediaProbe::hasAudio() const { return d->info.hasAudio; }
int MediaProbe::audioSampleRate() const { return d->info.audioSampleRate; }
int MediaProbe::audioBitRate() const { return d->info.audioBitRate; }
int MediaProbe::audioChannels() const { return d->info.audioChannels; }
const QString& MediaProbe::audioCodec() const { return d->info.audioCodec; }
bool MediaProbe::hasVideo() const { return d->info.hasVideo; }
int MediaProbe::videoStreamIndex() const { return d->info.videoStreamIndex; }
int MediaProbe::videoWidth() const { return d->info.videoWidth; }
int MediaProbe::videoHeight() const { return d->info.videoHeight; }
int MediaProbe::videoBitRate() const { return d->info.videoBitRate; }
double MediaProbe::videoFrameRate() const { return d->info.videoFrameRate; }
const QString& MediaProbe::videoCodec() const { return d->info.videoCodec; }

void MediaProbe::m_proc_started() {}

void MediaProbe::m_proc_finished(int exitCode) {
    d->exitCode = effective_exit_code(d->proc, exitCode);
    if (d->exitCode == 0) {
        // Starting from defaults keeps audio or video values of the previous file from showing up
        // in this one.
        d->info = MediaProbeInfo();
        const QString output = QString::fromUtf8(d->proc->readAllStandardOutput());
        qDebug() << "ffprobe output:" << output;
        const QJsonObject root = QJsonDocument::fromJson(output.toUtf8()).object();
        const QJsonObject format = root.value(QLatin1String("format")).toObject();
        d->info.size = text_to_int(format.value(QLatin1String("size")));
        d->info.start = text_to_double(format.value(QLatin1String("start")));
        d->info.duration = text_to_double(format.value(QLatin1String("duration")));
        const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
        // With several streams of one type the last one listed wins: audio tracks of 2 and then 6
        // channels leave audioChannels at 6.
        for (const QJsonValue& v : streams) {
            const QJsonObject s = v.toObject();
            const QString type = s.value(QLatin1String("codec_type")).toString();
            if (type == QLatin1String("video")) {
                d->info.hasVideo = true;
                // Width, height and channels are JSON numbers, unlike the quoted rates, so they
                // are read without the text helpers.
                d->info.videoWidth = s.value(QLatin1String("width")).toInt(0);
                d->info.videoHeight = s.value(QLatin1String("height")).toInt(0);
            } else if (type == QLatin1String("audio")) {
                d->info.hasAudio = true;
                d->info.audioCodec = s.value(QLatin1String("codec_name")).toString();
                d->info.audioBitRate = text_to_int(s.value(QLatin1String("bit_rate")));
                d->info.audioChannels = s.value(QLatin1String("channels")).toInt(0);
                d->info.audioSampleRate = text_to_int(s.value(QLatin1String("sample_rate")));
            }
        }
    }
    // Emitted after success and failure alike, once the results are stored, so a connected slot
    // can call error() and the getters.
    emit process_finished();
}

struct MediaCheck::Private {
    QProcess* proc = nullptr;
    int exitCode = 0;
    bool valid = true;
};

MediaCheck::MediaCheck(QObject* parent) : QObject(parent), d(new Private) {
    d->proc = new QProcess(this);
    connect(d->proc, &QProcess::started, this, &MediaCheck::m_proc_started);
    connect(d->proc, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MediaCheck::m_proc_finished);
}

MediaCheck::~MediaCheck() {
    d->proc->disconnect(this);
    kill_and_wait(d->proc);
    delete d;
}

bool MediaCheck::start(const QString& file) {
    return start_niced(d->proc, QStringLiteral("ffmpeg"),
                       {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file},
                       QProcess::StandardError);
}

bool MediaCheck::run(const QString& file, int msecs) {
    if (!start(file))
        return false;
    if (d->proc->state() != QProcess::NotRunning && !d->proc->waitForFinished(msecs))
        return false;
    // True means that the check was completed, not that the file is good: a damaged file can give
    // true here and false from isValidMedia().
    return d->exitCode == 0;
}

bool MediaCheck::wait(int msecs) {
    return wait_running(d->proc, msecs);
}

void MediaCheck::stop() {
    kill_and_wait(d->proc);
}

bool MediaCheck::error() const {
    return d->exitCode != 0;
}

bool MediaCheck::isValidMedia() const {
    return d->valid;
}

bool MediaCheck::available() {
    MediaCheck check;
    return check.start(QString());
}

void MediaCheck::m_proc_started() {}

void MediaCheck::m_proc_finished(int exitCode) {
    const int code = effective_exit_code(d->proc, exitCode);
    // Without an output file ffmpeg ends with 1 after reading the input: a completed check.
    if (code == 0 || code == 1) {
        // Code 1 is folded into 0 so that run() and error() treat it as completed; the verdict on
        // the file comes from the text below.
        d->exitCode = 0;
        d->valid = true;
        const QString output = QString::fromUtf8(d->proc->readAllStandardError());
        qDebug() << "ffmpeg output:" << output;
        if (output.contains(QLatin1String("Invalid data found when processing input")))
            d->valid = false;
    } else {
        // No verdict was reached, so valid keeps its former value and error() turns true.
        d->exitCode = code;
    }
    emit process_finished();
}
