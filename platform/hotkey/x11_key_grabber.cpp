/*
 * Turns hotkey texts into a keycode and modifier mask, holds passive grabs on the root window and
 * emits pressed when the X server reports a key press. grab and release count the holders of a
 * combination in m_grabs, so that only the first and the last of them reach the server. Events are
 * read when the socket notifier fires, or by a queued read_events call after a request that waited
 * for a reply. Without a display m_conn stays null, and parse and grab return false.
 */
#include "x11_key_grabber.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr quint16 kShift = XCB_MOD_MASK_SHIFT;
constexpr quint16 kCtrl = XCB_MOD_MASK_CONTROL;
constexpr quint16 kAlt = XCB_MOD_MASK_1;
constexpr quint16 kSuper = XCB_MOD_MASK_4;
// Other state bits, such as the locks and held mouse buttons, are stripped from a press so that it
// compares equal to the registered combination.
constexpr quint16 kMeaningful = kShift | kCtrl | kAlt | kSuper;
// Caps Lock and Num Lock must not stop a hotkey, so each grab is made for every
// combination of the two.
constexpr quint16 kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                     XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Returns 0 for an unknown name. Letters and digits have keysyms equal to their character codes,
// so both "A" and "a" give 0x61.
quint32 keysym_for_name(const QString& name) {
    if (name.size() == 1) {
        const QChar c = name.at(0).toLower();
        if (c >= 'a' && c <= 'z') return c.unicode();
        if (c >= '0' && c <= '9') return c.unicode();
        return 0;
    }
    const QString n = name.toLower();
    if (n.startsWith('f')) {
        bool ok = false;
        const int f = n.mid(1).toInt(&ok);
        // The function keysyms are consecutive: "F5" gives 0xffbe + 4 = 0xffc2. A name like "foo"
        // fails the number conversion and goes on to the table.
        if (ok && f >= 1 && f <= 24) return 0xffbe + f - 1;  // XK_F1 …
    }
    static const QMap<QString, quint32> named = {
        {"space", 0x20},     {"esc", 0xff1b},    {"escape", 0xff1b}, {"return", 0xff0d},
        {"enter", 0xff0d},   {"tab", 0xff09},    {"backspace", 0xff08}, {"ins", 0xff63},
        {"insert", 0xff63},  {"del", 0xffff},    {"delete", 0xffff}, {"home", 0xff50},
        {"end", 0xff57},     {"pgup", 0xff55},   {"pgdown", 0xff56}, {"left", 0xff51},
        {"up", 0xff52},      {"right", 0xff53},  {"down", 0xff54},   {"print", 0xff61},
        {"pause", 0xff13},
    };
    return named.value(n, 0);
}

}  // namespace

x11_key_grabber* x11_key_grabber::instance() {
    static x11_key_grabber* grabber = new x11_key_grabber;
    return grabber;
}

x11_key_grabber::x11_key_grabber() {
    int screen_no = 0;
    m_conn = xcb_connect(nullptr, &screen_no);
    if (!m_conn || xcb_connection_has_error(m_conn)) {
        qWarning() << "global hotkeys: no X display" << qgetenv("DISPLAY");
        // A failed xcb_connect still hands back an object that must be disconnected to free it.
        if (m_conn) xcb_disconnect(m_conn);
        m_conn = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    // The display name may select a screen other than the first, and the screens can only be
    // reached by stepping through them.
    for (int i = 0; i < screen_no && it.rem; ++i) xcb_screen_next(&it);
    m_root = it.data->root;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &x11_key_grabber::read_events);
}

bool x11_key_grabber::is_connected() const { return m_conn != nullptr; }

quint8 x11_key_grabber::keycode_for(quint32 keysym) {
    const xcb_setup_t* setup = xcb_get_setup(m_conn);
    const quint8 first = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        m_conn, xcb_get_keyboard_mapping(m_conn, first, count), nullptr);
    // Reading the reply may have queued a key press the notifier won't see
    // (a key registered again finds its grab there and reads nothing more).
    QMetaObject::invokeMethod(this, &x11_key_grabber::read_events, Qt::QueuedConnection);
    if (!reply) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int per = reply->keysyms_per_keycode;
    quint8 found = 0;
    // The unshifted column first, so "1" finds the digit key and not a keypad key.
    for (int col = 0; col < per && !found; ++col) {
        for (int k = 0; k < count; ++k) {
            // The reply holds per keysyms for each keycode in turn. With per = 7, column 1 of the
            // third key is at index 2 * 7 + 1 = 15.
            if (syms[k * per + col] == keysym) {
                found = quint8(first + k);
                break;
            }
        }
    }
    free(reply);
    return found;
}

bool x11_key_grabber::parse(const QString& text, combo& out) {
    if (!m_conn) return false;
    const QStringList words = text.split('+');
    if (words.isEmpty()) return false;
    quint16 mods = 0;
    // The last word is the key and stays out of this loop, so "F7" gets no modifiers. "Ctrl+" ends
    // in an empty word, which has no keysym and is refused below.
    for (int i = 0; i + 1 < words.size(); ++i) {
        const QString w = words.at(i).trimmed().toLower();
        if (w == "ctrl" || w == "control") mods |= kCtrl;
        else if (w == "shift") mods |= kShift;
        else if (w == "alt") mods |= kAlt;
        else if (w == "meta" || w == "super") mods |= kSuper;
        else return false;
    }
    const quint32 keysym = keysym_for_name(words.last().trimmed());
    if (!keysym) return false;
    const quint8 keycode = keycode_for(keysym);
    if (!keycode) return false;
    out.keycode = keycode;
    out.mods = mods;
    return true;
}

bool x11_key_grabber::grab_variants(const combo& c) {
    int done = 0;
    bool ok = true;
    for (quint16 extra : kLockVariants) {
        // The checked request is paired with xcb_request_check, which waits for the server's
        // verdict, so a refusal is known before grab records the combination.
        xcb_void_cookie_t cookie = xcb_grab_key_checked(m_conn, 1, m_root, c.mods | extra, c.keycode,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* err = xcb_request_check(m_conn, cookie)) {
            // BadAccess: another client holds this combination.
            free(err);
            ok = false;
            break;
        }
        ++done;
    }
    if (!ok) {
        // Gives back just the variants already taken, so a refused combination leaves no partial
        // grab. If the third is refused, done is 2 and the first two are released.
        for (int i = 0; i < done; ++i)
            xcb_ungrab_key(m_conn, c.keycode, m_root, c.mods | kLockVariants[i]);
        xcb_flush(m_conn);
    }
    // Replies read while waiting may have queued events the notifier won't see.
    QMetaObject::invokeMethod(this, &x11_key_grabber::read_events, Qt::QueuedConnection);
    return ok;
}

void x11_key_grabber::ungrab_variants(const combo& c) {
    for (quint16 extra : kLockVariants) xcb_ungrab_key(m_conn, c.keycode, m_root, c.mods | extra);
    xcb_flush(m_conn);
}

bool x11_key_grabber::grab(const combo& c) {
    if (!m_conn || !c.keycode) return false;
    auto it = m_grabs.find(c);
    if (it != m_grabs.end()) {
        // The server already holds this grab for the process, so a further holder is only counted.
        ++it.value();
        return true;
    }
    if (!grab_variants(c)) return false;
    m_grabs.insert(c, 1);
    return true;
}

void x11_key_grabber::release(const combo& c) {
    auto it = m_grabs.find(c);
    if (it == m_grabs.end()) return;
    // Other holders still need the grab; it is given up when the count reaches 0.
    if (--it.value() > 0) return;
    m_grabs.erase(it);
    if (m_conn) ungrab_variants(c);
}

void x11_key_grabber::read_events() {
    if (!m_conn) return;
    // Empties the whole queue, since xcb may take several events off the socket in one read and
    // the notifier does not fire for those already in memory.
    while (xcb_generic_event_t* ev = xcb_poll_for_event(m_conn)) {
        if ((ev->response_type & 0x7f) == XCB_KEY_PRESS) {
            auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
            emit pressed(key->detail, key->state & kMeaningful);
        }
        free(ev);
    }
    if (xcb_connection_has_error(m_conn)) {
        qWarning() << "global hotkeys: X connection lost";
        // A broken socket stays readable, so the notifier would otherwise keep firing without end.
        m_notifier->setEnabled(false);
    }
}
