#pragma once
// The screen's picture for a recording of the screen alone, taken straight
// from the X server: a shared-memory grab of the recorded rectangle with the
// cursor drawn in. Without a GPU the engine's renderer costs several times
// what the encoder does; this path costs about what the grab and the
// conversion do.

#include <QPoint>
#include <QRect>

#include <atomic>
#include <memory>

#include "picture_feed.h"
#include "x11_shm_image.h"

class screen_feed : public picture_feed {
public:
    // Null when the X server offers no shared-memory grab or the video cannot
    // be opened. `rect` and `screen` are in root-window coordinates; what lies
    // outside the recorded screen records black.
    static std::unique_ptr<screen_feed> open(QRect rect, QRect screen, bool cursor, uint32_t fps_num,
                                             uint32_t fps_den);
    ~screen_feed() override;

    QRect rect() const;
    // The recorded rectangle follows a moving window; its size stays.
    void move_to(QPoint top_left);

private:
    screen_feed();
    picture take() override;
    bool grab(uint8_t** bgra, int* stride);

    std::unique_ptr<x11_shm_image> m_x;
    QSize m_size;
    QRect m_screen;
    bool m_cursor = false;
    std::atomic<int> m_x_pos{0}, m_y_pos{0};
};
