// The main window's global hotkeys, its deferred start-up step, closing and
// the recording-stop event.

#include <QCloseEvent>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>
#include <QVersionNumber>
#include <glog/logging.h>

#include "cjson.h"
#include "custom_event.h"
#include "custom_question_dialog.h"
#include "endpoint_settings.h"
#include "hotkey_mng.h"
#include "main_frame_services.h"
#include "mask_wgt.h"
#include "quit_msgbox.h"
#include "record_config.h"
#include "record_main_frame.h"
#include "SslEchoServer.h"
#include "build_settings.h"
#include "sqlite.h"
#include "update_endpoints.h"

namespace {

const char* const app_version = REKORA_APP_VERSION;
// These two numbers are the stored values of click_close_state. With another value close_wgt
// neither minimises nor quits, yet still returns 0.
constexpr int close_minimise = 1;
constexpr int close_exit = 2;

// Event name and the settings field its key text lives in, in registration order.
struct hotkey_row {
    const char* event;
    // A pointer to member rather than a copy of the text, so each registration reads the key as
    // the settings hold it at that moment.
    QString record_config::*key;
};
const hotkey_row hotkey_rows[] = {
    {"hotkey_start_or_stop_record", &record_config::hotkey_start_or_stop_record},
    {"hotkey_pause_record", &record_config::hotkey_pause},
    {"hotkey_screenshot", &record_config::hotkey_screenshot},
    {"hotkey_webcam", &record_config::hotkey_webcam},
    {"hotkey_spotlight", &record_config::hotkey_spotlight},
    {"hotkey_drawing", &record_config::hotkey_draw},
};

// Stored text without a "version" string gives an empty result, which on_deferred_startup takes as
// the mark of a first start.
QString version_text(const QString& stored) {
    return cjson::string_to_json(stored).value(QStringLiteral("version")).toString();
}

// Writes the one-key object that version_text reads back, such as {"version":"1.2.0"}. The key
// name and the "admin" entry have to stay the same on both sides.
void store_version(const QString& version) {
    sqlite::instance()->update_version(QStringLiteral("admin"),
                                       cjson::json_to_string(QJsonObject{{QStringLiteral("version"), version}}));
}

}  // namespace

// Tries each key of the table and gathers the refused ones, so the user gets one question for them
// together. The question box blocks: with a refused key this returns only after the answer and, on
// OK, after the settings dialog.
void record_main_frame::regiest_hotkey() {
    record_config* config = record_config::instance();
    hotkey_mng* mng = hotkey_mng::instance();
    QString failed;
    for (const hotkey_row& row : hotkey_rows) {
        const QString key = config->*row.key;
        // A cleared key is no hotkey at all, not one another program holds.
        if (key.trimmed().isEmpty())
            continue;
        // A refusal does not end the loop, so the remaining keys are still registered. With F1 and
        // F2 refused the text becomes " F1 " " F2 ", quotes included.
        if (!mng->register_hotkey(QLatin1String(row.event), key))
            // The box shows rich text; a key such as "<" must stay a key.
            failed += QStringLiteral(" \" %1 \"").arg(key.toHtmlEscaped());
    }
    if (failed.isEmpty())
        return;
    LOG(INFO) << "hotkeys held by other programs:" << failed.toStdString();
    // Lives on the stack until the function ends, so it dims the frame under the question and
    // still under the settings dialog that may follow.
    mask_wgt mask(QStringList{QStringLiteral("record_main_frame")}, ui.main_frame);
    auto* box = new custom_question_dialog(QString(), this);
    box->setStyleSheets(tr("Hotkey is registered by other applications:"), failed,
                        tr("Do you want to change the hotkey now?"));
    box->setYesButtonText(tr("OK"));
    box->setNoButtonText(tr("Cancel"));
    if (box->exec() == QDialog::Accepted)
        run_setting_dialog();
    delete box;
}

void record_main_frame::init_active_ui() {
    regiest_hotkey();
    // With this as the context object the timer's call is dropped if the window is destroyed
    // within the 300 ms.
    QTimer::singleShot(300, this, &record_main_frame::on_deferred_startup);
}

void record_main_frame::on_deferred_startup() {
    regiest_hotkey();
    main_frame_services* services = main_frame_services::current();
    // A new user counts in both events: new_user is sent in addition to total_user, not in its
    // place.
    if (record_config::instance()->is_new_user == QLatin1String("Yes"))
        services->send_event(QStringLiteral("new_user"));
    services->send_event(QStringLiteral("total_user"));

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString update_host = QStringLiteral(REKORA_UPDATE_HOST);
    const QString download_host = QStringLiteral(REKORA_DOWNLOAD_HOST);
    const QString web_host = QStringLiteral(REKORA_WEB_HOST);
    StdUpgradeMgr::STUpgrade param;
    param.ClientSingleAppName = QStringLiteral("Rekora");
    param.ClientFileName = QStringLiteral("rekora");
    param.ClientCurrentVersion = QLatin1String(app_version);
    param.IntallerDownloadDefaultCachePath = cache;
    param.IntallerDownloadDefaultDownloadingPath = cache;
    param.ServerVersionJsonUrlWin = update_host + "/download-software/updates/rekora-mac.json";
    param.ServerVersionJsonUrlMac = param.ServerVersionJsonUrlWin;
    param.IntallerDownloadUrlWin = download_host + "/download-software/rekora-win.exe";
    param.IntallerDownloadUrlMac = download_host + "/download-software/rekora-mac.dmg";
    param.IntallerDownloadWebUrlWin = web_host + "/hd-screen-recorder/download-win.html";
    param.IntallerDownloadWebUrlMac = web_host + "/screen-recorder/download-mac/";
    param.ShowDialogParent = this;
    // Handed over ahead of the silent check further down, so the services already hold the
    // addresses and the dialog parent when that check begins.
    services->set_upgrade_param(param);

    QString last = version_text(sqlite::instance()->read_version(QStringLiteral("admin")));
    // On a first start the running version is stored and also used for the comparison below. The
    // two are then equal, so a fresh installation is not reported as an upgrade.
    if (last.isEmpty()) {
        last = QLatin1String(app_version);
        store_version(last);
    }
    // Compares number by number, not as text: 2.10.0 ranks above 2.9.0, which a text comparison
    // would reverse. Running an older version than the stored one gives false and leaves the
    // stored one as it is.
    const bool updated =
        QVersionNumber::compare(QVersionNumber::fromString(QLatin1String(app_version)), QVersionNumber::fromString(last)) > 0;
    // Storing the new version makes the next start compare equal, so the upgrade is reported on
    // one start only.
    if (updated)
        store_version(QLatin1String(app_version));
    services->set_first_show_upgrade_success(updated);
    services->check_for_updates_silently();

    // Accessibility is asked for here only once screen recording is granted. A user who lacks both
    // does not get this request during this step.
    if (services->is_screen_recording_authorized() && !services->is_accessibility_authorized())
        services->request_accessibility();
}

// Carries out the close choice and tells the caller whether to go on. Cancelling the box returns
// -1 before anything is saved, minimised or quit; the other paths return 0. With is_close_tip off
// no box appears and the stored choice applies at once.
int record_main_frame::close_wgt() {
    record_config* config = record_config::instance();
    if (config->is_close_tip) {
        mask_wgt mask(QStringList{QStringLiteral("record_main_frame")}, ui.main_frame);
        quit_msgbox box(this);
        box.adjustSize();
        if (box.exec() != QDialog::Accepted)
            return -1;
        // Has to come before the test of click_close_state below, which reads the choice from the
        // configuration and not from the box.
        box.save_setting();
    }
    LOG(INFO) << "close: choice " << config->click_close_state;
    if (config->click_close_state == close_minimise) {
        showMinimized();
    } else if (config->click_close_state == close_exit) {
        // Raised before the quit call, so the flag is already set while the application shuts
        // down.
        SslEchoServer::instance()->m_stop = true;
        main_frame_services::current()->quit_application();
    }
    // Minimising returns 0 as well, so a caller that must tell it from quitting has to look at
    // click_close_state, as event() does.
    return 0;
}

bool record_main_frame::event(QEvent* e) {
    if (e->type() == custom_event::event_type(1100)) {
        // Silences only the check box while the General area is reloaded. The time and radio
        // controls still signal, which init_global_ui allows for by reading the stored values
        // before it sets a control.
        ui.check_auto_stop->blockSignals(true);
        init_global_ui();
        ui.check_auto_stop->blockSignals(false);
    } else if (e->type() == QEvent::Close) {
        // Closing would lose the recording that runs.
        if (main_frame_services::current()->is_recording()) {
            LOG(INFO) << "close refused: a recording runs";
            e->ignore();
            return true;
        }
        // close_wgt runs first, so the state tested after it already includes a choice just made
        // in the box. A minimised window must have its close event ignored too, or the close would
        // go on and hide it. Only the remaining cases reach base_wgt.
        if (close_wgt() == -1 || record_config::instance()->click_close_state == close_minimise) {
            e->ignore();
            return true;
        }
    }
    return base_wgt::event(e);
}
