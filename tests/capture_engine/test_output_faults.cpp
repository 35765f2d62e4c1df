// The engine's file output on disks that fail for real: a read-only folder and
// a full disk refuse the start, a disk that fills up mid-recording stops it
// with what was written kept; an engine screenshot they refuse is not filed
// and stays on the clipboard. Needs root: the disks are a small tmpfs and a
// read-only bind mount in a mount namespace of this program's own.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <obs.h>

#include "engine_probe.h"
#include "obs_manage.h"
#include "obs_screenshot.h"
#include "record_config.h"
#include "sqlite.h"
#include "record_file_check.h"
#include "testkit/clipmaker.h"
#include "testkit/disk.h"
#include "toastwidget.h"
#include "testkit/sandbox.h"

using namespace engine_probe;

namespace {

int media_rows() {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    return paths.size();
}

// The text of the toast on the screen; empty when there is none.
QString toast_text() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<ToastWidget*>(w) && w->isVisible())
            for (QLabel* label : w->findChildren<QLabel*>())
                if (!label->text().isEmpty()) return label->text();
    return QString();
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
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        config->video_fps = "24fps";
        config->audi_sample_rate = "48000";
        QVERIFY(testkit::playTone(m_tone));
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
        QCOMPARE(engine_probe::live_outputs(), 0);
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
        testkit::RefusingFolder refusing(folder, read_only ? testkit::RefusingFolder::ReadOnly
                                                           : testkit::RefusingFolder::FullDisk);
        QVERIFY(refusing.isReady());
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

    // Also where the folder shows room: the recording's name leads to a file
    // on the disk that fills up (a share or thin storage full behind the
    // folder), so only the writer's own "no space" can name the full disk.
    void a_disk_that_fills_up_stops_the_recording_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("kept");  // seconds of it that play at least
        QTest::addColumn<bool>("behind");  // the folder on another disk, with room
        // MP4 is written in fragments of 2 s: the ones complete before the disk filled up play.
        QTest::newRow("video") << "MP4" << "full.mp4" << 1.5 << false;
        // Sound is written packet by packet.
        QTest::newRow("sound MP3") << "sound:MP3" << "full.mp3" << 2.0 << false;
        QTest::newRow("sound WAV") << "sound:WAV" << "full.wav" << 2.0 << false;
        QTest::newRow("video, full behind its folder") << "MP4" << "full.mp4" << 1.5 << true;
        QTest::newRow("sound MP3, full behind its folder") << "sound:MP3" << "full.mp3" << 2.0 << true;
        QTest::newRow("sound WAV, full behind its folder") << "sound:WAV" << "full.wav" << 2.0 << true;
    }

    void a_disk_that_fills_up_stops_the_recording() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(double, kept);
        QFETCH(bool, behind);
        const QString folder = m_dir.filePath(QString("filling-") + QTest::currentDataTag());
        testkit::SmallDisk disk(behind ? folder + "/disk" : folder, 8192);
        QVERIFY(disk.isMounted());
        const QString file = folder + "/" + name;
        if (behind) {
            QVERIFY(QFile::link(folder + "/disk/" + name, file));
            QCOMPARE(disk_write::of_folder(file), write_failure::none);
        }
        QSignalSpy failed(m, &obs_manage::sig_record_failed);
        QVERIFY(start(kind, file));
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        // The disk fills up once that much is on it: the encoder holds frames
        // back, so time since the start says nothing.
        const QString type = kind.startsWith("sound:") ? "audio" : "video";
        QTRY_VERIFY_WITH_TIMEOUT(decode(file, type).end >= kept, 15000);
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
        const double seconds = decode(file, type).end;
        QVERIFY2(seconds >= kept, qPrintable(QString::number(seconds)));
    }

    // A file that finds no room from its first write while its folder shows
    // plenty (the kernel's /dev/full under the recording's name): the start
    // fails, and it is the full disk the user is told of.
    void a_start_that_finds_no_space_is_a_full_disk_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("video") << "MP4" << "nospace.mp4";
        QTest::newRow("sound MP3") << "sound:MP3" << "nospace.mp3";
    }

    void a_start_that_finds_no_space_is_a_full_disk() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const QString folder = m_dir.filePath(QString("no-space-") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(disk_write::of_folder(folder + "/" + name), write_failure::none);
        const QString file = folder + "/" + name;
        QVERIFY(QFile::link("/dev/full", file));
        QSignalSpy failed(m, &obs_manage::sig_record_failed);
        QVERIFY(!start(kind, file));
        QTRY_COMPARE(failed.count(), 1);
        const record_failure failure = m->current_record_failure();
        QCOMPARE(int(failure.why), int(write_failure::disk_full));
        QVERIFY(!failure.started);
        m->stop_record();
    }

    // Also over an earlier picture of the same name (two screenshots within
    // one second): it is not written over with a part of the new one.
    void a_screenshot_the_folder_refuses_stays_on_the_clipboard_data() {
        QTest::addColumn<bool>("read_only");
        QTest::addColumn<bool>("over_earlier");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << false << false << "the disk is full";
        QTest::newRow("full disk, over a picture of that name") << false << true << "the disk is full";
        QTest::newRow("read-only") << true << false << "cannot be written to";
        QTest::newRow("read-only, over a picture of that name") << true << true << "cannot be written to";
    }

    void a_screenshot_the_folder_refuses_stays_on_the_clipboard() {
        QFETCH(bool, read_only);
        QFETCH(bool, over_earlier);
        QFETCH(QString, reason);
        const QString folder = m_dir.filePath(QString("shots-") + QTest::currentDataTag());
        const QString path = folder + "/20240101_101500.png";
        // The earlier picture: small, so the new one would fit where it was only in part.
        QImage earlier(64, 36, QImage::Format_RGB32);
        earlier.fill(Qt::darkCyan);
        QByteArray earlier_bytes;
        if (over_earlier) {
            QBuffer buffer(&earlier_bytes);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && earlier.save(&buffer, "png"));
        }
        auto put_earlier = [&] {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(earlier_bytes) == earlier_bytes.size();
        };
        // A read-only folder holds it from before; a full disk gets it before it fills up.
        if (over_earlier && read_only) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(put_earlier());
        }
        // On the full disk, room for a little but not for the picture.
        testkit::RefusingFolder refusing(folder, read_only ? testkit::RefusingFolder::ReadOnly
                                                           : testkit::RefusingFolder::FullDisk,
                                         16 * 1024);
        QVERIFY(refusing.isReady());
        if (over_earlier && !read_only) QVERIFY(put_earlier());
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QImage picture(640, 360, QImage::Format_RGBX8888);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QApplication::clipboard()->clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<ToastWidget*>(w)) w->close();
        const int rows = media_rows();
        obs_screenshot::save(picture, path);
        QTRY_VERIFY(!toast_text().isEmpty());
        QVERIFY2(toast_text().contains(reason), qPrintable(toast_text()));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        if (over_earlier) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), earlier_bytes);
        }
        QCOMPARE(media_rows(), rows);
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(picture.format()), picture);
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
