// The deferred start-up step of the application singleton (its work is done by
// its deferred_startup object), the tray icon and the crash reporter.

#include "record_gmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QNetworkReply>
#include <QProcess>
#include <QSystemTrayIcon>
#include <glog/logging.h>

#include "custom_question_dialog.h"
#include "deferred_startup.h"
#include "marlo_file_utils.h"
#include "marlomobileutil.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_file_manage.h"
#include "record_main_frame.h"
#include "record_webcam_frame.h"
#include "storagepath.h"

namespace {

// The tray's menu: it follows the interface language, and its width the
// longest entry of that language (never narrower than 120 px).
class tray_menu : public QMenu {
public:
    tray_menu() {
        setStyleSheet(QStringLiteral(
            "QMenu { background: #FFFFFF; border: 1px solid #EFEFEF; padding-top: 5px; padding-bottom: 5px; "
            "padding-left: 5px; }"
            "QMenu::item { background: transparent; color: #000000; font-size: 14px; border: none; padding: 5px; }"
            "QMenu::item:selected, QMenu::item:checked { background: #FFFFFF; color: #FF7D38; }"));
        show_action = addAction(QString());
        exit_action = addAction(QString());
        retranslate();
    }

    QAction* show_action;
    QAction* exit_action;

protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange)
            retranslate();
        QMenu::changeEvent(e);
    }

private:
    void retranslate() {
        show_action->setText(record_gmain::tr("Show Window"));
        exit_action->setText(record_gmain::tr("Exit"));
        setFixedSize(120, 76);
        ensurePolished();
        setFixedSize(qMax(120, sizeHint().width()), 76);
    }
};

// One step object per process, a child of the singleton.
deferred_startup* startup_step(record_gmain* gmain) {
    auto* step = gmain->findChild<deferred_startup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!step) {
        step = new deferred_startup(gmain);
        // Ends the mouse-hook program and the watch while the application still exists.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, step, &deferred_startup::shutdown);
    }
    return step;
}

}  // namespace

void record_gmain::on_deferred_startup() {
    set_tray_icon();
    startup_step(this)->run();
}

void record_gmain::init_default_speaker() {
    startup_step(this)->init_default_speaker();
}

void record_gmain::download_audio_driver() {
    startup_step(this)->download_audio_driver();
}

// The driver road fetches, checks and installs in one piece; no reply comes here.
void record_gmain::on_download_audio_plugin_finish(QNetworkReply* reply) {
    if (reply)
        reply->deleteLater();
    m_download_loop.quit();
}

void record_gmain::copy_audio_driver_to_system() {
    LOG(INFO) << "the driver is installed within the download road";
}

void record_gmain::crash_callback() {
    google::ShutdownGoogleLogging();
    // The crash reporter beside the program, when one is installed.
    const QString reporter = QCoreApplication::applicationDirPath() + QStringLiteral("/crash_report");
    if (!QFileInfo(reporter).isExecutable())
        return;
    QProcess process;
    process.start(reporter, QStringList(), QIODevice::ReadWrite);
    if (process.waitForStarted(5000))
        process.waitForFinished(30000);
}

void record_gmain::set_tray_icon() {
    if (m_tray_icon)
        return;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        LOG(INFO) << "no system tray on this desktop; the tray icon waits for one";
    // No parent: it must go before the application object (shutdown deletes it), never after.
    m_tray_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/image/logo.png")));
    m_tray_icon->setToolTip(QStringLiteral("Rekora"));
    auto* menu = new tray_menu();
    connect(m_tray_icon, &QObject::destroyed, menu, &QObject::deleteLater);
    connect(menu->show_action, &QAction::triggered, this, &record_gmain::on_tray_show_window);
    connect(menu->exit_action, &QAction::triggered, this, &record_gmain::on_tray_exit);
    connect(m_tray_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            on_tray_show_window();
    });
    m_tray_icon->setContextMenu(menu);
    m_tray_icon->show();
}

void record_gmain::on_tray_exit() {
    if (record_config::instance()->record_is_running) {
        auto* box = new custom_question_dialog(tr("While recording is ongoing, are you sure to exit the program? Note "
                                                  "that recorded files will still be saved even if halted.)"),
                                               nullptr);
        box->setYesButtonText(tr("Exit"));
        box->setNoButtonText(tr("Cancel"));
        box->setFixedHeight(200);
        const bool confirmed = box->exec() == QDialog::Accepted;
        box->deleteLater();
        if (!confirmed)
            return;
    }
    stop_running_recording();
    QCoreApplication::quit();
}

void record_gmain::stop_running_recording() {
    // Stopped and filed through the bar's own stop, as a click on Stop does.
    if (record_config::instance()->record_is_running && m_record_ctrl_bar)
        m_record_ctrl_bar->on_stop_record(true);
}

void record_gmain::on_tray_show_window() {
    if (record_config::instance()->record_is_running) {
        if (m_current_frame == webcam_frame && m_webcam_frame)
            m_webcam_frame->active_webcam_wgt();
        return;
    }
    if (m_file_manage && !m_file_manage->isHidden()) {
        m_file_manage->showNormal();
        m_file_manage->activateWindow();
        return;
    }
    // (An editor that went with a library replaced since is no longer there to bring back.)
    if (m_file_manage && m_crop_is_open && m_file_manage->editor()) {
        m_file_manage->visible_crop_widget(true);
        return;
    }
    if (m_current_frame == webcam_frame && m_webcam_frame) {
        m_webcam_frame->setVisible(true);
        m_webcam_frame->activateWindow();
        return;
    }
    if (m_main_frame) {
        m_main_frame->setVisible(true);
        m_main_frame->activateWindow();
        m_main_frame->setWindowState(m_main_frame->windowState() & ~Qt::WindowMinimized);
    }
}

bool record_gmain::judge_winrt_supported() {
    return false;
}

bool record_gmain::jude_directx_components() {
    return false;
}

void record_gmain::init_downloader() {
    // Once per process: the bridge lives until the end, and the engine is never told to stop.
    if (Marlomobileutil::Instance())
        return;
    StoragePath::defaultMarloPath();  // makes the engine's folder
    auto* bridge = new Marlomobileutil();
    bridge->CheckUpdateYoutbueDl(StoragePath::defaultAppDataPath() + QLatin1Char('"') +
                                 QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/python3.zip"));
    QString server, credentials;
    if (system_proxy_server(server, credentials))
        bridge->SetProxyServer(server, credentials);
}
