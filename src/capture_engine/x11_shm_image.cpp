/*
 * Sets up a System V shared-memory segment that this process and the X server both attach, has the
 * server write pictures into it, and blends the cursor over them. open() hands out an object only
 * when the segment is ready on both sides. Each get() writes from the segment's start, so a
 * picture must be used or copied before the next one.
 */
#include "x11_shm_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdlib>

#include <glog/logging.h>

namespace {

// The root window's pixels must come as 32-bit BGRX for the conversion.
bool root_is_bgrx(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    // Depth and storage differ: depth 24 may be stored in 24 or 32 bits a pixel, and only the
    // server's format list tells which.
    if (screen->root_depth != 24 && screen->root_depth != 32) return false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == screen->root_depth) return it.data->bits_per_pixel == 32;
    return false;
}

}  // namespace

std::unique_ptr<x11_shm_image> x11_shm_image::open(size_t bytes, bool want_cursor, const char* who) {
    // Made first, so that each early return below lets the destructor release what exists so far.
    auto x = std::make_unique<x11_shm_image>();
    int screen_number = 0;
    x->c = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(x->c)) {
        LOG(INFO) << who << ": no X connection";
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(x->c);
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen_number && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem || !root_is_bgrx(setup, screens.data)) {
        LOG(INFO) << who << ": the screen's pixels are not 32-bit";
        return nullptr;
    }
    x->root = screens.data->root;
    x->root_size = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);

    xcb_shm_query_version_reply_t* shm = xcb_shm_query_version_reply(x->c, xcb_shm_query_version(x->c), nullptr);
    if (!shm) {
        LOG(INFO) << who << ": the X server has no shared memory";
        return nullptr;
    }
    std::free(shm);
    const int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmid < 0) {
        LOG(INFO) << who << ": no shared memory segment of " << bytes << " bytes";
        return nullptr;
    }
    void* mem = shmat(shmid, nullptr, 0);
    // shmat reports failure as -1, not null. With no attachment made, the segment has to be
    // removed here or it would outlive the process.
    if (mem == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        LOG(INFO) << who << ": shared memory not attached";
        return nullptr;
    }
    x->mem = static_cast<uint8_t*>(mem);
    x->seg = xcb_generate_id(x->c);
    // The checked request waits for the server's answer, so the removal below cannot overtake its
    // attach. The final 0 asks for write access, which the server needs to store pictures.
    xcb_generic_error_t* err = xcb_request_check(x->c, xcb_shm_attach_checked(x->c, x->seg, uint32_t(shmid), 0));
    // Both sides hold it now (or only this one); it goes when they let go, also after a crash.
    shmctl(shmid, IPC_RMID, nullptr);
    if (err) {
        std::free(err);
        // The server holds no attachment, so the destructor must not ask it to detach.
        x->seg = 0;
        LOG(INFO) << who << ": the X server cannot attach the shared memory";
        return nullptr;
    }
    // A missing cursor image does not fail the open. XFixes wants its version negotiated before
    // other requests, so draw_cursor() depends on this step.
    if (want_cursor) {
        auto* fixes = xcb_xfixes_query_version_reply(x->c, xcb_xfixes_query_version(x->c, 4, 0), nullptr);
        x->cursor = fixes != nullptr;
        std::free(fixes);
        if (!x->cursor) LOG(INFO) << who << ": no cursor image from the X server; recording without the cursor";
    }
    return x;
}

x11_shm_image::~x11_shm_image() {
    if (seg) xcb_shm_detach(c, seg);
    if (mem) shmdt(mem);
    if (c) xcb_disconnect(c);
}

// Waits for the reply, so the pixels are in place when it returns true. Rows lie packed at
// r.width() * 4 bytes, and the caller must keep the rectangle within the segment's size.
bool x11_shm_image::get(xcb_drawable_t drawable, QRect r) {
    xcb_generic_error_t* err = nullptr;
    auto* reply = xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, drawable, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()), ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, seg, 0),
        &err);
    std::free(err);
    std::free(reply);
    return reply != nullptr;
}

void x11_shm_image::draw_cursor(uint8_t* bgra, int stride, QSize size, QPoint origin) {
    auto* cursor = xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr);
    if (!cursor) return;
    const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(cursor);
    // The reply gives the hotspot's place on the root window. With x 500, xhot 4 and an origin at
    // 450, the image's left edge falls on column 46.
    const int left = cursor->x - cursor->xhot - origin.x();
    const int top = cursor->y - cursor->yhot - origin.y();
    for (int cy = 0; cy < cursor->height; ++cy) {
        const int y = top + cy;
        // Parts of the cursor beyond the picture's edges are skipped, as left and top may be
        // negative.
        if (y < 0 || y >= size.height()) continue;
        auto* row = reinterpret_cast<uint32_t*>(bgra + size_t(y) * size_t(stride));
        for (int cx = 0; cx < cursor->width; ++cx) {
            const int px = left + cx;
            if (px < 0 || px >= size.width()) continue;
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
                // The source is already multiplied by its alpha, so only the destination is
                // scaled: 64 at alpha 128 over 200 gives 64 + 200 * 127 / 255 = 163. The cap at
                // 255 keeps a sum from spilling into the next channel.
                const uint32_t c = ((src >> shift) & 0xff) + ((dst >> shift) & 0xff) * (255 - a) / 255;
                out |= std::min<uint32_t>(c, 255) << shift;
            }
            row[px] = out;
        }
    }
    std::free(cursor);
}

