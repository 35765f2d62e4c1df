// A full-screen recording from the screen page on the real capture engine with
// the webcam card on: the floating webcam display stands in the screen's
// bottom-right corner showing the camera (FFmpeg's lavfi colour source through
// the capture layer's input-format seam), and the recording shows it there.

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "capture_engine/engine_probe.h"
#include "desktop_webcam_preview.h"
#include "hotkey_mng.h"
#include "record_config.h"
#include "record_desktop/recording_rig.h"
#include "record_desktop/road_recorder.h"
#include "record_desktop_frame.h"
#include "record_music/media_recorder.h"
#include "record_webcam_box.h"
#include "testkit/sandbox.h"
#include "webcam_display.h"

class test_webcam_overlay_recording : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_tone;

private slots:
    void initTestCase() { QVERIFY(recording_rig::start(m_dir, m_tone)); }
    void cleanupTestCase() { recording_rig::stop(m_tone); }

    void screen_recording_shows_the_camera_in_its_corner() {
        road_recorder road(record_road::real());
        media_recorder media(record_media_road::real());
        stCameraInfo camera;
        camera.description = "Virtual Camera";
        camera.size_map = {{"1280x720", {30}}};
        media.cameras = {camera};
        media.preview_format = "lavfi";
        media.preview_device = "color=c=0xE0A020:size=1280x720:rate=30";
        record_desktop_frame page;
        page.reset_logic(false);
        page.on_click_record_type(true);
        page.on_open_webcam(true, "Virtual Camera");
        webcam_display* display = page.webcam_preview()->display();
        QVERIFY(display->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(QColor(display->grab().toImage().pixel(133, 100)).red() > 180, 5000);
        QTest::qWait(1500);

        road.calls.clear();
        page.start_record();
        const QStringList starts = road.named("start_record(");
        QCOMPARE(starts.size(), 1);
        const QString path = starts.first().section(',', 2).chopped(1);
        QTest::qWait(3000);
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 20000);
        // The stop switches the preview off.
        QVERIFY(display->isHidden());

        const QJsonObject info = engine_probe::probe(path);
        const QJsonObject video = engine_probe::stream(info, "video");
        const QImage frame = engine_probe::frame_at(path, 1.5);
        QVERIFY(!frame.isNull());
        // The display's middle, scaled from the screen to the recording.
        const double sx = double(frame.width()) / 1920, sy = double(frame.height()) / 1080;
        const QPoint middle(int((1920 - 50 - display->width() / 2) * sx), int((1080 - 50 - display->height() / 2) * sy));
        const QColor c = frame.pixelColor(middle);
        QVERIFY2(qAbs(c.red() - 0xE0) < 40 && qAbs(c.green() - 0xA0) < 40 && c.blue() < 80, qPrintable(c.name()));
        // Away from it the desktop shows, not the camera.
        const QColor away = frame.pixelColor(int(200 * sx), int(200 * sy));
        QVERIFY2(!(qAbs(away.red() - 0xE0) < 40 && qAbs(away.green() - 0xA0) < 40 && away.blue() < 80),
                 qPrintable(away.name()));
    }
};

REKORA_TEST_MAIN(test_webcam_overlay_recording)
#include "test_webcam_overlay_recording.moc"
