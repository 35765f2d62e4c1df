#include "screen_feed.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include <glog/logging.h>

// One connection of the feed's own (xcb is safe to use from its thread) and
// one shared-memory segment the size of the recorded rectangle.
struct screen_feed::x11 {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    QSize root_size;
    int shmid = -1;
    uint8_t* mem = nullptr;
    xcb_shm_seg_t seg = 0;
    bool fixes = false;
    // The frame when part of the rectangle lies off the screen.
    std::vector<uint8_t> canvas;
    bool failed_once = false;

    ~x11() {
        if (seg) xcb_shm_detach(c, seg);
        if (mem) shmdt(mem);
        if (shmid >= 0) shmctl(shmid, IPC_RMID, nullptr);
        if (c) xcb_disconnect(c);
    }
};

namespace {

// The root window's pixels must come as 32-bit BGRX for the conversion.
bool root_is_bgrx(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    if (screen->root_depth != 24 && screen->root_depth != 32) return false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == screen->root_depth) return it.data->bits_per_pixel == 32;
    return false;
}

}  // namespace

std::unique_ptr<screen_feed> screen_feed::open(QRect rect, QRect screen, bool cursor, uint32_t fps_num,
                                               uint32_t fps_den) {
    // NV12 halves both axes.
    if (rect.width() <= 0 || rect.height() <= 0 || rect.width() % 2 || rect.height() % 2 || !fps_num || !fps_den)
        return nullptr;
    std::unique_ptr<screen_feed> feed(new screen_feed);
    feed->m_x = std::make_unique<x11>();
    x11& x = *feed->m_x;
    int screen_number = 0;
    x.c = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(x.c)) {
        LOG(INFO) << "screen feed: no X connection";
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(x.c);
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen_number && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem || !root_is_bgrx(setup, screens.data)) {
        LOG(INFO) << "screen feed: the screen's pixels are not 32-bit";
        return nullptr;
    }
    x.root = screens.data->root;
    x.root_size = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);

    xcb_shm_query_version_reply_t* shm = xcb_shm_query_version_reply(x.c, xcb_shm_query_version(x.c), nullptr);
    if (!shm) {
        LOG(INFO) << "screen feed: the X server has no shared memory";
        return nullptr;
    }
    std::free(shm);
    const size_t bytes = size_t(rect.width()) * size_t(rect.height()) * 4;
    x.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (x.shmid < 0) {
        LOG(INFO) << "screen feed: no shared memory segment of " << bytes << " bytes";
        return nullptr;
    }
    void* mem = shmat(x.shmid, nullptr, 0);
    if (mem == reinterpret_cast<void*>(-1)) {
        LOG(INFO) << "screen feed: shared memory not attached";
        return nullptr;
    }
    x.mem = static_cast<uint8_t*>(mem);
    x.seg = xcb_generate_id(x.c);
    if (xcb_generic_error_t* err = xcb_request_check(x.c, xcb_shm_attach_checked(x.c, x.seg, uint32_t(x.shmid), 0))) {
        std::free(err);
        x.seg = 0;
        LOG(INFO) << "screen feed: the X server cannot attach the shared memory";
        return nullptr;
    }
    // Both sides hold it now; it goes when both let go, also after a crash.
    shmctl(x.shmid, IPC_RMID, nullptr);
    x.shmid = -1;

    if (cursor) {
        auto* fixes = xcb_xfixes_query_version_reply(x.c, xcb_xfixes_query_version(x.c, 4, 0), nullptr);
        x.fixes = fixes != nullptr;
        std::free(fixes);
        if (!x.fixes) LOG(INFO) << "screen feed: no cursor image from the X server; recording without the cursor";
    }

    feed->m_size = rect.size();
    feed->m_screen = screen & QRect(QPoint(0, 0), x.root_size);
    feed->m_cursor = cursor && x.fixes;
    feed->m_x_pos = rect.x();
    feed->m_y_pos = rect.y();
    if (!feed->start("screen feed", rect.size(), fps_num, fps_den)) return nullptr;
    LOG(INFO) << "screen feed: " << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y()
              << (feed->m_cursor ? " with" : " without") << " the cursor";
    return feed;
}

screen_feed::screen_feed() = default;

screen_feed::~screen_feed() { stop(); }

QRect screen_feed::rect() const { return QRect(QPoint(m_x_pos, m_y_pos), m_size); }

void screen_feed::move_to(QPoint top_left) {
    m_x_pos = top_left.x();
    m_y_pos = top_left.y();
}

bool screen_feed::grab(uint8_t** bgra, int* stride) {
    x11& x = *m_x;
    const QRect want = rect();
    const QRect on_screen = want & m_screen;
    auto get = [&](const QRect& r) {
        xcb_generic_error_t* err = nullptr;
        auto* reply = xcb_shm_get_image_reply(
            x.c,
            xcb_shm_get_image(x.c, x.root, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()),
                              ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, x.seg, 0),
            &err);
        std::free(err);
        std::free(reply);
        if (!reply && !x.failed_once) {
            x.failed_once = true;
            LOG(INFO) << "screen feed: grab refused by the X server; black instead";
        }
        return reply != nullptr;
    };
    *stride = m_size.width() * 4;
    if (on_screen == want && get(want)) {
        *bgra = x.mem;
        return true;
    }
    x.canvas.assign(size_t(*stride) * size_t(m_size.height()), 0);
    *bgra = x.canvas.data();
    if (on_screen.isEmpty() || on_screen == want || !get(on_screen)) return false;
    const int row = on_screen.width() * 4;
    const QPoint at = on_screen.topLeft() - want.topLeft();
    for (int y = 0; y < on_screen.height(); ++y)
        std::memcpy(x.canvas.data() + size_t(at.y() + y) * size_t(*stride) + size_t(at.x()) * 4,
                    x.mem + size_t(y) * size_t(row), size_t(row));
    return true;
}

void screen_feed::draw_cursor(uint8_t* bgra, int stride, QPoint origin) {
    x11& x = *m_x;
    auto* cursor = xcb_xfixes_get_cursor_image_reply(x.c, xcb_xfixes_get_cursor_image(x.c), nullptr);
    if (!cursor) return;
    const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(cursor);
    const int left = cursor->x - cursor->xhot - origin.x();
    const int top = cursor->y - cursor->yhot - origin.y();
    for (int cy = 0; cy < cursor->height; ++cy) {
        const int y = top + cy;
        if (y < 0 || y >= m_size.height()) continue;
        auto* row = reinterpret_cast<uint32_t*>(bgra + size_t(y) * size_t(stride));
        for (int cx = 0; cx < cursor->width; ++cx) {
            const int px = left + cx;
            if (px < 0 || px >= m_size.width()) continue;
            // Premultiplied ARGB over the screen.
            const uint32_t src = pixels[cy * cursor->width + cx];
            const uint32_t a = src >> 24;
            if (a == 0) continue;
            if (a == 255) {
                row[px] = src;
                continue;
            }
            const uint32_t dst = row[px];
            uint32_t out = 0xff000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t c = ((src >> shift) & 0xff) + ((dst >> shift) & 0xff) * (255 - a) / 255;
                out |= std::min<uint32_t>(c, 255) << shift;
            }
            row[px] = out;
        }
    }
    std::free(cursor);
}

picture_feed::picture screen_feed::take() {
    picture p;
    uint8_t* bgra = nullptr;
    const QRect at = rect();
    if (grab(&bgra, &p.stride) && m_cursor) draw_cursor(bgra, p.stride, at.topLeft());
    p.pixels = bgra;
    return p;
}
