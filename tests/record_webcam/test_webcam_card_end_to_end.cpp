// The screen page's Webcam card through the real program on the test display,
// with a virtual camera (an FFmpeg test source) and another program's window
// on the desktop: the card lists the camera the webcam page lists, its switch
// opens the floating overlay with the camera's picture, F7 records the whole
// screen, and the file shows the camera where the overlay was and the desktop
// elsewhere. Runs in a network namespace of its own (the program takes the
// mouse-event port).

#include <QJsonObject>

#include "capture_engine/engine_probe.h"
#include "record_desktop/recording_rig.h"
#include "record_music/program_rig.h"
#include "testkit/desktop.h"

using program_rig::program;
using program_rig::xdotool;

namespace {

// In the main window: the home page's Screen tile, then on the screen page (at
// (120, 48) of the window) the Webcam card's switch (the card at (228, 40) of
// the page, its switch at (140, 140) of the card, 32 x 18).
const QPoint screen_tile(234, 135);
const QPoint webcam_switch(120 + 228 + 140 + 16, 48 + 40 + 140 + 9);
const QPoint other_place(100, 80);

bool camera_like(const QColor& c) {
    return qAbs(c.red() - 0xC0) < 40 && c.green() < 80 && qAbs(c.blue() - 0xC0) < 40;
}

// Where a picture shows the camera: the bounding box of its colour, and how many pixels have it.
QRect camera_area(const QImage& image, int* pixels = nullptr) {
    QRect box;
    int count = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (camera_like(image.pixelColor(x, y))) {
                box |= QRect(x, y, 2, 2);
                ++count;
            }
    if (pixels)
        *pixels = count * 4;
    return box;
}

}  // namespace

class test_webcam_card_end_to_end : public QObject {
    Q_OBJECT
    QProcess m_tone;
    program m_program;
    testkit::other_program m_other;

    static QString videos() { return testkit::sandboxHome() + "/.config/Rekora/video"; }

private slots:
    void initTestCase() { QVERIFY(testkit::playTone(m_tone)); }
    void cleanupTestCase() {
        m_other.stop();
        m_program.kill_all({m_tone.processId()});
        m_tone.kill();
        m_tone.waitForFinished(3000);
    }

    void the_cards_camera_is_recorded_where_its_overlay_shows() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("REKORA_VIRTUAL_CAMERA", "color=c=0xC020C0");
        m_program.process.setProcessEnvironment(env);
        QVERIFY(m_program.start([](record_config* config) {
            config->record_end_open_view = false;
            config->video_format = "MP4";
            config->video_quality = "1080P";
            config->language = testkit::test_language(config->language);
        }));
        QVERIFY(m_other.start(testkit::band_picture(), other_place, testkit::sandboxHome()));
        QRect client;
        QTRY_VERIFY_WITH_TIMEOUT(!(client = m_other.client()).isEmpty(), 5000);
        const QString main = m_program.main_window();
        xdotool({"windowmove", "--sync", main, "900", "60"});
        xdotool({"windowactivate", "--sync", main});
        program::click(main, screen_tile);
        QTest::qWait(1500);
        testkit::keep_screen("webcam_card_screen_page");
        QCOMPARE(camera_area(program_rig::root_image()), QRect());

        // The card's switch: the overlay shows the camera.
        program::click(main, webcam_switch);
        QImage seen;
        int pixels = 0;
        QVERIFY2(testkit::wait_for_screen([&](const QImage& i) { return camera_area(i, &pixels).width() > 100; },
                                          10000, &seen),
                 "no camera on the screen after the Webcam card's switch");
        testkit::keep_screen("webcam_card_overlay");
        const QRect overlay = camera_area(seen, &pixels);
        QVERIFY2(pixels > overlay.width() * overlay.height() * 8 / 10, "the overlay's picture is not the camera's");

        // F7 records the whole screen; the overlay stays where it is.
        const QStringList before = program_rig::files_in(videos());
        m_other.activate();
        xdotool({"key", "F7"});
        QString bar;
        QTRY_VERIFY_WITH_TIMEOUT(!(bar = m_program.window_of(QSize(570, 70))).isEmpty(), testkit::recording_start_ms);
        const QRect bar_place = testkit::window_geometry(bar);
        QTest::qWait(3000);
        const QImage desktop = testkit::screen_image();
        testkit::keep_screen("webcam_card_recording");
        // (jwm under a compositor draws a window it counts as inactive half see-through.)
        const auto dimmed = [](const QColor& c) {
            return qAbs(c.red() - 0x60) < 24 && c.green() < 50 && qAbs(c.blue() - 0x60) < 24;
        };
        QVERIFY2(!dimmed(desktop.pixelColor(overlay.center())), "the overlay shows dimmed while recording");
        QVERIFY2(camera_area(desktop).intersects(overlay), "the overlay left its place when the recording started");
        QTest::qWait(1000);
        xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(QSize(570, 70)).isEmpty(), 20000);
        QString path;
        QTRY_VERIFY_WITH_TIMEOUT(!(path = program_rig::added_file(videos(), before)).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);

        // A frame of the recording's last seconds: the camera in the overlay's
        // place, the desktop as the screen showed it elsewhere.
        const double seconds = engine_probe::duration(engine_probe::probe(path));
        QVERIFY(seconds > 2);
        const QString frame_file = testkit::sandboxHome() + "/frame.png";
        QVERIFY(QProcess::execute(testkit::appDir() + "/ffmpeg",
                                  {"-nostdin", "-v", "error", "-y", "-ss", QString::number(seconds - 1.5), "-i", path,
                                   "-frames:v", "1", "-update", "1", frame_file}) == 0);
        const QImage frame = QImage(frame_file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), QSize(1920, 1080));
        const QRect inside = overlay.adjusted(8, 8, -8, -8);
        int camera = 0, looked = 0;
        for (int y = inside.top(); y <= inside.bottom(); y += 4)
            for (int x = inside.left(); x <= inside.right(); x += 4, ++looked)
                camera += camera_like(frame.pixelColor(x, y));
        QVERIFY2(camera > looked * 9 / 10, qPrintable(QString("%1 of %2 points of the overlay show the camera")
                                                          .arg(camera)
                                                          .arg(looked)));
        // Elsewhere: the other program's bands and the desktop around them, not
        // the camera; the control bar and the overlay's surroundings are left out.
        const QRect skip = overlay.adjusted(-40, -40, 40, 40);
        int same = 0, compared = 0, bands = 0;
        for (int y = 20; y < 1080; y += 37)
            for (int x = 20; x < 1920; x += 41) {
                const QPoint p(x, y);
                if (skip.contains(p) || bar_place.adjusted(-20, -20, 20, 20).contains(p))
                    continue;
                ++compared;
                same += testkit::near_colour(frame.pixelColor(p), desktop.pixelColor(p), 24);
                bands += client.contains(p) && !camera_like(frame.pixelColor(p));
            }
        QVERIFY2(same > compared * 95 / 100,
                 qPrintable(QString("%1 of %2 points away from the overlay show the desktop").arg(same).arg(compared)));
        QVERIFY(bands > 100);
    }
};

REKORA_OWN_NETWORK_TEST_MAIN(test_webcam_card_end_to_end)

#include "test_webcam_card_end_to_end.moc"
