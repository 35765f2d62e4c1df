#pragma once
// The webcam's picture for a recording of the webcam alone: the frames the
// webcam capture already delivers, stretched to the recording's size as the
// engine's scene stretches its webcam item, and converted on the CPU. Through
// the renderer the same recording cost several times as much and lagged under
// load.

#include <memory>
#include <mutex>
#include <vector>

#include "picture_feed.h"

class camera_feed : public picture_feed {
public:
    // Null when the video cannot be opened (odd sizes among them).
    static std::unique_ptr<camera_feed> open(QSize size, uint32_t fps_num, uint32_t fps_den);
    ~camera_feed() override;

    // Any thread (the webcam capture's): one packed RGBA picture, copied.
    void push(const uint8_t* rgba, int width, int height);

private:
    camera_feed() = default;
    picture take() override;

    std::mutex m_mutex;
    std::vector<uint8_t> m_incoming;  // the newest picture, at the feed's size
    bool m_fresh = false;
    std::vector<uint8_t> m_current;  // the feed's thread's
};
