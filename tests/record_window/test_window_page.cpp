// The window page and its chooser over stand-ins for the engine, the window
// system and the application, on the offscreen screen (800 x 600): chooser
// rows and checks, the start's decision tree with answered questions, the
// stop by the application's exit, the frame following the window, hotkeys.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "dotted_range_line.h"
#include "hotkey_mng.h"
#include "modal_answer.h"
#include "record_box/engine_recorder.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "record_desktop/road_recorder.h"
#include "record_window_box.h"
#include "record_window_frame.h"
#include "sqlite.h"
#include "testkit/sandbox.h"
#include "window_recorder.h"
#include "window_select_item.h"
#include "window_select_list.h"

namespace {

// Used to check elision twice, on a chooser row and on the page's card, so it has to be wider than
// both.
const QString long_name = QStringLiteral("A window whose title runs on and on far beyond what one row of the chooser "
                                         "can show without cutting it short at the right");

struct page_fixture {
    engine_recorder engine;
    road_recorder road;
    window_recorder windows;
    record_window_frame* page;
    page_fixture() {
        engine.speakers = {{"Default Device", "default"}};
        engine.microphones = {{"Rig Microphone", "rig_mic"}};
        // Three tables joined by window id: "Editor" is window 4242, owned by 900. A test makes
        // that application alive by adding 900 to windows.running; the fixture leaves it out.
        windows.windows = {{"Editor", "4242"}, {"Terminal", "77"}};
        windows.owners = {{4242, 900}, {77, 901}};
        windows.bounds = {{4242, QRect(100, 120, 400, 300)}};
        page = new record_window_frame;
        page->reset_logic(false);
        // Drops what building and resetting the page recorded. The calls held by windows are not
        // cleared here, so tests that compare them call take() first.
        road.calls.clear();
    }
    ~page_fixture() {
        // The control bar is deleted separately, and before the page, because ctrl_bar() can only
        // be asked while the page exists.
        if (record_control_bar* bar = page->ctrl_bar())
            delete bar;
        delete page;
    }
    // Chooses the preselected row of the chooser with OK.
    void choose() {
        // Has to exist before the popup call, which does not return until its dialog is answered:
        // the 20 ms timer fires inside the dialog's own event loop. It ends with this method, so
        // it cannot answer a later dialog.
        modal_answer ok;
        page->on_popup_window_list();
    }
    QString card_text() { return child<QPushButton>(child<QWidget>(page, "window_box"), "btn_select")->text(); }
};

}  // namespace

// The page tests each build their own page_fixture, while the chooser tests create the chooser
// directly. What carries over from test to test is the record_config singleton and the database in
// m_dir.
class test_window_page : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        // The values are assigned after the settings are read, since reading them later could
        // replace them.
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->record_path = m_dir.filePath("rec");
        config->video_format = "MP4";
        config->video_quality = "720P";
        config->record_is_beep = false;
        config->record_is_cutdown = false;
        config->record_end_open_view = false;
    }
    // Qt Test calls this before every test function and every data row, so a test that failed
    // halfway through a recording does not leave the flag set for the next one.
    void init() { record_config::instance()->record_is_running = false; }

    void chooser_rows() {
        window_select_list chooser;
        chooser.push_back_item(0, "Editor", "4242", nullptr);
        chooser.push_back_item(1, long_name, "77", nullptr);
        chooser.push_back_item(2, "Terminal", "5", nullptr);
        QCOMPARE(chooser.list()->count(), 3);
        QCOMPARE(chooser.item_at(1)->property("index").toInt(), 1);
        QCOMPARE(chooser.list()->item(0)->sizeHint(), QSize(512, 37));
        // The row was added with a null icon, so it hides the icon label.
        QVERIFY(chooser.item_at(0)->icon_label()->isHidden());

        // Elided on the row, whole through get_window_info.
        const QString shown = chooser.item_at(1)->shown_text();
        // U+2026 is the ellipsis that Qt puts where it cuts a text. The length check makes sure
        // that something was really cut.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < long_name.size(), qPrintable(shown));

        QString name = "before", id = "before";
        // Starts as a non-null address so that the null check at the end of the test proves the
        // handle was written.
        void* handle = &name;
        // The result is the number of rows, 3, even though no row is checked; it does not tell
        // whether the outputs were filled.
        QCOMPARE(chooser.get_window_info(name, id, &handle), 3);
        QCOMPARE(name, QString("before"));  // nothing checked: outputs untouched

        chooser.set_check(7);  // outside the list: nothing
        chooser.set_check(0);
        QVERIFY(chooser.item_at(0)->is_check());
        QCOMPARE(chooser.list()->currentRow(), 0);

        // The radio button's geometry is used for the press below, and the layout settles it only
        // once the dialog is shown.
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // A press on the radio button's place is a press on the row; one row stays checked.
        QRadioButton* radio = chooser.item_at(1)->findChild<QRadioButton*>();
        // The event goes to the row widget, not to the radio button, so the row's own handling has
        // to check the button and uncheck the others.
        QTest::mousePress(chooser.item_at(1), Qt::LeftButton, Qt::NoModifier, radio->geometry().center());
        QVERIFY(chooser.item_at(1)->is_check());
        QVERIFY(radio->isChecked());
        QVERIFY(!chooser.item_at(0)->is_check());
        QVERIFY(!chooser.item_at(2)->is_check());
        chooser.get_window_info(name, id, &handle);
        QCOMPARE(name, long_name);
        QCOMPARE(id, QString("77"));
        QVERIFY(handle == nullptr);
    }

    void chooser_refresh() {
        window_recorder windows;
        windows.windows = {{"Zeta", "3"}, {"Alpha", "9"}};
        window_select_list chooser;
        chooser.push_back_item(0, "Old", "1", nullptr);
        QTest::mouseClick(child<QPushButton>(&chooser, "btn_refresh"), Qt::LeftButton);
        // Two rows, not three: a refresh replaces the old rows instead of adding to them.
        QCOMPARE(chooser.list()->count(), 2);
        QCOMPARE(chooser.item_at(0)->name(), QString("Alpha"));  // map order
        QVERIFY(chooser.item_at(0)->is_check());

        windows.windows.clear();
        QTest::mouseClick(child<QPushButton>(&chooser, "btn_refresh"), Qt::LeftButton);
        QCOMPARE(chooser.list()->count(), 0);
        QString name = "mine", id = "1";
        // With no rows the call returns 0, accepts a null handle pointer and leaves the name as it
        // was.
        QCOMPARE(chooser.get_window_info(name, id, nullptr), 0);
        QCOMPARE(name, QString("mine"));

        QSignalSpy rejected(&chooser, &QDialog::rejected);
        QTest::mouseClick(child<QPushButton>(&chooser, "btn_close"), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
    }

    void choosing_a_window() {
        page_fixture f;
        QSignalSpy enable(f.page, &record_window_frame::sig_is_enable_record);
        f.choose();
        QCOMPARE(f.page->window_name(), QString("Editor"));
        QCOMPARE(f.page->window_id(), QString("4242"));
        QVERIFY(f.page->window_active());
        QCOMPARE(f.card_text(), QString("Editor"));
        // The signal may have been sent several times; the last one is the state the page settled
        // on.
        QCOMPARE(enable.last().at(0).toBool(), true);

        // Cancelling keeps the choice; opening again preselects it.
        {
            // The inner scope ends this rejecting answerer before f.choose() below creates an
            // accepting one; with both alive, either could answer the dialog.
            modal_answer cancel;
            cancel.accept = false;
            f.windows.windows.insert("Browser", "5");
            f.page->on_popup_window_list();
        }
        QCOMPARE(f.page->window_name(), QString("Editor"));

        // A long name is elided on the card.
        f.windows.windows.insert(long_name, "6");
        // Leaves the long name as the only row, because choose() accepts whichever row is
        // preselected.
        f.windows.windows.remove("Browser");
        f.windows.windows.remove("Editor");
        f.windows.windows.remove("Terminal");
        f.choose();
        QCOMPARE(f.page->window_name(), long_name);
        QVERIFY(f.card_text().endsWith(QChar(0x2026)));

        f.page->reset_logic(true);
        QVERIFY(f.page->window_id().isEmpty());
        QCOMPARE(f.card_text(), QString("Select window"));
    }

    void no_windows_listed() {
        page_fixture f;
        f.windows.windows.clear();
        modal_answer ok;
        f.page->on_popup_window_list();
        // Exactly one dialog: the message appears in place of the chooser, not before it.
        QCOMPARE(ok.asked, 1);
        QVERIFY(ok.texts.first().contains("Open the App/Window that needs to be recorded"));
        QVERIFY(f.page->window_id().isEmpty());
    }

    // Each row sets up a situation, the reply to give and the outcome. An empty question means no
    // dialog may open, and engine lists the expected calls, with those of windows ahead of
    // open_monitor.
    void start_decisions_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("alive");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("engine");
        QTest::addColumn<bool>("keeps_choice");

        // The last four numbers are the x, y, width and height of the recorded area, here the
        // whole 800 x 600 screen.
        const QString screen = "open_monitor(0,0,0,0,800,600)";
        QTest::newRow("none chosen, full screen accepted")
            << false << false << true << true << true << "Not window selected"
            << QStringList{"reset_video(800,600)", screen} << false;
        QTest::newRow("none chosen, refused")
            << false << false << true << false << false << "Not window selected" << QStringList{} << false;
        // Unlike the rows with nothing chosen, the choice survives here, even when the full screen
        // is recorded instead.
        QTest::newRow("application gone, full screen accepted")
            << true << false << true << true << true << "With the chosen window closed"
            << QStringList{"reset_video(800,600)", screen} << true;
        QTest::newRow("application gone, refused")
            << true << false << true << false << false << "With the chosen window closed" << QStringList{} << false;
        // OK and Cancel end the same way: an inactive window is never recorded, and no full screen
        // is offered.
        QTest::newRow("inactive, OK") << true << true << false << true << false << "is inactive" << QStringList{}
                                      << true;
        QTest::newRow("inactive, Cancel") << true << true << false << false << false << "is inactive"
                                          << QStringList{} << true;
        // %1 is filled in by the test from mouse_is_show. The video size is not the 400 x 300 of
        // the window's bounds; those are used when the source has no size, as in
        // no_picture_records_the_windows_rectangle.
        QTest::newRow("active window")
            << true << true << true << true << true << QString()
            << QStringList{"reset_window_source()", "open_window(Editor,4242,%1)", "reset_video(640,480)"} << true;
    }
    void start_decisions() {
        QFETCH(bool, chosen);
        QFETCH(bool, alive);
        QFETCH(bool, active);
        QFETCH(bool, answer);
        QFETCH(bool, started);
        QFETCH(QString, question);
        QFETCH(QStringList, engine);
        QFETCH(bool, keeps_choice);

        page_fixture f;
        if (chosen)
            f.choose();
        if (alive)
            f.windows.running.insert(900);
        if (!active)
            f.page->on_dest_record_window_min();
        // Throws away the calls made while choosing, so that the list compared later holds only
        // those of the start.
        f.windows.take();
        f.page->enable_hotkeys(true);

        modal_answer reply;
        reply.accept = answer;
        // A start hotkey while the question is open must not start a second recording.
        QTimer hotkey;
        QObject::connect(&hotkey, &QTimer::timeout, [&]() {
            // Sent only while a dialog is open. Without this condition the hotkey could also act
            // on a recording that has just started.
            if (QApplication::activeModalWidget())
                emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        });
        // 5 ms against the 20 ms of modal_answer, so the hotkey normally fires while the question
        // is still unanswered.
        hotkey.start(5);
        const bool result = f.page->start_record();
        hotkey.stop();

        QCOMPARE(result, started);
        // A count of 1 also shows that the hotkey did not bring up a second question.
        QCOMPARE(reply.asked, question.isEmpty() ? 0 : 1);
        if (!question.isEmpty())
            QVERIFY2(reply.texts.first().contains(question), qPrintable(reply.texts.first()));
        QCOMPARE(record_config::instance()->record_is_running, started);
        QCOMPARE(f.page->is_recording(), started);
        // Only the open_window entry has a %1; arg() returns the others unchanged, with a Qt
        // warning.
        for (QString& call : engine)
            call = call.arg(record_config::instance()->mouse_is_show);
        // The calls come from two recorders and are joined here, so the order between a windows
        // call and open_monitor is not tested.
        QStringList engine_calls = f.windows.take();
        engine_calls << f.road.named("open_monitor");
        QCOMPARE(engine_calls, engine);
        QCOMPARE(f.road.named("start_record").size(), started ? 1 : 0);
        if (started) {
            QVERIFY(f.road.named("start_record").first().startsWith("start_record(3,128,"));
            // Either road applies the sound switches of More Options, as every recording page does.
            QCOMPARE(f.road.named("open_audio_3a").size(), 1);
            QCOMPARE(f.road.named("set_record_ctrl_bar"), QStringList{"set_record_ctrl_bar(bar)"});
            QVERIFY(!f.road.main_visible);
        } else {
            QVERIFY(f.road.main_visible);
        }
        QCOMPARE(f.page->window_id().isEmpty(), !keeps_choice);
        // The frame goes round the recorded window only.
        const bool framed = started && chosen && alive;
        QCOMPARE(f.page->window_frame() && f.page->window_frame()->isVisible(), framed);
        // The window spans (100,120) to (499,419), as QRect's right and bottom are x + width - 1
        // and y + height - 1. Two pixels outside gives (98,118) to (501,421).
        if (framed)
            QCOMPARE(f.page->window_frame()->get_size(), QRect(QPoint(98, 118), QPoint(501, 421)));
        if (started)
            f.page->ctrl_bar()->on_stop_record(false);
    }

    void application_exit_stops_the_recording() {
        page_fixture f;
        f.choose();
        f.windows.running.insert(900);
        QVERIFY(f.page->start_record());
        // Both recorders are emptied after the start, so the counts below belong to the stop
        // alone.
        f.road.calls.clear();
        f.windows.take();

        // The frame follows the window; the (-1,-1,-1,-1) report is no position.
        f.page->window_position_change(QRect(QPoint(-3, -3), QPoint(-1, -1)));
        // Reports arrive already widened by 2 px. QRect(-1,-1,-1,-1) widened is the (-3,-3) to
        // (-1,-1) sent above, and a 400 x 300 window at (300,20) becomes (298,18) to (701,321).
        // The frame is moved later, hence the polling check.
        f.page->window_position_change(QRect(QPoint(298, 18), QPoint(701, 321)));
        QTRY_COMPARE(f.page->window_frame()->get_size(), QRect(QPoint(298, 18), QPoint(701, 321)));

        // No page method is called here: the page has to notice by itself that the owner of its
        // window is gone.
        f.windows.running.remove(900);
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->is_recording(), 3000);
        QVERIFY(f.road.named("stop_record").size() == 1);
        QVERIFY(f.windows.take().contains("close_window()"));
        QVERIFY(f.road.named("close_monitor").size() >= 1);
        QVERIFY(!record_config::instance()->record_is_running);
        // An exit during the recording drops the choice, whereas a start that finds the
        // application gone keeps it.
        QVERIFY(f.page->window_id().isEmpty());
        QCOMPARE(f.card_text(), QString("Select window"));
        QVERIFY(!f.page->window_frame()->isVisible());
        QVERIFY(f.road.main_visible);
        // Hotkeys are back: the start hotkey starts again (here: asks about the whole screen).
        modal_answer refuse;
        refuse.accept = false;
        // Pause comes first and must ask nothing, as no recording is running. The emit returns
        // only after the slots have run, so the count can be read at once.
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_pause_record");
        QCOMPARE(refuse.asked, 0);
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        QCOMPARE(refuse.asked, 1);
    }

    void minimising_stops_the_recording() {
        page_fixture f;
        f.choose();
        f.windows.running.insert(900);
        QVERIFY(f.page->start_record());
        // The owner 900 stays in running, so the stop can only come from the minimising. It takes
        // effect later, unlike on_dest_record_window_min() in start_decisions, and is therefore
        // polled for.
        f.page->dest_record_window_min();
        QTRY_VERIFY(!f.page->is_recording());
        QVERIFY(!f.page->window_active());
        QCOMPARE(f.road.named("stop_record").size(), 1);
    }

    void no_picture_records_the_windows_rectangle() {
        page_fixture f;
        f.choose();
        f.windows.running.insert(900);
        // An empty source size makes the page close the window source again and record the screen
        // area under the window, (100,120) with 400 x 300.
        f.windows.source_size = QSize(0, 0);
        f.windows.take();
        QVERIFY(f.page->start_record());
        QVERIFY(f.page->screen_stand_in());
        QCOMPARE(f.windows.take(), (QStringList{"reset_window_source()",
                                               QString("open_window(Editor,4242,%1)")
                                                   .arg(record_config::instance()->mouse_is_show),
                                               "close_window()", "reset_video(400,300)"}));
        QCOMPARE(f.road.named("open_monitor"), QStringList{"open_monitor(0,0,100,120,400,300)"});
        // The recorded rectangle moves with the window.
        f.page->on_window_position_change(QRect(QPoint(48, 58), QPoint(451, 361)));
        // The 2 px margin is taken off again: (48,58) gives (50,60). Only the position is sent, as
        // the size is still 400 x 300.
        QCOMPARE(f.windows.take(), QStringList{"set_monitor_pos(50,60)"});
        f.page->ctrl_bar()->on_stop_record(false);
        QVERIFY(!f.page->screen_stand_in());
    }
};

REKORA_TEST_MAIN(test_window_page)
#include "test_window_page.moc"
