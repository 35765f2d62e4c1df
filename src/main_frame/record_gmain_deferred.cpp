// The deferred start-up step and the operations that belong to it. Stand-ins:
// the platform layer replaces this file with the real step.

#include <QNetworkReply>
#include <glog/logging.h>

#include "record_gmain.h"

void record_gmain::on_deferred_startup() {
    LOG(INFO) << "deferred start-up step: nothing to do until the platform layer joins";
}

void record_gmain::init_default_speaker() {}

void record_gmain::download_audio_driver() {}

void record_gmain::on_download_audio_plugin_finish(QNetworkReply* reply) {
    if (reply)
        reply->deleteLater();
    m_download_loop.quit();
}

void record_gmain::copy_audio_driver_to_system() {}

void record_gmain::crash_callback() {}

void record_gmain::set_tray_icon() {}

bool record_gmain::judge_winrt_supported() {
    return false;
}

bool record_gmain::jude_directx_components() {
    return false;
}

void record_gmain::init_downloader() {}
