#include "vlc_player.h"

#include <QCoreApplication>
#include <glog/logging.h>
#include <vlc/vlc.h>

namespace {
libvlc_instance_t* g_vlc = nullptr;
}

void vlc_player::init_vlc() {
    if (g_vlc)
        return;
    qputenv("VLC_PLUGIN_PATH", (QCoreApplication::applicationDirPath() + "/../Frameworks/plugins").toLocal8Bit());
    g_vlc = libvlc_new(0, nullptr);
    LOG(INFO) << (g_vlc ? "libvlc init suc" : "libvlc init failed");
}

void vlc_player::uninit_vlc() {
    if (!g_vlc)
        return;
    libvlc_release(g_vlc);
    g_vlc = nullptr;
}

libvlc_instance_t* vlc_player::instance() {
    return g_vlc;
}
