/*
 * Reads one window's own pixels through Composite redirection and hands them out as a picture at
 * each take(). open() makes the shared-memory image, redirects the window, names its pixmap and
 * starts the feed last, since take() relies on all of these. take() calls name_pixmap() again when
 * the window's size no longer matches the named pixmap's.
 */
#include "window_feed.h"

#include <xcb/composite.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <glog/logging.h>

namespace {

// Version 0.2 is the first with NameWindowPixmap, which name_pixmap() needs. Version 0.4 passes by
// its minor number, 1.0 by its major; without the extension there is no reply.
bool has_composite(xcb_connection_t* c) {
    auto* reply = xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 2), nullptr);
    const bool ok = reply && (reply->major_version > 0 || reply->minor_version >= 2);
    std::free(reply);
    return ok;
}

// Size and depth of a window; false when it is gone.
bool geometry(xcb_connection_t* c, uint32_t window, QSize* size, int* depth) {
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g) return false;
    *size = QSize(g->width, g->height);
    *depth = g->depth;
    std::free(g);
    return true;
}

}  // namespace

QSize window_feed::window_size(uint32_t window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    QSize size;
    int depth = 0;
    const bool ok = !xcb_connection_has_error(c) && has_composite(c) &&
                    xcb_get_extension_data(c, &xcb_shm_id)->present && geometry(c, window, &size, &depth) &&
                    (depth == 24 || depth == 32);
    xcb_disconnect(c);
    return ok ? size : QSize();
}

std::unique_ptr<window_feed> window_feed::open(uint32_t window, QSize size, bool cursor, uint32_t fps_num,
                                               uint32_t fps_den) {
    if (!window || size.isEmpty()) return nullptr;
    std::unique_ptr<window_feed> feed(new window_feed);
    feed->m_x = x11_shm_image::open(size_t(size.width()) * size_t(size.height()) * 4, cursor, "window feed");
    if (!feed->m_x) return nullptr;
    x11_shm_image& x = *feed->m_x;
    QSize window_size;
    int depth = 0;
    if (!has_composite(x.c) || !geometry(x.c, window, &window_size, &depth) || (depth != 24 && depth != 32)) {
        LOG(INFO) << "window feed: no composited picture of window " << window;
        return nullptr;
    }
    // Automatic: the server still draws the window on the screen as before.
    if (xcb_generic_error_t* err = xcb_request_check(
            x.c, xcb_composite_redirect_window_checked(x.c, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC))) {
        std::free(err);
        LOG(INFO) << "window feed: window " << window << " not redirected";
        return nullptr;
    }
    // Set only once the redirection holds, so the destructor never undoes one that was not made.
    feed->m_window = window;
    feed->m_cursor = x.cursor;
    // This may fail for an unmapped window; m_pixmap is then 0 and take() tries again.
    feed->name_pixmap();
    if (!feed->start("window feed", size, fps_num, fps_den)) return nullptr;
    LOG(INFO) << "window feed: window " << window << " (" << window_size.width() << "x" << window_size.height()
              << ") into " << size.width() << "x" << size.height() << (feed->m_cursor ? " with" : " without")
              << " the cursor";
    return feed;
}

window_feed::~window_feed() {
    // The feed stops first, because take() uses the pixmap and the connection released below.
    stop();
    if (!m_x) return;
    if (m_pixmap) xcb_free_pixmap(m_x->c, m_pixmap);
    if (m_window) xcb_composite_unredirect_window(m_x->c, m_window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(m_x->c);
}

// After a resize the old name still refers to the old pixmap, so it is freed and a new one is
// asked for. On failure m_pixmap is 0, which take() and the destructor read as none.
bool window_feed::name_pixmap() {
    x11_shm_image& x = *m_x;
    if (m_pixmap) xcb_free_pixmap(x.c, m_pixmap);
    m_pixmap = xcb_generate_id(x.c);
    xcb_generic_error_t* err =
        xcb_request_check(x.c, xcb_composite_name_window_pixmap_checked(x.c, m_window, m_pixmap));
    QSize size;
    int depth = 0;
    if (err || !geometry(x.c, m_pixmap, &size, &depth)) {
        std::free(err);
        m_pixmap = 0;
        m_pixmap_size = QSize();
        return false;
    }
    m_pixmap_size = size;
    return true;
}

picture_feed::picture window_feed::take() {
    x11_shm_image& x = *m_x;
    const QSize out = size();
    picture p;
    p.stride = out.width() * 4;
    QSize now;
    int depth = 0;
    if (!geometry(x.c, m_window, &now, &depth)) return p;  // gone: black
    // A resized (or remapped) window has a new pixmap.
    if (now != m_pixmap_size || !m_pixmap) name_pixmap();
    if (!m_pixmap) return p;
    // A 1200x500 window in a 1000x700 picture gives a part of 1000x500, cropped at the right.
    const QRect part(QPoint(0, 0), m_pixmap_size.boundedTo(out));
    if (!x.get(m_pixmap, part)) {
        if (!x.failed_once) LOG(INFO) << "window feed: the window's picture was refused; black instead";
        x.failed_once = true;
        m_pixmap_size = QSize();  // named again at the next tick
        return p;
    }
    uint8_t* pixels = x.mem;
    // get() packs rows at the part's width: 800 pixels take 3200 bytes where a 1000-pixel picture
    // has a stride of 4000, so each row is moved. Zeroing the canvas each time clears what a
    // larger window left.
    if (part.size() != out) {
        x.canvas.assign(size_t(p.stride) * size_t(out.height()), 0);
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(x.canvas.data() + size_t(y) * size_t(p.stride), x.mem + size_t(y) * size_t(part.width()) * 4,
                        size_t(part.width()) * 4);
        pixels = x.canvas.data();
    }
    if (m_cursor) {
        // Asked at each take() because the window may have moved and the cursor's position is in
        // root coordinates.
        auto* at = xcb_translate_coordinates_reply(x.c, xcb_translate_coordinates(x.c, m_window, x.root, 0, 0),
                                                   nullptr);
        if (at) {
            x.draw_cursor(pixels, p.stride, out, QPoint(at->dst_x, at->dst_y));
            std::free(at);
        }
    }
    p.pixels = pixels;
    return p;
}
