// The webcam page on the real capture engine under the test display and
// PulseAudio, with a virtual camera: FFmpeg's lavfi test source read through
// the capture layer's input-format seam, its frames pushed into the engine's
// webcam source as a camera's are. The recording is stopped from its window's
// bar and ends as a file of the camera's size with the tone in it.

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "camera_capture.h"
#include "capture_engine/engine_probe.h"
#include "hotkey_mng.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_desktop/recording_rig.h"
#include "record_desktop/road_recorder.h"
#include "record_music/media_recorder.h"
#include "record_webcam_frame.h"
#include "recording_webcam.h"
#include "testkit/sandbox.h"
#include "webcam_display.h"

namespace {

// The engine opens the camera by name; there is none here, so the lavfi source
// stands in for it and feeds the engine the same way.
class virtual_camera_road : public media_recorder {
public:
    virtual_camera_road() : media_recorder(record_media_road::real()) {
        stCameraInfo camera;
        camera.description = "Virtual Camera";
        camera.size_map = {{"640x480", {30}}, {"1920x1080", {30}}};
        cameras = {camera};
    }
    ~virtual_camera_road() override { delete m_capture; }
    void open_camera(const QString& name, const QString& resolution, int fps) override {
        media_recorder::open_camera(name, resolution, fps);
        delete m_capture;
        m_capture = new camera_capture;
        m_capture->set_input_device("lavfi", QStringLiteral("color=c=0x20C040:size=%1:rate=%2").arg(resolution).arg(fps));
        m_capture->register_video_cb([](unsigned char* data, int w, int h) {
            obs_manage::instance()->camera_data_callback(data, w, h);
        });
        m_capture->open(name, resolution, fps);
    }

private:
    camera_capture* m_capture = nullptr;
};

bool camera_green(QColor c) {
    return qAbs(c.green() - 0xC0) < 40 && c.red() < 80 && c.blue() < 110;
}

}  // namespace

class test_webcam_recording : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_tone;

private slots:
    void initTestCase() { QVERIFY(recording_rig::start(m_dir, m_tone)); }
    void cleanupTestCase() { recording_rig::stop(m_tone); }

    void webcam_alone_is_recorded_at_the_camera_size() {
        road_recorder road(record_road::real());
        virtual_camera_road media;
        auto* page = new record_webcam_frame;
        page->reset_logic(false);
        page->show();
        QCOMPARE(media.named("open_camera("), QStringList({"open_camera(Virtual Camera,640x480,30)"}));
        // The preview shows the camera before anything is recorded.
        QTRY_VERIFY_WITH_TIMEOUT(camera_green(page->preview()->grab().toImage().pixelColor(256, 143)), 5000);
        QTest::qWait(1500);

        page->enable_hotkeys(true);
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        const QStringList starts = road.named("start_record(");
        QCOMPARE(starts.size(), 1);
        const QString path = starts.first().section(',', 2).chopped(1);
        recording_webcam* window = page->recording_window();
        QVERIFY(window && window->isVisible());
        QTest::qWait(4000);
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 20000);
        QVERIFY(road.calls.contains("close_camera()"));
        QVERIFY(road.calls.contains("change_wgt(3)"));
        QVERIFY(!media.camera_cb);

        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QJsonObject info = engine_probe::probe(path);
        const QJsonObject video = engine_probe::stream(info, "video");
        QCOMPARE(video["width"].toInt(), 640);
        QCOMPARE(video["height"].toInt(), 480);
        QVERIFY(!engine_probe::stream(info, "audio").isEmpty());
        const double seconds = engine_probe::duration(info);
        QVERIFY2(seconds > 3.0 && seconds < 5.5, qPrintable(QString::number(seconds)));
        QVERIFY2(engine_probe::mean_volume(path) > -60, "the tone is in the recording");
        const QImage frame = engine_probe::frame_at(path, 2.0);
        const QColor middle = frame.pixelColor(320, 240);
        QVERIFY2(camera_green(middle), qPrintable(middle.name()));
        const QJsonObject row = recording_rig::row_of(path);
        QCOMPARE(row["type"].toInt(), 0);
        delete page;
    }
};

REKORA_TEST_MAIN(test_webcam_recording)
#include "test_webcam_recording.moc"
