// The webcam page, its recording window and the webcam display over stand-ins
// for the engine and the application, on the offscreen screen. The camera is
// the test: it sets the camera list and plays the capture thread.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

#include "audio_advanced_options.h"
#include "hotkey_mng.h"
#include "record_box/engine_recorder.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_desktop/countdown_key.h"
#include "record_desktop/road_recorder.h"
#include "record_music/media_recorder.h"
#include "record_webcam_frame.h"
#include "recording_webcam.h"
#include "sqlite.h"
#include "testkit/sandbox.h"
#include "webcam_display.h"

namespace {

// The sizes are a QMap, so they reach the page sorted as text, not in the order a test writes
// them: "1280x720" comes before "640x480". Each size carries its list of frame rates, which may be
// empty.
stCameraInfo camera(const QString& name, const QMap<QString, QList<int>>& sizes) {
    stCameraInfo info;
    info.description = name;
    info.size_map = sizes;
    return info;
}

// A frame of one colour, 4 bytes a pixel.
QByteArray frame_of(QColor colour, int width, int height) {
    // The size is fixed up front, so a feed may read width * height * 4 bytes from the pointer. A
    // 64 by 48 frame is 12288 bytes.
    QByteArray pixels(width * height * 4, 0);
    for (int i = 0; i < width * height; ++i) {
        // The bytes go red, green, blue, alpha. The casts are needed because QByteArray holds
        // plain char, while the colour parts run up to 255.
        pixels[4 * i] = char(colour.red());
        pixels[4 * i + 1] = char(colour.green());
        pixels[4 * i + 2] = char(colour.blue());
        pixels[4 * i + 3] = char(255);
    }
    return pixels;
}

// Whether the middle of the widget shows that colour (scaling may shift it a little).
bool centre_shows(QWidget* w, QColor colour) {
    // Work queued for this thread runs first, so a frame or repaint still waiting in the event
    // loop can show up in the grab.
    QCoreApplication::processEvents();
    const QImage image = w->grab().toImage();
    // The middle is taken from the image's own size, not the widget's, so it also holds when the
    // grab has a different pixel ratio.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    // Each channel may be off by up to 11. For pure red that accepts red from 244 up and green and
    // blue up to 11.
    return qAbs(c.red() - colour.red()) < 12 && qAbs(c.green() - colour.green()) < 12 &&
           qAbs(c.blue() - colour.blue()) < 12;
}

// Holds the three recorders and a page built on them. The recorders are filled before the page is
// created, because reset_logic reads the device lists and already opens a camera. The calls of
// that first reset stay in the logs, so a test either checks them or calls clear() first.
struct page_fixture {
    engine_recorder engine;
    road_recorder road;
    media_recorder media;
    record_webcam_frame* page = nullptr;
    // The default rates are out of order on purpose: 60 is neither first nor last, so picking a
    // rate by position would give a wrong result.
    explicit page_fixture(const QList<stCameraInfo>& cameras = {camera("Rig Camera", {{"640x480", {30}}, {"1280x720", {15, 60, 30}}})}) {
        // Each device is a pair of the name shown in the combo and the id passed to the engine.
        engine.speakers = {{"BlackHole 2ch", "virt.monitor"}, {"Built-in", "builtin"}};
        engine.microphones = {{"Default Device", "default"}, {"Rig Microphone", "rig_mic"}};
        media.cameras = cameras;
        page = new record_webcam_frame;
        page->reset_logic(false);
    }
    // The page goes in the destructor's body, before the recorder members are destroyed, so it can
    // still call them while it closes. A test that deletes the page itself must set the pointer to
    // null.
    ~page_fixture() { delete page; }
    QComboBox* combo(const char* name) { return child<QComboBox>(page, name); }
    QStringList rows(const char* name) {
        QStringList out;
        for (int i = 0; i < combo(name)->count(); ++i)
            out << combo(name)->itemText(i);
        return out;
    }
    // Empties the call logs and leaves the rest alone: the camera list, the devices and the
    // registered camera callback stay as they are.
    void clear() {
        engine.calls.clear();
        road.calls.clear();
        media.calls.clear();
    }
    // The recording window's bar stops and saves.
    void stop(recording_webcam* window) { window->control_bar()->on_stop_record(false); }
};

// Finds the options dialog among the top-level widgets, since the page hands out no pointer to it.
// Hidden dialogs are skipped, so one that was answered but not yet deleted does not count as open.
audio_advanced_options* open_options() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<audio_advanced_options*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

}  // namespace

// The tests share the record_config singleton, while each builds its own page_fixture. A setting
// changed in one test therefore lasts into the next unless it is put back.
class test_webcam_page : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        // The settings are read before the lines below override them; the other way round, stored
        // values could replace the test's own.
        config->read_db_settting();
        config->record_path = m_dir.filePath("rec");
        config->record_is_beep = false;
        // With the countdown off, start_record() has done its work when it returns, so tests can
        // check the calls straight after it.
        config->record_is_cutdown = false;
        config->record_end_open_view = false;
    }
    // Runs before every test and every data row, so a test that ended in the middle of a recording
    // does not leave the next one believing it is still running.
    void init() { record_config::instance()->record_is_running = false; }

    void default_resolution_data() {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        // 1920 is above the limit, so the choice is between 640 and 1280, and the wider wins.
        QTest::newRow("widest up to 1280") << QStringList{"1920x1080", "640x480", "1280x720"} << "1280x720";
        QTest::newRow("all wider: the widest") << QStringList{"1920x1080", "1600x900"} << "1920x1080";
        QTest::newRow("all narrow: the widest") << QStringList{"320x240", "640x360"} << "640x360";
        // As text "960x540" would sort last and look the widest; by number the order is 320, 960,
        // 1280.
        QTest::newRow("sorted by width, not as text") << QStringList{"960x540", "1280x720", "320x240"} << "1280x720";
    }
    void default_resolution() {
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        QMap<QString, QList<int>> sizes;
        for (const QString& s : offered)
            sizes.insert(s, {30});
        // The page opens its camera during construction, so the choice can be checked without any
        // click.
        page_fixture f({camera("Rig Camera", sizes)});
        QCOMPARE(f.combo("com_resolution")->currentText(), chosen);
        QStringList rows = f.rows("com_resolution");
        QCOMPARE(rows, record_webcam_frame::sorted_by_width(offered));
        // The whole list is compared, so this also proves that filling the combo opens the camera
        // once, not once for each row added.
        QCOMPARE(f.media.named("open_camera("), QStringList({QString("open_camera(Rig Camera,%1,30)").arg(chosen)}));
    }

    void frame_rate_is_the_highest_listed() {
        page_fixture f({camera("Rig Camera", {{"640x480", {}}, {"1280x720", {15, 60, 30}}})});
        QCOMPARE(f.media.named("open_camera("), QStringList({"open_camera(Rig Camera,1280x720,60)"}));
        f.clear();
        f.combo("com_resolution")->setCurrentText("640x480");
        // A size without rates keeps 30; the open camera closes first.
        QCOMPARE(f.media.named("open_camera("), QStringList({"open_camera(Rig Camera,640x480,30)"}));
        // Closing is logged by the road and opening by the media recorder. Comparing the full road
        // log shows there was one close and no other call.
        QCOMPARE(f.road.calls, QStringList({"close_camera()"}));
    }

    void another_camera_opens_once() {
        page_fixture f({camera("Rig Camera", {{"640x480", {30}}}),
                        camera("Second Camera", {{"1920x1080", {25}}, {"640x360", {24}}, {"1280x720", {50}}})});
        QCOMPARE(f.rows("com_webcam"), QStringList({"Rig Camera", "Second Camera"}));
        f.clear();
        f.combo("com_webcam")->setCurrentIndex(1);
        // Of 1920, 640 and 1280 the widest up to 1280 is chosen, at its own rate of 50. Refilling
        // the resolution combo must not open a size on the way.
        QCOMPARE(f.media.named("open_camera("), QStringList({"open_camera(Second Camera,1280x720,50)"}));
        QCOMPARE(f.rows("com_resolution").last(), QString("1920x1080"));
        QVERIFY(f.combo("com_webcam")->isEnabled());
    }

    void no_camera_no_devices() {
        page_fixture f(QList<stCameraInfo>{});
        f.engine.microphones.clear();
        f.engine.speakers.clear();
        f.clear();
        // The fixture's constructor already filled the page with devices; this second reset has to
        // replace those rows with the empty-list texts.
        f.page->reset_logic(false);
        QCOMPARE(f.rows("com_webcam"), QStringList({"Without Webcam"}));
        QCOMPARE(f.rows("com_resolution"), QStringList({"Without Resolution"}));
        QCOMPARE(f.rows("com_mic"), QStringList({"Without Microphone"}));
        QCOMPARE(f.rows("com_sound"), QStringList({"Without Speaker"}));
        for (const char* name : {"com_webcam", "com_mic", "com_sound"})
            QVERIFY(!f.combo(name)->isEnabled());
        QVERIFY(f.media.named("open_camera(").isEmpty());
        // With no device to choose, the engine is not called at all, not even to close or mute
        // something.
        QCOMPARE(f.engine.calls, QStringList());
    }

    // Without a camera the page says so where the picture would be, and neither
    // its button nor the start key records a picture of nothing.
    void no_camera_records_nothing() {
        {
            page_fixture f(QList<stCameraInfo>{});
            f.page->show();
            f.page->enable_hotkeys(true);
            QLabel* hint = child<QLabel>(f.page, "lab_no_webcam");
            QVERIFY(hint->isVisible());
            QVERIFY(hint->text().contains("No webcam was found"));
            QVERIFY(!f.page->preview()->isVisible());
            QVERIFY(!child<QPushButton>(f.page, "btn_start")->isEnabled());
            QCOMPARE(f.combo("com_webcam")->currentText(), QString("Without Webcam"));
            // Drops the calls made while the page was built, so that what follows comes from the
            // two start attempts.
            f.clear();
            emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
            // The key and the direct call both go round the disabled button, so start_record()
            // itself has to refuse.
            f.page->start_record();
            QVERIFY(f.road.named("start_record(").isEmpty());
            QVERIFY(!f.page->recording_window());
            QVERIFY(!record_config::instance()->record_is_running);
            QVERIFY(f.page->isVisible());
        }
        // With a camera the picture is back and the button records.
        page_fixture f;
        // A child counts as visible only once its parent is shown, so the page must be shown
        // before these checks.
        f.page->show();
        QVERIFY(!child<QLabel>(f.page, "lab_no_webcam")->isVisible());
        QVERIFY(f.page->preview()->isVisible());
        QVERIFY(child<QPushButton>(f.page, "btn_start")->isEnabled());
    }

    void device_rows_and_reactions() {
        page_fixture f;
        QCOMPARE(f.rows("com_mic"), QStringList({"Default Device", "Rig Microphone", "Without Microphone", "More Options"}));
        QCOMPARE(f.rows("com_sound"), QStringList({"BlackHole 2ch", "Built-in", "Without Sound", "More Options"}));
        // The first row of each list is chosen at the start, and each device change is followed by
        // setting its volume.
        QCOMPARE(f.engine.calls, QStringList({"change_microphone(default)", "set_microphone_volume(4096)",
                                              "change_speaker(virt.monitor)", "set_speaker_volume(4096)"}));
        f.clear();
        // Row 2 is the "Without" entry in both combos. The two differ in effect: the microphone is
        // closed, while the speaker stays and its volume goes to 0.
        f.combo("com_mic")->setCurrentIndex(2);
        f.combo("com_sound")->setCurrentIndex(2);
        QCOMPARE(f.engine.calls, QStringList({"close_microphone()", "set_speaker_volume(0)"}));
        f.clear();
        f.combo("com_mic")->setCurrentIndex(1);
        QCOMPARE(f.engine.calls, QStringList({"change_microphone(rig_mic)", "set_microphone_volume(4096)"}));
    }

    void more_options_puts_the_previous_choice_back() {
        page_fixture f;
        // A choice other than the first row is made beforehand, so putting the previous one back
        // can be told from falling back to the default.
        f.combo("com_mic")->setCurrentIndex(1);
        f.clear();
        f.combo("com_mic")->setCurrentIndex(3);
        QCOMPARE(f.combo("com_mic")->currentText(), QString("Rig Microphone"));
        // The combo went to "More Options" and back, yet neither step may reach the engine, or the
        // running microphone would be switched for nothing.
        QCOMPARE(f.engine.calls, QStringList());
        audio_advanced_options* dialog = open_options();
        QVERIFY(dialog);
        emit dialog->sig_clicked(false);
        // The first dialog has to be gone before the next is opened; otherwise open_options()
        // could return the old one.
        QTRY_VERIFY(!open_options());
        // The dialog's answer moves the combos but switches no engine device.
        f.combo("com_sound")->setCurrentIndex(3);
        QCOMPARE(f.combo("com_sound")->currentText(), QString("BlackHole 2ch"));
        dialog = open_options();
        QVERIFY(dialog);
        emit dialog->sig_clicked(false);
        QCOMPARE(f.engine.calls, QStringList());
    }

    void start_records_the_camera_in_its_window_data() {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("level");
        QTest::newRow("empty setting") << "" << 2;
        QTest::newRow("720P") << "720P" << 3;
    }
    void start_records_the_camera_in_its_window() {
        QFETCH(QString, quality);
        QFETCH(int, level);
        record_config* config = record_config::instance();
        config->video_quality = quality;
        config->video_format = "MP4";
        page_fixture f;
        // The file name comes from the clock, so a fixed time makes the path predictable: 5 March
        // 2024, 14:07:09 gives 20240305_140709.
        f.road.clock = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        f.page->show();
        f.page->enable_hotkeys(true);
        f.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        const QString path = config->record_path + "/video/20240305_140709.mp4";
        // The quality setting arrives as the first argument, with an empty setting giving 2 and
        // "720P" giving 3. The "MP4" format becomes a lower-case extension in the path.
        QCOMPARE(f.road.named("start_record("), QStringList({QString("start_record(%1,128,%2)").arg(level).arg(path)}));
        QCOMPARE(f.media.named("reset_video("), QStringList({"reset_video(1280,720)"}));
        QCOMPARE(f.road.named("open_audio_3a("), QStringList({"open_audio_3a(1,1)"}));
        QVERIFY(config->record_is_running);
        QVERIFY(f.page->isHidden());
        recording_webcam* window = f.page->recording_window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(f.road.ctrl_bar, window->control_bar());
        QCOMPARE(f.road.events, QStringList({"recording_webcam"}));

        // Frames reach the hidden page's preview and the recording window.
        QVERIFY(f.media.camera_cb);
        // The pixels stay in a named local because the callback is given a bare pointer with no
        // owner.
        const QByteArray red = frame_of(Qt::red, 64, 48);
        f.media.camera_cb((unsigned char*)red.data(), 64, 48);
        QTRY_VERIFY(centre_shows(window->display(), Qt::red));
        QTRY_VERIFY(centre_shows(f.page->preview(), Qt::red));

        // The bar has the hotkeys now; the stop closes the camera, clears the feed and opens a fresh page.
        f.clear();
        // The same key signal that started the recording now has to stop it, so the page must no
        // longer answer it; the empty start_record list below checks that.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY(!config->record_is_running);
        QCOMPARE(f.road.named("start_record(").size(), 0);
        QVERIFY(window->isHidden());
        QVERIFY(f.road.calls.contains("close_camera()"));
        QCOMPARE(f.media.named("register_camera_cb("), QStringList({"register_camera_cb(none)"}));
        QVERIFY(f.road.calls.contains("change_wgt(3)"));
        QVERIFY(!f.road.calls.contains("change_wgt(6)"));
        // Activating the application does not bring the finished window back.
        QApplication::sendEvent(window, new QEvent(QEvent::ApplicationActivate));
        QVERIFY(window->isHidden());
    }

    void start_key_during_the_countdown_starts_nothing_more() {
        record_config* config = record_config::instance();
        page_fixture f;
        f.page->show();
        f.page->enable_hotkeys(true);
        f.clear();
        QVERIFY(press_start_key_during(
            [] { emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record"); }));
        // The key pressed again during the countdown must neither start a second recording nor
        // cancel the first.
        QCOMPARE(f.road.named("start_record(").size(), 1);
        f.stop(f.page->recording_window());
        QTRY_VERIFY(!config->record_is_running);
    }

    void stop_with_the_library_setting_opens_the_library() {
        record_config::instance()->record_end_open_view = true;
        page_fixture f;
        f.page->start_record();
        f.clear();
        f.stop(f.page->recording_window());
        QTRY_VERIFY(!record_config::instance()->record_is_running);
        QVERIFY(f.road.calls.contains("change_wgt(6)"));
        QVERIFY(!f.road.calls.contains("change_wgt(3)"));
        // Put back because init() resets just the running flag, and later tests expect a stop
        // without the library.
        record_config::instance()->record_end_open_view = false;
    }

    // Minimised by its bar, the window keeps recording and its bar keeps the start/stop key.
    void minimise_keeps_recording() {
        page_fixture f;
        f.page->start_record();
        recording_webcam* window = f.page->recording_window();
        window->on_ctrl_operator_type(record_control_min);
        QTRY_VERIFY(window->isMinimized());
        QVERIFY(record_config::instance()->record_is_running);
        f.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY(!record_config::instance()->record_is_running);
        // One stop shows that the key was answered once, by the minimised window's bar, and not a
        // second time by the hidden page.
        QCOMPARE(f.road.named("stop_record(").size(), 1);
    }

    void declined_schedule_question_starts_nothing() {
        page_fixture f;
        f.media.await_task = true;
        f.page->show();
        f.page->enable_hotkeys(true);
        f.clear();
        f.page->start_record();
        // Nothing may reach the road before the question is answered, so a refusal leaves nothing
        // to undo: the page is still visible and its hotkeys are on.
        QCOMPARE(f.road.calls, QStringList());
        QVERIFY(f.page->isVisible());
        QVERIFY(f.page->hotkeys_enabled());
    }

    void frames_never_reach_a_window_or_page_that_is_gone() {
        page_fixture f;
        const QByteArray blue = frame_of(Qt::blue, 32, 24);
        // The thread calls its own copy of the feed, taken while the page is alive. It goes on
        // delivering through it even after the page or window behind it has gone.
        media_recorder::frame_cb feed = f.media.camera_cb;
        // Atomic because the camera thread reads it while the test thread writes it.
        std::atomic_bool running{true};
        QThread* camera = QThread::create([&] {
            while (running)
                feed((unsigned char*)blue.data(), 32, 24);
        });
        camera->start();
        // A second start replaces the window while frames keep coming.
        f.page->start_record();
        // QPointer turns null when its object is deleted, so the test can see the window go
        // without touching freed memory.
        QPointer<recording_webcam> first = f.page->recording_window();
        f.page->start_record();
        QVERIFY(first != f.page->recording_window());
        QTRY_VERIFY(!first);
        QPointer<recording_webcam> second = f.page->recording_window();
        delete f.page;
        // Keeps the fixture's destructor from deleting the page a second time.
        f.page = nullptr;
        QTRY_VERIFY(!second);
        // Leaves the thread feeding frames for a while after the page and both windows are gone,
        // which is when a late delivery would crash.
        QTest::qWait(50);
        running = false;
        // The thread's lambda refers to locals of this test, so it must have finished before they
        // go out of scope.
        QVERIFY(camera->wait(5000));
        delete camera;
        // The recording was never stopped by its bar here, so the shared flag is cleared by hand.
        record_config::instance()->record_is_running = false;
    }

    void back_closes_the_camera() {
        page_fixture f;
        f.clear();
        QTest::mouseClick(child<QPushButton>(f.page, "btn_back"), Qt::LeftButton);
        // Going back takes the callback away as well as closing the camera, so no later frame is
        // sent to this page.
        QCOMPARE(f.media.calls, QStringList({"register_camera_cb(none)"}));
        QCOMPARE(f.road.calls, QStringList({"close_camera()", "change_wgt(0)"}));
        QCOMPARE(f.engine.calls, QStringList({"close_microphone()", "set_speaker_volume(0)"}));
    }

    void display_drag_data() {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("movable");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("floating, left") << true << true << int(Qt::LeftButton) << true;
        QTest::newRow("floating, right") << true << true << int(Qt::RightButton) << false;
        QTest::newRow("embedded, fixed") << false << false << int(Qt::LeftButton) << false;
    }
    void display_drag() {
        QFETCH(bool, floating);
        QFETCH(bool, movable);
        QFETCH(int, button);
        QFETCH(bool, moves);
        QWidget host;
        webcam_display display(floating, floating ? nullptr : &host);
        display.enable_move(movable);
        display.move(100, 100);
        // An embedded display becomes visible through its host, a floating one by itself.
        floating ? display.show() : host.show();
        QSignalSpy offsets(&display, &webcam_display::sig_offset);
        const auto b = Qt::MouseButton(button);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), b, b, Qt::NoModifier);
        QApplication::sendEvent(&display, &press);
        // A move event names no button of its own; the held one is passed as the buttons state,
        // which is what a drag has to look at.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), Qt::NoButton, b, Qt::NoModifier);
        QApplication::sendEvent(&display, &move);
        // The pointer goes from (20, 20) to (50, 30), an offset of (30, 10), so a display at (100,
        // 100) ends at (130, 110).
        QCOMPARE(display.pos(), moves ? QPoint(130, 110) : QPoint(100, 100));
        // A refused drag must stay silent too: listeners to sig_offset would otherwise follow a
        // move that did not happen.
        QCOMPARE(offsets.size(), moves ? 1 : 0);
        if (moves)
            QCOMPARE(offsets.first().first().toPoint(), QPoint(30, 10));
        if (floating) {
            QVERIFY(display.isWindow());
            QCOMPARE(display.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                     Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        }
    }
};

REKORA_TEST_MAIN(test_webcam_page)
#include "test_webcam_page.moc"
