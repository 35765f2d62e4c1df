/*
 * Passes webcam pictures between threads through two buffers. push() fills one under the lock,
 * already at the feed's size. take() swaps it out when fresh, so unread pictures are overwritten
 * and the last one repeats until another comes.
 */
#include "camera_feed.h"

#include <cstring>

#include <glog/logging.h>
#include <libyuv/scale_argb.h>

std::unique_ptr<camera_feed> camera_feed::open(QSize size, uint32_t fps_num, uint32_t fps_den) {
    std::unique_ptr<camera_feed> feed(new camera_feed);
    if (!feed->start("camera feed", size, fps_num, fps_den)) return nullptr;
    LOG(INFO) << "camera feed: " << size.width() << "x" << size.height();
    return feed;
}

// Stopped here because the base destructor runs only after the buffers and the take() override are
// gone.
camera_feed::~camera_feed() { stop(); }

void camera_feed::push(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return;
    const QSize out = size();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_incoming.resize(size_t(out.width()) * size_t(out.height()) * 4);
    if (width == out.width() && height == out.height())
        std::memcpy(m_incoming.data(), rgba, m_incoming.size());
    else  // The scene stretches the webcam over the whole canvas; so does this.
        libyuv::ARGBScale(rgba, width * 4, width, height, m_incoming.data(), out.width() * 4, out.width(),
                          out.height(), libyuv::kFilterBilinear);
    m_fresh = true;
}

picture_feed::picture camera_feed::take() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fresh) {
            m_incoming.swap(m_current);
            m_fresh = false;
        }
    }
    picture p;
    p.rgbx = true;
    // Needs no lock: push() never touches m_current, so the pointer holds until a later take()
    // swaps again.
    if (!m_current.empty()) {
        p.pixels = m_current.data();
        p.stride = size().width() * 4;
    }
    return p;
}
