// The sound page and its level display over stand-ins for the engine and the
// application, on the offscreen screen: the squares painted for a batch, the
// batching of meter levels from another thread, which meter feeds the display,
// the output name and numbers of a start, and the stop handling.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <limits>

#include "hotkey_mng.h"
#include "music_animation.h"
#include "record_box/engine_recorder.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_desktop/countdown_key.h"
#include "record_desktop/road_recorder.h"
#include "record_microphone_box.h"
#include "record_music/media_recorder.h"
#include "record_music_frame.h"
#include "record_sound_box.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {

// Builds a real record_music_frame over three call recorders and checks what comes out at either
// end. Levels go in through the callbacks the page registered with the media recorder, pass
// through whole_db and a ten-level batch, and end as squares in music_animation, read as
// block_height or as pixels. Starts and stops are read back as logged call strings, so a changed
// call format breaks these comparisons too. The record_config, hotkey_mng and device_config
// singletons outlive a test, so a test sets the config values it depends on before it builds its
// page_fixture.
const QColor orange("#FF7D38");

// Squares painted in one column, counted upwards from the bottom edge.
int painted_squares(music_animation& view, int column) {
    // Pending layout and repaint events have to run before the picture is taken, or it may show
    // the state before the last batch.
    QCoreApplication::processEvents();
    // grab() renders the widget into a pixmap, so the view need not be shown. The offsets below
    // are image pixels and match widget coordinates at a device pixel ratio of 1.
    const QImage image = view.grab().toImage();
    int n = 0;
    while (true) {
        // Columns stand 8 pixels apart after a left margin of 12, and the extra 3 lands inside the
        // square: column 0 is probed at x = 15, column 44 at x = 367.
        const int x = 12 + 8 * column + 3;
        // In an image of height H the lowest square is probed at H - 4, the next at H - 12, and so
        // on upwards.
        const int y = image.height() - 1 - (8 * n + 3);
        // The count ends at the first probe that is not orange, so squares above a gap are not
        // counted. The y test stands first because pixelColor must not be asked for a pixel above
        // the image.
        if (y < 0 || image.pixelColor(x, y) != orange)
            return n;
        ++n;
    }
}

// The recorders are declared before the page pointer and outlive the page, which the destructor
// body deletes before the members go. A page that calls them while it is being destroyed therefore
// still finds them.
struct page_fixture {
    engine_recorder engine;
    road_recorder road;
    media_recorder media;
    record_music_frame* page;
    page_fixture() {
        // The device lists are filled before the page exists, so they are in place whenever its
        // two sound cards ask for them.
        engine.speakers = {{"Default Device", "default"}};
        engine.microphones = {{"Rig Microphone", "rig_mic"}};
        page = new record_music_frame;
        page->reset_logic(false);
        // Only the logs of the set-up are dropped, so a test sees just the calls it caused. The
        // meter callbacks registered during set-up stay in media, and feed() needs them.
        road.calls.clear();
        media.calls.clear();
        engine.calls.clear();
    }
    // A test that deletes the page itself must set the pointer to null, which makes this delete do
    // nothing.
    ~page_fixture() { delete page; }
    music_animation* view() { return child<music_animation>(page, "animatio_wgt"); }
    record_sound_box* speaker() { return child<record_sound_box>(page, "wgt_speaker"); }
    record_microphone_box* mic() { return child<record_microphone_box>(page, "wgt_mic"); }
    void toggle(const char* card_name) {
        // Both cards have a child named btn_open, so the button is looked up inside the named card
        // and not in the whole page.
        QWidget* button = child<QWidget>(child<QWidget>(page, card_name), "btn_open");
        // Waiting longer than the double-click interval keeps two toggles of the same card from
        // being taken as one double click.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() / 2, button->height() / 2));
    }
    // Meter updates as the engine's audio thread delivers them.
    void feed(const media_recorder::level_cb& cb, const QVector<float>& levels) {
        // The lambda captures cb and levels by reference; that holds because feed() waits for the
        // thread before it returns.
        QThread* meter = QThread::create([&] {
            for (float level : levels)
                cb(level);
        });
        meter->start();
        // A failed check here returns from feed() alone: the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(meter->wait(5000));
        delete meter;
        // Work handed from the meter thread to the page's thread runs when events are processed,
        // so the display is up to date once feed() returns.
        QCoreApplication::processEvents();
    }
};

}  // namespace

class test_music_page : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs once before the tests. The database must be connected before the settings are read from
    // it, and the fields below are set after that read because it would overwrite them.
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->record_path = m_dir.filePath("rec");
        config->record_is_beep = false;
        // With the countdown off a start goes through at once, which lets the tests look for
        // start_audio_record directly after the call, without waiting.
        config->record_is_cutdown = false;
    }
    // Runs before each test and each data row. The flag lives in a singleton, so a test that
    // failed in mid-recording would otherwise leave it set for the next one.
    void init() { record_config::instance()->record_is_running = false; }

    void squares_of_a_batch_data() {
        QTest::addColumn<QVector<int>>("levels");
        QTest::addColumn<QVector<int>>("counts");  // squares of columns 0..9
        // A level becomes (level + 100) / 100 * 15, cut toward zero: 0 gives 15 squares.
        QTest::newRow("full scale") << QVector<int>(10, 0) << QVector<int>(10, 15);
        // (10 + 100) / 100 * 15 is 16.5, cut to 16, so the count is not capped at 15.
        QTest::newRow("above full scale") << QVector<int>(10, 10) << QVector<int>(10, 16);
        // -101 works out at -0.15, which is cut to 0 and not rounded down to -1.
        QTest::newRow("below the lowest square") << QVector<int>(10, -101) << QVector<int>(10, 0);
        // Microphone silence: far below zero squares, and no overflow on the way.
        const int lowest = std::numeric_limits<int>::min();
        // The expected value is worked in double and comes to -322122532. The batch keeps that
        // negative count, while painting shows it as no squares, hence the qMax in the test.
        QTest::newRow("lowest integer") << QVector<int>(10, lowest)
                                        << QVector<int>(10, int((double(lowest) + 100.0) / 100.0 * 15.0));
        // (-93 + 100) / 100 * 15 is 1.05, so -93 is the level that leaves one square standing.
        QTest::newRow("baseline") << QVector<int>(10, -93) << QVector<int>(10, 1);
        // Halves are cut, not rounded: -10 gives 13.5 and so 13, -50 gives 7.5 and so 7, -70 gives
        // 4.5 and so 4.
        QTest::newRow("mixed") << QVector<int>{0, -10, -20, -30, -40, -50, -60, -70, -80, -93}
                               << QVector<int>{15, 13, 12, 10, 9, 7, 6, 4, 3, 1};
    }
    void squares_of_a_batch() {
        QFETCH(QVector<int>, levels);
        QFETCH(QVector<int>, counts);
        music_animation view;
        // Passing true shows the exact counts; false lets the view lower columns at random. Only a
        // pointer is passed, so the batch must hold ten values.
        view.input_valume(levels.data(), true);
        // The batch is converted in place.
        QCOMPARE(levels, counts);
        // The ten counts repeat across the 45 columns: column 44 shows the fifth.
        for (int column = 0; column < music_animation::column_count; ++column)
            QCOMPARE(painted_squares(view, column), qMax(0, counts[column % 10]));
    }

    void random_lowering_keeps_a_third() {
        music_animation view;
        QVector<int> levels(10, 0);
        // A level of 0 stands for 15 squares, and a lowered column keeps at least a third of them,
        // which gives the range 5 to 15 checked below.
        view.input_valume(levels.data(), false);
        bool lowered = false;
        for (int column = 0; column < music_animation::column_count; ++column) {
            const int n = painted_squares(view, column);
            QVERIFY2(n >= 5 && n <= 15, qPrintable(QString::number(n)));
            lowered = lowered || n < 15;
        }
        // At least one of the 45 columns has to be lower than 15, or the random mode would look
        // just like the exact one.
        QVERIFY(lowered);
        // A count of one is never lowered.
        levels.fill(-93);
        view.input_valume(levels.data(), false);
        for (int column = 0; column < music_animation::column_count; ++column)
            QCOMPARE(view.block_height(column), 1);
    }

    void clearing_leaves_one_square_a_column() {
        music_animation view;
        QVector<int> levels(10, 0);
        // Fifteen squares in every column first, so that the single square found afterwards can
        // only come from the clearing.
        view.input_valume(levels.data(), true);
        view.clear_audio_buffer();
        for (int column = 0; column < music_animation::column_count; ++column)
            QCOMPARE(painted_squares(view, column), 1);
    }

    void meter_level_in_whole_decibels_data() {
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("system_sound");
        QTest::addColumn<int>("stored");
        const float inf = std::numeric_limits<float>::infinity();
        const int lowest = std::numeric_limits<int>::min();
        // Cutting toward zero gives -3 where rounding down would give -4.
        QTest::newRow("truncated toward zero") << -3.7f << false << -3;
        QTest::newRow("system sound silence") << -inf << true << -93;
        // System sound below -100 is replaced by -93, so silence keeps one square in each column.
        // The next row pins the edge: -100 itself is left alone.
        QTest::newRow("system sound below -100") << -120.f << true << -93;
        QTest::newRow("system sound at -100") << -100.f << true << -100;
        // A microphone level is not replaced by -93. Infinity, NaN and values outside the int
        // range have no defined conversion to int in C++, so the expected results are the ends of
        // the range, with NaN at the lower one.
        QTest::newRow("microphone silence") << -inf << false << lowest;
        QTest::newRow("microphone -120") << -120.f << false << -120;
        QTest::newRow("no number") << std::nanf("") << false << lowest;
        QTest::newRow("overflow") << inf << false << std::numeric_limits<int>::max();
    }
    void meter_level_in_whole_decibels() {
        QFETCH(float, level);
        QFETCH(bool, system_sound);
        QFETCH(int, stored);
        QCOMPARE(record_music_frame::whole_db(level, system_sound), stored);
    }

    void eleven_meter_updates_make_one_hand_over() {
        page_fixture f;
        QVERIFY(f.media.speaker_cb);
        // Source 1 is the system sound and 2 the microphone; 0 means that neither is on.
        QCOMPARE(f.page->level_source(), 1);
        f.feed(f.media.speaker_cb, QVector<float>(10, 0.f));
        // Ten levels are only collected.
        for (int column = 0; column < 45; ++column)
            QCOMPARE(f.view()->block_height(column), 1);
        // The eleventh update is what hands the ten collected levels to the display, in random
        // mode, so the columns land between 5 and 15.
        f.feed(f.media.speaker_cb, {0.f});
        int high = 0;
        for (int column = 0; column < 45; ++column) {
            const int n = f.view()->block_height(column);
            QVERIFY(n >= 5 && n <= 15);
            high = qMax(high, n);
        }
        QVERIFY(high > 1);
        // The eleventh level was dropped: the next batch holds only silence.
        f.feed(f.media.speaker_cb, QVector<float>(11, -std::numeric_limits<float>::infinity()));
        // Silence is stored as -93 and gives one square. Had the 0 been kept as the first level of
        // this batch, every tenth column would stand at five or more.
        for (int column = 0; column < 45; ++column)
            QCOMPARE(f.view()->block_height(column), 1);
        // The microphone meter is not shown while the system sound is.
        f.feed(f.media.microphone_cb, QVector<float>(22, 0.f));
        // Twenty-two updates would be enough for two hand-overs, so a microphone that did feed the
        // display would show here.
        QCOMPARE(f.view()->block_height(0), 1);
    }

    void which_meter_feeds_the_display() {
        page_fixture f;
        QSignalSpy enable(f.page, &record_music_frame::sig_is_enable_record);
        f.toggle("wgt_mic");
        // The fixture starts with the system sound on and the microphone off; switching the
        // microphone on takes the display over.
        QCOMPARE(f.page->level_source(), 2);
        f.toggle("wgt_speaker");  // off
        QCOMPARE(f.page->level_source(), 2);
        f.toggle("wgt_speaker");  // on again: the microphone keeps the display
        QCOMPARE(f.page->level_source(), 2);
        QVector<int> loud(10, 0);
        f.view()->input_valume(loud.data(), true);
        f.toggle("wgt_mic");  // off: the display goes to the system sound and starts from silence
        QCOMPARE(f.page->level_source(), 1);
        // The loud batch had put 15 squares in column 7, so one square shows that the change of
        // source cleared the old levels.
        QCOMPARE(f.view()->block_height(7), 1);
        QCOMPARE(enable.last().first().toBool(), true);
        f.toggle("wgt_speaker");  // both off
        QCOMPARE(f.page->level_source(), 0);
        // Recording is allowed while at least one card is on, so the signal turns false only with
        // the second card off, and one card brings it back.
        QCOMPARE(enable.last().first().toBool(), false);
        QCOMPARE(painted_squares(*f.view(), 44), 1);
        f.toggle("wgt_mic");
        QCOMPARE(enable.last().first().toBool(), true);
    }

    void start_names_the_file_and_reads_the_numbers_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("call");
        // %1 stands for the recording folder, which the test fills in. The format is lower-cased
        // for the file ending, and 320K is passed on as 320.
        QTest::newRow("mp3 320K") << "MP3" << "320K" << "44100" << "start_audio_record(%1/audio/20240305_140709.mp3,44100,320)";
        QTest::newRow("flac 128K") << "FLAC" << "128K" << "48000" << "start_audio_record(%1/audio/20240305_140709.flac,48000,128)";
        // Text that does not read as a number is passed on as 0, and the start still goes ahead.
        QTest::newRow("unreadable") << "m4a" << "fast" << "" << "start_audio_record(%1/audio/20240305_140709.m4a,0,0)";
    }
    void start_names_the_file_and_reads_the_numbers() {
        QFETCH(QString, format);
        QFETCH(QString, bitrate);
        QFETCH(QString, rate);
        QFETCH(QString, call);
        record_config* config = record_config::instance();
        config->audio_format = format;
        config->audio_bitrate = bitrate;
        config->audi_sample_rate = rate;
        page_fixture f;
        // The file is named after the clock, so a fixed time of 14:07:09 on 5 March 2024 gives
        // 20240305_140709.
        f.road.clock = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        f.toggle("wgt_mic");
        f.page->start_record();
        QVERIFY(config->record_is_running);
        QCOMPARE(f.media.named("start_audio_record("), QStringList({call.arg(config->record_path)}));
        QCOMPARE(f.road.named("open_audio_3a("), QStringList({"open_audio_3a(1,1)"}));
        // The main window has to be hidden before any other call on the road, so that the order of
        // the start is checked as well.
        QCOMPARE(f.road.calls.first(), QString("set_main_visible(0)"));
        QVERIFY(device_config::instance()->microphone_open);
        QVERIFY(device_config::instance()->speaker_present);
        // QPointer turns null when the page deletes the bar, where a plain pointer would dangle.
        QPointer<record_control_bar> bar = f.page->control_bar();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(f.road.ctrl_bar, bar.data());
        bar->on_stop_record(true);
        QTRY_VERIFY(!config->record_is_running);
    }

    // The main window's Start button, then the start key during the countdown: still one recording.
    void start_key_during_the_countdown_starts_nothing_more() {
        record_config* config = record_config::instance();
        page_fixture f;
        // The page reacts to the start key once its hotkeys are enabled; without this the key
        // press would prove nothing.
        f.page->enable_hotkeys(true);
        QVERIFY(press_start_key_during([&f] { f.page->start_record(); }));
        QCOMPARE(f.media.named("start_audio_record(").size(), 1);
        QPointer<record_control_bar> bar = f.page->control_bar();
        QVERIFY(bar && bar->isVisible());
        // The one bar has the key now, and it stops the recording.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QTRY_VERIFY(!config->record_is_running);
        // A count of one also shows that the key press was not handled a second time.
        QCOMPARE(f.road.named("stop_record(").size(), 1);
    }

    void stop_returns_with_the_microphone_off_data() {
        QTest::addColumn<bool>("open_library");
        QTest::newRow("library") << true;
        QTest::newRow("main window") << false;
    }
    void stop_returns_with_the_microphone_off() {
        QFETCH(bool, open_library);
        // This setting picks where a stop leads: the library, logged as change_wgt(6), or the main
        // window, logged as set_main_visible(1).
        record_config::instance()->record_end_open_view = open_library;
        record_config::instance()->audio_format = "MP3";
        page_fixture f;
        f.page->enable_hotkeys(true);
        f.toggle("wgt_mic");
        // The start hotkey is not gated by the cards, and a second press during the start starts nothing more.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QCOMPARE(f.media.named("start_audio_record(").size(), 1);
        QPointer<record_control_bar> first = f.page->control_bar();
        // Drops the calls of the start, so the checks below see only what the stop did.
        f.road.calls.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");  // the bar stops
        QTRY_VERIFY(!record_config::instance()->record_is_running);
        // A stop switches the microphone card off again but leaves the system sound on.
        QVERIFY(!f.mic()->is_open());
        QVERIFY(f.speaker()->is_open());
        QCOMPARE(f.road.calls.contains("change_wgt(6)"), open_library);
        QCOMPARE(f.road.calls.contains("set_main_visible(1)"), !open_library);
        // The bar stays until the next start replaces it.
        QVERIFY(first);
        f.media.calls.clear();
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        // After a stop that led to the library the page no longer answers the start key; back at
        // the main window the key starts a second recording.
        QCOMPARE(f.media.named("start_audio_record(").size(), open_library ? 0 : 1);
        if (!open_library) {
            QVERIFY(!first);
            // Ends the second recording, so the fixture is not torn down while one is running.
            f.page->control_bar()->on_stop_record(true);
            QTRY_VERIFY(!record_config::instance()->record_is_running);
        }
    }

    void back_and_the_end_of_the_page_clear_the_meters() {
        page_fixture f;
        QPushButton* back = child<QPushButton>(f.page, "btn_back");
        QTest::mouseClick(back, Qt::LeftButton);
        // "none" is how the log shows an empty callback: leaving the page takes both meters away
        // from it.
        QCOMPARE(f.media.take(), QStringList({"register_speaker_volume_cb(none)", "register_microphone_volume_cb(none)"}));
        QCOMPARE(f.road.calls, QStringList({"change_wgt(0)"}));
        f.page->reset_logic(false);
        f.media.calls.clear();
        delete f.page;
        // The page is already gone, and null keeps the fixture from deleting it twice.
        f.page = nullptr;
        // The callbacks lead into the page and are called from the audio thread, so they must be
        // gone before the page is.
        QCOMPARE(f.media.take(), QStringList({"register_speaker_volume_cb(none)", "register_microphone_volume_cb(none)"}));
    }

    void title_follows_the_language() {
        music_animation view;
        QTranslator german;
        QVERIFY(german.load(":/ts/lang_German.qm"));
        QCoreApplication::installTranslator(&german);
        // The language change reaches the widget as an event, hence the retrying comparison. The
        // label is looked up by type alone, so the title has to be the first QLabel found.
        QTRY_COMPARE(view.findChild<QLabel*>()->text(), QString("Audio-Anzeige"));
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(view.findChild<QLabel*>()->text(), QString("Audio Display"));
    }
};

REKORA_TEST_MAIN(test_music_page)
#include "test_music_page.moc"
