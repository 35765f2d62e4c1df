// The screen page over a stand-in for the engine and the application, on the
// offscreen screen (800 x 600): capture rectangles, quality levels, output
// names, readiness, hotkeys, the order of a start, and the stop handling.

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CenterMove.h"
#include "capture_range_box.h"
#include "dotted_range_ctrl.h"
#include "full_screen_ontop_hint.h"
#include "hotkey_mng.h"
#include "record_box/engine_recorder.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "record_desktop/countdown_key.h"
#include "record_desktop/road_recorder.h"
#include "record_desktop_box.h"
#include "record_desktop_frame.h"
#include "record_microphone_box.h"
#include "record_sound_box.h"
#include "record_webcam_box.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

Q_DECLARE_METATYPE(video_quality)

namespace {

// The page is created last and deleted in the destructor's body, before the members are destroyed,
// so engine and road outlive it.
struct page_fixture {
    engine_recorder engine;
    road_recorder road;
    record_desktop_frame* page;
    explicit page_fixture(const QStringList& monitors = {"screen0"}) {
        // The device lists are filled before the page is built, so that it finds them when it
        // first asks.
        engine.monitors = monitors;
        engine.speakers = {{"Default Device", "default"}};
        engine.microphones = {{"Rig Microphone", "rig_mic"}};
        engine.cameras = QStringList{"Rig Camera"};
        engine.system_cameras = 1;
        page = new record_desktop_frame;
        page->reset_logic(false);
        // Opening the page makes calls of its own, keep_engine_ready(1) among them. Only the calls
        // are dropped here, not the events.
        road.calls.clear();
    }
    ~page_fixture() { delete page; }
    template <typename T>
    T* card(const char* name) { return child<T>(page, name); }
    // The user's click on a card's on/off switch.
    void toggle(const char* card_name) {
        // The switch has the same object name in the different cards, so the search goes through
        // the card first; from the page it could find another card's switch.
        QWidget* button = child<QWidget>(child<QWidget>(page, card_name), "btn_open");
        // Two clicks in a row on one switch would make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() / 2, button->height() / 2));
    }
};

}  // namespace

// m_dir holds the database and the recording folder; QTemporaryDir removes it together with the
// test object.
class test_desktop_page : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        qRegisterMetaType<video_quality>();
        // The database must be connected before the settings are read from it. The values below
        // are set after the read, so they hold whatever it loaded.
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->record_path = m_dir.filePath("rec");
        config->video_format = "MP4";
        config->record_is_beep = false;
        config->record_is_cutdown = false;
    }
    // QtTest calls this before each test function and each data row, so a row that fails in the
    // middle of a recording does not leave the flag set for the next.
    void init() { record_config::instance()->record_is_running = false; }

    void capture_rectangle_data() {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QRect>("capture");
        QTest::addColumn<bool>("full");
        const QRect d(0, 0, 1920, 1080);
        QTest::newRow("whole screen") << d << d << true;
        // One pixel short still counts as the full screen, and the capture is then the whole
        // screen, not the region.
        QTest::newRow("1 px smaller") << QRect(0, 0, 1919, 1079) << d << true;
        // The partial rows fit one rule: 2 px inside the region, and at least 4 px inside the
        // screen. Here the right edge 1917 gives 1915 by the first part, while left 0 gives 4 by
        // the second, since 2 would be too near the edge.
        QTest::newRow("2 px narrower") << QRect(0, 0, 1918, 1080) << QRect(QPoint(4, 4), QPoint(1915, 1075)) << false;
        QTest::newRow("2 px lower") << QRect(0, 0, 1920, 1078) << QRect(QPoint(4, 4), QPoint(1915, 1075)) << false;
        // Away from the edges only the 2 px count: 100 becomes 102 and 740 becomes 738.
        QTest::newRow("inside") << QRect(QPoint(100, 50), QPoint(740, 530)) << QRect(QPoint(102, 52), QPoint(738, 528))
                                << false;
        QTest::newRow("on the right and bottom edges")
            << QRect(QPoint(1000, 500), QPoint(1919, 1079)) << QRect(QPoint(1002, 502), QPoint(1915, 1075)) << false;
    }
    void capture_rectangle() {
        QFETCH(QRect, region);
        QFETCH(QRect, capture);
        QFETCH(bool, full);
        // Starts as the opposite of what is expected, so the check fails if capture_rect() leaves
        // the flag unwritten.
        bool is_full = !full;
        QCOMPARE(record_desktop_frame::capture_rect(region, QRect(0, 0, 1920, 1080), is_full), capture);
        QCOMPARE(is_full, full);
    }

    void quality_level_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<video_quality>("level");
        QTest::newRow("4K") << "4K" << quality_4k;
        QTest::newRow("2K") << "2K" << quality_2k;
        QTest::newRow("1080P") << "1080P" << quality_1080p;
        QTest::newRow("720P") << "720P" << quality_720p;
        QTest::newRow("480P") << "480P" << quality_480p;
        QTest::newRow("360P") << "360P" << quality_360p;
        QTest::newRow("lower-case p") << "1080p" << quality_1080p;
        // Text that names no level gives 1080P, whether it is empty or asks for more than the
        // largest level.
        QTest::newRow("empty") << "" << quality_1080p;
        QTest::newRow("unknown") << "8K" << quality_1080p;
    }
    void quality_level() {
        QFETCH(QString, text);
        QFETCH(video_quality, level);
        QCOMPARE(record_desktop_frame::quality_level(text), level);
    }

    void start_in_order_with_the_clock() {
        page_fixture f;
        record_config::instance()->video_quality = "360P";
        // The file name is built from this clock, so it has to be set before the start: 09:05:07
        // on 3 March 2025 gives 20250303_090507.
        f.road.clock = QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7));
        // The region is centred: 400 - 160 = 240 and 300 - 120 = 180. Both corners belong to a
        // QRect, so the capture from 242 to 558 is 317 wide and from 182 to 418 is 237 high. The
        // whole call list is compared below, so an extra call or another order fails.
        f.page->on_custom_select_area(true, 320, 240);
        f.road.calls.clear();
        QVERIFY(f.page->start_record());
        QVERIFY(record_config::instance()->record_is_running);
        const QString path = m_dir.filePath("rec/video/20250303_090507.mp4");
        // Region (240,180)-(560,420) on the 800 x 600 screen, captured 2 px inside.
        QCOMPARE(f.road.calls, QStringList({"set_main_visible(0)", "open_monitor(0,0,242,182,317,237)",
                                            "open_audio_3a(0,1)", "start_record(5,128," + path + ")",
                                            "set_record_ctrl_bar(bar)", "start_mouse_animation()"}));
        QVERIFY(QFileInfo(m_dir.filePath("rec/cover")).isDir());
        QVERIFY(!f.page->is_full_record());
        QVERIFY(f.page->overlay_host()->record_ctrl_bar()->isVisible());
        // The frame stays, without its handles.
        QVERIFY(f.page->dotted()->is_visible());
        QVERIFY(f.page->dotted()->center()->isHidden());
        for (EllipseWidget* h : f.page->dotted()->handles())
            QVERIFY(h->isHidden());
        f.page->overlay_host()->record_ctrl_bar()->on_stop_record(false);
    }

    void the_chosen_screen_is_the_one_captured() {
        // The screen list comes from the engine's monitors, so two can be offered while Qt itself
        // has one screen.
        page_fixture f({"screen0", "screen1"});
        auto* screens = child<QComboBox>(f.page, "com_desktop");
        QCOMPARE(screens->count(), 2);
        screens->setCurrentIndex(1);
        f.page->on_click_record_type(true);
        f.road.calls.clear();
        f.page->start_record();
        // One screen here: the rectangle stays the full screen, the index still goes to the engine.
        QCOMPARE(f.road.named("open_monitor("), QStringList({"open_monitor(0,1,0,0,800,600)"}));
        f.page->overlay_host()->record_ctrl_bar()->on_stop_record(true);
    }

    void fixed_sizes_are_centred_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("event");
        QTest::newRow("1280") << 1280 << 720 << "screen_size_custom_fixed_1280_720";
        QTest::newRow("854") << 854 << 480 << "screen_size_custom_fixed_854_480";
        QTest::newRow("640") << 640 << 480 << "screen_size_custom_fixed_640_480";
        // A size that is not one of the fixed choices must note no event.
        QTest::newRow("other") << 300 << 200 << "";
    }
    void fixed_sizes_are_centred() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, event);
        page_fixture f;
        f.page->on_custom_select_area(true, w, h);
        const QRect r = f.page->dotted()->region();
        // A frame wider than the screen ends on its last column and hangs out on the left. At 1281
        // px wide, left is 799 - 2 * 640 = -481, and -481 + 1281 - 1 = 799.
        if (w <= 800 && h <= 600) {
            // 640 x 480 starts at (80, 60). It runs from 80 to 720 with both ends included, hence
            // the width of 641.
            QCOMPARE(r.topLeft(), QPoint(400 - w / 2, 300 - h / 2));
            QCOMPARE(r.width(), w + 1);
        } else {
            // Larger than the screen: the frame is pushed back onto it.
            QCOMPARE(r.left(), 799 - 2 * (r.width() / 2));
        }
        QCOMPARE(f.road.events, event.isEmpty() ? QStringList() : QStringList({event}));
    }

    // One card switched on is enough to be ready, whichever it is. The page opens with the screen
    // and the system sound on and the microphone off, and each step changes one card so that the
    // newest report shows its effect alone.
    void readiness_follows_the_cards() {
        page_fixture f;
        f.page->show();
        QSignalSpy ready(f.page, &record_desktop_frame::sig_is_enable_record);
        f.toggle("desktop_box");  // off; the system sound is still on
        QCOMPARE(ready.last().first().toBool(), true);
        QVERIFY(!f.page->is_visible_dotted());
        f.toggle("sound_box");
        QCOMPARE(ready.last().first().toBool(), false);
        f.toggle("mic_box");
        QCOMPARE(ready.last().first().toBool(), true);
        f.toggle("mic_box");
        QCOMPARE(ready.last().first().toBool(), false);
        // The system has no camera; the card is switched as the webcam hotkey does.
        f.card<record_webcam_box>("webcam_box")->open_webcam(true);
        QCOMPARE(ready.last().first().toBool(), true);
        f.card<record_webcam_box>("webcam_box")->open_webcam(false);
        QCOMPARE(ready.last().first().toBool(), false);
        f.toggle("desktop_box");
        QCOMPARE(ready.last().first().toBool(), true);
        QVERIFY(f.page->is_visible_dotted());
    }

    void hotkeys_with_every_card_off_do_nothing() {
        page_fixture f;
        f.page->show();
        f.page->enable_hotkeys(true);
        // These two are the only cards on after opening, so nothing is left to record.
        f.toggle("desktop_box");
        f.toggle("sound_box");
        f.road.calls.clear();
        // Even the main window must stay as it is: hiding it is the first call of a start, and the
        // list has to remain empty.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QCOMPARE(f.road.calls, QStringList());
        QVERIFY(!record_config::instance()->record_is_running);
        // The screenshot key still answers, which shows that the silence before came from the
        // cards and not from hotkeys being off.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_screenshot");
        QCOMPARE(f.road.calls, QStringList({"region_screenshot()"}));
        // The webcam hotkey twice returns to the first state.
        auto* webcam = f.card<record_webcam_box>("webcam_box");
        const bool before = webcam->is_open();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_webcam");
        QCOMPARE(webcam->is_open(), !before);
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_webcam");
        QCOMPARE(webcam->is_open(), before);
    }

    // The main window's Start button, then the start key during the countdown: still one recording.
    void start_key_during_the_countdown_starts_nothing_more() {
        record_config* config = record_config::instance();
        page_fixture f;
        f.page->enable_hotkeys(true);
        // The start is handed over as a callable, so that the key can arrive while start_record()
        // is still in progress.
        QVERIFY(press_start_key_during([&f] { f.page->start_record(); }));
        QCOMPARE(f.road.named("start_record(").size(), 1);
        QPointer<record_control_bar> bar = f.page->overlay_host()->record_ctrl_bar();
        // While a recording runs, the same key stops it.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY(!config->record_is_running);
        QVERIFY(f.road.calls.contains("stop_record()"));
    }

    void stop_opens_the_library_or_the_main_window_data() {
        QTest::addColumn<bool>("open_library");
        QTest::newRow("library") << true;
        QTest::newRow("main window") << false;
    }
    void stop_opens_the_library_or_the_main_window() {
        QFETCH(bool, open_library);
        // Set before the page exists and read back through its effects when the recording stops.
        record_config::instance()->record_end_open_view = open_library;
        page_fixture f;
        f.page->on_click_record_type(true);
        f.page->start_record();
        QVERIFY(f.page->is_full_record());
        QVERIFY(!f.page->is_visible_dotted());
        // A QPointer turns null when its object is deleted, so these two can show that the overlay
        // and its bar are really gone.
        QPointer<full_screen_ontop_hint> host = f.page->overlay_host();
        QPointer<record_control_bar> bar = host->record_ctrl_bar();
        f.road.calls.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        // Checked without waiting, as the flag must drop while the signal is being handled. The
        // deletion of the overlay and the bar may come later, hence the wait after it.
        QVERIFY(!record_config::instance()->record_is_running);
        QTRY_VERIFY(!host && !bar);
        QVERIFY(f.road.calls.contains("close_monitor()"));
        // Each row expects exactly one of the two: the library page opens, or the main window
        // returns and the region frame with it.
        QCOMPARE(f.road.calls.contains("change_wgt(6)"), open_library);
        QCOMPARE(f.road.calls.contains("set_main_visible(1)"), !open_library);
        QCOMPARE(f.page->is_visible_dotted(), !open_library);
        // The page answers the start/stop hotkey again only when the main window came back.
        f.road.calls.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QCOMPARE(f.road.calls.contains("set_main_visible(0)"), !open_library);
        // In the main window row the key has just begun a second recording, which must end before
        // the fixture goes. In the library row there is no overlay to stop.
        if (f.page->overlay_host())
            f.page->overlay_host()->record_ctrl_bar()->on_stop_record(true);
        record_config::instance()->record_is_running = false;
    }

    void cancelled_picker_keeps_the_frame() {
        page_fixture f;
        // Gives the frame a known region, which cancelling the picker must not change.
        f.page->on_custom_select_area(true, 320, 240);
        const QRect before = f.page->dotted()->region();
        f.page->on_custom_select_area(false, 0, 0);
        // The full list is compared, so setting the size above must not have made a call; only
        // opening the picker hides the main window.
        QCOMPARE(f.road.calls, QStringList({"set_main_visible(0)"}));
        QCOMPARE(f.road.events.last(), QString("screen_size_custom_select"));
        QVERIFY(!f.page->is_visible_dotted());
        capture_range_box* picker = nullptr;
        // The search is repeated until the picker shows, and each try assigns its result, so the
        // pointer is usable afterwards.
        QTRY_VERIFY((picker = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<capture_range_box*>(w); p && p->isVisible())
                    return p;
            // The cast gives both returns the same type, which a lambda without a declared return
            // type requires.
            return static_cast<capture_range_box*>(nullptr);
        }()));
        // Escape must undo what opening the picker did: the main window returns, and the frame
        // shows again with its old region.
        QTest::keyClick(picker, Qt::Key_Escape);
        QCOMPARE(f.road.calls.last(), QString("set_main_visible(1)"));
        QCOMPARE(f.page->dotted()->region(), before);
        QVERIFY(f.page->is_visible_dotted());
    }

    // Opened, the page keeps the engine ready to record at once; left for home, no longer.
    void opening_keeps_the_engine_ready() {
        // The fixture has already opened the page once but dropped those calls, so the page is
        // opened again to see them.
        page_fixture f;
        f.page->reset_logic(false);
        QVERIFY(f.road.calls.contains("keep_engine_ready(1)"));
        QVERIFY(!f.road.calls.contains("keep_engine_ready(0)"));
    }

    void leaving_for_home_closes_the_screen() {
        page_fixture f;
        QSignalSpy ready(f.page, &record_desktop_frame::sig_is_enable_record);
        f.page->reset_logic(true);
        // One report, when the reset is done.
        QCOMPARE(ready.count(), 1);
        // Still reported as ready, although the system sound card ends up off.
        QCOMPARE(ready.first().first().toBool(), true);
        // The screen is closed before the engine is released, and nothing else is called.
        QCOMPARE(f.road.calls, QStringList({"close_monitor()", "keep_engine_ready(0)"}));
        QVERIFY(!f.page->is_visible_dotted());
        QVERIFY(!f.card<record_sound_box>("sound_box")->is_open());
    }
};

// The test class is declared in a .cpp file, so moc's output is included below, after the class.
REKORA_TEST_MAIN(test_desktop_page)
#include "test_desktop_page.moc"
