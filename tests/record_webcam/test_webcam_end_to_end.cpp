// The webcam page through the real program on the test display, driven with
// xdotool: the Webcam tile opens the page in a window of its own in place of
// the main window; its Start records in the recording window, the start/stop
// key stops, a fresh page follows, and its back button returns to the home
// page. This machine has no camera: the page says so and the recording holds
// the sound with an empty picture.

#include <QJsonObject>

#include "capture_engine/engine_probe.h"
#include "record_desktop/recording_rig.h"
#include "record_music/program_rig.h"
#include "testkit/clipmaker.h"
#include "testkit/program_log.h"

using program_rig::program;
using program_rig::xdotool;

namespace {
// The page's window: its form and the shadow margins around it.
const QSize page_size(590, 590);
const QSize recording_size(570, 383);
}  // namespace

class test_webcam_end_to_end : public QObject {
    Q_OBJECT
    QProcess m_tone;
    program m_program;

private slots:
    void initTestCase() {
        QVERIFY(testkit::playTone(m_tone));
    }
    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished(3000);
    }
    void cleanup() { m_program.kill_all({m_tone.processId()}); }

    void webcam_tile_page_recording_and_back() {
        QVERIFY(m_program.start([](record_config* config) {
            config->record_end_open_view = false;
            config->video_format = "MP4";
            config->video_quality = "720P";
        }));
        program::click(m_program.main_window(), QPoint(845, 135));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(page_size).isEmpty(), 10000);
        QVERIFY(m_program.main_window().isEmpty());
        QTest::qWait(2000);  // PulseAudio's first delivery to the system-sound source

        const QString folder = testkit::sandboxHome() + "/.config/Rekora/video";
        const QStringList before = program_rig::files_in(folder);
        testkit::recording_clock clock(program::logs(), m_program.pid);
        // The page is moved to the screen's centre once it shows.
        const QString start_page = m_program.window_of(page_size);
        QVERIFY(testkit::window_settled(start_page));
        xdotool({"windowactivate", "--sync", start_page});
        program::click(start_page, QPoint(15 + 375 + 67 + 50, 15 + 16 + 24 + 16 + 287 + 16 + 16 + 50));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(recording_size).isEmpty(), 15000);
        clock.bar_shown();
        QVERIFY(m_program.window_of(page_size).isEmpty());
        QTest::qWait(4500);
        clock.stop_key();
        xdotool({"key", "F7"});
        // The recording window hides and a fresh page opens.
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(recording_size).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(page_size).isEmpty(), 10000);

        QStringList added = program_rig::files_in(folder);
        for (const QString& name : before)
            added.removeAll(name);
        QCOMPARE(added.size(), 1);
        const QString path = folder + "/" + added.first();
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);
        const QJsonObject info = engine_probe::probe(path);
        QVERIFY(!engine_probe::stream(info, "video").isEmpty());
        QString why;
        QVERIFY2(clock.read(&why), qPrintable(why));
        // The recording window shows before the engine's first frame.
        const double seconds = engine_probe::duration(info), low = clock.least() - 1.5, high = clock.most() + 0.3;
        QVERIFY2(seconds > low && seconds < high,
                 qPrintable(QString("%1 s, expected between %2 and %3 s").arg(seconds).arg(low).arg(high)));
        QVERIFY2(engine_probe::mean_volume(path) > -50, "the tone is heard in the recording");
        QCOMPARE(recording_rig::row_of(path)["type"].toInt(), 0);

        // Back: the home page of the main window (once the fresh page has settled where it is centred).
        const QString page = m_program.window_of(page_size);
        QVERIFY(testkit::window_settled(page));
        xdotool({"windowactivate", "--sync", page});
        program::click(page, QPoint(15 + 24 + 12, 15 + 16 + 12));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.main_window().isEmpty(), 10000);
        QVERIFY(m_program.window_of(page_size).isEmpty());
        QVERIFY(m_program.quit());
    }
};

REKORA_PROGRAM_TEST_MAIN(test_webcam_end_to_end)
#include "test_webcam_end_to_end.moc"
