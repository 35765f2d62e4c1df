/*
 * Supplies the feed thread with pictures of a root-window rectangle grabbed through X shared
 * memory. open() sizes the buffer once for the rectangle, and on each tick take() grabs and then
 * draws the cursor. Only the position may change while recording, so it is atomic.
 */
#include "screen_feed.h"

#include <cstring>

#include <glog/logging.h>

std::unique_ptr<screen_feed> screen_feed::open(QRect rect, QRect screen, bool cursor, uint32_t fps_num,
                                               uint32_t fps_den) {
    if (rect.width() <= 0 || rect.height() <= 0) return nullptr;
    std::unique_ptr<screen_feed> feed(new screen_feed);
    feed->m_x = x11_shm_image::open(size_t(rect.width()) * size_t(rect.height()) * 4, cursor, "screen feed");
    if (!feed->m_x) return nullptr;
    feed->m_size = rect.size();
    // Clipped to the root window, since X refuses a grab that reaches outside it. These fields
    // must be set before start(), whose thread calls take() at once.
    feed->m_screen = screen & QRect(QPoint(0, 0), feed->m_x->root_size);
    feed->m_cursor = feed->m_x->cursor;
    feed->m_x_pos = rect.x();
    feed->m_y_pos = rect.y();
    if (!feed->start("screen feed", rect.size(), fps_num, fps_den)) return nullptr;
    LOG(INFO) << "screen feed: " << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y()
              << (feed->m_cursor ? " with" : " without") << " the cursor";
    return feed;
}

screen_feed::screen_feed() = default;

// Must stop here, while m_x and this class's take() still exist for the thread.
screen_feed::~screen_feed() { stop(); }

QRect screen_feed::rect() const { return QRect(QPoint(m_x_pos, m_y_pos), m_size); }

void screen_feed::move_to(QPoint top_left) {
    m_x_pos = top_left.x();
    m_y_pos = top_left.y();
}

bool screen_feed::grab(uint8_t** bgra, int* stride) {
    x11_shm_image& x = *m_x;
    const QRect want = rect();
    const QRect on_screen = want & m_screen;
    auto get = [&](const QRect& r) {
        const bool ok = x.get(x.root, r);
        if (!ok && !x.failed_once) {
            x.failed_once = true;
            LOG(INFO) << "screen feed: grab refused by the X server; black instead";
        }
        return ok;
    };
    *stride = m_size.width() * 4;
    // Fully on screen, the shared memory is handed out without a copy.
    if (on_screen == want && get(want)) {
        *bgra = x.mem;
        return true;
    }
    x.canvas.assign(size_t(*stride) * size_t(m_size.height()), 0);
    *bgra = x.canvas.data();
    // If on_screen equals want, the full grab has just failed and is not retried. The canvas stays
    // black.
    if (on_screen.isEmpty() || on_screen == want || !get(on_screen)) return false;
    const int row = on_screen.width() * 4;
    // An 800 wide rectangle at x = -100 on a screen starting at 0 grabs 700 pixels, 2800 bytes a
    // row, each copied 400 bytes into its canvas row.
    const QPoint at = on_screen.topLeft() - want.topLeft();
    for (int y = 0; y < on_screen.height(); ++y)
        std::memcpy(x.canvas.data() + size_t(at.y() + y) * size_t(*stride) + size_t(at.x()) * 4,
                    x.mem + size_t(y) * size_t(row), size_t(row));
    return true;
}

picture_feed::picture screen_feed::take() {
    picture p;
    uint8_t* bgra = nullptr;
    const QRect at = rect();
    // After a failed grab the pixels still point at the black canvas, without a cursor.
    if (grab(&bgra, &p.stride) && m_cursor) m_x->draw_cursor(bgra, p.stride, m_size, at.topLeft());
    p.pixels = bgra;
    return p;
}
