#pragma once
// One window's own picture for a recording of that window: the X server keeps
// the window's contents in a pixmap of their own (Composite redirection), which
// is read through shared memory once a tick. The window is recorded as it is,
// also where other windows cover it, at what a screen grab of its size costs;
// the engine's window source needs pixmaps as textures, which software GL
// cannot give. The window's top-left corner stays at the picture's; what it
// does not cover of the picture (it shrank) is black.

#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

#include "picture_feed.h"
#include "x11_shm_image.h"

class window_feed : public picture_feed {
public:
    // The window's size when the X server can give its own picture (Composite,
    // shared memory, 32-bit pixels); an empty size otherwise.
    static QSize window_size(uint32_t window);
    // Null when the window's picture cannot be read or the video not opened.
    static std::unique_ptr<window_feed> open(uint32_t window, QSize size, bool cursor, uint32_t fps_num,
                                             uint32_t fps_den);
    ~window_feed() override;

private:
    window_feed() = default;
    picture take() override;
    // Names the window's current pixmap; false while the window has none (unmapped).
    bool name_pixmap();

    std::unique_ptr<x11_shm_image> m_x;
    uint32_t m_window = 0;
    uint32_t m_pixmap = 0;
    QSize m_pixmap_size;
    bool m_cursor = false;
};
