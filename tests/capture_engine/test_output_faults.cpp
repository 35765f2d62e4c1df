// The engine's file output on disks that fail for real: a read-only folder and
// a full disk refuse the start, a disk that fills up mid-recording stops it
// with what was written kept. Needs root: the disks are a small tmpfs and a
// read-only bind mount in a mount namespace of this program's own.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <obs.h>

#include "engine_probe.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_file_check.h"
#include "testkit/disk.h"
#include "testkit/sandbox.h"

using namespace engine_probe;

namespace {

int live_outputs() {
    int count = 0;
    obs_enum_outputs(
        [](void* param, obs_output_t*) {
            ++*static_cast<int*>(param);
            return true;
        },
        &count);
    return count;
}

}  // namespace

class test_output_faults : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_tone;
    obs_manage* m = nullptr;

    // Starts a recording of the kind ("MP4", or "sound:WAV") into path.
    bool start(const QString& kind, const QString& path) {
        if (kind.startsWith("sound:")) {
            record_config::instance()->audio_format = kind.mid(6);
            return m->start_audio_record(path, 48000, 128);
        }
        record_config::instance()->video_format = kind;
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        return m->start_record(quality_720p, 128, path);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        record_config* config = record_config::instance();
        config->video_fps = "24fps";
        config->audi_sample_rate = "48000";
        QVERIFY(play_tone(m_tone, m_dir.filePath("tone.wav"), 300));
        m = obs_manage::instance();
        m->init();
        QVERIFY(m->m_display_source);
        m->change_speaker("default");
    }

    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished();
        obs_manage::instance()->uninit();
    }

    void cleanup() {
        // A case that failed half-way leaves no recording to the next; every stop releases its output.
        m->stop_record();
        QCOMPARE(live_outputs(), 0);
    }

    void a_folder_that_refuses_fails_the_start_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read_only");  // else a full disk
        QTest::addColumn<int>("why");
        QTest::newRow("video, read-only") << "MP4" << true << int(write_failure::not_writable);
        QTest::newRow("sound, read-only") << "sound:WAV" << true << int(write_failure::not_writable);
        QTest::newRow("video, full disk") << "MP4" << false << int(write_failure::disk_full);
        QTest::newRow("sound, full disk") << "sound:MP3" << false << int(write_failure::disk_full);
    }

    void a_folder_that_refuses_fails_the_start() {
        QFETCH(QString, kind);
        QFETCH(bool, read_only);
        QFETCH(int, why);
        const QString folder = m_dir.filePath(QTest::currentDataTag());
        std::unique_ptr<testkit::ReadOnlyFolder> locked;
        std::unique_ptr<testkit::SmallDisk> disk;
        if (read_only) {
            locked = std::make_unique<testkit::ReadOnlyFolder>(folder);
            QVERIFY(locked->isReadOnly());
        } else {
            disk = std::make_unique<testkit::SmallDisk>(folder, 512);
            QVERIFY(disk->fill());
        }
        const QString file = folder + "/start.mp4";
        QSignalSpy failed(m, &obs_manage::sig_record_failed);
        QVERIFY(!start(kind, file));
        QVERIFY(!m->is_recording());
        const record_failure failure = m->current_record_failure();
        QCOMPARE(int(failure.why), why);
        QVERIFY(!failure.started);
        QTRY_COMPARE(failed.count(), 1);
        m->stop_record();
        // Nothing of a recording that never began is left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QVERIFY(!m->current_record_failure());
    }

    void a_disk_that_fills_up_stops_the_recording_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("kept");  // seconds of it that play at least
        // MP4 is written in fragments of 2 s: the ones complete before the disk filled up play.
        QTest::newRow("video") << "MP4" << "full.mp4" << 1.5;
        // Sound is written packet by packet.
        QTest::newRow("sound MP3") << "sound:MP3" << "full.mp3" << 2.0;
        QTest::newRow("sound WAV") << "sound:WAV" << "full.wav" << 2.0;
    }

    void a_disk_that_fills_up_stops_the_recording() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(double, kept);
        testkit::SmallDisk disk(m_dir.filePath(QString("filling-") + QTest::currentDataTag()), 8192);
        QVERIFY(disk.isMounted());
        const QString file = m_dir.filePath(QString("filling-") + QTest::currentDataTag() + "/" + name);
        QSignalSpy failed(m, &obs_manage::sig_record_failed);
        QVERIFY(start(kind, file));
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QTest::qWait(2500);
        QVERIFY(disk.fill());
        // The output gives up by itself, and the wrapper says why.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        const record_failure failure = m->current_record_failure();
        QCOMPARE(int(failure.why), int(write_failure::disk_full));
        QVERIFY(failure.started);
        QTRY_VERIFY_WITH_TIMEOUT(!m->is_recording(), 5000);
        m->stop_record();
        QVERIFY(!m->current_record_failure());
        QString why;
        QVERIFY2(record_file_check::reads(file, &why), qPrintable(why));
        const double seconds = decode(file, kind.startsWith("sound:") ? "audio" : "video").end;
        QVERIFY2(seconds >= kept, qPrintable(QString::number(seconds)));
    }
};

int main(int argc, char* argv[]) {
    if (!testkit::enterPrivateMounts()) return 1;
    testkit::enterSandbox("test_output_faults");
    QApplication app(argc, argv);
    test_output_faults tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_output_faults.moc"
