#pragma once
// The download rows' picture fetches (preview and site icon).
#include <QString>

struct RowPicture {
    int id = -1;        // engine download id; -1 when none
    QString address;    // what is fetched
    QString file;       // cache file; empty while no download is pending
    bool shown = false;
    int restarts = 0;   // bounded, so a missing picture is given up
};
