#pragma once
// A recording's picture made on the CPU and handed to the engine's outputs as
// a video of its own, so the engine's renderer (upload, scene drawing and
// conversion shaders, all in software GL without a GPU) stays out of it. A
// kind of feed says where a picture comes from (the screen, the webcam); the
// feed converts it to BT.709 NV12 once a tick.
//
// Frames keep the engine's clock and frame grid: when a picture comes late,
// the frame stands for every tick it missed, so a recording is as long as the
// time it was recording.

#include <QImage>
#include <QSize>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include <obs.h>

class picture_feed {
public:
    virtual ~picture_feed();
    picture_feed(const picture_feed&) = delete;
    picture_feed& operator=(const picture_feed&) = delete;

    video_t* video() const { return m_video; }
    QSize size() const { return m_size; }
    // The next frame as it goes to the file, on the feed's thread.
    void grab_next(std::function<void(QImage)> done);
    // Ticks that a late frame had to stand in for.
    uint64_t lagged_frames() const { return m_lagged; }
    // Where late frames come from: ticks whose thread woke a frame time or
    // more late, ticks whose picture took a frame time or more to make, and
    // frames the video's outputs (the encoder) were too far behind to take.
    struct timing {
        uint64_t ticks = 0, late_wakes = 0, slow_pictures = 0, skipped = 0;
        double worst_wake_ms = 0, worst_picture_ms = 0;
    };
    timing tick_timing() const;

protected:
    // 32-bit pixels of one picture of the feed's size, valid until the next take.
    struct picture {
        const uint8_t* pixels = nullptr;  // null: black
        int stride = 0;
        bool rgbx = false;  // bytes R, G, B, x; otherwise B, G, R, x (the X server's)
    };

    picture_feed() = default;
    // Opens the video (even width and height) and starts the ticks; false
    // when the engine refuses the video.
    bool start(const char* name, QSize size, uint32_t fps_num, uint32_t fps_den);
    // Ends the ticks; a kind calls it first in its destructor, before what
    // take() reads goes.
    void stop();
    // Once a tick, on the feed's thread.
    virtual picture take() = 0;

private:
    void run();

    video_t* m_video = nullptr;
    QSize m_size;
    std::thread m_thread;
    std::mutex m_wake_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::mutex m_request_mutex;
    std::function<void(QImage)> m_request;
    std::atomic<uint64_t> m_lagged{0};
    mutable std::mutex m_timing_mutex;
    timing m_timing;
};
