// Every window and dialog in every interface language, as a reader meets it:
// no text wider or taller than its widget, none cut off by a parent or hidden
// under a control, none elided where no one allowed it, and no English left
// in another language. Real windows on the test display, the real catalogues.

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QtTest>

#include <memory>

#include "../library/library_fixture.h"
#include "../main_window/services_recorder.h"
#include "../record_desktop/road_recorder.h"
#include "../upgrade/upgrade_fixture.h"
#include "aboutdialog.h"
#include "arrow_tip_wgt.h"
#include "audio_advanced_options.h"
#include "autoclosefloattip.h"
#include "capture_range_bar.h"
#include "capturescreen_messagebox.h"
#include "custom_question_dialog.h"
#include "cutdown_tip_widget.h"
#include "disk_write.h"
#include "hotkey_mng.h"
#include "messagedialog.h"
#include "output_device_setting.h"
#include "pin_canvas.h"
#include "play_list_menu.h"
#include "quit_msgbox.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_file_manage.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_setting.h"
#include "record_task_bar.h"
#include "record_task_setting.h"
#include "record_webcam_frame.h"
#include "select_dev_menu.h"
#include "spotlight_settting.h"
#include "testkit/sandbox.h"
#include "testkit/text_fit.h"
#include "toastwidget.h"
#include "upgrade10dlg.h"
#include "upgradechecking.h"
#include "upgradeforce10dlg.h"
#include "upgradelatestversion.h"
#include "upgradenetfaildlg.h"
#include "upgradeprogress10dlg.h"
#include "upgradeprogressforce10closedlg.h"
#include "upgradeprogressforce10dlg.h"
#include "window_select_list.h"

// Drives the program's real windows through eight interface languages and collects each text that
// does not fit or is in the wrong language. Most tests run once per language: they switch the one
// running program, open some windows, gather problems in a shared list and fail at the end if it
// is not empty. A switch must come before any look, because it loads the catalogue the texts are
// held against and empties the list. One further test keeps many windows open and switches between
// every ordered pair of languages, with a problem list of its own. All tests share the same
// program instance, so each puts back the page or the blocked signals it changed.
Q_DECLARE_METATYPE(language)

namespace {

// Paths and file names may end in an ellipsis; so may device names the cards cut to their lists.
const testkit::text_fit_rules window_rules{
    {"lab_record_path", "lab_path", "com_mic_dev", "com_sound_dev", "com_cam_dev", "com_microphone", "com_sound"},
    {}};

// Gives size first, then position: a rectangle 196 wide and 96 high at (2, 2) reads "196x96+2+2".
QString rect_text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The source cards' buttons and lists that reach the card's edge (and cover its
// border) or overlap one another: a text there is cut by the card.
QStringList off_their_cards(QWidget* root) {
    QStringList out;
    // Many widgets may bear the name main_wgt, so the parent's class decides: only a visible
    // parent whose class name starts with "record_" and ends with "_box" counts as a source card.
    // Renaming those classes or that object would make this check pass over the card without a
    // word.
    for (QWidget* card : root->findChildren<QWidget*>(QStringLiteral("main_wgt"))) {
        const QWidget* box = card->parentWidget();
        if (!box || !box->isVisible() || !QByteArray(box->metaObject()->className()).startsWith("record_") ||
            !QByteArray(box->metaObject()->className()).endsWith("_box"))
            continue;
        QList<QWidget*> controls;
        // Only direct children are taken, because geometry() is relative to the parent: the
        // rectangles can then be compared with the card's own rect and with one another without
        // mapping.
        for (QWidget* w : card->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)))
                controls << w;
        // Two pixels on each side count as the card's border. In a card of 200x100 the inside runs
        // from 2 to 197 across and 2 to 97 down, so a button at x = 2 passes and one at x = 1 is
        // reported.
        const QRect inside = card->rect().adjusted(2, 2, -2, -2);
        for (int i = 0; i < controls.size(); ++i) {
            const QRect r = controls[i]->geometry();
            if (!inside.contains(r))
                out << QStringLiteral("%1/%2 at %3 reaches the card's edge")
                           .arg(box->objectName(), controls[i]->objectName(), rect_text(r));
            // Starting at i + 1 compares each pair once, so an overlap is noted a single time and
            // no control is compared with itself. Rectangles that merely sit side by side share no
            // pixel and do not intersect.
            for (int j = i + 1; j < controls.size(); ++j)
                if (r.intersects(controls[j]->geometry()))
                    out << QStringLiteral("%1/%2 overlaps %3")
                               .arg(box->objectName(), controls[i]->objectName(), controls[j]->objectName());
        }
    }
    return out;
}


// Qt Test runs each private slot as a test, once for every row of the slot of the same name ending
// in _data. live_switches has no such slot and goes through the languages itself.
class window_texts : public QObject {
    Q_OBJECT

    std::unique_ptr<services_recorder> m_services;
    // Replaced at each switch_language(). look_at() and look_at_menu() use it without a null
    // check, so a test has to switch the language before it looks at anything.
    std::unique_ptr<testkit::catalogue_texts> m_catalogue;
    // Collected rather than failed on at once, so that one run names all the problems of a
    // language. report() turns the list into the test's result; a test that looks at windows but
    // leaves that call out would pass whatever was found.
    QStringList m_problems;
    QString m_language;

    // Shows w as a user would get it and notes what of its texts a reader cannot read.
    void look_at(QWidget* w, const QString& what, const testkit::text_fit_rules& rules = window_rules) {
        // Showing a widget that is already visible is skipped, so a panel opened by the program's
        // own road stays as that road left it.
        if (!w->isVisible())
            w->show();
        // A failed QVERIFY here leaves look_at() only, not the test that called it; Qt Test still
        // marks the test as failed. The events handled next let pending layouts settle before the
        // texts are measured.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QStringList found = testkit::clipped_texts(w, rules);
        found += off_their_cards(w);
        found += m_catalogue->english_left(testkit::visible_texts(w));
        // A window the screen's edge cuts off hides what it says there.
        const QWidget* window = w->window();
        // The frame geometry includes the title bar and borders, and the available geometry leaves
        // out panels and docks. A window that is only partly behind a desktop panel is therefore
        // reported as well. Without a screen the check is skipped.
        if (QScreen* screen = window->screen();
            screen && !screen->availableGeometry().contains(window->frameGeometry()))
            found << QStringLiteral("runs off the screen: %1 on %2")
                         .arg(rect_text(window->frameGeometry()), rect_text(screen->availableGeometry()));
        for (const QString& f : found)
            m_problems << what + ": " + f;
        // Comes after the checks, since raising the window and waiting for the picture could
        // change what they measure.
        keep_picture(w, what);
    }

    // With REKORA_SHOTS_DIR set, what the screen shows of each window goes
    // there as a picture per language, for a person to look at.
    void keep_picture(QWidget* w, const QString& what) {
        const QString dir = qEnvironmentVariable("REKORA_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        // The picture is taken from the screen and not from the widget, so whatever lies on top
        // would be in it; hence the window is raised first.
        w->raise();
        QTest::qWait(150);  // the window manager's and the painter's turn
        const QRect r = w->frameGeometry();
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        QDir().mkpath(dir);
        QString name = m_language + "_" + what;
        // Each run of other characters becomes one underscore, which keeps the name usable as a
        // file name. "not started, disk full" in English is saved as
        // English_not_started_disk_full.png.
        name.replace(QRegularExpression("[^A-Za-z0-9_]+"), "_");
        shot.save(dir + "/" + name + ".png");
    }

    // Menus have a check of their own: there is no wait for a window, no screen-edge test and no
    // picture, and the menu is not shown here. It can thus judge a menu that is not open, such as
    // the tray's.
    void look_at_menu(QMenu* menu, const QString& what) {
        QStringList found = testkit::clipped_menu_texts(menu);
        found += m_catalogue->english_left(testkit::visible_texts(menu));
        for (const QString& f : found)
            m_problems << what + ": " + f;
    }

    // The catalogue name must belong to lang, for it picks the translations the texts are judged
    // by and also starts the names of the pictures. If the two differed, correct texts would be
    // judged by the wrong language.
    void switch_language(language lang, const QString& catalogue) {
        m_language = catalogue;
        record_gmain::instance()->change_language(lang);
        // Windows retranslate on the posted language-change events.
        QCoreApplication::processEvents();
        // A second round takes up what the handlers of the first one posted, such as new layouts
        // for texts that changed their length.
        QCoreApplication::processEvents();
        m_catalogue = std::make_unique<testkit::catalogue_texts>(QStringLiteral(REKORA_TRANSLATIONS_DIR), catalogue);
        // Emptied last, so each language row reports its own problems and none from the row
        // before.
        m_problems.clear();
    }

    // Belongs at the end of a test: the QVERIFY2 inside returns from report() alone, so any lines
    // after the call would still run. Each problem is printed on its own first, as the failure
    // message holds only their number.
    void report() {
        for (const QString& p : m_problems)
            qWarning().noquote() << p;
        QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("%1 texts a reader cannot read").arg(m_problems.size())));
    }

    record_main_frame* frame() const { return record_gmain::instance()->m_main_frame; }
    // Static, so that a lambda holding only the gmain pointer can use it; frame() would need the
    // test object as well.
    static QWidget* frame_of(record_gmain* gmain) { return gmain->m_main_frame; }

    template <class T>
    static T* shown_window() {
        // Takes the first top-level widget of type T that is visible, or null if there is none.
        // The visibility test matters because closed windows can live on hidden in this list. The
        // panels of the control bar and toasts without a parent are found this way.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

    // The column names must match the QFETCH calls in the tests, and the language column works
    // only because the enum is declared as a metatype at the top. The second column is the
    // catalogue's name, not a text for display.
    static void languages_data() {
        QTest::addColumn<language>("lang");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("English") << English << "English";
        QTest::newRow("German") << German << "German";
        QTest::newRow("Italian") << Italian << "Italian";
        QTest::newRow("French") << French << "French";
        QTest::newRow("Spanish") << Spanish << "Spanish";
        QTest::newRow("Dutch") << Dutch << "Dutch";
        QTest::newRow("Polish") << Polish << "Polish";
        QTest::newRow("simplified Chinese") << simpleChinese << "simpleChinese";
    }

    // An order of the languages (indices) that switches between every two of
    // them once each way: a circuit through all ordered pairs.
    static QVector<int> every_switch_once(int n) {
        // unused[a] holds the languages still to be switched to from a. It is filled from the
        // highest index down, so takeLast() hands out the lowest one first.
        QVector<QVector<int>> unused(n);
        for (int a = 0; a < n; ++a)
            for (int b = n - 1; b >= 0; --b)
                if (b != a)
                    unused[a] << b;
        // Hierholzer's way to find an Eulerian circuit: walk along unused switches until stuck,
        // then write down the stuck place and step back. It works since each language has as many
        // switches in as out. For n = 3 the result is 0, 1, 0, 2, 1, 2, 0: six switches, each
        // ordered pair once.
        QVector<int> stack{0}, circuit;
        while (!stack.isEmpty()) {
            const int v = stack.last();
            if (!unused[v].isEmpty()) {
                stack << unused[v].takeLast();
            } else {
                // Places are written down only when nothing leads on from them, so the circuit
                // grows from its end to its start and must be prepended. Detours found while
                // stepping back fall into place by this.
                circuit.prepend(v);
                stack.removeLast();
            }
        }
        return circuit;
    }

private slots:
    void initTestCase() {
        // The recorder is made before the program's instance is first used here, so it is there to
        // note the calls made at start-up.
        m_services = std::make_unique<services_recorder>();
        record_gmain::instance()->change_wgt(home_frame);
        QVERIFY(frame());
        QVERIFY(QTest::qWaitForWindowExposed(frame()));
        // Start-up asks for the silent update check on its own time. Waiting until that call is
        // noted keeps it from falling into the middle of a later test.
        QTRY_VERIFY(m_services->calls.contains("check_for_updates_silently()"));
    }

    void cleanupTestCase() {
        // The program runs on through all the tests and is shut down only here. No single test may
        // shut it down, because the next one goes on with the same main window.
        record_gmain::instance()->change_language(English);
        m_services.reset();
        record_gmain::instance()->shutdown();
    }

    // The main window was built in English at start-up and follows each switch.
    void main_window_data() { languages_data(); }
    void main_window() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        record_gmain* gmain = record_gmain::instance();
        const struct {
            record_frame frame;
            const char* name;
        } pages[] = {{home_frame, "home page"}, {desktop_frame, "screen page"}, {window_frame, "window page"},
                     {music_frame, "sound page"}};
        for (const auto& page : pages) {
            // All four pages are shown inside the same main window, so look_at() gets the same
            // widget each time; only the page name tells the problems apart.
            gmain->change_wgt(page.frame);
            look_at(frame(), page.name);
        }
        gmain->change_wgt(home_frame);

        frame()->on_popup_title_menu(frame()->mapToGlobal(QPoint(900, 20)));
        // The menu exists as the main window's direct child after the call above, which has to
        // return while the menu is still open for the look to follow.
        auto* menu = frame()->findChild<QMenu*>("option_menu", Qt::FindDirectChildrenOnly);
        QVERIFY(menu);
        look_at_menu(menu, "options menu");
        menu->close();

        // Must come before m_tray_icon is read, because this call sees to it that the icon and its
        // menu are there.
        gmain->set_tray_icon();
        look_at_menu(gmain->m_tray_icon->contextMenu(), "tray menu");
        report();
    }

    void settings_dialog_data() { languages_data(); }
    void settings_dialog() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        // The hotkey manager is shared by the whole program. Its signals stay blocked from before
        // the dialog is built until after it is gone, so nothing else reacts to what the dialog
        // does with the hotkeys.
        hotkey_mng::instance()->blockSignals(true);
        auto dialog = std::make_unique<record_setting>(frame());
        dialog->show_wgt();
        dialog->show();
        // Every hotkey field's tip, as a failed registration shows it.
        for (QLabel* tip : dialog->findChildren<QLabel*>(QRegularExpression("^lab_.*_tip$")))
            if (tip->objectName() != QLatin1String("lab_hardware_tip"))
                tip->show();
        // Measured with the hotkey tips showing, so each field is judged in its fullest state. The
        // name pattern above would match lab_hardware_tip too, which is why that label is left out
        // by name.
        look_at(dialog.get(), "settings");
        // These clicks serve the pictures only: the dialog's texts were already checked by the
        // look_at() above. The names have to be the object names of the dialog's own buttons.
        for (const char* block : {"btn_record", "btn_hotkeys", "btn_mouse", "btn_other"}) {
            dialog->findChild<QPushButton*>(block)->click();
            keep_picture(dialog.get(), QStringLiteral("settings ") + block);
        }
        // The Hotkeys block's tip bubble.
        QWidget* tip_icon = dialog->findChild<QWidget*>("lab_hotkey_tip");
        QEvent enter(QEvent::Enter);
        // The event is sent straight to the icon, so the bubble appears without moving the real
        // pointer, and it is there as soon as the call returns.
        QApplication::sendEvent(tip_icon, &enter);
        auto* bubble = dialog->findChild<arrow_tip_wgt*>();
        QVERIFY(bubble);
        look_at(bubble, "settings hotkey tip");
        // Destroyed before the signals are let through again, so the dialog's own clearing up is
        // covered by the block. The bubble is the dialog's child and goes with it.
        dialog.reset();
        hotkey_mng::instance()->blockSignals(false);
        report();
    }

    void dialogs_data() { languages_data(); }
    void dialogs() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        QWidget* parent = frame();
        const auto show = [this](QWidget* w, const QString& what) {
            // Taking ownership deletes each dialog right after its look although it has a parent;
            // otherwise they would pile up over the main window from one language to the next.
            // They are shown and not executed, so no modal loop starts.
            std::unique_ptr<QWidget> owned(w);
            look_at(w, what);
        };
        show(new quit_msgbox(parent), "quit box");
        show(new capturescreen_messagebox(parent), "screenshot notice");
        show(new record_task_setting(parent), "Task Scheduler");
        show(new window_select_list(parent), "window list");
        {
            auto* options = new audio_advanced_options(parent);
            options->reset_devices(QString(), QString(), 3600, 3600);
            show(options, "More Options");
        }
        // The questions the program asks, each set up as its caller does (200 px high).
        const struct {
            // Context and text together are the key into the catalogue, so both must match the
            // program's source letter for letter, odd spelling included. For an unknown key Qt
            // gives back the English text itself, which would then be judged instead of the
            // translation.
            const char* context;
            const char* text;
        } questions[] = {
            {"record_setting", "Monitor doesn't meet the chosen resolution. Select a different quality instead."},
            {"record_gmain", "Already recording scheduled. Want to proceed with new recording? If yes, current schedule "
                             "discarded if overlap with new recording."},
            {"record_gmain", "While recording is ongoing, are you sure to exit the program? Note that recorded files "
                             "will still be saved even if halted.)"},
            {"record_desktop_frame", "Failed to get desktop screenor minimized to continue recording?"},
            {"record_window_frame", "With the chosen window closed, whether to keep recording the full screen?"},
            {"record_window_frame", "The recording window is inactive, please pin it to the top before recording."},
            {"record_window_frame", "Not window selected, whether to continue recording the entire screen?"},
            {"record_file_list", "This file might have been renamed, moved, or deleted. Do you want to remove it?"},
            {"record_file_list", "Are you sure you want to clear the list?"},
        };
        for (const auto& q : questions) {
            const QString text = QCoreApplication::translate(q.context, q.text);
            auto* box = new custom_question_dialog(text, parent);
            box->setYesButtonText(QCoreApplication::translate("record_window_frame", "OK"));
            box->setNoButtonText(QCoreApplication::translate("record_window_frame", "Cancel"));
            // With the height fixed, a long translation cannot make the box grow; a text that
            // needs more lines than fit is found as clipped.
            box->setFixedHeight(200);
            // The name is cut from the translated text, so the same question is listed under a
            // different name in each language.
            show(box, "question " + text.left(20));
        }
        {
            // The hotkey conflict: three parts, the keys highlighted in the middle.
            auto* box = new custom_question_dialog(QString(), parent);
            // Replaces the empty text given to the constructor. The key names are put in as they
            // are and do not go through the catalogue, while the sentences on both sides do. No
            // height is fixed here, unlike for the questions above.
            box->setStyleSheets(QCoreApplication::translate("record_main_frame", "Hotkey is registered by other applications:"),
                                " \" Ctrl+Shift+Alt+Q \"  \" F12 \" ",
                                QCoreApplication::translate("record_main_frame", "Do you want to change the hotkey now?"));
            box->setYesButtonText(QCoreApplication::translate("record_main_frame", "OK"));
            box->setNoButtonText(QCoreApplication::translate("record_main_frame", "Cancel"));
            show(box, "hotkey conflict");
        }
        {
            auto* about = new AboutDialog(parent);
            about->setAppName("Rekora");
            about->setAppVersion("1.3.0");
            about->setUpgradeDate("2024/3/8");
            show(about, "about box");
        }
        for (const auto& text :
             {QCoreApplication::translate("record_window_frame", "Open the App/Window that needs to be recorded"),
              QCoreApplication::translate("desktop_webcam_preview", "The webcam offers no resolution to record with.")})
            show(new MessageDialog(text, parent), "message " + text.left(20));
        report();
    }

    void update_dialogs_data() { languages_data(); }
    void update_dialogs() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        const auto show = [this](QWidget* w, const QString& what) {
            std::unique_ptr<QWidget> owned(w);
            look_at(w, what);
        };
        // A version check that fails quietly and a download that fails at once.
        testkit::LoopbackHttpServer server;
        // The body is not JSON, so a version check that asks for any path without a route of its
        // own gets an answer it cannot read as a version document.
        server.setDefault(upgradetest::answer("no version document"));
        testkit::LoopbackHttpServer::Response refused;
        refused.drop = true;
        server.route("/rekora_1.4.0_amd64.deb", refused);
        QTemporaryDir dir;
        upgradetest::UrlRecorder urls;
        // The loopback server speaks plain HTTP, which the policy has to be told to accept for
        // this host before the service is pointed at it.
        QVERIFY(UpgradeUrlPolicy::allowPlainHttpHost("127.0.0.1"));
        upgradetest::configure(server, dir, nullptr);
        // The checking window starts a real check; its failure notice would
        // hold a modal loop open, and it is looked at on its own below.
        Upgrade::Instance()->m_bSilent = true;
        show(new UpgradeChecking(nullptr), "checking");
        // The window is already gone by now, but its request may still be under way. The wait must
        // come before resetChecker(), which clears both this flag and the silent one: a check
        // failing after that would bring up its notice. It also keeps the server alive until the
        // request is over.
        QTRY_VERIFY_WITH_TIMEOUT(!Upgrade::Instance()->m_bRequesting, 30000);
        upgradetest::resetChecker();
        {
            auto* latest = new UpgradeLatestVersion(nullptr);
            latest->setVersion("1.3.0");
            show(latest, "up to date");
        }
        show(new UpgradeNetFailDlg(nullptr), "check failed");
        {
            auto* optional = new Upgrade10Dlg(nullptr);
            optional->setVersion("1.4.0");
            optional->setRemark("<p>Faster screen recording.</p>");
            show(optional, "optional update");
            auto* forced = new UpgradeForce10Dlg(nullptr);
            forced->setVersion("1.4.0");
            forced->setRemark("<p>Faster screen recording.</p>");
            show(forced, "forced update");
        }
        {
            // Uses look_at() and not the show lambda, because one window has to live through three
            // states and the lambda would delete it after the first. Hence the delete at the end.
            auto* progress = new UpgradeProgress10Dlg(nullptr);
            look_at(progress, "download");
            // The slots are called directly, so each state is reached at a known moment and not
            // whenever the dropped connection is noticed. Going from failed to finished also shows
            // whether texts of the failed state are left over.
            progress->onDownloadFailed();
            look_at(progress, "download failed");
            progress->onDownloadFinished();
            look_at(progress, "download done");
            delete progress;
            auto* forced = new UpgradeProgressForce10Dlg(nullptr);
            look_at(forced, "forced download");
            forced->onDownloadFailed();
            look_at(forced, "forced download failed");
            delete forced;
        }
        show(new UpgradeProgressForce10CloseDlg(nullptr), "leave forced update");
        report();
    }

    // The windows of a running recording and of its start.
    void recording_windows_data() { languages_data(); }
    void recording_windows() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        road_recorder road;
        {
            record_control_bar bar(false);
            bar.set_record_frame(desktop_frame);
            // The place counts, since look_at() also reports a window that runs past the screen's
            // edge.
            bar.move(400, 700);
            bar.show_wgt();
            look_at(&bar, "control bar");
            bar.show_spotlight_settting(true);
            // The panel is a top-level window and not found through the bar, so it is searched for
            // among the visible windows and looked at only if it came up.
            if (auto* spotlight = shown_window<spotlight_settting>())
                look_at(spotlight, "spotlight size");
            bar.show_spotlight_settting(false);
            bar.show_output_device_setting(true);
            if (auto* devices = shown_window<output_device_setting>())
                look_at(devices, "device panel");
            bar.show_output_device_setting(false);
            bar.findChild<QPushButton*>("btn_task")->click();
            // Unlike the two panels above, this one is a child of the bar. It is looked up after
            // the click that opens it.
            auto* auto_stop = bar.findChild<record_task_bar*>();
            QVERIFY(auto_stop);
            look_at(auto_stop, "auto stop");
            bar.hide_wgt();
        }
        {
            cutdown_tip_widget tip;
            // Three modifiers make for long key names, a harder fit beside the translated words
            // than a bare F7.
            tip.setKeywordText("Ctrl+Shift+Alt+F7", "Ctrl+Shift+Alt+F8");
            look_at(&tip, "countdown");
            capture_range_bar range;
            range.set_combox_text(1920, 1080);
            look_at(&range, "region size bar");
            select_dev_menu sizes;
            look_at(&sizes, "region size menu");
        }
        report();
    }

    // What a recording or a screenshot whose file fails leaves on the screen,
    // each through the road the program shows it by: a notice that waits for
    // the user, or the passing toast where only the library missed the file.
    void failure_notices_data() { languages_data(); }
    void failure_notices() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        // The two paths only fill the texts; nothing is written to them here. They are as long as
        // real ones, which matters for the fit.
        const QString video = testkit::sandboxHome() + "/.config/Rekora/video/20261227_081500.mp4";
        const QString picture = testkit::sandboxHome() + "/.config/Rekora/screenshot/20261227_081500.png";
        const auto notice = [this](const QString& text, const QString& what) {
            // Shows the notice and has to come back without waiting for an answer, for the search
            // below finds the box by its object name while it is still open.
            disk_write::notify(text, frame());
            QDialog* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("write_failure_notice") && w->isVisible())
                    box = qobject_cast<QDialog*>(w);
            QVERIFY2(box, qPrintable(what));
            look_at(box, what);
            // Removed before the next notice is made, so that the search cannot pick up the one
            // before. A missing box ends only this lambda, and the remaining cases are still
            // tried.
            delete box;
        };
        const struct {
            write_failure why;
            // In the table each flag that is set needs those before it: only a recording that
            // started can be kept, only a kept one plays, and only one that plays is filed. The
            // rows cut this chain at different points, and each gives a notice of its own.
            bool started, kept, plays, filed;
            const char* what;
        } stops[] = {
            {write_failure::disk_full, false, false, false, false, "not started, disk full"},
            {write_failure::not_writable, false, false, false, false, "not started, folder read-only"},
            {write_failure::other, false, false, false, false, "not started, file not written"},
            {write_failure::disk_full, true, true, true, true, "stopped, disk full, filed"},
            {write_failure::not_writable, true, true, true, false, "stopped, folder read-only, not filed"},
            {write_failure::other, true, true, false, false, "stopped, file not written, does not play"},
            {write_failure::disk_full, true, false, false, false, "stopped, disk full, nothing kept"},
        };
        for (const auto& s : stops)
            notice(record_control_bar::stop_notice(record_failure{s.why, s.started}, video, s.kept, s.plays,
                                                   s.filed),
                   s.what);
        for (write_failure why :
             {write_failure::disk_full, write_failure::not_writable, write_failure::other})
            notice(disk_write::picture_failure_text(why, picture),
                   "screenshot not saved " + QString::number(int(why)));
        // Recorded whole, only the library is without it.
        for (const bool plays : {true, false}) {
            // An empty failure stands for a recording without a write error; filed is false, so
            // only the library's miss is left to tell. The toast gets no parent, which makes it a
            // top-level window that shown_window() can find.
            AutoCloseFloatTip::error(nullptr, record_control_bar::stop_notice({}, video, true, plays, false),
                                     false, 5000);
            auto* toast = shown_window<ToastWidget>();
            QVERIFY(toast);
            look_at(toast, plays ? "library notice" : "unreadable recording notice");
            delete toast;
        }
        // What a start recovered and what it could not, in the one toast over the main window.
        const QString sound = testkit::sandboxHome() + "/.config/Rekora/audio/20261227_081500.wav";
        // The same call is made with one file in each list and with two, so both wordings are
        // measured, the longer lists included.
        const struct {
            QStringList filed, lost;
            const char* what;
        } recoveries[] = {
            {{sound}, {video}, "recovery notice, one of each"},
            {{sound, video}, {video, sound}, "recovery notice, several of each"},
        };
        // The toast belongs to the main window, and a child cannot be visible while its parent is
        // hidden.
        frame()->show();
        for (const auto& r : recoveries) {
            AutoCloseFloatTip::message(frame(), record_gmain::recovery_notice(r.filed, r.lost), false, 5000);
            ToastWidget* toast = nullptr;
            // Looked for among the main window's children, since this toast has a parent. Older
            // toasts may still hang there hidden, so only a visible one counts.
            for (ToastWidget* t : frame()->findChildren<ToastWidget*>())
                if (t->isVisible())
                    toast = t;
            QVERIFY2(toast, r.what);
            look_at(toast, r.what);
            delete toast;
        }
        report();
    }

    // The webcam page, a window of its own, with no camera on this machine.
    void webcam_window_data() { languages_data(); }
    void webcam_window() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        record_gmain* gmain = record_gmain::instance();
        gmain->change_wgt(webcam_frame);
        // The webcam window is asked for only after its page was opened. Going back to the home
        // page afterwards leaves the next language the same starting point.
        QVERIFY(gmain->m_webcam_frame);
        look_at(gmain->m_webcam_frame, "webcam window");
        gmain->change_wgt(home_frame);
        report();
    }

    // The library with a few entries, their menu and the player.
    void library_data() { languages_data(); }
    void library() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        // The rows would otherwise add up from language to language; clearing them first gives
        // each run the same three entries.
        libfix::clear_rows();
        libfix::add_row("20261227_081500.mp4", 0, true, 75);
        libfix::add_row("20261227_081700.mp3", 1, true, 30);
        libfix::add_row("A picture with a rather long name taken on a Sunday morning.png", 2);
        record_gmain* gmain = record_gmain::instance();
        gmain->change_wgt(file_manage_frame);
        QVERIFY(gmain->m_file_manage);
        QTRY_VERIFY(gmain->m_file_manage->isVisible());
        testkit::text_fit_rules rules = window_rules;
        // File names may be cut in the library, and the third entry's name is long enough to try
        // it. The rule is added to a copy, so the other windows are still held to the stricter
        // set.
        rules.may_elide << "lab_name" << "lab_file_name" << "label_name";
        look_at(gmain->m_file_manage, "library", rules);
        {
            play_list_menu menu;
            look_at(&menu, "entry menu");
        }
        gmain->change_wgt(home_frame);
        report();
    }

    // Windows left open while the language changes, between every two of the
    // eight languages in both directions: every text follows the switch (none
    // stays in the language before, nor in English) and still fits. The main
    // window has one of its pages open at each switch, in turn, and every page
    // is looked at after it.
    void live_switches() {
        // The positions in this list are the numbers every_switch_once() works with. English has
        // to stay first, because the circuit starts at 0 and the program is put into English
        // before the first switch.
        const QList<QPair<language, QString>> languages{
            {English, "English"}, {German, "German"}, {French, "French"}, {Italian, "Italian"},
            {Spanish, "Spanish"}, {Dutch, "Dutch"},   {Polish, "Polish"}, {simpleChinese, "simpleChinese"}};
        // All catalogues are loaded at once, since every text is compared with the current
        // language and with each of the other seven.
        std::vector<std::unique_ptr<testkit::catalogue_texts>> catalogues;
        for (const auto& l : languages)
            catalogues.push_back(
                std::make_unique<testkit::catalogue_texts>(QStringLiteral(REKORA_TRANSLATIONS_DIR), l.second));
        record_gmain* gmain = record_gmain::instance();
        switch_language(English, "English");
        gmain->change_wgt(home_frame);

        // The windows that stay open through the switches (on their own, so
        // that the main window's texts are its pages' alone).
        hotkey_mng::instance()->blockSignals(true);
        road_recorder road;
        auto settings = std::make_unique<record_setting>(nullptr);
        settings->show_wgt();
        settings->show();
        record_control_bar bar(false);
        bar.set_record_frame(desktop_frame);
        bar.move(400, 700);
        bar.show_wgt();
        bar.findChild<QPushButton*>("btn_task")->click();
        auto* auto_stop = bar.findChild<record_task_bar*>();
        QVERIFY(auto_stop);
        auto scheduler = std::make_unique<record_task_setting>(nullptr);
        scheduler->show();
        auto options = std::make_unique<audio_advanced_options>(nullptr);
        options->reset_devices(QString(), QString(), 3600, 3600);
        options->show();
        auto about = std::make_unique<AboutDialog>(nullptr);
        about->setAppName("Rekora");
        about->setAppVersion("1.3.0");
        about->setUpgradeDate("2024/3/8");
        about->show();
        auto notice = std::make_unique<capturescreen_messagebox>(nullptr);
        notice->show();
        auto windows = std::make_unique<window_select_list>(nullptr);
        windows->show();
        cutdown_tip_widget tip;
        tip.setKeywordText("Ctrl+Shift+Alt+F7", "Ctrl+Shift+Alt+F8");
        tip.show();
        capture_range_bar range;
        range.set_combox_text(1920, 1080);
        range.show();
        select_dev_menu sizes;
        sizes.show();
        bar.show_output_device_setting(true);
        // May be null if the panel did not come up; judge() passes over a null window, so the list
        // below can hold it all the same.
        QWidget* devices = shown_window<output_device_setting>();
        bar.findChild<QPushButton*>("btn_spotlight")->click();
        QWidget* spotlight = shown_window<spotlight_settting>();
        auto quit = std::make_unique<quit_msgbox>(nullptr);
        quit->show();
        // This and the next windows of the update are not shown here: judge() shows a hidden
        // window the first time it meets it.
        auto latest = std::make_unique<UpgradeLatestVersion>(nullptr);
        latest->setVersion("1.3.0");
        auto optional = std::make_unique<Upgrade10Dlg>(nullptr);
        optional->setVersion("1.4.0");
        optional->setRemark("<p>Faster screen recording.</p>");
        auto net_fail = std::make_unique<UpgradeNetFailDlg>(nullptr);
        auto progress = std::make_unique<UpgradeProgress10Dlg>(nullptr);
        auto leave_update = std::make_unique<UpgradeProgressForce10CloseDlg>(nullptr);
        play_list_menu entry_menu;
        entry_menu.show();
        // The tray's menu is made once and kept (the title bar's is made at each opening).
        gmain->set_tray_icon();
        const QList<QPair<QMenu*, QString>> menus{{gmain->m_tray_icon->contextMenu(), "tray menu"}};
        // Plain pointers to windows owned above, which must therefore outlive the loop. The names
        // are those that appear in the problem lines.
        const QList<QPair<QWidget*, QString>> standing{
            {settings.get(), "settings"},   {&bar, "control bar"},       {auto_stop, "auto stop"},
            {scheduler.get(), "Task Scheduler"}, {options.get(), "More Options"}, {about.get(), "about box"},
            {notice.get(), "screenshot notice"}, {windows.get(), "window list"}, {&tip, "countdown"},
            {&range, "region size bar"}, {&sizes, "region size menu"}, {devices, "device panel"},
            {spotlight, "spotlight size"}, {quit.get(), "quit box"}, {latest.get(), "up to date"},
            {optional.get(), "optional update"}, {net_fail.get(), "check failed"}, {progress.get(), "download"},
            {leave_update.get(), "leave forced update"}, {&entry_menu, "entry menu"}};
        const struct {
            record_frame frame;
            const char* name;
        } pages[] = {{home_frame, "home page"},     {desktop_frame, "screen page"}, {window_frame, "window page"},
                     {music_frame, "sound page"},   {webcam_frame, "webcam window"}, {file_manage_frame, "library"}};
        // Tells which widget to judge for a page: the webcam and library pages have one of their
        // own, the other four share the main window.
        const auto page_window = [gmain](record_frame f) -> QWidget* {
            if (f == webcam_frame)
                return gmain->m_webcam_frame;
            if (f == file_manage_frame)
                return gmain->m_file_manage;
            return frame_of(gmain);
        };

        QStringList problems;
        // Lighter than look_at(): no wait for exposure, no screen-edge check and no picture. It
        // writes to the local list, with both languages in each line, as in "English → German,
        // settings: ...", so the switch that went wrong can be repeated.
        const auto judge = [&](QWidget* w, const QString& what, int now, int before) {
            if (!w)
                return;
            if (!w->isVisible())
                w->show();
            QCoreApplication::processEvents();
            testkit::text_fit_rules rules = window_rules;
            rules.may_elide << "lab_name" << "lab_file_name" << "label_name";
            QStringList found = testkit::clipped_texts(w, rules);
            found += off_their_cards(w);
            const auto texts = testkit::visible_texts(w);
            found += catalogues[now]->english_left(texts);
            // Compares with all other languages and not just the one before, so a text stuck since
            // an earlier switch is found as well.
            for (int other = 0; other < int(catalogues.size()); ++other)
                if (other != now)
                    found += catalogues[now]->left_from(*catalogues[other], languages[other].second, texts);
            for (const QString& f : found)
                problems << QStringLiteral("%1 → %2, %3: %4")
                                .arg(languages[before].second, languages[now].second, what, f);
        };

        const QVector<int> order = every_switch_once(languages.size());
        // Eight languages give 8 * 7 = 56 switches, and a walk of 56 steps has 57 places, the
        // start included.
        QCOMPARE(order.size(), languages.size() * (languages.size() - 1) + 1);
        for (int step = 1; step < order.size(); ++step) {
            const int before = order[step - 1], now = order[step];
            // The six pages take turns: step 1 opens the screen page, step 4 the webcam window and
            // step 6 the home page again.
            const auto& open = pages[step % int(std::size(pages))];
            // Opened before the switch, so this page has to follow the change while it stands open
            // and is not built afresh in the new language.
            gmain->change_wgt(open.frame);
            QTRY_VERIFY(page_window(open.frame) && page_window(open.frame)->isVisible());
            m_language = languages[now].second;
            // Called directly and not through switch_language(), which would load a catalogue
            // again at every step although all of them are at hand.
            gmain->change_language(languages[now].first);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            judge(page_window(open.frame), open.name, now, before);
            for (const auto& w : standing)
                judge(w.first, w.second, now, before);
            for (const auto& m : menus) {
                QStringList found = testkit::clipped_menu_texts(m.first);
                const auto texts = testkit::visible_texts(m.first);
                found += catalogues[now]->english_left(texts);
                for (int other = 0; other < int(catalogues.size()); ++other)
                    if (other != now)
                        found += catalogues[now]->left_from(*catalogues[other], languages[other].second, texts);
                for (const QString& f : found)
                    problems << QStringLiteral("%1 → %2, %3: %4")
                                    .arg(languages[before].second, languages[now].second, m.second, f);
            }
            // The other pages of the main window are opened only after the switch. The webcam
            // window and the library are left out here, so they are judged only when it is their
            // turn to be open, nine times each in the 56 steps.
            for (const auto& page : pages) {
                if (page.frame == open.frame || page.frame == webcam_frame || page.frame == file_manage_frame)
                    continue;
                gmain->change_wgt(page.frame);
                judge(frame(), page.name, now, before);
            }
        }
        gmain->change_wgt(home_frame);
        bar.show_output_device_setting(false);
        bar.hide_wgt();
        hotkey_mng::instance()->blockSignals(false);
        // One text can be noted more than once in the same switch. Without this the number in the
        // failure message would count repeats.
        problems.removeDuplicates();
        for (const QString& p : problems)
            qWarning().noquote() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts not as the language says").arg(problems.size())));
    }

    // The pinned screenshot's menu.
    void screenshot_tools_data() { languages_data(); }
    void screenshot_tools() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        QPixmap picture(300, 200);
        picture.fill(Qt::darkCyan);
        auto* pin = new pin_canvas(picture, nullptr);
        pin->show();
        QVERIFY(QTest::qWaitForWindowExposed(pin));
        // Queued beforehand because popue_menu() holds the test until the menu is closed. The
        // timer fires inside the menu's own loop, looks at the open menu and closes it, which lets
        // the call below return.
        QTimer::singleShot(0, pin, [this, pin] {
            if (QMenu* menu = pin->open_menu()) {
                look_at_menu(menu, "pinned picture menu");
                menu->close();
            }
        });
        pin->popue_menu();
        pin->close();
        report();
    }
};

}  // namespace

// The test class is declared in this .cpp, so the code moc makes for it is included below, after
// the class is complete.
REKORA_TEST_MAIN(window_texts)
#include "test_window_texts.moc"
