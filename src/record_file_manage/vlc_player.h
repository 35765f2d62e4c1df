#pragma once
// The one player-library instance of the process.

struct libvlc_instance_t;

class vlc_player {
public:
    static void init_vlc();
    static void uninit_vlc();
    static libvlc_instance_t* instance();
};
