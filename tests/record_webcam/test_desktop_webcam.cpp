// The screen page's webcam overlay and its starts without the screen, over
// stand-ins for the engine and the application on the offscreen screen
// (800 x 600). The preview's camera is FFmpeg's lavfi colour source read
// through the capture layer's input-format seam.

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "arrow_tip_wgt.h"
#include "desktop_webcam_preview.h"
#include "hotkey_mng.h"
#include "record_box/engine_recorder.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_desktop/road_recorder.h"
#include "record_desktop_box.h"
#include "record_desktop_frame.h"
#include "record_microphone_box.h"
#include "record_music/media_recorder.h"
#include "record_sound_box.h"
#include "record_webcam_box.h"
#include "recording_webcam.h"
#include "sqlite.h"
#include "testkit/sandbox.h"
#include "webcam_display.h"

using size_map = QMap<QString, QList<int>>;

namespace {

// Only the name and the size map are filled in; the map runs from "WIDTHxHEIGHT" text to the frame
// rates offered at that size, and an empty map gives a camera without sizes.
stCameraInfo camera(const QString& name, const QMap<QString, QList<int>>& sizes) {
    stCameraInfo info;
    info.description = name;
    info.size_map = sizes;
    return info;
}

// Pending events run first, so that a frame already queued can reach the widget before the grab.
// Only the centre pixel is compared, with less than 30 of difference allowed per channel: for a
// red of 0x20 (32), 3 to 61 pass.
bool shows(QWidget* w, QColor colour) {
    QCoreApplication::processEvents();
    const QImage image = w->grab().toImage();
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(c.red() - colour.red()) < 30 && qAbs(c.green() - colour.green()) < 30 &&
           qAbs(c.blue() - colour.blue()) < 30;
}

struct page_fixture {
    engine_recorder engine;
    road_recorder road;
    media_recorder media;
    record_desktop_frame* page;
    page_fixture() {
        engine.monitors = QStringList{"screen0"};
        engine.speakers = {{"Default Device", "default"}};
        engine.microphones = {{"Rig Microphone", "rig_mic"}};
        engine.cameras = QStringList{"Rig Camera"};
        engine.system_cameras = 1;
        // The sizes make the two choices differ: the preview's rule (widest up to 1280) gives
        // 1280x720 at 60, while a webcam-only recording takes 640x480 at 25.
        media.cameras = {camera("Rig Camera", {{"1280x720", {30, 60}}, {"640x480", {25}}, {"1920x1080", {30}}})};
        media.preview_format = "lavfi";
        media.preview_device = "color=c=0x2040E0:size=1280x720:rate=30";
        page = new record_desktop_frame;
        page->reset_logic(false);
        // Building and resetting the page may log calls of its own; clearing both logs lets a test
        // count only what it causes.
        road.calls.clear();
        media.calls.clear();
    }
    ~page_fixture() { delete page; }
    desktop_webcam_preview* preview() { return page->webcam_preview(); }
    record_webcam_box* webcam_card() { return child<record_webcam_box>(page, "webcam_box"); }
};

}  // namespace

class test_desktop_webcam : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        config->read_db_settting();
        // Set after the settings are read, so the values read cannot replace these, and recordings
        // are named inside the temporary directory.
        config->record_path = m_dir.filePath("rec");
        config->video_format = "MP4";
        config->video_quality = "720P";
        config->record_is_beep = false;
        config->record_is_cutdown = false;
        config->record_end_open_view = false;
    }
    // Runs before each test function. The settings object is shared by all of them, and a failed
    // check returns early, so a test could otherwise leave the running flag set for the next one.
    void init() { record_config::instance()->record_is_running = false; }

    void preview_resolution_data() {
        QTest::addColumn<size_map>("sizes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<int>("fps");
        using sizes = size_map;
        // 1920 is over the limit, 1280 beats 640, and the highest of 15, 30 and 60 is taken.
        QTest::newRow("widest up to 1280")
            << sizes{{"640x480", {30}}, {"1280x720", {15, 30, 60}}, {"1920x1080", {30}}} << "Cam" << "1280x720" << 60;
        // Nothing fits within 1280, so the smallest width wins. Its 24 replaces the caller's 30,
        // so a listed rate counts even when it is lower.
        QTest::newRow("all wider: the narrowest") << sizes{{"1920x1080", {24}}, {"3840x2160", {30}}} << "Cam"
                                                  << "1920x1080" << 24;
        QTest::newRow("no rates keep the caller's") << sizes{{"1280x720", {}}} << "Cam" << "1280x720" << 30;
        // Without a camera of that name the resolution comes back empty, and the caller's rate
        // stays.
        QTest::newRow("unknown camera") << sizes{{"1280x720", {60}}} << "Other" << "" << 30;
    }
    void preview_resolution() {
        QFETCH(size_map, sizes);
        QFETCH(QString, name);
        QFETCH(QString, resolution);
        QFETCH(int, fps);
        // A marker that no row expects: a call that left the text alone would fail even in the row
        // that expects an empty string.
        QString chosen = "unchanged";
        int rate = 30;
        desktop_webcam_preview::middle_resolution({camera("Cam", sizes)}, name, chosen, rate);
        QCOMPARE(chosen, resolution);
        QCOMPARE(rate, fps);
    }

    void preview_follows_the_card() {
        page_fixture f;
        f.webcam_card()->open_webcam(true);
        QVERIFY(device_config::instance()->webcam_open);
        QCOMPARE(device_config::instance()->webcam_name, QString("Rig Camera"));
        webcam_display* display = f.preview()->display();
        QVERIFY(display && display->isVisible() && display->isWindow());
        // First placement: bottom right, 50 px from both edges.
        QCOMPARE(display->pos(), QPoint(800 - display->width() - 50, 600 - display->height() - 50));
        // Frames arrive from the capture some time after the switch, so the colour is polled for
        // rather than checked once.
        QTRY_VERIFY_WITH_TIMEOUT(shows(display, QColor(0x20, 0x40, 0xE0)), 5000);
        arrow_tip_wgt* hint = f.preview()->hint();
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->y(), display->y() - 30);
        QCOMPARE(f.preview()->hint_timer()->interval(), desktop_webcam_preview::hint_ms);

        // The timer hides the bubble; the preview goes on.
        QMetaObject::invokeMethod(f.preview()->hint_timer(), "timeout");
        // The timeout signal was raised by hand, which spares the test the real interval.
        QVERIFY(hint->isHidden());
        QVERIFY(display->isVisible());

        // Off: no capture, nothing shown.
        f.webcam_card()->open_webcam(false);
        // Switching off drops the capture and the timer but only hides the display; the same
        // display object is moved and shown again below.
        QVERIFY(!f.preview()->capture());
        QVERIFY(display->isHidden());
        QVERIFY(!f.preview()->hint_timer());
        QVERIFY(!device_config::instance()->webcam_open);

        // On again: the display stays where the user put it, with a new bubble and timer.
        display->move(120, 90);
        f.webcam_card()->open_webcam(true);
        QCOMPARE(display->pos(), QPoint(120, 90));
        // The old bubble's pointer serves only for comparison here and is not followed.
        QVERIFY(f.preview()->hint() && f.preview()->hint() != hint);
        QVERIFY(f.preview()->hint_timer()->isActive());
        // One capture for each switch-on; the second does not reuse the first.
        QCOMPARE(f.media.named("new_preview_capture()").size(), 2);

        // Dragging the display takes the bubble along.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(display, &press);
        // A move of (30, 20) from the press point takes the display from (120, 90) to (150, 110).
        // As in a real drag, the move names no changed button but reports the left one as held.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(display, &move);
        QCOMPARE(display->pos(), QPoint(150, 110));
        // That is (164, 100): the drag step plus the display's new position, less 16 across and 30
        // up.
        QCOMPARE(f.preview()->hint()->pos(), QPoint(30 + 150 - 16, 20 + 110 - 30));
        // Also clears the shared webcam_open flag, which would otherwise stay set for later tests.
        f.webcam_card()->open_webcam(false);
    }

    void sound_alone_starts_with_the_settings_numbers() {
        record_config* config = record_config::instance();
        config->audio_format = "MP3";
        config->audio_bitrate = "320K";
        config->audi_sample_rate = "44100";
        page_fixture f;
        // A fixed clock makes the file name predictable: 20240305_140709.
        f.road.clock = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        f.page->enable_hotkeys(true);
        f.page->on_click_record_type(true);
        child<record_desktop_box>(f.page, "desktop_box")->switch_btn_state(false);
        f.road.calls.clear();
        f.page->start_record();
        // The settings' texts become numbers, "320K" to 320, and the format becomes a lower-case
        // extension. The engine's own start_record is not used for sound alone.
        QCOMPARE(f.media.named("start_audio_record("),
                 QStringList({QString("start_audio_record(%1/audio/20240305_140709.mp3,44100,320)").arg(config->record_path)}));
        QVERIFY(f.road.named("start_record(").isEmpty());
        QVERIFY(f.road.calls.contains("open_audio_3a(0,1)"));
        // A QPointer turns null if the bar is deleted, so the later comparison holds no dangling
        // address: it then asks for a bar to exist, and otherwise for a different one.
        QPointer<record_control_bar> bar = f.page->sound_bar();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(f.road.ctrl_bar, bar.data());
        // The bar's stop brings the main window back, and the start key starts anew.
        f.road.calls.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY(!config->record_is_running);
        QVERIFY(f.road.calls.contains("set_main_visible(1)"));
        QVERIFY(child<record_sound_box>(f.page, "sound_box")->is_open());
        QVERIFY(!child<record_microphone_box>(f.page, "mic_box")->is_open());
        f.media.calls.clear();
        // The same key starts or stops depending on whether a recording is running. The log was
        // cleared just before, so the one start counted is the second.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QCOMPARE(f.media.named("start_audio_record(").size(), 1);
        QVERIFY(f.page->sound_bar() != bar.data());
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY(!config->record_is_running);
    }

    void webcam_alone_records_the_size_that_sorts_last() {
        record_config* config = record_config::instance();
        page_fixture f;
        f.road.clock = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        child<record_desktop_box>(f.page, "desktop_box")->switch_btn_state(false);
        child<record_sound_box>(f.page, "sound_box")->open_sound(false);
        f.webcam_card()->open_webcam(true);
        QVERIFY(f.preview()->display()->isVisible());
        f.road.calls.clear();
        f.media.calls.clear();
        f.page->start_record();
        // Preview off first; 640x480 sorts after 1280x720 and 1920x1080 as text.
        QVERIFY(f.preview()->display()->isHidden());
        QVERIFY(!f.preview()->capture());
        const QString path = config->record_path + "/video/20240305_140709.mp4";
        // The whole log is compared, so order matters: the callback is registered before the
        // camera opens, and no new preview capture is made.
        QCOMPARE(f.media.calls, QStringList({"register_camera_cb(cb)", "open_camera(Rig Camera,640x480,25)",
                                             "reset_video(640,480)"}));
        QVERIFY(f.road.calls.contains("open_audio_3a(1,1)"));
        QCOMPARE(f.road.named("start_record("), QStringList({QString("start_record(3,128,%1)").arg(path)}));
        recording_webcam* window = f.page->webcam_window();
        QVERIFY(window && window->isVisible());

        // At 4 bytes a pixel a row takes 256 bytes, so the image has no row padding and its bits
        // can be passed as one plain block.
        QImage green(64, 48, QImage::Format_RGBA8888);
        green.fill(QColor(20, 200, 60));
        // Plays the camera's part by calling the registered callback directly. The frame need not
        // have the opened size of 640x480.
        f.media.camera_cb(green.bits(), 64, 48);
        QTRY_VERIFY(shows(window->display(), QColor(20, 200, 60)));

        // A second webcam-only start replaces the window; the first goes once the feed has left it.
        QPointer<recording_webcam> first = window;
        window->control_bar()->on_stop_record(false);
        QTRY_VERIFY(!config->record_is_running);
        QVERIFY(f.road.calls.contains("change_wgt(3)"));
        f.page->start_record();
        QVERIFY(f.page->webcam_window() != first.data());
        f.media.camera_cb(green.bits(), 64, 48);
        QTRY_VERIFY(!first);
        f.page->webcam_window()->control_bar()->on_stop_record(false);
        QTRY_VERIFY(!config->record_is_running);
    }

    void webcam_alone_without_a_size_refuses() {
        page_fixture f;
        // Replaces the fixture's camera with one of the same name, so the card still opens it but
        // finds no size to record.
        f.media.cameras = {camera("Rig Camera", {})};
        child<record_desktop_box>(f.page, "desktop_box")->switch_btn_state(false);
        f.webcam_card()->open_webcam(true);
        f.road.calls.clear();
        f.media.calls.clear();
        bool told = false;
        // Must be set before start_record, which blocks in the message box's own event loop. The
        // timer fires inside that loop and closes the box, letting the call return.
        QTimer::singleShot(200, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                told = true;
                box->close();
            }
        });
        f.page->start_record();
        QVERIFY(told);
        QVERIFY(!record_config::instance()->record_is_running);
        QVERIFY(f.road.named("start_record(").isEmpty());
        QVERIFY(f.media.named("open_camera(").isEmpty());
        // The main window's return has to be the last call, after the refusal has been shown.
        QCOMPARE(f.road.calls.last(), QString("set_main_visible(1)"));
        QVERIFY(!f.page->webcam_window());
    }
};

REKORA_TEST_MAIN(test_desktop_webcam)
#include "test_desktop_webcam.moc"
