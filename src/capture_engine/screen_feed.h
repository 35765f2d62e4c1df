#pragma once
// The screen's picture for a recording of the screen alone, taken straight
// from the X server: a shared-memory grab of the recorded rectangle with the
// cursor drawn in, converted to NV12 on the CPU and handed to the engine's
// outputs as a video of its own. Without a GPU the engine's renderer (upload,
// scene drawing and conversion shaders in software GL) costs several times
// what the encoder does; this path costs about what the grab and the
// conversion do.
//
// Frames keep the engine's clock and frame grid: when a grab comes late, the
// frame stands for every tick it missed, so a recording is as long as the
// time it was recording.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <obs.h>

class screen_feed {
public:
    // Null when the X server offers no shared-memory grab or the video cannot
    // be opened. `rect` and `screen` are in root-window coordinates; what lies
    // outside the recorded screen records black.
    static std::unique_ptr<screen_feed> open(QRect rect, QRect screen, bool cursor, uint32_t fps_num,
                                             uint32_t fps_den);
    ~screen_feed();
    screen_feed(const screen_feed&) = delete;
    screen_feed& operator=(const screen_feed&) = delete;

    video_t* video() const { return m_video; }
    QRect rect() const;
    // The recorded rectangle follows a moving window; its size stays.
    void move_to(QPoint top_left);
    // The next frame as it goes to the file, on the feed's thread.
    void grab_next(std::function<void(QImage)> done);
    // Ticks that a late frame had to stand in for.
    uint64_t lagged_frames() const { return m_lagged; }

private:
    struct x11;
    screen_feed() = default;
    void run();
    bool grab(uint8_t** bgra, int* stride);
    void draw_cursor(uint8_t* bgra, int stride, QPoint origin);

    std::unique_ptr<x11> m_x;
    video_t* m_video = nullptr;
    QSize m_size;
    QRect m_screen;
    bool m_cursor = false;
    std::atomic<int> m_x_pos{0}, m_y_pos{0};

    std::thread m_thread;
    std::mutex m_wake_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;

    std::mutex m_request_mutex;
    std::function<void(QImage)> m_request;

    std::atomic<uint64_t> m_lagged{0};
};
