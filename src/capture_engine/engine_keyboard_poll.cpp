// The engine's own hotkeys are not used: the program registers its hotkeys
// itself. The engine still keeps a thread that asks the X server for the whole
// keyboard four times every 25 ms (160 round trips a second while the program
// runs, waking the X server with it). That thread's questions are answered
// here, in the process, with "no key is down"; every other caller reaches the
// X server.

#include <dlfcn.h>
#include <sys/prctl.h>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// The engine names the thread; the kernel keeps 15 characters of it.
bool on_engine_hotkey_thread() {
    thread_local int known = -1;
    if (known < 0) {
        char name[16] = {};
        prctl(PR_GET_NAME, name, 0, 0, 0);
        known = std::strncmp(name, "libobs: hotkey", 14) == 0 ? 1 : 0;
    }
    return known == 1;
}

template <typename F>
F next_definition(const char* symbol) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

// Found before libxcb's own definitions, so the engine's calls come here.
extern "C" {

xcb_query_keymap_cookie_t xcb_query_keymap(xcb_connection_t* c) {
    if (on_engine_hotkey_thread()) return xcb_query_keymap_cookie_t{0};
    using fn = xcb_query_keymap_cookie_t (*)(xcb_connection_t*);
    static const fn real = next_definition<fn>("xcb_query_keymap");
    return real ? real(c) : xcb_query_keymap_cookie_t{0};
}

xcb_query_keymap_reply_t* xcb_query_keymap_reply(xcb_connection_t* c, xcb_query_keymap_cookie_t cookie,
                                                 xcb_generic_error_t** e) {
    if (on_engine_hotkey_thread()) {
        if (e) *e = nullptr;
        // Freed by the caller with free(), as libxcb's replies are.
        auto* reply = static_cast<xcb_query_keymap_reply_t*>(std::calloc(1, sizeof(xcb_query_keymap_reply_t)));
        if (reply) reply->response_type = 1;  // a reply, every key up
        return reply;
    }
    using fn = xcb_query_keymap_reply_t* (*)(xcb_connection_t*, xcb_query_keymap_cookie_t, xcb_generic_error_t**);
    static const fn real = next_definition<fn>("xcb_query_keymap_reply");
    if (!real) {
        if (e) *e = nullptr;
        return nullptr;
    }
    return real(c, cookie, e);
}

}  // extern "C"
