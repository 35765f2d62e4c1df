/*
 * Runs a thread that asks the subclass for a picture through take() on each tick, converts it to
 * NV12 directly into a frame locked in the engine's video output, and sleeps until the next tick.
 * start() opens the video and launches the thread; stop() joins the thread before closing the
 * video, because run() uses it throughout. Separate mutexes guard the stop flag, the pending
 * picture request and the timing figures, so reading the figures does not wait for a grab.
 */
#include "picture_feed.h"

#include "bgrx_to_nv12.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include <glog/logging.h>
#include <media-io/video-frame.h>
#include <media-io/video-io.h>
#include <util/platform.h>

namespace {

std::chrono::steady_clock::time_point steady_at(uint64_t ns) {
    // Both clocks are CLOCK_MONOTONIC here.
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
}

// Black in partial range is luma 16 with neutral chroma 128. The chroma plane has half the rows,
// but U and V alternate in it, so each row still takes width bytes. Rows are filled singly because
// linesize may exceed the width.
void black_nv12(video_frame& frame, int width, int height) {
    for (int y = 0; y < height; ++y) std::memset(frame.data[0] + size_t(y) * frame.linesize[0], 16, size_t(width));
    for (int y = 0; y < height / 2; ++y)
        std::memset(frame.data[1] + size_t(y) * frame.linesize[1], 128, size_t(width));
}

}  // namespace

// The subclass part is already gone here, so take() can no longer run; after the subclass's own
// stop() this call finds nothing left to do. A request still pending is answered with a null
// image, so its caller hears back.
picture_feed::~picture_feed() {
    stop();
    std::lock_guard<std::mutex> lock(m_request_mutex);
    if (m_request) m_request(QImage());
}

bool picture_feed::start(const char* name, QSize size, uint32_t fps_num, uint32_t fps_den) {
    // NV12 halves both axes.
    if (size.width() <= 0 || size.height() <= 0 || size.width() % 2 || size.height() % 2 || !fps_num || !fps_den)
        return false;
    video_output_info info = {};
    info.name = name;
    info.format = VIDEO_FORMAT_NV12;
    info.fps_num = fps_num;
    info.fps_den = fps_den;
    info.width = uint32_t(size.width());
    info.height = uint32_t(size.height());
    info.cache_size = 8;
    // As the engine's renderer writes its pictures.
    info.colorspace = VIDEO_CS_709;
    info.range = VIDEO_RANGE_PARTIAL;
    if (video_output_open(&m_video, &info) != VIDEO_OUTPUT_SUCCESS) {
        LOG(INFO) << name << ": video not opened";
        m_video = nullptr;
        return false;
    }
    // Set before the thread starts, since run() reads the size without a lock.
    m_size = size;
    m_thread = std::thread([this] { run(); });
    return true;
}

void picture_feed::stop() {
    {
        // Changed under the mutex the wait uses; otherwise the notification could fall between the
        // thread's check of the flag and its sleep, and be lost.
        std::lock_guard<std::mutex> lock(m_wake_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
        const timing t = tick_timing();
        LOG(INFO) << video_output_get_info(m_video)->name << ": " << t.ticks << " ticks, " << m_lagged
                  << " stood in for by late frames (" << t.late_wakes << " woke late, worst " << t.worst_wake_ms
                  << " ms; " << t.slow_pictures << " slow pictures, worst " << t.worst_picture_ms << " ms), "
                  << t.skipped << " frames the encoder was too far behind to take";
    }
    if (m_video) video_output_close(m_video);
    m_video = nullptr;
}

picture_feed::timing picture_feed::tick_timing() const {
    std::lock_guard<std::mutex> lock(m_timing_mutex);
    timing t = m_timing;
    // The skipped count lives in the video output, not in m_timing, so stop() takes the figures
    // before it closes the video.
    if (m_video) t.skipped = video_output_get_skipped_frames(m_video);
    return t;
}

// Holds one request at a time: a newer one replaces the older, whose callback gets a null image.
// Callbacks run with m_request_mutex held, so they must not call grab_next() themselves.
void picture_feed::grab_next(std::function<void(QImage)> done) {
    std::lock_guard<std::mutex> lock(m_request_mutex);
    if (m_request) m_request(QImage());
    m_request = std::move(done);
}

void picture_feed::run() {
    // Linux takes thread names of at most 15 characters; a longer one is refused and the name
    // stays as it was.
    pthread_setname_np(pthread_self(), video_output_get_info(m_video)->name);
    const uint64_t interval = video_output_get_frame_time(m_video);
    const int width = m_size.width(), height = m_size.height();
    // The first picture pays for setting up the grab (shared memory, buffers
    // touched for the first time): taken before the clock starts, it would
    // otherwise make the first frame late.
    take();
    uint64_t tick = os_gettime_ns();
    std::unique_lock<std::mutex> lock(m_wake_mutex);
    while (!m_stop) {
        lock.unlock();
        const uint64_t woke = os_gettime_ns();
        const picture p = take();
        {
            std::lock_guard<std::mutex> request(m_request_mutex);
            if (m_request) {
                QImage image(width, height, QImage::Format_RGB32);
                image.fill(Qt::black);
                // A picture of its own: the pixels are the feed's, overwritten by
                // the next grab and gone once it stops (a conversion to the
                // format they already have would share them).
                if (p.pixels && p.rgbx)
                    image = QImage(p.pixels, width, height, p.stride, QImage::Format_RGBX8888)
                                .convertToFormat(QImage::Format_RGB32);
                else if (p.pixels)
                    image = QImage(p.pixels, width, height, p.stride, QImage::Format_RGB32).copy();
                auto done = std::move(m_request);
                m_request = nullptr;
                done(image);
            }
        }
        // A late frame stands for every tick it ran past, so no time is lost.
        const uint64_t now = os_gettime_ns();
        // At 30 fps the interval is 33,333,333 ns. A picture ready 70 ms after its tick gives
        // count 1 + 2 = 3: the frame fills three ticks, m_lagged grows by 2 and the next tick lies
        // three intervals on.
        const uint32_t count = 1 + uint32_t(now > tick ? (now - tick) / interval : 0);
        video_frame frame;
        // If no frame can be locked the picture is not written, yet the tick below still advances,
        // so later frames keep their places on the grid.
        if (video_output_lock_frame(m_video, &frame, int(count), tick)) {
            if (!p.pixels)
                black_nv12(frame, width, height);
            else if (p.rgbx)
                rgbx_to_nv12_709(p.pixels, p.stride, frame.data[0], int(frame.linesize[0]), frame.data[1],
                                 int(frame.linesize[1]), width, height);
            else
                bgrx_to_nv12_709(p.pixels, p.stride, frame.data[0], int(frame.linesize[0]), frame.data[1],
                                 int(frame.linesize[1]), width, height);
            video_output_unlock_frame(m_video);
        }
        {
            std::lock_guard<std::mutex> timing_lock(m_timing_mutex);
            const double wake_ms = woke > tick ? double(woke - tick) / 1e6 : 0;
            // Measured from waking, so it covers the grab, any request callback and the
            // conversion.
            const double picture_ms = double(os_gettime_ns() - woke) / 1e6;
            const double frame_ms = double(interval) / 1e6;
            ++m_timing.ticks;
            m_timing.late_wakes += wake_ms >= frame_ms;
            m_timing.slow_pictures += picture_ms >= frame_ms;
            m_timing.worst_wake_ms = std::max(m_timing.worst_wake_ms, wake_ms);
            m_timing.worst_picture_ms = std::max(m_timing.worst_picture_ms, picture_ms);
        }
        m_lagged += count - 1;
        tick += uint64_t(count) * interval;
        lock.lock();
        // The deadline is computed from the previous tick, not from now, so small delays do not
        // add up. A deadline already past returns at once, and stop() ends the wait early.
        m_wake.wait_until(lock, steady_at(tick), [this] { return m_stop; });
    }
}
