// The download media probe with the application folder's real ffprobe on clips
// the test makes, and with a stand-in ffprobe for the answers the real one
// cannot be made to give.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "ffprobe.h"
#include "libraryitem.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {
// Whether some process has path among its arguments.
bool processWithArgument(const QString& path) {
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile f("/proc/" + pid + "/cmdline");
        if (f.open(QIODevice::ReadOnly) && f.readAll().split('\0').contains(path.toLocal8Bit()))
            return true;
    }
    return false;
}
}  // namespace

// Probes generated clips with FFProbe and compares what it reports, covering stream choice,
// bit-rate fallback, large files, failures, time-outs and LibraryItem's use of the results. The
// last test starts a copy of this same program as a child, which main() recognises by an
// environment variable.
class TestDownloaderProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newProbeAnswersDefaults();
    void videoWithAudio();
    void videoAsSecondStream();
    void containerBitRateStandsIn();
    void flacWithCover();
    void sizeAboveTwoGiB();
    void unreadableFile();
    void oneRunAtATime();
    void timeOutAndDestroyWhileRunning();
    void recordFixesQualityAndDuration();
    void invalidDataAndMissingProgram_data();
    void invalidDataAndMissingProgram();

private:
    // Holds the generated media and is removed with the test object.
    QTemporaryDir m_tmp;
    // Path of the shared 320 x 240 clip with sound; later tests read it and must not change it.
    QString m_av;
};

// Qt Test runs this before the other slots and skips them if it fails, so they can count on
// ffprobe and the shared clip being there.
void TestDownloaderProbe::initTestCase() {
    QVERIFY(m_tmp.isValid());
    QVERIFY(FFProbe::available());
    m_av = m_tmp.filePath("av.mp4");
    testkit::ClipSpec clip_spec;
    clip_spec.width = 320;
    clip_spec.height = 240;
    QVERIFY(testkit::makeClip(m_av, clip_spec));
}

void TestDownloaderProbe::newProbeAnswersDefaults() {
    FFProbe probe;
    QVERIFY(!probe.error());
    // A probe that has not run counts as valid: validity is lost by a bad answer, not by the lack
    // of one. The channel count likewise starts at 2, not 0.
    QVERIFY(probe.isValidMedia());
    QCOMPARE(probe.mediaDuration(), 0.0);
    QCOMPARE(probe.audioChannels(), 2);
    QVERIFY(!probe.hasVideo() && !probe.hasAudio());
    QVERIFY(probe.videoCodec().isEmpty());
    // With nothing running there is nothing to wait for, and wait() reports that as false.
    QVERIFY(!probe.wait(10));
}

void TestDownloaderProbe::videoWithAudio() {
    FFProbe probe;
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(probe.run(m_av, 10000));
    // run() blocks, so process_finished has already been emitted, once, by the time it returns.
    QCOMPARE(finished.count(), 1);
    const FFProbeInfo info = probe.getMediaInfo();
    QVERIFY(info.hasVideo && info.hasAudio);
    QCOMPARE(info.videoWidth, 320);
    QCOMPARE(info.videoHeight, 240);
    QCOMPARE(info.videoCodec, QString("h264"));
    QCOMPARE(info.audioCodec, QString("aac"));
    QCOMPARE(info.audioChannels, 2);
    QCOMPARE(info.audioSampleRate, 44100);
    QVERIFY(info.audioBitRate > 0 && info.videoBitRate > 0);
    // Encoded audio and video rarely end exactly on the second, hence the tolerance of 0.2 around
    // the clip's 2 seconds.
    QVERIFY(qAbs(info.duration - 2.0) < 0.2);
    QCOMPARE(info.size, QFileInfo(m_av).size());
    QCOMPARE(info.videoStreamIndex, 0);
    QVERIFY(!probe.error());
    QVERIFY(probe.isValidMedia());
}

void TestDownloaderProbe::videoAsSecondStream() {
    // The -map order puts sound in stream 0 and the picture in stream 1, so a probe that took the
    // first stream for video would answer 0. Mono sound is used because 2 channels is also the
    // default and would prove nothing.
    const QString path = m_tmp.filePath("audio-first.mkv");
    QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-f", "lavfi", "-i",
                                "testsrc2=size=64x48:rate=25:duration=1", "-map", "0:a", "-map", "1:v", "-c:a",
                                "aac", "-ac", "1", "-c:v", "libx264", path},
                               path));
    FFProbe probe;
    QVERIFY(probe.run(path, 10000));
    QCOMPARE(probe.videoStreamIndex(), 1);
    QCOMPARE(probe.audioChannels(), 1);
}

void TestDownloaderProbe::containerBitRateStandsIn() {
    // Matroska streams carry no bit rate of their own.
    const QString path = m_tmp.filePath("video.mkv");
    QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-c:v", "libx264", path},
                               path));
    // Asks the same ffprobe for the container's rate as a bare number, to have an expected value
    // that does not pass through FFProbe. An answer that is not a number converts to 0 and is
    // caught by the check below.
    QProcess ffprobe;
    ffprobe.start(testkit::appDir() + "/ffprobe",
                  {"-v", "quiet", "-show_entries", "format=bit_rate", "-of", "default=nw=1:nk=1", path});
    QVERIFY(ffprobe.waitForFinished(10000));
    const int containerRate = int(ffprobe.readAllStandardOutput().trimmed().toDouble());
    QVERIFY(containerRate > 0);
    FFProbe probe;
    QVERIFY(probe.run(path, 10000));
    QCOMPARE(probe.videoBitRate(), containerRate);
    QVERIFY(!probe.hasAudio());
}

void TestDownloaderProbe::flacWithCover() {
    const QString cover = m_tmp.filePath("cover.png");
    QVERIFY(testkit::makePicture(cover, 64, 64));
    const QString path = m_tmp.filePath("cover.flac");
    QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-i", cover, "-map", "0:a",
                                "-map", "1:v", "-c:v", "png", "-disposition:v", "attached_pic", path},
                               path));
    QProcess ffprobe;
    ffprobe.start(testkit::appDir() + "/ffprobe",
                  {"-v", "quiet", "-show_entries", "format=bit_rate", "-of", "default=nw=1:nk=1", path});
    QVERIFY(ffprobe.waitForFinished(10000));
    const int containerRate = int(ffprobe.readAllStandardOutput().trimmed().toDouble());
    FFProbe probe;
    QVERIFY(probe.run(path, 10000));
    // The cover is reported as a video stream, yet it must not take the container's rate: that
    // goes to the sound and the video rate stays 0. In the clip without sound above, the video
    // gets it.
    QVERIFY(probe.hasVideo());
    QCOMPARE(probe.videoBitRate(), 0);
    QCOMPARE(probe.audioBitRate(), containerRate);
    QCOMPARE(probe.audioCodec(), QString("flac"));
}

void TestDownloaderProbe::sizeAboveTwoGiB() {
    // The index first, so ffprobe never walks the zeros after the frames.
    const QString path = m_tmp.filePath("big.mp4");
    QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=1", "-c:v", "libx264",
                                "-movflags", "+faststart", path},
                               path));
    // The LL suffix makes the product 64-bit. It is 3221225472, above the 2147483647 an int can
    // hold; a size squeezed into 32 bits would come out as -1073741824.
    const qint64 big = 3LL * 1024 * 1024 * 1024;
    QVERIFY(QFile::resize(path, big));  // sparse: takes no disk
    FFProbe probe;
    QVERIFY(probe.run(path, 10000));
    QCOMPARE(probe.mediaSize(), big);
    QFile::remove(path);
}

void TestDownloaderProbe::unreadableFile() {
    const QString path = m_tmp.filePath("notes.mp4");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("these are not the frames you are looking for\n");
    f.close();
    FFProbe probe;
    QVERIFY(probe.run(m_av, 10000));  // values of a good run first…
    // Attached after the good run, so the count covers the failed run alone: failure emits
    // process_finished too.
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(!probe.run(path, 10000));  // …are reset by a failed one
    QCOMPARE(finished.count(), 1);
    QVERIFY(probe.error());
    QVERIFY(!probe.hasVideo() && !probe.hasAudio());
    QCOMPARE(probe.videoHeight(), 0);
    QCOMPARE(probe.mediaDuration(), 0.0);
    QVERIFY(!probe.run(m_tmp.filePath("missing.mp4"), 10000));
    QVERIFY(probe.error());
}

void TestDownloaderProbe::oneRunAtATime() {
    FFProbe probe;
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(probe.start(m_av));
    // The first run is still going, so a second start is refused and leaves it undisturbed; the
    // single signal below shows that just one run took place.
    QVERIFY(!probe.start(m_av));
    QVERIFY(probe.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(probe.hasVideo());
    // Uses the overload for C strings. The temporary byte array lives until the end of this
    // statement, while the run goes on after it.
    QVERIFY(probe.start(m_av.toUtf8().constData()));  // the process is reused
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    // Either outcome passes for a null path: the start is refused, or it is accepted and that run
    // ends within the time allowed.
    QVERIFY(!probe.start(static_cast<const char*>(nullptr)) || probe.wait(10000));
}

void TestDownloaderProbe::timeOutAndDestroyWhileRunning() {
    // ffprobe blocks opening a FIFO that nobody writes.
    const QString fifo = m_tmp.filePath("stalled.fifo");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        FFProbe probe;
        // The time-out ends the waiting, not the process: ffprobe is still there afterwards and
        // keeps the probe busy.
        QVERIFY(!probe.run(fifo, 300));
        QVERIFY(processWithArgument(fifo));
        QVERIFY(!probe.start(m_av));  // still busy after the time-out
    }
    QVERIFY(!processWithArgument(fifo));  // destroying it killed and reaped ffprobe
    FFProbe probe;
    QVERIFY(probe.start(fifo));
    // stop() has to end ffprobe before it returns, since the next line looks for the process
    // straight away.
    probe.stop();
    QVERIFY(!processWithArgument(fifo));
}

void TestDownloaderProbe::recordFixesQualityAndDuration() {
    LibraryItem item;
    // Starts from deliberately wrong values, so a match proves they were replaced: quality becomes
    // the picture height 240 and the duration is rewritten as minutes and seconds.
    item.quality = 8640;
    item.duration = "from the parse";
    item.downloaded_path = m_av;
    item.fixMediaMetaInfo();
    QCOMPARE(item.quality, 240);
    QCOMPARE(item.duration, QString("00:02"));
    QVERIFY(item.isValidMediaFile());

    const QString sound = m_tmp.filePath("tone.m4a");
    QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=65", "-c:a", "aac", sound}, sound));
    LibraryItem music;
    music.quality = 512;
    music.downloaded_path = sound;
    music.fixMediaMetaInfo();
    QCOMPARE(music.quality, 512);  // no picture stream: the bit-rate choice stays
    // 65 seconds is one minute and five seconds, which checks the carry into minutes as well as
    // the zero padding.
    QCOMPARE(music.duration, QString("01:05"));

    LibraryItem missing;
    missing.downloaded_path = m_tmp.filePath("nothing-here.mp4");
    missing.duration = "kept";
    missing.fixMediaMetaInfo();
    QCOMPARE(missing.duration, QString("kept"));
    QVERIFY(missing.isValidMediaFile());  // a probe that cannot run does not condemn the file
}

void TestDownloaderProbe::invalidDataAndMissingProgram_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("invalid data") << "#!/bin/sh\necho 'Invalid data found when processing input'\nexit 1\n"
                                  << "run=0 error=1 valid=0 height=0";
    // The bit rate "x" is not a number and the size is a string, yet the run still succeeds and
    // the height is read.
    QTest::newRow("good answer") << "#!/bin/sh\necho '{\"format\":{\"size\":\"12\"},\"streams\":[{\"codec_type\":"
                                    "\"video\",\"height\":99,\"bit_rate\":\"x\"}]}'\n"
                                 << "run=1 error=0 valid=1 height=99";
    // A program that cannot be started makes run() fail but is not blamed on the media, so error
    // stays 0 and valid stays 1. Invalid data, in the first row, changes both.
    QTest::newRow("no program") << QString() << "run=0 error=0 valid=1 height=0";
}

void TestDownloaderProbe::invalidDataAndMissingProgram() {
    QFETCH(QString, script);
    QFETCH(QString, expected);
    // A copy of this program in a folder of its own, beside a stand-in ffprobe.
    QTemporaryDir app;
    const QString exe = app.filePath("probe-child");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), exe));
    if (!script.isEmpty()) {
        QFile f(app.filePath("ffprobe"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script.toUtf8());
        f.close();
        // The script can be started only with the execute permission, and the file is closed first
        // so its text is completely written.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Turns the copy into a probe child. Without this variable the copy would run the whole test
    // suite and start copies of its own.
    env.insert("REKORA_PROBE_CHILD", m_av);
    child.setProcessEnvironment(env);
    child.start(exe, QStringList());
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
}

// As a child: probe one file with the ffprobe beside this copy and print the outcome.
static int probeChild(const QString& file) {
    FFProbe probe;
    const bool ran = probe.run(file, 10000);
    printf("run=%d error=%d valid=%d height=%d\n", ran, probe.error(), probe.isValidMedia(), probe.videoHeight());
    return 0;
}

int main(int argc, char* argv[]) {
    // Checked before anything else, because a child must neither enter the sandbox nor run tests.
    // It needs no window system, so a QCoreApplication is enough, and the empty message handler
    // drops Qt's messages.
    const QByteArray child = qgetenv("REKORA_PROBE_CHILD");
    if (!child.isEmpty()) {
        QCoreApplication app(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return probeChild(QString::fromLocal8Bit(child));
    }
    testkit::enterSandbox("TestDownloaderProbe");
    QApplication app(argc, argv);
    TestDownloaderProbe tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_downloader_probe.moc"
