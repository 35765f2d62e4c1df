// The main window on real widgets, the real settings database and the real
// hotkey registry of the test display; outside services through a recorder.

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QMenuBar>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#include "../custom_wgt/mouse_helpers.h"
#include "../marlo_widgets/modal.h"
#include "SslEchoServer.h"
#include "app_log.h"
#include "build_settings.h"
#include "cjson.h"
#include "custom_event.h"
#include "cwgt_utils.h"
#include "custom_question_dialog.h"
#include "hotkey_mng.h"
#include "mask_wgt.h"
#include "quit_msgbox.h"
#include "record_config.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_setting.h"
#include "record_task.h"
#include "record_task_setting.h"
#include "services_recorder.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

// Test-data columns travel as QVariant, so QMargins has to be known to the meta-type system before
// language_layout_data() can add its margin columns and language_layout() can fetch them.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Catches the addresses the window hands to the system's browser or mail program.
class url_catcher : public QObject {
    Q_OBJECT
public:
    // Handlers are registered per scheme and for the whole process. QDesktopServices calls the
    // slot by its name, so open() must stay a slot that takes one QUrl. While the catcher lives,
    // https, http and mailto addresses land in the list and start no outside program.
    url_catcher() {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // The handlers would otherwise stay in force for the tests that follow, so each scheme
    // registered in the constructor is given back here.
    ~url_catcher() override {
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Kept in the order of opening. The tests read entries by index, so the order in which the
    // window opens its addresses is part of what they check.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Measures the layout of the inner child named "widget", not one of the button itself. Child and
// layout must both exist, as the result is used directly.
QMargins layout_margins(image_btn_level* button) {
    return button->findChild<QWidget*>("widget")->layout()->contentsMargins();
}

int layout_spacing(image_btn_level* button) {
    return button->findChild<QWidget*>("widget")->layout()->spacing();
}

// The text of the open question box's message.
QString question_text(QWidget* box) {
    // The word "registered" picks the message out from the box's other labels, so this works with
    // the English text. If several labels match, the last one wins; with no match the result is
    // empty and the caller's contains() checks fail.
    QString text;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text().contains(QLatin1String("registered")))
            text = label->text();
    return text;
}

// Matches the whole button text, so the caller passes the label exactly as it is shown in the
// current language.
void click_button(QWidget* box, const QString& text) {
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            // The click may close the box and take its buttons along, so the loop ends here and
            // does not touch the rest of the list.
            return;
        }
    }
    // QFAIL marks the running test as failed but returns from this helper alone; the caller
    // carries on after the call.
    QFAIL(qPrintable("no button " + text));
}

// Gives an empty string when the log cannot be opened, so counting a phrase in it yields 0. The
// log grows over the whole run, which is why countdown() compares counts taken before and after
// and not absolute numbers.
QString read_log() {
    QFile file(app_log::file_path());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data
// supplies the rows for its namesake. deferred_step() and close_handling() build windows of their
// own; the other tests share the window held by record_gmain. Settings, language and permissions
// therefore carry over from one test to the next, and a test that changes them puts them back at
// its end.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void look_and_form();
    void page_switch_data();
    void page_switch();
    void leaving_for_the_library();
    void home_hotkey_data();
    void home_hotkey();
    void mode_tiles_data();
    void mode_tiles();
    void more_tools();
    void language_layout_data();
    void language_layout();
    void record_path_elided();
    void drag_clamp();
    void minimise_and_region_frame_data();
    void minimise_and_region_frame();
    void auto_stop_toggle();
    void auto_stop_values_data();
    void auto_stop_values();
    void stop_event_reloads_auto_stop();
    void start_button_follows_pages();

    void options_menu();
    void language_mark_data();
    void language_mark();
    void about_box_data();
    void about_box();
    void menu_bar_hidden();

    void hotkey_conflict_data();
    void hotkey_conflict();
    void hotkey_conflict_opens_settings();
    void deferred_step_data();
    void deferred_step();
    void close_handling_data();
    void close_handling();

    void task_scheduler_hover_and_click();
    void countdown_data();
    void countdown();

private:
    // Looked up afresh on each call and owned by record_gmain, so the pointer must not be deleted
    // here. initTestCase() checks once that it is not null.
    record_main_frame* window() const { return record_gmain::instance()->m_main_frame; }
    // Lives from initTestCase() to cleanupTestCase(). The tests set its permission and recording
    // flags to steer the window, and take() hands over the recorded calls and empties the list.
    std::unique_ptr<services_recorder> rec;
};

// The recorder is created before the first page change, so the calls of the window's start-up are
// caught. Waiting for the deferred step here keeps its calls from dropping into the exact call
// lists of the first tests.
void MainWindowTest::initTestCase() {
    rec = std::make_unique<services_recorder>();
    record_gmain::instance()->change_wgt(home_frame);
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // The deferred step has run once the update check went out.
    QTRY_VERIFY(rec->calls.contains("check_for_updates_silently()"));
}

// Runs before each test and also before each data row. The list is emptied before the change to
// the home page, so tests that compare the full list, such as home_hotkey(), rely on that change
// recording nothing.
void MainWindowTest::init() {
    rec->take();
    record_gmain::instance()->change_wgt(home_frame);
}

// The recorder is released while the window still exists, and rec is null from then on; shutdown()
// comes last because window() is of no use after it.
void MainWindowTest::cleanupTestCase() {
    rec.reset();
    record_gmain::instance()->shutdown();
}

void MainWindowTest::look_and_form() {
    record_main_frame* w = window();
    QCOMPARE(w->size(), QSize(990, 590));
    // Equal minimum and maximum sizes are what make the window fixed: the user cannot resize it,
    // and the pixel positions checked below hold.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->objectName(), QString("record_main_frame"));
    // One title bar: no window manager frame, the bar's own minimise and close buttons.
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    // isVisible() is true just when the parents are visible as well, so these two lines also prove
    // that the title bar is on screen.
    QVERIFY(w->ui.wgt_title->findChild<QPushButton*>("btn_min")->isVisible());
    QVERIFY(w->ui.wgt_title->findChild<QPushButton*>("btn_close")->isVisible());
    QVERIFY(w->windowTitle().isEmpty());
    QCOMPARE(w->main_frame(), w->ui.main_frame);
    // isHidden() asks for the button's own hidden state. A test for !isVisible() would pass as
    // well when merely the page around the button is not shown.
    QVERIFY(w->ui.btn_streaming->isHidden());
    QCOMPARE(w->ui.lab_more_tool->pos(), QPoint(28, 190));
    QCOMPARE(w->ui.widget->pos(), QPoint(0, 230));
    QCOMPARE(w->ui.btn_screen->geometry(), QRect(24, 24, 180, 126));
    QCOMPARE(w->ui.btn_webcam->geometry(), QRect(636, 24, 180, 126));
    QCOMPARE(w->ui.record_stack->height(), 230);
    QCOMPARE(w->ui.btn_start_record->geometry(), QRect(72, 40, 156, 156));
    // The pages sit in the stack in their order, built without a parent of their own.
    QCOMPARE(w->ui.stack_wgt->indexOf(w->ui.home_page), 0);
    QCOMPARE(w->ui.stack_wgt->indexOf(w->ui.download_page), 1);
    QCOMPARE(w->ui.stack_wgt->indexOf(w->ui.record_page), 2);
    QCOMPARE(w->ui.record_stack->widget(0)->objectName(), QString("record_desktop"));
    QCOMPARE(w->ui.record_stack->widget(1)->objectName(), QString("record_window"));
    QCOMPARE(w->ui.record_stack->widget(2)->objectName(), QString("record_music"));
    // Every picture the window names is in the resources.
    for (const char* name :
         {"icon_home_p", "icon_file_n", "icon_file_p", "icon_screen_n", "icon_screen_h", "icon_window_n",
          "icon_window_h", "icon_audio_n", "icon_audio_h", "icon_webcam_n", "icon_webcam_h",
          "download/icon_stream_n", "download/icon_stream_p", "icon_screenshot_n", "icon_screenshot_h",
          "icon_bg_remove_n", "icon_bg_remove_h", "icon_eraser_n", "icon_erase_h", "icon_conver_n",
          "icon_conver_h", "icon_up_n", "icon_up_h", "icon_up_disable", "icon_down_n", "icon_down_h",
          "icon_down_disable", "icon_radio_disable", "icon_radio", "icon_unradio", "icon_check", "icon_uncheck",
          "icon_global_setting_n", "icon_global_setting_h", "icon_point", "icon_point_h", "icon_record_n",
          "icon_record_p", "icon_record_u", "crop/icon_check", "logo"})
        QVERIFY2(!QPixmap(QStringLiteral(":/image/%1.png").arg(name)).isNull(), name);
}

// The frame column holds the record_frame values as numbers. Value 3, the webcam, has no row here
// because it hides the window; mode_tiles() covers it. An empty recording_page means that the
// inner stack is not looked at.
void MainWindowTest::page_switch_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("recording_page");
    // Resets each page received, as its report of the Start button's state.
    QTest::addColumn<QList<int>>("resets");
    QTest::addColumn<bool>("home_takes_hotkeys");
    // The three counts stand for the screen, window and sound page in that order. Going home makes
    // the screen page and the window page report once each and leaves the sound page alone, hence
    // {1, 1, 0}.
    QTest::newRow("home") << 0 << "home_page" << "" << QList<int>{1, 1, 0} << true;
    QTest::newRow("screen") << 1 << "record_page" << "record_desktop" << QList<int>{1, 0, 0} << false;
    QTest::newRow("window") << 2 << "record_page" << "record_window" << QList<int>{0, 1, 0} << false;
    QTest::newRow("sound") << 4 << "record_page" << "record_music" << QList<int>{0, 0, 0} << false;
    QTest::newRow("stream download") << 5 << "download_page" << "" << QList<int>{0, 0, 0} << true;
}

void MainWindowTest::page_switch() {
    QFETCH(int, frame);
    QFETCH(QString, page);
    QFETCH(QString, recording_page);
    QFETCH(QList<int>, resets);
    QFETCH(bool, home_takes_hotkeys);
    record_main_frame* w = window();
    // Hidden first, so the visibility check after the change proves that change_record_page()
    // brings the window up by itself.
    w->hide();
    // The spies are connected after init() has gone to the home page, so they count the reports of
    // this one change and none of the earlier one.
    QSignalSpy desktop(w->ui.record_desktop, &record_desktop_frame::sig_is_enable_record);
    QSignalSpy window_page(w->ui.record_window, &record_window_frame::sig_is_enable_record);
    QSignalSpy music(w->ui.record_music, &record_music_frame::sig_is_enable_record);
    w->change_record_page(static_cast<record_frame>(frame));
    QVERIFY(w->isVisible());
    QCOMPARE(w->ui.stack_wgt->currentWidget()->objectName(), page);
    if (!recording_page.isEmpty())
        QCOMPARE(w->ui.record_stack->currentWidget()->objectName(), recording_page);
    QCOMPARE((QList<int>{desktop.count(), window_page.count(), music.count()}), resets);
    // The stream-download page leaves the hotkeys with the home page before it.
    rec->take();
    // Emitting the signal stands in for a real key press. Because init() selects the home page
    // before each row, the download row starts with the hotkeys on the home page, and its expected
    // screenshot() call shows that they stayed there.
    emit hotkey_mng::instance()->sig_global_key_event("hotkey_screenshot");
    QCOMPARE(rec->take(), home_takes_hotkeys ? QStringList{"screenshot()"} : QStringList{});
}

void MainWindowTest::leaving_for_the_library() {
    record_main_frame* w = window();
    w->change_record_page(desktop_frame);
    QVERIFY(w->desktop_dotted_is_visible());
    // With window_frame as the argument the region frame of the screen page stays on screen; the
    // call with desktop_frame further down is the one that removes it. The pair shows that the
    // argument decides, not the page currently shown.
    w->unrecord_change_file_mng(window_frame);
    QVERIFY(w->desktop_dotted_is_visible());
    // The screen page gives up its sources while the library is open.
    w->unrecord_change_file_mng(desktop_frame);
    QVERIFY(!w->desktop_dotted_is_visible());
}

void MainWindowTest::home_hotkey_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("modal_open");
    QTest::addColumn<bool>("screenshot");
    QTest::newRow("screenshot") << "hotkey_screenshot" << false << true;
    QTest::newRow("screenshot under a modal box") << "hotkey_screenshot" << true << false;
    // The home page reacts to the screenshot key alone. These five names reach it through the same
    // signal and must leave the recorder empty.
    for (const char* other : {"hotkey_start_or_stop_record", "hotkey_pause_record", "hotkey_webcam",
                              "hotkey_spotlight", "hotkey_drawing"})
        QTest::newRow(other) << other << false << false;
}

void MainWindowTest::home_hotkey() {
    QFETCH(QString, event);
    QFETCH(bool, modal_open);
    QFETCH(bool, screenshot);
    if (modal_open) {
        QDialog box(window());
        // Has to be armed before exec(), which blocks until the box is closed. The handler sends
        // the key while the box is modal and then closes it; without that close the test would
        // hang in exec().
        modal::whenModalShows([&](QWidget* shown) {
            emit hotkey_mng::instance()->sig_global_key_event(event);
            shown->close();
        });
        box.exec();
    } else {
        emit hotkey_mng::instance()->sig_global_key_event(event);
    }
    QCOMPARE(rec->take(), screenshot ? QStringList{"screenshot()"} : QStringList{});
}

void MainWindowTest::mode_tiles_data() {
    QTest::addColumn<QString>("tile");
    QTest::addColumn<bool>("screen_permitted");
    QTest::addColumn<bool>("accessibility_permitted");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("screen") << "btn_screen" << true << true << 1 << QStringList{"send_event(click_screen)"};
    // Both permissions are missing, yet the screen tile asks for screen recording alone. The
    // missing permission does not stop the tile either: the request comes first, then the click
    // event, and the page still changes to frame 1.
    QTest::newRow("screen, recording not permitted")
        << "btn_screen" << false << false << 1 << QStringList{"request_screen_msgbox()", "send_event(click_screen)"};
    // With screen recording granted, the window tile goes on to ask for accessibility, and it too
    // opens its page without waiting for an answer.
    QTest::newRow("window, accessibility missing")
        << "btn_window" << true << false << 2 << QStringList{"request_accessibility()", "send_event(click_window)"};
    QTest::newRow("audio needs no permission")
        << "btn_audio" << false << false << 4 << QStringList{"send_event(click_audio)"};
    QTest::newRow("webcam") << "btn_webcam" << false << false << 3 << QStringList{"send_event(click_webcam)"};
}

void MainWindowTest::mode_tiles() {
    QFETCH(QString, tile);
    QFETCH(bool, screen_permitted);
    QFETCH(bool, accessibility_permitted);
    QFETCH(int, frame);
    QFETCH(QStringList, calls);
    rec->screen_permitted = screen_permitted;
    rec->accessibility_permitted = accessibility_permitted;
    auto* button = window()->findChild<image_btn_vertical*>(tile);
    QVERIFY(button);
    // A click at a point inside the tile, sent through the mouse helper, takes the same path as a
    // user's click, including the permission check.
    mouse::click(button, QPoint(90, 60));
    // Reset before the comparisons, because a failing QCOMPARE leaves the function at once and
    // would otherwise hand the denied permissions on to the next row or test.
    rec->screen_permitted = rec->accessibility_permitted = true;
    QCOMPARE(rec->take(), calls);
    QCOMPARE(static_cast<int>(record_gmain::instance()->m_current_frame), frame);
    if (frame == webcam_frame) {
        // The webcam mode works without the main window, so the window goes away; the other modes
        // stay inside it on the record page.
        QVERIFY(!window()->isVisible());
    } else {
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->ui.stack_wgt->currentWidget(), window()->ui.record_page);
    }
}

void MainWindowTest::more_tools() {
    url_catcher catcher;
    record_main_frame* w = window();
    mouse::click(w->ui.btn_screen_shot, QPoint(10, 10));
    // The screenshot tool starts its service directly and sends no click event, unlike the three
    // web tools below.
    QCOMPARE(rec->take(), QStringList{"screenshot()"});
    mouse::click(w->ui.btn_bg_remove, QPoint(10, 10));
    mouse::click(w->ui.btn_water_remove, QPoint(10, 10));
    mouse::click(w->ui.btn_video_conver, QPoint(10, 10));
    QCOMPARE(rec->take(), (QStringList{"send_event(click_background_remover)", "send_event(click_watermark_remover)",
                                       "send_event(click_video_converter)"}));
    // The browser opens a moment later, so the buttons can drop their hover look first.
    QCOMPARE(catcher.urls.size(), 0);
    // Runs the event loop until the third address has arrived or the wait times out. The catcher
    // must live through this delay, or the pages would go to the real browser.
    QTRY_COMPARE(catcher.urls.size(), 3);
    QStringList paths;
    // Each tool has to use https and carry the same query; the paths, collected in click order,
    // tell the three tools apart.
    for (const QUrl& url : catcher.urls) {
        QCOMPARE(url.scheme(), QString("https"));
        QCOMPARE(url.query(), QString("td=rec_product"));
        paths << url.path();
    }
    QCOMPARE(paths, (QStringList{"/background-remover/", "/watermark-remover/", "/video-converter/"}));
}

// The rows run in the order given and nothing resets the language between them. The Chinese row
// depends on this: it expects the French margins of the row before, so it cannot be moved or run
// alone without changing its numbers.
void MainWindowTest::language_layout_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QList<int>>("tool_widths");
    QTest::addColumn<QMargins>("file_margins");
    QTest::addColumn<int>("file_spacing");
    QTest::addColumn<QMargins>("home_margins");
    QTest::addColumn<int>("home_spacing");
    // One width for each of the screenshot, background, watermark and converter buttons, in the
    // order language_layout() collects them. English gets by with 222.
    const QList<int> wide{240, 240, 240, 240};
    QTest::newRow("English") << 0 << QList<int>{222, 222, 222, 222} << QMargins(14, 0, 16, 0) << 5
                             << QMargins(16, 0, 16, 0) << 4;
    QTest::newRow("Polish") << 9 << wide << QMargins(14, 0, 16, 0) << 5 << QMargins(16, 0, 16, 0) << 4;
    QTest::newRow("German") << 5 << wide << QMargins(8, 0, 0, 0) << 5 << QMargins(12, 0, 0, 0) << 2;
    QTest::newRow("Italian") << 6 << wide << QMargins(8, 0, 0, 0) << 5 << QMargins(12, 0, 0, 0) << 2;
    // The third width belongs to the watermark button, which alone needs 275 pixels in Spanish;
    // the other three keep 240.
    QTest::newRow("Spanish") << 11 << QList<int>{240, 240, 275, 240} << QMargins(4, 0, 0, 0) << 5
                             << QMargins(8, 0, 0, 0) << 2;
    QTest::newRow("Dutch") << 3 << wide << QMargins(0, 0, 4, 0) << 2 << QMargins(4, 0, 0, 0) << 2;
    QTest::newRow("French") << 4 << wide << QMargins(0, 0, 4, 0) << 2 << QMargins(4, 0, 0, 0) << 2;
    // Chinese keeps the margins of the language before it (French here).
    QTest::newRow("Chinese") << 2 << wide << QMargins(0, 0, 4, 0) << 2 << QMargins(4, 0, 0, 0) << 2;
}

void MainWindowTest::language_layout() {
    QFETCH(int, lang);
    QFETCH(QList<int>, tool_widths);
    QFETCH(QMargins, file_margins);
    QFETCH(int, file_spacing);
    QFETCH(QMargins, home_margins);
    QFETCH(int, home_spacing);
    record_main_frame* w = window();
    record_gmain::instance()->change_language(static_cast<language>(lang));
    // On a change of translator Qt posts LanguageChange to the top-level windows and does not
    // deliver it at once. Sending these events now makes the window lay out and translate itself
    // before the measurements below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QList<int> widths;
    for (image_btn_level* b : {w->ui.btn_screen_shot, w->ui.btn_bg_remove, w->ui.btn_water_remove,
                               w->ui.btn_video_conver}) {
        // Minimum and maximum must agree, as this is what fixes the button's width; comparing the
        // maximum alone would miss a button that can still shrink.
        QCOMPARE(b->minimumWidth(), b->maximumWidth());
        widths << b->maximumWidth();
    }
    QCOMPARE(widths, tool_widths);
    QCOMPARE(layout_margins(w->ui.btn_file_mng), file_margins);
    QCOMPARE(layout_spacing(w->ui.btn_file_mng), file_spacing);
    QCOMPARE(layout_margins(w->ui.btn_home), home_margins);
    QCOMPARE(layout_spacing(w->ui.btn_home), home_spacing);
    // Retranslating a form can set its title again, so the empty title is checked after each
    // switch and not just once at the start.
    QVERIFY(w->windowTitle().isEmpty());
    if (lang == German) {
        // The catalogue reached the form and the buttons that keep their own text.
        QCOMPARE(w->ui.lab_global->text(), QString("Allgemein"));
        QCOMPARE(w->ui.btn_file_mng->findChild<QLabel*>("lab_text")->text(), QString("Dateien"));
    }
    // Chinese is the last row. English is put back here because init() leaves the language alone
    // and later tests compare English texts.
    if (lang == 2) {
        record_gmain::instance()->change_language(English);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

void MainWindowTest::record_path_elided() {
    record_config* config = record_config::instance();
    const QString saved = config->record_path;
    // Built long enough not to fit the label, so that shortening is certain to happen.
    config->record_path = testkit::sandboxHome() + "/" + QString(12, 'x') + "/a rather long folder name/" +
                          QString(40, 'y') + "/Rekora";
    record_main_frame* w = window();
    w->reset_record_path();
    const QString shown = w->ui.lab_record_path->text();
    // U+2026 is the ellipsis character. It stands at the end, so the path is cut on the right and
    // its beginning stays readable.
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    // 268 pixels is the room for the path. The width is measured in the label's own font, as the
    // number of characters that fit depends on it.
    QVERIFY(QFontMetrics(w->ui.lab_record_path->font()).horizontalAdvance(shown) <= 268);

    // The chooser starts at the whole folder; a cancel changes nothing.
    QDir().mkpath(config->record_path);
    QString start;
    // Armed before the click, because the click does not return until the chooser is closed.
    // Closing the dialog counts as a cancel. If the window shown were not a QFileDialog, start
    // would stay empty and the comparison below would fail.
    modal::whenModalShows([&](QWidget* shown_dialog) {
        if (auto* dialog = qobject_cast<QFileDialog*>(shown_dialog))
            start = dialog->directory().absolutePath();
        shown_dialog->close();
    });
    QTest::mouseClick(w->ui.btn_choose_file, Qt::LeftButton);
    QCOMPARE(start, config->record_path);
    QCOMPARE(w->ui.lab_record_path->text(), shown);
    QVERIFY(w->desktop_dotted_is_visible());

    // A chosen folder is stored, saved and shown.
    const QString chosen = testkit::sandboxHome() + "/chosen";
    QDir().mkpath(chosen);
    modal::whenModalShows([&](QWidget* shown_dialog) {
        if (auto* dialog = qobject_cast<QFileDialog*>(shown_dialog)) {
            dialog->setDirectory(chosen);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The
            // function is virtual, so the file dialog's own version still runs and takes the
            // directory set just before.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    QTest::mouseClick(w->ui.btn_choose_file, Qt::LeftButton);
    QCOMPARE(config->record_path, chosen);
    QCOMPARE(w->ui.lab_record_path->text(), cwgt_utils::elided_text(chosen, w->ui.lab_record_path->font(), 268));
    // Read from the settings database and not from the config object, which shows that the choice
    // was written out and not just kept in memory.
    QCOMPARE(cjson::string_to_json(sqlite::instance()->read_setting("admin")).value("record_path").toString(), chosen);
    // Memory, database and label are put back together; leaving one out would let later tests
    // start with a path that differs between them.
    config->record_path = saved;
    config->write_db_setting();
    w->reset_record_path();
}

void MainWindowTest::drag_clamp() {
    record_main_frame* w = window();
    w->move(100, 100);
    QTRY_COMPARE(w->pos(), QPoint(100, 100));
    // The offset is added to the current position: (100, 100) plus (30, 20) gives (130, 120). The
    // checks wait, since the window system may carry out a move a little later.
    emit w->ui.wgt_title->sig_wgt_offset(QPoint(30, 20));
    QTRY_COMPARE(w->pos(), QPoint(130, 120));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The lowest allowed top edge keeps 10 pixels within the screen height times its pixel ratio.
    // A screen 1080 high at ratio 1 gives 1070.
    const int limit = qRound(screen->geometry().height() * screen->devicePixelRatio()) - 10;
    // From (130, 120) this would lead to (-370, 5120). The vertical part is held at the limit,
    // while the horizontal part goes through, so the window may be dragged past the left edge.
    emit w->ui.wgt_title->sig_wgt_offset(QPoint(-500, 5000));
    QTRY_COMPARE(w->pos(), QPoint(-370, limit));
    w->move(100, 100);
}

void MainWindowTest::minimise_and_region_frame_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("hidden_while_minimised");
    QTest::newRow("screen page") << 1 << true;
    QTest::newRow("window page") << 2 << false;
    QTest::newRow("home page") << 0 << false;
}

void MainWindowTest::minimise_and_region_frame() {
    QFETCH(int, frame);
    QFETCH(bool, hidden_while_minimised);
    record_main_frame* w = window();
    w->change_record_page(static_cast<record_frame>(frame));
    // Turned on by hand for each row, so that a hidden frame afterwards can be put down to
    // minimising and not to the page that was chosen.
    w->set_desktop_dotted_visible(true);
    w->showMinimized();
    QTRY_VERIFY(w->isMinimized());
    // Only the screen page ties its frame to the window's state. On the window page and the home
    // page a frame that is showing stays up while the window is minimised.
    QCOMPARE(w->desktop_dotted_is_visible(), !hidden_while_minimised);
    // Restoring brings the frame back on the screen page; in the other two rows it was never gone,
    // so the same check holds for each row.
    w->showNormal();
    QTRY_VERIFY(!w->isMinimized());
    QVERIFY(w->desktop_dotted_is_visible());
    // The title bar's minimise hides the frame on any page.
    emit w->ui.wgt_title->sig_wgt_min();
    QVERIFY(!w->desktop_dotted_is_visible());
}

void MainWindowTest::auto_stop_toggle() {
    record_main_frame* w = window();
    w->change_record_page(desktop_frame);
    record_config* config = record_config::instance();
    // A known start: off, 60 seconds, one time. Setting the config changes no control yet; the
    // event sent below makes the window load these values.
    config->is_auto_stop = false;
    config->record_duration = 60;
    config->record_is_one_time = true;
    QEvent stop(custom_event::event_type(1100));
    QApplication::sendEvent(w, &stop);
    // The click goes to this button and not to the check box, whose state the window then changes
    // itself. The button has the size of the check box's own hint.
    auto* cover = w->findChild<QPushButton*>("btn_auto_stop_cover");
    QVERIFY(cover);
    QCOMPARE(cover->size(), w->ui.check_auto_stop->sizeHint());
    // Starting from off, the first click switches on and the second off. Each time the time field
    // and both radio buttons follow the check box, and the stored duration of 60 survives.
    for (bool on : {true, false}) {
        rec->take();
        QTest::mouseClick(cover, Qt::LeftButton);
        QCOMPARE(w->ui.check_auto_stop->isChecked(), on);
        QCOMPARE(w->ui.edit_record_time->isEnabled(), on);
        QCOMPARE(w->ui.radio_one_time->isEnabled(), on);
        QCOMPARE(w->ui.radio_always->isEnabled(), on);
        QCOMPARE(config->is_auto_stop, on);
        // The auto-stop values are stored in the timer task document, apart from the general
        // settings that read_setting() returns.
        const QJsonObject saved = cjson::string_to_json(sqlite::instance()->read_timer_task("admin"));
        QCOMPARE(saved.value("is_auto_stop").toBool(), on);
        QCOMPARE(saved.value("record_duration").toInt(), 60);
        QCOMPARE(rec->take(), QStringList{"send_event(click_global_automatic_stop)"});
    }
}

void MainWindowTest::auto_stop_values_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QTime>("typed");
    QTest::addColumn<qint64>("saved");
    // Shown as hours, minutes and seconds but stored in seconds: 1:30:15 is 3600 + 1800 + 15 =
    // 5415.
    QTest::newRow("one minute") << qint64(60) << "00:01:00" << QTime(1, 30, 15) << qint64(5415);
    // A stored 0 is raised to the smallest duration, two seconds. The typed time equals the one
    // already shown, so setTime() changes nothing, and the 2 must have reached the config when the
    // event loaded the controls.
    QTest::newRow("below the minimum") << qint64(0) << "00:00:02" << QTime(0, 0, 2) << qint64(2);
    // 86399 is 24 * 3600 - 1, the last value that a time of day can show.
    QTest::newRow("almost a day") << qint64(86399) << "23:59:59" << QTime(0, 0, 5) << qint64(5);
}

void MainWindowTest::auto_stop_values() {
    QFETCH(qint64, stored);
    QFETCH(QString, shown);
    QFETCH(QTime, typed);
    QFETCH(qint64, saved);
    record_main_frame* w = window();
    record_config* config = record_config::instance();
    config->is_auto_stop = true;
    config->record_is_one_time = false;
    config->record_duration = stored;
    // This event tells the window to load the auto-stop controls from the config, so the config
    // has to be filled in before it is sent.
    QEvent stop(custom_event::event_type(1100));
    QApplication::sendEvent(w, &stop);
    QCOMPARE(w->ui.edit_record_time->text(), shown);
    QVERIFY(w->ui.radio_always->isChecked());
    // Changing the time is enough to store it; there is no separate save step.
    w->ui.edit_record_time->setTime(typed);
    QCOMPARE(config->record_duration, saved);
    // The saved document reads back to the same controls.
    config->record_duration = -1;
    config->read_db_settting();
    QCOMPARE(config->record_duration, saved);
    QCOMPARE(config->record_is_one_time, false);
    // Selecting the radio button must write the document at once. Had it still held false, the
    // read that follows would set the config back to false and the last check would fail.
    w->ui.radio_one_time->setChecked(true);
    config->read_db_settting();
    QCOMPARE(config->record_is_one_time, true);
}

void MainWindowTest::stop_event_reloads_auto_stop() {
    record_main_frame* w = window();
    record_config* config = record_config::instance();
    config->is_auto_stop = true;
    config->record_is_one_time = true;
    QEvent on(custom_event::event_type(1100));
    QApplication::sendEvent(w, &on);
    QVERIFY(w->ui.check_auto_stop->isChecked() && w->ui.edit_record_time->isEnabled());
    // The control bar switched a one-time stop off before it sent the event.
    config->is_auto_stop = false;
    // Connected after the first event, so it sees just the switch to off. Loading the state has to
    // stay silent: a toggled signal would look like a click by the user.
    QSignalSpy toggled(w->ui.check_auto_stop, &QCheckBox::toggled);
    QEvent off(custom_event::event_type(1100));
    QApplication::sendEvent(w, &off);
    QVERIFY(!w->ui.check_auto_stop->isChecked());
    QVERIFY(!w->ui.edit_record_time->isEnabled());
    QVERIFY(!w->ui.radio_one_time->isEnabled() && !w->ui.radio_always->isEnabled());
    QCOMPARE(toggled.count(), 0);
}

void MainWindowTest::start_button_follows_pages() {
    record_main_frame* w = window();
    w->change_record_page(desktop_frame);
    // The sound page is not the one on show, and its report still disables the button. The button
    // takes whatever was reported last, from whichever page it came.
    emit w->ui.record_music->sig_is_enable_record(false);
    QVERIFY(!w->ui.btn_start_record->isEnabled());
    emit w->ui.record_desktop->sig_is_enable_record(true);
    QVERIFY(w->ui.btn_start_record->isEnabled());
    emit w->ui.record_window->sig_is_enable_record(false);
    QVERIFY(!w->ui.btn_start_record->isEnabled());
    // Selecting the screen page again makes it report once, as page_switch() counts, and this
    // replaces the window page's refusal.
    w->change_record_page(desktop_frame);
    QVERIFY(w->ui.btn_start_record->isEnabled());
}


// ---- options menu, about box, menu bar ---------------------------------------

namespace {

// Emits the title bar's request and returns the newest menu, or null if there is none. A closed
// menu may live on until its deferred deletion; newer children come later in the list, so last()
// skips it. The search covers direct children alone because the language submenu has the same
// object name.
QMenu* open_options_menu(record_main_frame* w) {
    emit w->ui.wgt_title->sig_popup_menu(QPoint(600, 100));
    const QList<QMenu*> menus = w->findChildren<QMenu*>("option_menu", Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.last();
}

// Separators become "-", so one list comparison checks the entries, their order and the lines
// between them.
QStringList action_texts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// Returns the first entry with exactly this text, or null. The callers trigger the result
// directly, so the text must be one the menu has in the current language.
QAction* action_named(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

}  // namespace

void MainWindowTest::options_menu() {
    url_catcher catcher;
    record_main_frame* w = window();
    // The menu deletes itself when closed. QPointer turns null at that moment, which makes the
    // later checks possible without touching a deleted object.
    QPointer<QMenu> menu = open_options_menu(w);
    QVERIFY(menu);
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    QTRY_VERIFY(menu->isVisible());
    // The menu opens 100 pixels to the left of the requested point and 30 below it: (600, 100)
    // becomes (500, 130).
    QCOMPARE(menu->pos(), QPoint(500, 130));
    QCOMPARE(action_texts(menu), (QStringList{"Language", "-", "Help Center", "-", "Contact Us", "-",
                                              "Check for Updates", "-", "About Us"}));
    QMenu* languages = menu->actions().first()->menu();
    QCOMPARE(languages->objectName(), QString("option_menu"));
    QCOMPARE(action_texts(languages),
             (QStringList{"English", "-", "Deutsch", "-", "Italiano", "-", QString::fromUtf8("Fran\u00e7ais"), "-",
                          QString::fromUtf8("Espa\u00f1ol"), "-", "Nederlands", "-", "Polska", "-",
                          "Help us translate"}));
    // Each entry carries its language number as data, and this number ends up in the config. The
    // last one, 12, belongs to the translation entry, which opens a mail and switches nothing.
    QList<int> numbers;
    for (QAction* a : languages->actions())
        if (!a->isSeparator())
            numbers << a->data().toInt();
    QCOMPARE(numbers, (QList<int>{0, 5, 6, 4, 11, 3, 9, 12}));

    action_named(menu, "Contact Us")->trigger();
    action_named(menu, "Check for Updates")->trigger();
    action_named(menu, "Help Center")->trigger();
    action_named(languages, "Help us translate")->trigger();
    // A language entry switches, stores and saves the language, also the
    // current one. Triggered before any wait: a window of another test may
    // close the menu meanwhile, and a closed menu is deleted with its entries.
    action_named(languages, "Deutsch")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(rec->take(), QStringList{"check_for_updates()"});
    QTRY_COMPARE(catcher.urls.size(), 3);
    QCOMPARE(catcher.urls.at(0).scheme(), QString("mailto"));
    QCOMPARE(catcher.urls.at(0).query(), QString("subject=Feedback-Rekora-mac"));
    const QUrl translate = catcher.urls.at(1);
    // The path of a mailto address is the recipient, so this says that both mails go to the same
    // place.
    QCOMPARE(translate.path(), catcher.urls.at(0).path());
    QUrlQuery query(translate);
    QCOMPARE(query.allQueryItemValues("subject"), QStringList{"Help to translate Rekora"});
    QVERIFY(query.queryItemValue("body").startsWith("I would like to translate Rekora in {"));
    // Help Center was triggered before the translation entry and still arrives last. Its page is
    // opened with a delay, while the two mails go out ahead of it.
    QCOMPARE(catcher.urls.at(2).path(), QString("/screen-recorder/guide/"));
    QCOMPARE(catcher.urls.at(2).query(), QString("_client"));

    // Number 5 is German. It has to show up in the config, in the stored settings and in the
    // form's own text, since one can change without the others.
    QCOMPARE(record_config::instance()->language, 5);
    QCOMPARE(cjson::string_to_json(sqlite::instance()->read_setting("admin")).value("language").toInt(), 5);
    QCOMPARE(w->ui.lab_global->text(), QString("Allgemein"));
    // Something else may have closed the menu by now, so the pointer is tested first. The wait
    // then makes sure that the menu is really gone before the language is put back.
    if (menu) menu->close();
    QTRY_VERIFY(menu.isNull());
    record_gmain::instance()->change_language(English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(w->ui.lab_global->text(), QString("General"));
}

void MainWindowTest::language_mark_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("marked");
    QTest::newRow("English") << 0 << "English";
    QTest::newRow("German") << 5 << "Deutsch";
    QTest::newRow("Polish") << 9 << "Polska";
    // Chinese can be the current language but has no entry in the menu, so no entry may carry an
    // icon.
    QTest::newRow("Chinese is not offered") << 2 << "";
}

void MainWindowTest::language_mark() {
    QFETCH(int, lang);
    QFETCH(QString, marked);
    // Set in the config alone, without loading a translation, so the entries keep their texts. The
    // menu is built anew on each opening and takes the mark from this value.
    record_config::instance()->language = lang;
    QPointer<QMenu> menu = open_options_menu(window());
    QVERIFY(menu);
    QStringList with_icon;
    for (QAction* a : menu->actions().first()->menu()->actions())
        if (!a->icon().isNull())
            with_icon << a->text();
    QCOMPARE(with_icon, marked.isEmpty() ? QStringList{} : QStringList{marked});
    menu->close();
    record_config::instance()->language = English;
}

void MainWindowTest::about_box_data() {
    QTest::addColumn<bool>("check_pressed");
    QTest::newRow("closed") << false;
    QTest::newRow("check for updates") << true;
}

void MainWindowTest::about_box() {
    QFETCH(bool, check_pressed);
    record_main_frame* w = window();
    bool masked = false;
    QStringList seen;
    // on_about() blocks while the box is open, so everything about the open box is noted from
    // inside this handler and checked after the call has returned.
    modal::whenModalShows([&](QWidget* box) {
        masked = w->ui.main_frame->findChild<mask_wgt*>() && w->ui.main_frame->findChild<mask_wgt*>()->isVisible();
        for (QLabel* label : box->findChildren<QLabel*>())
            seen << label->text();
        auto* check = box->findChild<QPushButton*>("checkUpdateBtn");
        // Pressing the button has to end the box by itself, as nothing closes it afterwards. If
        // the button is not found the box is closed instead, and the test fails at the recorded
        // calls and does not hang.
        if (check_pressed && check)
            check->click();
        else
            box->close();
    });
    w->on_about(false);
    QVERIFY(masked);
    QVERIFY(seen.contains("Rekora"));
    // One version, the build's: the title bar and the about box show the same.
    const QString version = w->ui.wgt_title->findChild<QLabel*>("label_version")->text();
    QCOMPARE(version, QString(REKORA_APP_VERSION));
    QVERIFY2(seen.contains(version), qPrintable(seen.join(' ')));
    QVERIFY(seen.join(' ').contains("2024/3/8"));
    QCOMPARE(rec->take(), check_pressed ? QStringList{"check_for_updates()"} : QStringList{});
    // The mask over the window has to go with the box in both rows; one left behind would keep
    // covering the main frame.
    QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
}

void MainWindowTest::menu_bar_hidden() {
    url_catcher catcher;
    auto* bar = window()->findChild<QMenuBar*>();
    QVERIFY(bar);
    // The bar is hidden inside the window but its entries still exist and can be triggered, as the
    // lines below do.
    QVERIFY(bar->isHidden());
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0)->text(), QString("Default"));
    QCOMPARE(menus.at(1)->text(), QString("Helps"));
    const QList<QAction*> app = menus.at(0)->menu()->actions();
    QCOMPARE(app.size(), 2);
    QVERIFY(app.at(0)->text().isEmpty());
    // On macOS Qt uses the role to decide which entries move to the application menu, so the roles
    // matter here as much as the order.
    QCOMPARE(app.at(0)->menuRole(), QAction::AboutRole);
    QCOMPARE(app.at(1)->text(), QString("Check For Updates"));
    QCOMPARE(app.at(1)->menuRole(), QAction::ApplicationSpecificRole);
    QMenu* helps = menus.at(1)->menu();
    QCOMPARE(action_texts(helps), (QStringList{"Help Center", "-", "Emial", "-", "Contact Us"}));
    app.at(1)->trigger();
    QCOMPARE(rec->take(), QStringList{"check_for_updates()"});
    action_named(helps, "Emial")->trigger();
    action_named(helps, "Contact Us")->trigger();
    // The mail and the contact page arrive in the order in which they were triggered.
    QTRY_COMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.at(0).scheme(), QString("mailto"));
    QCOMPARE(catcher.urls.at(0).query(), QString("subject=Feedback-Rekora-mac"));
    QCOMPARE(catcher.urls.at(1).scheme(), QString("https"));
    QCOMPARE(catcher.urls.at(1).path(), QString("/contact/"));
}

// ---- hotkeys, deferred step, closing ------------------------------------------

namespace {

// Changes the config in memory alone. The keys take effect with the next regiest_hotkey(), so the
// hotkey tests end with both calls and leave working keys to the tests after them.
void restore_default_hotkeys() {
    record_config* c = record_config::instance();
    c->hotkey_start_or_stop_record = "F7";
    c->hotkey_pause = "F8";
    c->hotkey_screenshot = "Ctrl+Q";
    c->hotkey_webcam = "F3";
    c->hotkey_spotlight = "F9";
    c->hotkey_draw = "F4";
}

}  // namespace

void MainWindowTest::hotkey_conflict_data() {
    QTest::addColumn<QString>("pause");
    QTest::addColumn<QString>("spotlight");
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("listed");
    QTest::newRow("all registered") << "F8" << "F9" << "F4" << "";
    // "Nope4" is no key name, so its registration fails, just as for a key that another program
    // holds. This gives a conflict without a second program. In the message each failed key stands
    // between quotes, with a space on either side.
    QTest::newRow("only drawing fails") << "F8" << "F9" << "Nope4" << R"( " Nope4 ")";
    // The list follows the order of the functions: the pause key comes before the drawing key.
    QTest::newRow("two, in order") << "Nope8" << "F9" << "Nope4" << R"( " Nope8 " " Nope4 ")";
    // The message is rich text. Without the escaping, <b> would be taken for a tag and vanish from
    // the shown key.
    QTest::newRow("key text stays text") << "F8" << "Ctrl+<b>" << "F4" << R"( " Ctrl+&lt;b&gt; ")";
    // An empty text means that no key is assigned. There is nothing to register, so nothing can
    // fail and no question appears.
    QTest::newRow("a cleared key is no conflict") << "" << "F9" << "" << "";
}

void MainWindowTest::hotkey_conflict() {
    QFETCH(QString, pause);
    QFETCH(QString, spotlight);
    QFETCH(QString, draw);
    QFETCH(QString, listed);
    record_main_frame* w = window();
    restore_default_hotkeys();
    record_config* c = record_config::instance();
    c->hotkey_pause = pause;
    c->hotkey_spotlight = spotlight;
    c->hotkey_draw = draw;
    QString message;
    bool masked = false;
    bool asked = false;
    // Nothing is armed when nothing may be asked: a box would block the test.
    if (!listed.isEmpty()) {
        modal::whenModalShows([&](QWidget* box) {
            asked = qobject_cast<custom_question_dialog*>(box) != nullptr;
            message = question_text(box);
            masked = w->ui.main_frame->findChild<mask_wgt*>() != nullptr;
            click_button(box, "Cancel");
        });
    }
    // Returns after the question has been answered, so the values noted in the handler are ready
    // to be checked.
    w->regiest_hotkey();
    if (listed.isEmpty()) {
        QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
    } else {
        QVERIFY(asked);
        QVERIFY(masked);
        QVERIFY2(message.contains("Hotkey is registered by other applications:"), qPrintable(message));
        // The brackets around the list tie the match to the whole text between two tags. One more
        // key, or a missing one, would therefore fail the test.
        QVERIFY2(message.contains(">" + listed + "<"), qPrintable(message));
        QVERIFY(message.contains("Do you want to change the hotkey now?"));
        QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
        // Cancel has to leave the settings window unopened; the OK branch is tested in
        // hotkey_conflict_opens_settings().
        QVERIFY(!w->findChild<record_setting*>());
    }
    restore_default_hotkeys();
    w->regiest_hotkey();
}

void MainWindowTest::hotkey_conflict_opens_settings() {
    record_main_frame* w = window();
    restore_default_hotkeys();
    record_config::instance()->hotkey_webcam = "Nope3";
    bool blocked = false;
    bool masked = false;
    modal::whenModalShows([&](QWidget* box) {
        // Armed before OK is clicked, because that answer leads to the settings window and waits
        // there. The handler notes the state while the window is open and then closes it, which
        // lets regiest_hotkey() return.
        modal::whenShown([w]() -> QWidget* { return w->findChild<record_setting*>(); },
                         [&](QWidget* settings) {
                             // While the settings are open the hotkey manager's signals are
                             // blocked, so no global key can start an action. They have to be
                             // released again afterwards, or the hotkeys would stay dead.
                             blocked = hotkey_mng::instance()->signalsBlocked();
                             masked = w->ui.main_frame->findChild<mask_wgt*>() != nullptr;
                             settings->close();
                         });
        click_button(box, "OK");
    });
    w->regiest_hotkey();
    QVERIFY(blocked);
    QVERIFY(masked);
    QVERIFY(!hotkey_mng::instance()->signalsBlocked());
    QVERIFY(!w->findChild<record_setting*>());
    QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
    restore_default_hotkeys();
    w->regiest_hotkey();
}

void MainWindowTest::deferred_step_data() {
    QTest::addColumn<QString>("new_user");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("screen_permitted");
    QTest::addColumn<bool>("accessibility_permitted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("calls");
    // The rows need a build version that is later than 1.2.5 and not beyond 1.10.0; outside that
    // range the expected outcomes no longer fit.
    const QString current = QStringLiteral(R"({"version":"%1"})").arg(REKORA_APP_VERSION);
    // These two calls appear in each row, directly before the upgrade result is reported.
    const QStringList tail{"send_event(total_user)", "set_upgrade_param()"};
    // "Yes" adds the new_user event in front. With no stored version there is nothing to have
    // upgraded from, so success is reported as false while the current version is stored.
    QTest::newRow("first run, nothing stored")
        << "Yes" << "" << true << true << current
        << (QStringList{"send_event(new_user)"} + tail +
            QStringList{"set_first_show_upgrade_success(false)", "check_for_updates_silently()"});
    // A stored version below the current one means that an update has happened: success is
    // reported as true, and the stored version moves up.
    QTest::newRow("after an update")
        << "No" << R"({"version":"1.2.5"})" << true << true << current
        << (tail + QStringList{"set_first_show_upgrade_success(true)", "check_for_updates_silently()"});
    // The accessibility request comes after the update check, and just when screen recording is
    // already permitted; in the last row both are missing and it is not made.
    QTest::newRow("same version")
        << "No" << current << true << false << current
        << (tail + QStringList{"set_first_show_upgrade_success(false)", "check_for_updates_silently()",
                               "request_accessibility()"});
    // The lower-case "yes" does not count as a new user, so the comparison minds the case. A later
    // stored version is neither reported as an upgrade nor overwritten. Compared as plain text
    // 1.10.0 would sort before 1.2.5, although it is the later of the two.
    QTest::newRow("later version, no screen permission")
        << "yes" << R"({"version":"1.10.0"})" << false << false << R"({"version":"1.10.0"})"
        << (tail + QStringList{"set_first_show_upgrade_success(false)", "check_for_updates_silently()"});
}

void MainWindowTest::deferred_step() {
    QFETCH(QString, new_user);
    QFETCH(QString, stored);
    QFETCH(bool, screen_permitted);
    QFETCH(bool, accessibility_permitted);
    QFETCH(QString, after);
    QFETCH(QStringList, calls);
    record_config::instance()->is_new_user = new_user;
    sqlite::instance()->update_version("admin", stored);
    rec->screen_permitted = screen_permitted;
    rec->accessibility_permitted = accessibility_permitted;
    rec->take();
    // A window of its own, built after the config, the stored version and the permissions are in
    // place, since its deferred step reads them. It is never shown; building it is enough to start
    // the step.
    auto w = std::make_unique<record_main_frame>(nullptr);
    // Nothing before the deferred step's 300 ms.
    QCOMPARE(rec->calls, QStringList{});
    QTRY_VERIFY(rec->calls.contains("check_for_updates_silently()"));
    // The accessibility request follows the update check, so a short extra wait lets it in before
    // the list is taken.
    QTest::qWait(20);
    QCOMPARE(rec->take(), calls);
    rec->screen_permitted = rec->accessibility_permitted = true;
    // Both sides go through the same parse and print, so spacing in the stored text cannot make
    // equal documents differ.
    QCOMPARE(cjson::json_to_string(cjson::string_to_json(sqlite::instance()->read_version("admin"))),
             cjson::json_to_string(cjson::string_to_json(after)));
    const StdUpgradeMgr::STUpgrade& p = rec->param;
    QCOMPARE(p.ClientSingleAppName, QString("Rekora"));
    QCOMPARE(p.ClientFileName, QString("rekora"));
    QCOMPARE(p.ClientCurrentVersion, QString(REKORA_APP_VERSION));
    QCOMPARE(p.IntallerDownloadDefaultCachePath, QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QCOMPARE(p.IntallerDownloadDefaultDownloadingPath, p.IntallerDownloadDefaultCachePath);
    QCOMPARE(QUrl(p.ServerVersionJsonUrlMac).path(), QString("/download-software/updates/rekora-mac.json"));
    QCOMPARE(p.ServerVersionJsonUrlWin, p.ServerVersionJsonUrlMac);
    QCOMPARE(QUrl(p.IntallerDownloadUrlWin).path(), QString("/download-software/rekora-win.exe"));
    QCOMPARE(QUrl(p.IntallerDownloadUrlMac).path(), QString("/download-software/rekora-mac.dmg"));
    QCOMPARE(QUrl(p.IntallerDownloadWebUrlWin).path(), QString("/hd-screen-recorder/download-win.html"));
    QCOMPARE(QUrl(p.IntallerDownloadWebUrlMac).path(), QString("/screen-recorder/download-mac/"));
    for (const QString& url : {p.ServerVersionJsonUrlMac, p.IntallerDownloadUrlWin, p.IntallerDownloadUrlMac,
                               p.IntallerDownloadWebUrlWin, p.IntallerDownloadWebUrlMac})
        QCOMPARE(QUrl(url).scheme(), QString("https"));
    // The update dialogs have to belong to this new window, not to the shared one.
    QCOMPARE(p.ShowDialogParent, w.get());
}

// In the stored column 0 means no choice yet, 1 minimise and 2 exit. When the tip is on, the box
// asks whatever is stored; when it is off, the stored choice is carried out without a question.
void MainWindowTest::close_handling_data() {
    QTest::addColumn<bool>("tip");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("dont_ask");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("stored_after");
    QTest::addColumn<bool>("tip_after");
    //                                     tip    stored rec    answer      dont   asked  min    quit   closed after  tip
    QTest::newRow("ask, minimise") << true << 0 << false << "minimise" << false << true << true << false << false << 1 << true;
    // Ticking the box turns the tip off, so the choice 2 is used without asking next time. In the
    // row above the choice is stored too, but the tip stays on.
    QTest::newRow("ask, exit, never again") << true << 0 << false << "exit" << true << true << false << true << true << 2 << false;
    // Cancelling leaves the window open and changes nothing: the 2 stored before stays, but it is
    // not acted on.
    QTest::newRow("ask, cancel") << true << 2 << false << "cancel" << false << true << false << false << false << 2 << true;
    QTest::newRow("stored minimise") << false << 1 << false << "" << false << false << true << false << false << 1 << false;
    QTest::newRow("stored exit") << false << 2 << false << "" << false << false << false << true << true << 2 << false;
    // With the tip off and no stored choice the window simply closes, and the program is not asked
    // to quit.
    QTest::newRow("no choice yet") << false << 0 << false << "" << false << false << false << false << true << 0 << false;
    // A running recording comes before everything else: the close is refused without a question,
    // and in the next row even a stored exit is not carried out.
    QTest::newRow("recording, would ask") << true << 0 << true << "" << false << false << false << false << false << 0 << true;
    QTest::newRow("recording, stored exit") << false << 2 << true << "" << false << false << false << false << false << 2 << false;
}

void MainWindowTest::close_handling() {
    QFETCH(bool, tip);
    QFETCH(int, stored);
    QFETCH(bool, recording);
    QFETCH(QString, answer);
    QFETCH(bool, dont_ask);
    QFETCH(bool, asked);
    QFETCH(bool, minimised);
    QFETCH(bool, quit);
    QFETCH(bool, closed);
    QFETCH(int, stored_after);
    QFETCH(bool, tip_after);
    record_config* c = record_config::instance();
    c->is_close_tip = tip;
    c->click_close_state = stored;
    rec->recording = recording;
    // The flag belongs to a server object shared by the whole process. It is cleared first, so
    // that a true afterwards can come from this row's exit alone.
    SslEchoServer::instance()->m_stop = false;
    auto w = std::make_unique<record_main_frame>(nullptr);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The deferred step runs 300 ms after construction. Waiting past it and then emptying the
    // recorder keeps its calls out of the check for quit_application().
    QTest::qWait(350);  // past the deferred step
    rec->take();
    bool box_shown = false;
    // Armed just for the rows that expect a box. The handler answers it from inside the blocking
    // close() call.
    if (!answer.isEmpty()) {
        modal::whenModalShows([&](QWidget* box) {
            box_shown = qobject_cast<quit_msgbox*>(box) != nullptr;
            if (answer == "cancel") {
                box->findChild<QPushButton*>("btn_cancel")->click();
                return;
            }
            box->findChild<QRadioButton*>(answer == "exit" ? "radio_quit" : "radio_min")->setChecked(true);
            box->findChild<QCheckBox*>("check_again")->setChecked(dont_ask);
            box->findChild<QPushButton*>("btn_ok")->click();
        });
    }
    w->close();
    rec->recording = false;
    QCOMPARE(box_shown, asked);
    if (minimised)
        QTRY_VERIFY(w->isMinimized());
    else
        QVERIFY(!w->isMinimized());
    QCOMPARE(rec->take().contains("quit_application()"), quit);
    // Quitting has two parts that must go together: the request to end the application and the
    // stop flag of the server.
    QCOMPARE(bool(SslEchoServer::instance()->m_stop), quit);
    QCOMPARE(w->isVisible(), !closed);
    QCOMPARE(c->click_close_state, stored_after);
    QCOMPARE(c->is_close_tip, tip_after);
    QCOMPARE(cjson::string_to_json(sqlite::instance()->read_setting("admin")).value("is_close_tip").toBool(),
             asked && answer != "cancel" ? tip_after : c->is_close_tip);
    QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
    // The title bar's close asks the same way but never closes the window itself.
    if (!tip && stored == 0) {
        w->show();
        // In this row close() has just closed the window, so it is shown again first. The same
        // settings reached through the title bar must leave it visible.
        emit w->ui.wgt_title->sig_wgt_close();
        QVERIFY(w->isVisible());
    }
    // Back to the state the other tests expect: server not stopped, tip on, no stored choice.
    SslEchoServer::instance()->m_stop = false;
    c->is_close_tip = true;
    c->click_close_state = 0;
}

// ---- scheduled recording -----------------------------------------------------

namespace {

// An empty result means that the countdown is missing or hidden, so the callers can compare text
// and visibility in one step. isHidden() looks at the bar's own state and does not depend on the
// window being shown.
QString countdown_text(record_main_frame* w) {
    QWidget* bar = w->ui.wgt_title->findChild<QWidget*>("cutdown");
    if (!bar || bar->isHidden())
        return QString();
    return w->ui.wgt_title->findChild<QLabel*>("lab_time")->text();
}

// Goes to the task's INI file and not to the record_task object, so it tells what a restart would
// find. A missing key counts as no task.
bool stored_task_exists() {
    return QSettings(record_task::config_path(), QSettings::IniFormat).value("record_task/is_exist_task").toBool();
}

}  // namespace

void MainWindowTest::task_scheduler_hover_and_click() {
    record_main_frame* w = window();
    w->change_record_page(desktop_frame);
    // The events are sent directly to the widget, so the result does not depend on where the
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w->ui.wgt_task, &enter);
    QVERIFY(w->ui.btn_task_setting->styleSheet().contains("icon_global_setting_h.png"));
    QVERIFY(w->ui.lab_task->styleSheet().startsWith("color: #FF7D38;"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->ui.wgt_task, &leave);
    QVERIFY(w->ui.btn_task_setting->styleSheet().contains("icon_global_setting_n.png"));
    QVERIFY(w->ui.lab_task->styleSheet().startsWith("color: #5C5C5C;"));

    // The right button must do nothing. Had it opened the scheduler, both the dialog and a
    // recorded event would show up here.
    mouse::press(w->ui.wgt_task, QPoint(5, 5), Qt::RightButton);
    QVERIFY(!w->findChild<record_task_setting*>());
    QCOMPARE(rec->take(), QStringList{});

    bool masked = false;
    modal::whenShown([w]() -> QWidget* { return w->findChild<record_task_setting*>(); },
                     [&](QWidget* dialog) {
                         masked = w->ui.main_frame->findChild<mask_wgt*>() != nullptr;
                         dialog->close();
                     });
    // Returns once the handler has closed the dialog, so the recorded event and the removed mask
    // can be checked straight away.
    mouse::press(w->ui.wgt_task, QPoint(5, 5));
    QVERIFY(masked);
    QCOMPARE(rec->take(), QStringList{"send_event(global_scheduled_task)"});
    QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
    // The dialog is deleted through a deferred event, which has to be delivered before the lookup
    // can show that the object is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->findChild<record_task_setting*>());

    // The button beside the caption opens it the same way.
    modal::whenShown([w]() -> QWidget* { return w->findChild<record_task_setting*>(); },
                     [](QWidget* dialog) { dialog->close(); });
    w->ui.btn_task_setting->click();
    QCOMPARE(rec->take(), QStringList{"send_event(global_scheduled_task)"});
    QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
}

void MainWindowTest::countdown_data() {
    QTest::addColumn<bool>("scheduler_open");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<bool>("started");
    QTest::newRow("reaches 0") << false << false << QList<int>{3, 2, 1, 0} << true;
    QTest::newRow("reaches 0 with the scheduler open") << true << false << QList<int>{3, 2, 1, 0} << true;
    // A task that falls due during another recording is dropped, not postponed: nothing starts,
    // but the task is removed all the same.
    QTest::newRow("reaches 0 while recording") << false << true << QList<int>{2, 1, 0} << false;
    // Just the value 0 starts a recording. If the ticks jump from 2 to -4, the countdown is
    // hidden, nothing starts and the task stays stored.
    QTest::newRow("skipped 0") << false << false << QList<int>{2, -4} << false;
}

void MainWindowTest::countdown() {
    QFETCH(bool, scheduler_open);
    QFETCH(bool, recording);
    QFETCH(QList<int>, ticks);
    QFETCH(bool, started);
    record_main_frame* w = window();
    w->change_record_page(desktop_frame);
    record_task* task = record_task::instance();
    task->is_exist_task = true;
    // The start time lies ahead, so the task counts as pending. The test does not wait for it but
    // emits the ticks by hand.
    task->start_time = QDateTime::currentDateTime().addSecs(3);
    task->write_task_config();
    QVERIFY(stored_task_exists());
    // The scheduler's save hides the countdown whatever it reports.
    emit task->sig_record_task_cutdown(5);
    QCOMPARE(countdown_text(w), QString("00 : 00 : 05"));
    emit task->sig_visible_title_cutdown(true);
    QCOMPARE(countdown_text(w), QString());
    record_config::instance()->record_is_running = recording;
    // Both counts are taken before the first tick; the differences at the end belong to this row.
    const int starts_before = read_log().count("scheduled recording started");
    const int drops_before = read_log().count("scheduled recording due while another recording runs");
    // A start selects the screen page, which then reports once. This count therefore backs up the
    // log line as a second sign that the recording began.
    QSignalSpy resets(w->ui.record_desktop, &record_desktop_frame::sig_is_enable_record);

    QStringList shown;
    bool dialog_hidden = false;
    // Shared by both branches, so the same ticks run either with the scheduler open or without it.
    // The countdown's text is noted after each tick.
    const auto tick_all = [&] {
        for (int t : ticks) {
            emit task->sig_record_task_cutdown(t);
            shown << countdown_text(w);
        }
    };
    if (scheduler_open) {
        modal::whenShown([w]() -> QWidget* { return w->findChild<record_task_setting*>(); },
                         [&](QWidget* dialog) {
                             tick_all();
                             dialog_hidden = dialog->isHidden();
                         });
        // Blocks while the scheduler is open, and the ticks run from the handler meanwhile.
        // Nothing there closes the dialog: reaching 0 has to hide it and end the wait, or this
        // call would not return.
        w->ui.btn_task_setting->click();
        // The wait ended and the mask went although the dialog gave no answer.
        QVERIFY(dialog_hidden);
        QVERIFY(!w->ui.main_frame->findChild<mask_wgt*>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w->findChild<record_task_setting*>());
    } else {
        tick_all();
    }
    record_config::instance()->record_is_running = false;
    QStringList expected;
    // From 1 upwards the time is shown; at 0 and below the countdown is hidden. The ticks {2, -4}
    // give "00 : 00 : 02" and an empty text. The fixed zero in the pattern limits the rows to
    // ticks of one digit.
    for (int t : ticks)
        expected << (t >= 1 ? QStringLiteral("00 : 00 : 0%1").arg(t) : QString());
    QCOMPARE(shown, expected);
    // Reaching 0 uses up the task in memory and in the file, whether the recording started or was
    // dropped.
    const bool reached_zero = ticks.last() == 0;
    QCOMPARE(task->is_exist_task, !reached_zero);
    QCOMPARE(stored_task_exists(), !reached_zero);
    QCOMPARE(read_log().count("scheduled recording started") - starts_before, started ? 1 : 0);
    QCOMPARE(resets.count(), started ? 1 : 0);
    QCOMPARE(read_log().count("scheduled recording due while another recording runs") - drops_before,
             recording ? 1 : 0);
    // The row with the skipped 0 leaves its task in place, so it is cleared in memory and on disk
    // for whatever runs next.
    task->is_exist_task = false;
    task->write_task_config();
}

REKORA_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
