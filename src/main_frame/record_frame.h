#pragma once
// Page and window selector of record_gmain::change_wgt, and the interface
// languages. Only the numbers matter; other values may be passed as well.

enum record_frame {
    home_frame = 0,
    desktop_frame = 1,
    window_frame = 2,
    webcam_frame = 3,
    music_frame = 4,
    download_frame = 5,
    file_manage_frame = 6,
    file_manage_refresh_frame = 7,
};

enum language {
    English = 0,
    simpleChinese = 2,
    Dutch = 3,
    French = 4,
    German = 5,
    Italian = 6,
    Polish = 9,
    Spanish = 11,
};
