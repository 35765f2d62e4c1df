// The deferred start-up step of the application singleton: the work is done by
// its deferred_startup object; the tray, crash reporter and probes stay as stand-ins.

#include <QCoreApplication>
#include <QNetworkReply>
#include <glog/logging.h>

#include "deferred_startup.h"
#include "record_gmain.h"

namespace {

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

void record_gmain::crash_callback() {}

void record_gmain::set_tray_icon() {}

bool record_gmain::judge_winrt_supported() {
    return false;
}

bool record_gmain::jude_directx_components() {
    return false;
}

void record_gmain::init_downloader() {}
