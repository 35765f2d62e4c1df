// Every window and dialog in every interface language, as a reader meets it:
// no text wider or taller than its widget, none cut off by a parent or hidden
// under a control, none elided where no one allowed it, and no English left
// in another language. Real windows on the test display, the real catalogues.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QtTest>

#include <memory>

#include "../main_window/services_recorder.h"
#include "../upgrade/upgrade_fixture.h"
#include "aboutdialog.h"
#include "arrow_tip_wgt.h"
#include "audio_advanced_options.h"
#include "capturescreen_messagebox.h"
#include "custom_question_dialog.h"
#include "hotkey_mng.h"
#include "messagedialog.h"
#include "quit_msgbox.h"
#include "record_config.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_setting.h"
#include "record_task_setting.h"
#include "testkit/sandbox.h"
#include "testkit/text_fit.h"
#include "upgrade10dlg.h"
#include "upgradechecking.h"
#include "upgradeforce10dlg.h"
#include "upgradelatestversion.h"
#include "upgradenetfaildlg.h"
#include "upgradeprogress10dlg.h"
#include "upgradeprogressforce10closedlg.h"
#include "upgradeprogressforce10dlg.h"
#include "window_select_list.h"

Q_DECLARE_METATYPE(language)

namespace {

// Paths and file names may end in an ellipsis; so may device names the cards cut to their lists.
const testkit::text_fit_rules window_rules{
    {"lab_record_path", "lab_path", "com_mic_dev", "com_sound_dev", "com_cam_dev", "com_microphone", "com_sound"},
    {}};

class window_texts : public QObject {
    Q_OBJECT

    std::unique_ptr<services_recorder> m_services;
    std::unique_ptr<testkit::catalogue_texts> m_catalogue;
    QStringList m_problems;
    QString m_language;

    // Shows w as a user would get it and notes what of its texts a reader cannot read.
    void look_at(QWidget* w, const QString& what, const testkit::text_fit_rules& rules = window_rules) {
        if (!w->isVisible())
            w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QStringList found = testkit::clipped_texts(w, rules);
        found += m_catalogue->english_left(testkit::visible_texts(w));
        for (const QString& f : found)
            m_problems << what + ": " + f;
        keep_picture(w, what);
    }

    // With REKORA_SHOTS_DIR set, what the screen shows of each window goes
    // there as a picture per language, for a person to look at.
    void keep_picture(QWidget* w, const QString& what) {
        const QString dir = qEnvironmentVariable("REKORA_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        w->raise();
        QTest::qWait(150);  // the window manager's and the painter's turn
        const QRect r = w->frameGeometry();
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        QDir().mkpath(dir);
        QString name = m_language + "_" + what;
        name.replace(QRegularExpression("[^A-Za-z0-9_]+"), "_");
        shot.save(dir + "/" + name + ".png");
    }

    void look_at_menu(QMenu* menu, const QString& what) {
        QStringList found = testkit::clipped_menu_texts(menu);
        found += m_catalogue->english_left(testkit::visible_texts(menu));
        for (const QString& f : found)
            m_problems << what + ": " + f;
    }

    void switch_language(language lang, const QString& catalogue) {
        m_language = catalogue;
        record_gmain::instance()->change_language(lang);
        // Windows retranslate on the posted language-change events.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        m_catalogue = std::make_unique<testkit::catalogue_texts>(QStringLiteral(REKORA_TRANSLATIONS_DIR), catalogue);
        m_problems.clear();
    }

    void report() {
        for (const QString& p : m_problems)
            qWarning().noquote() << p;
        QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("%1 texts a reader cannot read").arg(m_problems.size())));
    }

    record_main_frame* frame() const { return record_gmain::instance()->m_main_frame; }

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

private slots:
    void initTestCase() {
        m_services = std::make_unique<services_recorder>();
        record_gmain::instance()->change_wgt(home_frame);
        QVERIFY(frame());
        QVERIFY(QTest::qWaitForWindowExposed(frame()));
        QTRY_VERIFY(m_services->calls.contains("check_for_updates_silently()"));
    }

    void cleanupTestCase() {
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
            gmain->change_wgt(page.frame);
            look_at(frame(), page.name);
        }
        gmain->change_wgt(home_frame);

        frame()->on_popup_title_menu(frame()->mapToGlobal(QPoint(900, 20)));
        auto* menu = frame()->findChild<QMenu*>("option_menu", Qt::FindDirectChildrenOnly);
        QVERIFY(menu);
        look_at_menu(menu, "options menu");
        menu->close();

        gmain->set_tray_icon();
        look_at_menu(gmain->m_tray_icon->contextMenu(), "tray menu");
        report();
    }

    void settings_dialog_data() { languages_data(); }
    void settings_dialog() {
        QFETCH(language, lang);
        QFETCH(QString, catalogue);
        switch_language(lang, catalogue);
        hotkey_mng::instance()->blockSignals(true);
        auto dialog = std::make_unique<record_setting>(frame());
        dialog->show_wgt();
        dialog->show();
        // Every hotkey field's tip, as a failed registration shows it.
        for (QLabel* tip : dialog->findChildren<QLabel*>(QRegularExpression("^lab_.*_tip$")))
            if (tip->objectName() != QLatin1String("lab_hardware_tip"))
                tip->show();
        look_at(dialog.get(), "settings");
        // The Hotkeys block's tip bubble.
        QWidget* tip_icon = dialog->findChild<QWidget*>("lab_hotkey_tip");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(tip_icon, &enter);
        auto* bubble = dialog->findChild<arrow_tip_wgt*>();
        QVERIFY(bubble);
        look_at(bubble, "settings hotkey tip");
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
        for (const auto& text :
             {QCoreApplication::translate("record_main_frame", "Hotkey is registered by other applications:"),
              QCoreApplication::translate("record_setting",
                                          "Monitor doesn't meet the chosen resolution. Select a different quality instead."),
              QCoreApplication::translate("record_gmain",
                                          "Already recording scheduled. Want to proceed with new recording? If yes, "
                                          "current schedule discarded if overlap with new recording.")}) {
            auto* box = new custom_question_dialog(text, parent);
            box->setYesButtonText(QCoreApplication::translate("record_main_frame", "OK"));
            box->setNoButtonText(QCoreApplication::translate("record_main_frame", "Cancel"));
            show(box, "question " + text.left(20));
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
        // A version check that never ends and a download that fails at once.
        testkit::LoopbackHttpServer server;
        server.setDefault(upgradetest::answer("no version document"));
        testkit::LoopbackHttpServer::Response refused;
        refused.drop = true;
        server.route("/rekora_1.4.0_amd64.deb", refused);
        QTemporaryDir dir;
        upgradetest::UrlRecorder urls;
        QVERIFY(UpgradeUrlPolicy::allowPlainHttpHost("127.0.0.1"));
        upgradetest::configure(server, dir, nullptr);
        show(new UpgradeChecking(nullptr), "checking");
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
            auto* progress = new UpgradeProgress10Dlg(nullptr);
            look_at(progress, "download");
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
};

}  // namespace

REKORA_TEST_MAIN(window_texts)
#include "test_window_texts.moc"
