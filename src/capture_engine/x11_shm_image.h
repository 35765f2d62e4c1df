#pragma once
// What the X11 feeds share: a connection of their own (xcb is safe to use
// from the feed's thread), one shared-memory segment that the X server writes
// pictures into, and the cursor's image drawn over a picture.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

#include <xcb/shm.h>
#include <xcb/xcb.h>

struct x11_shm_image {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    QSize root_size;
    uint8_t* mem = nullptr;
    xcb_shm_seg_t seg = 0;
    bool cursor = false;  // the X server gives the cursor's image
    std::vector<uint8_t> canvas;  // a picture put together from parts
    bool failed_once = false;

    // Null (and logged under `who`) when the X server has no shared memory,
    // its screen's pixels are not 32-bit or the segment cannot be made.
    static std::unique_ptr<x11_shm_image> open(size_t bytes, bool want_cursor, const char* who);
    ~x11_shm_image();

    // The rectangle `r` of a drawable into the segment, 32 bits a pixel.
    bool get(xcb_drawable_t drawable, QRect r);
    // The cursor over a picture of `size` whose top-left corner is at
    // `origin` in root-window coordinates.
    void draw_cursor(uint8_t* bgra, int stride, QSize size, QPoint origin);
};
