// What a recording leaves on disk when the program dies mid-recording, what a
// normal stop leaves, and whether a stopped file reads. The killed recordings
// run in a child process (engine_record_child) that gets SIGKILL.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

#include <memory>
#include <vector>

#include "engine_probe.h"
#include "fragmented_recording.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_file_check.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

using namespace engine_probe;

class test_crash_safe_recording : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_tone;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Copies the first `bytes` of a file (a negative count: all but that many).
    QString cut_copy(const QString& file, qint64 bytes, const QString& name) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return QString();
        const QString out_path = path(name);
        QFile out(out_path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
        out.write(in.read(bytes < 0 ? in.size() + bytes : bytes));
        return out_path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(testkit::playTone(m_tone));
    }

    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished();
        if (obs_initialized()) obs_manage::instance()->uninit();
    }

    void live_muxer_settings_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("muxer");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("live");
        const QString fragments = "movflags=frag_keyframe+empty_moov+default_base_moof frag_duration=2000000";
        QTest::newRow("MP4") << "MP4" << "/r/a.mp4" << "mp4" << "movflags=faststart"
                             << fragments + " flush_packets=1";
        QTest::newRow("MKV written as MP4") << "MP4" << "/r/a.mkv" << "mp4" << "movflags=faststart"
                                            << fragments + " flush_packets=1";
        QTest::newRow("MOV, other flags kept") << "MOV" << "/r/a.mov" << "mov" << "movflags=faststart+disable_chpl"
                                               << "movflags=disable_chpl+frag_keyframe+empty_moov+default_base_moof "
                                                  "frag_duration=2000000 flush_packets=1";
        QTest::newRow("WEBM") << "WEBM" << "/r/a.webm" << "webm" << "movflags=faststart"
                              << "movflags=faststart cluster_time_limit=2000 flush_packets=1";
        QTest::newRow("FLV") << "FLV" << "/r/a.flv" << "flv" << "" << "flush_packets=1";
        QTest::newRow("by suffix") << "" << "/r/a.mkv" << "matroska" << "flush_packets=0"
                                   << "cluster_time_limit=2000 flush_packets=1";
    }

    void live_muxer_settings() {
        QFETCH(QString, format);
        QFETCH(QString, url);
        QFETCH(QString, muxer);
        QFETCH(QString, finished);
        QFETCH(QString, live);
        QCOMPARE(fragmented_recording::muxer_for(format, url, QString()), muxer);
        QCOMPARE(fragmented_recording::live_muxer_settings(muxer, finished), live);
    }

    void killed_recording_plays_to_its_last_fragment_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("video");
        QTest::newRow("MP4") << "MP4" << "mp4" << true;
        QTest::newRow("MOV") << "MOV" << "mov" << true;
        QTest::newRow("MKV") << "MKV" << "mkv" << true;
        QTest::newRow("WEBM") << "WEBM" << "webm" << true;
        QTest::newRow("sound MP3") << "sound:MP3" << "mp3" << false;
    }

    // SIGKILL 6 s after the first frame reached the file: what was written by
    // then and all but the last fragment of the 6 s after decode. Measured from
    // the file, as a loaded machine may take seconds to start the encoder.
    void killed_recording_plays_to_its_last_fragment() {
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        QFETCH(bool, video);
        const QString file = path("killed." + suffix);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(testkit::appDir() + "/engine_record_child", {format, file});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("recording") ||
                                     child.state() == QProcess::NotRunning,
                                 20000);
        QVERIFY2(said.contains("recording"), said.constData());
        const QString main_track = video ? "video" : "audio";
        decoded_track first;
        QTRY_VERIFY_WITH_TIMEOUT((first = decode(file, main_track)).frames > 0, 20000);
        QTest::qWait(6000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const double lasts = first.end + 6.0 - fragmented_recording::fragment_ms / 1000.0;
        if (video) {
            const decoded_track picture = decode(file, "video");
            QVERIFY2(picture.frames >= int(lasts * 24) && picture.end >= lasts,
                     qPrintable(QString("%1 frames to %2 s, %3 s at first").arg(picture.frames).arg(picture.end)
                                    .arg(first.end)));
        }
        // Sound and picture of a fragment end within a sound frame of each other.
        const decoded_track sound = decode(file, "audio");
        QVERIFY2(sound.end >= lasts - (video ? 0.1 : 0.0),
                 qPrintable(QString("sound to %1 s, %2 s at first").arg(sound.end).arg(first.end)));
        const double loudness = mean_volume(file);
        QVERIFY2(loudness > -40, qPrintable(QString("mean volume %1 dB").arg(loudness)));
    }

    // Through the engine wrapper in this process: the stop leaves the finished
    // file, index first, and the check tells it from copies cut short.
    void stopped_recording_is_finished_and_reads() {
        obs_manage* m = obs_manage::instance();
        record_config::instance()->video_fps = "24fps";
        record_config::instance()->video_format = "MP4";
        m->init();
        m->change_speaker("default");
        m->set_speaker_volume(4096);
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        QTest::qWait(2200);  // PulseAudio sources deliver sound about two seconds after they open

        const QString file = path("stopped.mp4");
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(4000);
        const double recorded = clock.elapsed() / 1000.0;
        m->stop_record();
        QVERIFY(!m->is_recording());

        const QStringList boxes = top_level_boxes(file);
        QVERIFY2(boxes.indexOf("moov") >= 0 && boxes.indexOf("moov") < boxes.indexOf("mdat"),
                 qPrintable(boxes.join(' ')));
        QVERIFY2(!boxes.contains("moof"), qPrintable(boxes.join(' ')));
        QVERIFY(QDir(m_dir.path()).entryList({".*.finishing"}, QDir::Hidden | QDir::Files).isEmpty());
        const QJsonObject info = probe(file);
        QVERIFY2(std::abs(duration(info) - recorded) <= 0.3,
                 qPrintable(QString("file %1 s, recorded %2 s").arg(duration(info)).arg(recorded)));
        QVERIFY2(std::abs(decode(file, "video").frames - recorded * 24) <= 8,
                 qPrintable(QString::number(decode(file, "video").frames)));
        QString why;
        QVERIFY2(record_file_check::reads(file, &why), qPrintable(why));

        const qint64 size = QFileInfo(file).size();
        const struct {
            const char* name;
            qint64 bytes;
        } cuts[] = {{"half", size / 2}, {"last second missing", size - size / 4}, {"header only", 2000},
                    {"empty", 0}};
        for (const auto& cut : cuts) {
            const QString copy = cut_copy(file, cut.bytes, QString("cut %1.mp4").arg(cut.name));
            QVERIFY(!copy.isEmpty());
            QVERIFY2(!record_file_check::reads(copy), cut.name);
        }
        QVERIFY(!record_file_check::reads(path("no such file.mp4")));
    }

    // A finishing step that fails (here the muxer refuses its settings once it
    // has opened the copy) keeps the recording as it was, and no hidden
    // half-written copy beside it.
    void failed_finish_keeps_the_recording_alone() {
        const QString file = path("unfinishable.mp4");
        testkit::ClipSpec clip_spec;
        clip_spec.seconds = 2;
        QVERIFY(testkit::makeClip(file, clip_spec));
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();

        fragmented_recording::finish_job job;
        job.path = file;
        job.muxer = "mp4";
        job.muxer_settings = "movflags=no_such_flag";
        QString why;
        QVERIFY(!fragmented_recording::finish(job, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(original.readAll() == before);
        QCOMPARE(QDir(m_dir.path()).entryList({".*.finishing"}, QDir::Hidden | QDir::Files), QStringList());
    }

    // A starved machine: two cores, six busy processes and a 1080p recording
    // on them, through the screen feed and through the engine's renderer.
    // Frames taken late stand for the time they missed, and what was captured
    // before the stop still reaches the file: its length is the time recorded.
    void length_under_load_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("screen feed") << "feed";
        QTest::newRow("renderer") << "renderer";
    }

    void length_under_load() {
        QFETCH(QString, road);
        const int cores = QThread::idealThreadCount();
        const QString pin = cores >= 3 ? QString("%1,%2").arg(cores - 2).arg(cores - 1) : QString("0");
        std::vector<std::unique_ptr<QProcess>> busy;
        for (int i = 0; i < 6; ++i) {
            busy.push_back(std::make_unique<QProcess>());
            busy.back()->start("taskset", {"-c", pin, "sh", "-c", "while :; do :; done"});
            QVERIFY(busy.back()->waitForStarted());
        }
        const QString file = path("loaded-" + road + ".mp4");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start("taskset", {"-c", pin, testkit::appDir() + "/engine_record_child", "MP4", file, "3", "1920",
                                "1080", road});
        const bool finished = child.waitForFinished(60000);
        for (auto& p : busy) {
            p->kill();
            p->waitForFinished();
        }
        QVERIFY(finished);
        const QString said = QString::fromUtf8(child.readAllStandardOutput());
        const auto m = QRegularExpression("stopped \\d+ after (\\d+) of (\\d+)").match(said);
        QVERIFY2(m.hasMatch(), qPrintable(said));
        // At least from the start's return to the stop's call; at most from the
        // start's call (the output begins within it, and a starved machine
        // takes its time there) to the stop's call.
        const double recorded = m.captured(1).toDouble() / 1000.0, called = m.captured(2).toDouble() / 1000.0;
        const QJsonObject info = probe(file);
        const double picture = stream(info, "video").value("duration").toString().toDouble();
        const double sound = stream(info, "audio").value("duration").toString().toDouble();
        qInfo("recorded %.2f s (%.2f s from the start's call): picture %.2f s, sound %.2f s", recorded, called, picture,
              sound);
        // The engine's first frame may be one it rendered a moment before the start.
        QVERIFY2(picture >= recorded - 0.25 && picture <= called + 0.6,
                 qPrintable(QString("picture %1 s, recorded %2 to %3 s").arg(picture).arg(recorded).arg(called)));
        QVERIFY2(duration(info) >= recorded - 0.25 && duration(info) <= called + 0.6,
                 qPrintable(QString("file %1 s, recorded %2 to %3 s").arg(duration(info)).arg(recorded).arg(called)));
    }

    void other_files_the_check_reads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("video");
        QTest::addColumn<qint64>("cut");  // 0 the whole file, -1 its first half
        QTest::addColumn<bool>("reads");
        QTest::newRow("webm") << "clip.webm" << true << qint64(0) << true;
        QTest::newRow("webm cut in half") << "clip.webm" << true << qint64(-1) << false;
        QTest::newRow("flv") << "clip.flv" << true << qint64(0) << true;
        QTest::newRow("wav") << "clip.wav" << false << qint64(0) << true;
        QTest::newRow("mp3") << "clip.mp3" << false << qint64(0) << true;
        QTest::newRow("flac cut in half") << "clip.flac" << false << qint64(-1) << false;
        QTest::newRow("not media") << "noise.mp4" << false << qint64(0) << false;
    }

    void other_files_the_check_reads() {
        QFETCH(QString, name);
        QFETCH(bool, video);
        QFETCH(qint64, cut);
        QFETCH(bool, reads);
        QString file = path(name);
        if (name.startsWith("noise")) {
            QFile noise(file);
            QVERIFY(noise.open(QIODevice::WriteOnly));
            QByteArray bytes(65536, 0);
            for (char& c : bytes) c = char(QRandomGenerator::global()->generate());
            noise.write(bytes);
        } else if (!QFileInfo::exists(file)) {
            testkit::ClipSpec s;
            s.seconds = 8;
            s.video = video;
            QVERIFY(testkit::makeClip(file, s));
        }
        if (cut < 0) file = cut_copy(file, QFileInfo(file).size() / 2, "half " + name);
        QString why;
        QCOMPARE(record_file_check::reads(file, &why), reads);
        if (!reads) QVERIFY(!why.isEmpty());
    }
};

REKORA_TEST_MAIN(test_crash_safe_recording)
#include "test_crash_safe_recording.moc"
