// The webcam page through the real program on the test display, driven with
// xdotool: the Webcam tile opens the page in a window of its own in place of
// the main window. This machine has no camera: the page says so and records
// nothing. Given a virtual one (an FFmpeg test source), Start records in the
// recording window; minimised through the window manager, the window still
// stops by the start/stop key and files the recording, and a fresh page
// follows; dragged by its bar to the screen's edge, the window keeps its bar
// where it was and whole.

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
// In the page: the preview's place and the REC button.
const QRect preview_area(15 + 24, 15 + 16 + 24 + 16, 512, 287);
const QPoint rec_button(15 + 375 + 67 + 50, 15 + 16 + 24 + 16 + 287 + 16 + 16 + 50);
// In the recording window: the bar's panel below the picture, and its time label.
const QRect bar_panel(15, 305 + 15, 540, 40);
const QPoint time_label(15 + 177 + 45, 305 + 15 + 20);

bool whitish(QColor c) {
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

bool camera_green(QColor c) {
    return qAbs(c.green() - 0xC0) < 40 && c.red() < 80 && c.blue() < 110;
}

}  // namespace

class test_webcam_end_to_end : public QObject {
    Q_OBJECT
    QProcess m_tone;
    program m_program;

    // The program, its settings, and the Webcam tile's page.
    QString open_webcam_page(bool virtual_camera) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (virtual_camera)
            env.insert("REKORA_VIRTUAL_CAMERA", "color=c=0x20C040");
        else
            env.remove("REKORA_VIRTUAL_CAMERA");
        m_program.process.setProcessEnvironment(env);
        if (!m_program.start([](record_config* config) {
                config->record_end_open_view = false;
                config->video_format = "MP4";
                config->video_quality = "720P";
            }))
            return QString();
        program::click(m_program.main_window(), QPoint(845, 135));
        QElapsedTimer clock;
        clock.start();
        while (m_program.window_of(page_size).isEmpty() && clock.elapsed() < 10000) QTest::qWait(100);
        // The page is moved to the screen's centre once it shows.
        const QString page = m_program.window_of(page_size);
        if (page.isEmpty() || !testkit::window_settled(page))
            return QString();
        xdotool({"windowactivate", "--sync", page});
        // The window manager names the page active before the program, still
        // busy starting, takes the focus, and takes a click before that for its own.
        QElapsedTimer focus;
        focus.start();
        while (xdotool({"getwindowfocus"}) != page && focus.elapsed() < 20000) QTest::qWait(100);
        if (xdotool({"getwindowfocus"}) != page)
            return QString();
        return page;
    }
    static QString videos() { return testkit::sandboxHome() + "/.config/Rekora/video"; }

private slots:
    void initTestCase() {
        QVERIFY(testkit::playTone(m_tone));
    }
    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished(3000);
    }
    void cleanup() { m_program.kill_all({m_tone.processId()}); }

    void without_a_camera_the_page_says_so_and_records_nothing() {
        const QString page = open_webcam_page(false);
        QVERIFY(!page.isEmpty());
        QVERIFY(m_program.main_window().isEmpty());
        xdotool({"windowactivate", "--sync", page});
        // Words where the picture would be.
        const QRect on_screen = preview_area.translated(testkit::window_geometry(page).topLeft());
        int lettering = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage screen = program_rig::root_image();
                lettering = 0;
                for (int y = on_screen.top(); y <= on_screen.bottom(); ++y)
                    for (int x = on_screen.left(); x <= on_screen.right(); ++x)
                        lettering += whitish(screen.pixelColor(x, y));
                return lettering > 200;
            }(),
            5000);
        // REC records nothing: the start sound and the one-second countdown would be over by now.
        const QStringList before = program_rig::files_in(videos());
        program::click(page, rec_button);
        QTest::qWait(4000);
        QVERIFY(m_program.window_of(recording_size).isEmpty());
        QVERIFY(!m_program.window_of(page_size).isEmpty());
        QCOMPARE(program_rig::files_in(videos()), before);
    }

    void a_minimised_recording_window_stops_by_its_key() {
        const QString page = open_webcam_page(true);
        QVERIFY(!page.isEmpty());
        QTest::qWait(2000);  // PulseAudio's first delivery to the system-sound source
        const QStringList before = program_rig::files_in(videos());
        testkit::recording_clock recorded(program::logs(), m_program.pid);
        program::click(page, rec_button);
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = m_program.window_of(recording_size)).isEmpty(), testkit::recording_start_ms);
        recorded.bar_shown();
        QVERIFY(m_program.window_of(page_size).isEmpty());
        QTest::qWait(2000);
        // Minimised by the window manager, as its title bar or task bar would.
        xdotool({"windowminimize", "--sync", window});
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(recording_size).isEmpty(), 5000);
        QTest::qWait(1500);
        recorded.stop_key();
        xdotool({"key", "F7"});
        // Stopped and filed; a fresh page opens.
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(page_size).isEmpty(), 20000);
        const QString path = program_rig::added_file(videos(), before);
        QVERIFY2(!path.isEmpty(), qPrintable(program_rig::files_in(videos()).join(',')));
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);
        QCOMPARE(recording_rig::row_of(path)["type"].toInt(), 0);
        const QJsonObject info = engine_probe::probe(path);
        QString why;
        QVERIFY2(recorded.read(&why), qPrintable(why));
        // The engine's first frame may come a little after the logged start.
        const double seconds = engine_probe::duration(info), low = recorded.least() - 1.5,
                     high = recorded.most() + 0.3;
        QVERIFY2(seconds > low && seconds < high,
                 qPrintable(QString("%1 s, expected between %2 and %3 s").arg(seconds).arg(low).arg(high)));
        QVERIFY2(engine_probe::mean_volume(path) > -50, "the tone is heard in the recording");
        const QImage frame = engine_probe::frame_at(path, 1.5);
        const QColor middle = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        QVERIFY2(camera_green(middle), qPrintable(middle.name()));

        // Back: the home page of the main window (once the fresh page has settled where it is centred).
        const QString fresh = m_program.window_of(page_size);
        QVERIFY(testkit::window_settled(fresh));
        xdotool({"windowactivate", "--sync", fresh});
        program::click(fresh, QPoint(15 + 24 + 12, 15 + 16 + 12));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.main_window().isEmpty(), 10000);
        QVERIFY(m_program.window_of(page_size).isEmpty());
        QVERIFY(m_program.quit());
    }

    void dragged_by_its_bar_the_window_keeps_the_bar_whole() {
        const QString page = open_webcam_page(true);
        QVERIFY(!page.isEmpty());
        const QStringList before = program_rig::files_in(videos());
        program::click(page, rec_button);
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = m_program.window_of(recording_size)).isEmpty(), testkit::recording_start_ms);
        QTest::qWait(1000);
        // By the time label, until the bar's right end is within 20 px of the screen's edge.
        const QRect start = testkit::window_geometry(window);
        const int steps = (1920 - 10 - start.right()) / 30;
        xdotool({"mousemove", "--window", window, QString::number(time_label.x()),
                 QString::number(time_label.y())});
        QTest::qWait(200);
        xdotool({"mousedown", "1"});
        for (int i = 0; i < steps; ++i) {
            xdotool({"mousemove_relative", "--", "30", "0"});
            QTest::qWait(30);
        }
        QTest::qWait(200);
        xdotool({"mouseup", "1"});
        QRect moved;
        QTRY_VERIFY_WITH_TIMEOUT((moved = testkit::window_geometry(window)).right() + 20 >= 1920, 5000);
        QCOMPARE(moved.top(), start.top());
        // A collapse would take 500 ms: the panel is still whole, at its place under the picture.
        QTest::qWait(1500);
        const QImage screen = program_rig::root_image();
        const QRect panel = bar_panel.translated(moved.topLeft());
        for (const QPoint& at :
             {QPoint(panel.left() + 10, panel.top() + 2), QPoint(panel.left() + 168, panel.top() + 2),
              QPoint(panel.right() - 10, panel.top() + 2), QPoint(panel.left() + 168, panel.bottom() - 2)}) {
            const QColor c = screen.pixelColor(at);
            QVERIFY2(whitish(c), qPrintable(QString("(%1,%2) %3").arg(at.x()).arg(at.y()).arg(c.name())));
        }
        xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(page_size).isEmpty(), 20000);
        QVERIFY(!program_rig::added_file(videos(), before).isEmpty());
    }
};

REKORA_PROGRAM_TEST_MAIN(test_webcam_end_to_end)
#include "test_webcam_end_to_end.moc"
