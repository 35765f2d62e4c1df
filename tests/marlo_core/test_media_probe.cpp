// MediaProbe and MediaCheck against the real ffprobe / ffmpeg on clips made here.
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "marlo_file_utils.h"
#include "media_probe.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

using testkit::ClipSpec;

// Makes a small set of clips once, then runs MediaProbe and MediaCheck on them, blocking through
// run() and asynchronously through start() and process_finished. The tests fix how the two report:
// a probe that cannot read a file is an error and keeps its earlier facts, whereas a check that
// finds bad media has still completed. The last test covers the file-name and content rules of the
// video helpers. All the files live in one temporary directory that the tests share.
class TestMediaProbe : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // On failure QVERIFY returns from this helper only; the test is marked as failed, but the
    // caller carries on.
    static void writeFile(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // No picture size is set, so the 320 by 240 expected further down comes from the defaults
        // of ClipSpec.
        ClipSpec av;
        av.seconds = 1.0;
        av.sampleRate = 48000;
        av.channels = 1;
        // Puts the MP4 index at the front of the file, so data added at the end, as in
        // sizeBeyond32Bits(), does not get in the way of reading it.
        av.extra = QStringList{"-movflags", "+faststart"};
        QVERIFY(testkit::makeClip(path("av.mp4"), av));

        // Rate and channel count are left to the defaults; the probe rows expect 44100 Hz and two
        // channels.
        ClipSpec sound;
        sound.video = false;
        sound.seconds = 1.5;
        sound.extra = QStringList{"-c:a", "aac", "-b:a", "96k"};
        QVERIFY(testkit::makeClip(path("sound.m4a"), sound));

        QVERIFY(testkit::makeTwoVideoStreamClip(path("two.mp4"), 320, 240, 160, 96));

        // Names a shell or ffmpeg's image patterns would misread.
        QVERIFY(QFile::copy(path("av.mp4"), path("take %03d 'x' $(touch pwned); a&b.mp4")));
        QVERIFY(QFile::copy(path("av.mp4"), path(QString::fromUtf8("vid\xc3\xa9o.mp4"))));
        // Both copies hold the same MP4 bytes as av.mp4, so any difference in how they are treated
        // comes from the name alone.
        QVERIFY(QFile::copy(path("av.mp4"), path("movie.MKV")));
        QVERIFY(QFile::copy(path("av.mp4"), path("movie.wmv")));

        // Eight bytes repeated 512 times, 4096 in all: binary content behind a video name. The
        // next file is plain text behind such a name, and the two are classified differently.
        writeFile(path("garbage.mp4"), QByteArray::fromHex("00ff13377fc0de01").repeated(512));
        writeFile(path("notes.mp4"), "these are words, not pictures\n");
    }

    void available() {
        QVERIFY(MediaProbe::available());
        QVERIFY(MediaCheck::available());
    }

    // The numbers for missing streams are the cleared values: width, height and sample rate 0, but
    // channels 2. A file without sound therefore still reports two channels, and hasAudio() has to
    // be asked first.
    void probesFacts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("codec");
        QTest::newRow("video and sound") << "av.mp4" << 1.0 << true << 320 << 240 << true << 48000 << 1 << "aac";
        QTest::newRow("sound only") << "sound.m4a" << 1.5 << false << 0 << 0 << true << 44100 << 2 << "aac";
        // The later of two video streams wins; no audio keeps the cleared values.
        QTest::newRow("two video streams") << "two.mp4" << 1.0 << true << 160 << 96 << false << 0 << 2 << "";
        QTest::newRow("odd name") << "take %03d 'x' $(touch pwned); a&b.mp4" << 1.0 << true << 320 << 240 << true
                                  << 48000 << 1 << "aac";
    }
    void probesFacts() {
        QFETCH(QString, file);
        QFETCH(double, duration);
        QFETCH(bool, video);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, audio);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QString, codec);
        MediaProbe probe;
        // The spy must exist before the run, because the signal is emitted before run() returns.
        QSignalSpy finished(&probe, &MediaProbe::process_finished);
        QVERIFY(probe.run(path(file), 10000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!probe.error());
        const MediaProbeInfo info = probe.getMediaInfo();
        // Encoders work in whole frames, so a clip is rarely exactly as long as requested; one AAC
        // frame of 1024 samples at 48000 Hz is already about 21 ms.
        QVERIFY2(qAbs(info.duration - duration) < 0.1, qPrintable(QString::number(info.duration)));
        QCOMPARE(probe.mediaDuration(), info.duration);
        QCOMPARE(qint64(info.size), QFileInfo(path(file)).size());
        QVERIFY(info.start >= 0 && info.start < 0.2);
        QCOMPARE(probe.hasVideo(), video);
        QCOMPARE(probe.videoWidth(), width);
        QCOMPARE(probe.videoHeight(), height);
        QCOMPARE(probe.hasAudio(), audio);
        QCOMPARE(probe.audioSampleRate(), rate);
        QCOMPARE(probe.audioChannels(), channels);
        QCOMPARE(probe.audioCodec(), codec);
        QCOMPARE(probe.audioBitRate() > 0, audio);
        // Left unfilled on purpose.
        QCOMPARE(probe.mediaBitRate(), 0);
        QCOMPARE(probe.videoFrameRate(), 0.0);
        QCOMPARE(probe.videoCodec(), QString());
        // If a shell had seen the odd name, its $(touch pwned) would have created this file,
        // either beside the clips or in the working directory.
        QVERIFY(!QFile::exists(path("pwned")) && !QFile::exists("pwned"));
    }

    void sizeBeyond32Bits() {
        // Sparse: 3 GB on paper, a few kilobytes on disk.
        const QString big = path("big.mp4");
        QVERIFY(QFile::copy(path("av.mp4"), big));
        // 3000000000 is above 2147483647, the largest value of a 32-bit signed integer.
        QVERIFY(QFile::resize(big, 3000000000LL));
        MediaProbe probe;
        QVERIFY(probe.run(big, 10000));
        const MediaProbeInfo info = probe.getMediaInfo();
        // A size that does not fit is reported as 0 rather than as a wrapped, negative number, and
        // the other facts are still filled in.
        QCOMPARE(info.size, 0);
        QVERIFY(info.duration > 0.9);
        QVERIFY(info.hasVideo && info.hasAudio);
        QFile::remove(big);
    }

    void failuresKeepLastGoodRecord() {
        MediaProbe probe;
        QSignalSpy finished(&probe, &MediaProbe::process_finished);
        QVERIFY(!probe.error());  // nothing ran yet

        QVERIFY(probe.run(path("two.mp4"), 10000));
        // Binary junk, text and a missing file each take the same path: run() returns false,
        // error() is set and the record is left alone.
        for (const QString& bad : {QString("garbage.mp4"), QString("notes.mp4"), QString("does-not-exist.mp4")}) {
            QVERIFY2(!probe.run(path(bad), 10000), qPrintable(bad));
            QVERIFY(probe.error());
            QCOMPARE(probe.videoWidth(), 160);  // earlier facts stay
        }
        // One good run and three failed ones, each with a single signal.
        QCOMPARE(finished.count(), 4);  // failed runs report their end too

        // A good run after failures shows only the new file's facts.
        QVERIFY(probe.run(path("sound.m4a"), 10000));
        QVERIFY(!probe.error());
        QVERIFY(!probe.hasVideo());
        // The 160 left from two.mp4 has to be gone: a successful run replaces the whole record,
        // including fields the new file has no value for.
        QCOMPARE(probe.videoWidth(), 0);
        QVERIFY(probe.hasAudio());
    }

    void asynchronousRun() {
        MediaProbe probe;
        QSignalSpy finished(&probe, &MediaProbe::process_finished);
        // Kept in a variable so that the pointer passed to start() stays valid throughout the
        // call.
        const QByteArray utf8 = path(QString::fromUtf8("vid\xc3\xa9o.mp4")).toUtf8();
        QVERIFY(probe.start(utf8.constData()));
        // One run at a time; the running one is left alone.
        QVERIFY(!probe.start(path("sound.m4a")));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!probe.error());
        // A width of 320 belongs to the first file; had the refused start replaced it, the
        // sound-only clip would have given 0.
        QCOMPARE(probe.videoWidth(), 320);
        QVERIFY(!probe.wait(100));  // nothing running any more
    }

    void stopAndDestroyWhileRunning() {
        {
            MediaProbe probe;
            QSignalSpy finished(&probe, &MediaProbe::process_finished);
            QVERIFY(probe.start(path("av.mp4")));
            probe.stop();
            QVERIFY(!probe.wait(10));
            QVERIFY(probe.error());  // a killed run is not a result
            QVERIFY(probe.start(path("av.mp4")));  // free again
        }  // destroyed mid-run: killed, no hang
        // On the heap, so that the test chooses the moment of destruction while the process is
        // still running.
        auto* check = new MediaCheck;
        QSignalSpy finished(check, &MediaCheck::process_finished);
        QVERIFY(check->start(path("av.mp4")));
        delete check;
        // The spy outlives the object and would have counted a signal sent during its destruction.
        QCOMPARE(finished.count(), 0);
    }

    void mediaCheck() {
        MediaCheck check;
        // Before the first run the verdict is valid, so callers must not take it for a finished
        // check.
        QVERIFY(check.isValidMedia());
        QVERIFY(check.run(path("garbage.mp4"), 10000));
        // error() tells whether the check could be carried out, isValidMedia() what it found.
        // MediaProbe treats the same file as an error.
        QVERIFY(!check.error());
        QVERIFY(!check.isValidMedia());
        // ffmpeg ends with 1 here (no output named): still a completed check.
        QVERIFY(check.run(path("take %03d 'x' $(touch pwned); a&b.mp4"), 10000));
        QVERIFY(!check.error());
        QVERIFY(check.isValidMedia());
        QSignalSpy finished(&check, &MediaCheck::process_finished);
        QVERIFY(check.start(path("notes.mp4")));
        QVERIFY(!check.start(path("av.mp4")));
        QVERIFY(finished.wait(10000));
        QVERIFY(!check.isValidMedia());
    }

    // The two answers are independent. The wmv name counts as video but is unsupported despite
    // good content; the binary junk passes as video and fails as supported; the text file is not
    // video even though it is named .mp4.
    void supportedVideo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("supported");
        QTest::newRow("mp4") << "av.mp4" << true << true;
        QTest::newRow("upper-case MKV") << "movie.MKV" << true << true;
        QTest::newRow("wmv name") << "movie.wmv" << true << false;
        QTest::newRow("sound only") << "sound.m4a" << false << false;
        QTest::newRow("unreadable bytes") << "garbage.mp4" << true << false;
        QTest::newRow("text content") << "notes.mp4" << false << false;
    }
    void supportedVideo() {
        QFETCH(QString, file);
        QFETCH(bool, video);
        QFETCH(bool, supported);
        QCOMPARE(is_video_file(path(file)), video);
        QCOMPARE(is_supported_video_file(path(file)), supported);
    }
};

REKORA_TEST_MAIN(TestMediaProbe)
#include "test_media_probe.moc"
