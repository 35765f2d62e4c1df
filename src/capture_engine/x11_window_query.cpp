/*
 * Answers questions about X11 windows, the window manager and the monitors with blocking xcb round
 * trips. Each public function fetches the one shared connection, locks its mutex and calls conn()
 * before asking anything, because conn() also fills in the root window that the helpers use. The
 * helpers ending in _locked expect that lock to be held and never take it themselves, so they can
 * call each other. Property reads go through get_property, which property_words and property_bytes
 * turn into plain containers. A window can disappear between two requests, so a missing reply is
 * treated as a normal answer.
 */
#include "x11_window_query.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace x11_query {
namespace {

// xcb hands out replies allocated with malloc, so they must go back through free and not delete.
struct free_deleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using reply_ptr = std::unique_ptr<T, free_deleter>;

// One connection for the whole process; xcb reports errors per request, so a
// window that vanishes between two questions only yields an empty reply.
class connection {
public:
    // The function-local static is built once even when several threads arrive together, and its
    // destructor closes the connection at process exit.
    static connection& get() {
        static connection c;
        return c;
    }

    // Held by callers for a whole question, not for one request: conn() may replace the
    // connection, so a pointer it returned is good only until the mutex is released. It is not
    // recursive, so a public function must not call another one while holding it.
    std::mutex mutex;

    // Called with the mutex held; reconnects after the server went away.
    xcb_connection_t* conn() {
        // An xcb connection that has failed stays failed, so the only way back is to drop it and
        // open a new one.
        if (m_conn && xcb_connection_has_error(m_conn)) {
            xcb_disconnect(m_conn);
            m_conn = nullptr;
        }
        if (!m_conn) {
            int screen_no = 0;
            xcb_connection_t* c = xcb_connect(nullptr, &screen_no);
            // xcb_connect reports failure through an error object instead of null, and that object
            // still has to be released with xcb_disconnect.
            if (xcb_connection_has_error(c)) {
                xcb_disconnect(c);
                return nullptr;
            }
            const xcb_setup_t* setup = xcb_get_setup(c);
            xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
            // The setup lists the screens in order, so the default screen is reached by stepping:
            // with screen_no 2 the iterator moves twice. Testing rem stops it at the end of the
            // list.
            for (int i = 0; i < screen_no && it.rem; ++i) xcb_screen_next(&it);
            if (!it.rem) {
                xcb_disconnect(c);
                return nullptr;
            }
            // Members are set only after the screen was found, so a failed attempt leaves m_conn
            // null and the next call tries again.
            m_conn = c;
            m_root = it.data->root;
            m_root_w = it.data->width_in_pixels;
            m_root_h = it.data->height_in_pixels;
            // Atom numbers belong to one server run, so those learned from an earlier connection
            // may mean something else now.
            m_atoms.clear();
        }
        return m_conn;
    }
    // Meaningful only after conn() has returned a connection; it is 0 before the first success.
    xcb_window_t root() const { return m_root; }
    QRect root_rect() const { return QRect(0, 0, m_root_w, m_root_h); }

    // Returns the server's number for a name, asking once per connection and then answering from
    // m_atoms. The request creates the atom when it does not exist yet, so XCB_ATOM_NONE comes
    // only from a failed request, and that result is remembered too. Needs a live m_conn, so
    // conn() must have succeeded first.
    xcb_atom_t atom(const char* name) {
        for (const auto& a : m_atoms)
            if (a.first == name) return a.second;
        reply_ptr<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr));
        xcb_atom_t value = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        m_atoms.emplace_back(name, value);
        return value;
    }

private:
    ~connection() {
        if (m_conn) xcb_disconnect(m_conn);
    }
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    int m_root_w = 0;
    int m_root_h = 0;
    // Searched from front to back, which is cheap for the handful of names used here.
    std::vector<std::pair<std::string, xcb_atom_t>> m_atoms;
};

// Reads a property from its start, up to max_words units of four bytes, so the default stops at
// 16384 bytes. Null means that the request failed or the window has no such property. When the
// property exists with another type than the one asked for, the reply is not null but carries no
// value.
reply_ptr<xcb_get_property_reply_t> get_property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop,
                                                 xcb_atom_t type, uint32_t max_words = 4096) {
    if (prop == XCB_ATOM_NONE) return nullptr;
    reply_ptr<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, max_words), nullptr));
    // A reply also arrives for a property that is not set; the type None is what tells it apart.
    if (r && r->type == XCB_ATOM_NONE) return nullptr;
    return r;
}

std::vector<uint32_t> property_words(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) {
    std::vector<uint32_t> out;
    auto r = get_property(c, w, prop, type);
    // The format is the item size in bits, and reading 8 or 16 bit items as words would give wrong
    // numbers.
    if (!r || r->format != 32) return out;
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: a list of three windows has length 12 and gives three words.
    out.assign(data, data + xcb_get_property_value_length(r.get()) / 4);
    return out;
}

// The bytes are copied into the QByteArray, so the result outlives the reply freed on return.
// Empty covers a failed request, a missing property and a format other than 8.
QByteArray property_bytes(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) {
    auto r = get_property(c, w, prop, type);
    if (!r || r->format != 8) return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

// An attributes request fails for an id that names no window, which makes it the existence test.
// The output is written only on success, and callers that need just the test pass null.
bool exists_locked(xcb_connection_t* c, xcb_window_t w, xcb_get_window_attributes_reply_t* out) {
    reply_ptr<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    if (!a) return false;
    if (out) *out = *a;
    return true;
}

QString title_locked(connection& x, xcb_connection_t* c, xcb_window_t w) {
    QByteArray name = property_bytes(c, w, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"));
    if (!name.isEmpty()) return QString::fromUtf8(name);
    // The older property may carry different text types, so any type is accepted and the bytes are
    // read in the local encoding.
    name = property_bytes(c, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
    return QString::fromLocal8Bit(name);
}

// Size and position need two requests: the geometry reply gives x and y relative to the parent,
// which is often a window manager's frame. Translating the window's own point (0, 0) to the root
// gives global coordinates instead. The output stays untouched when either request fails.
bool bounds_locked(connection& x, xcb_connection_t* c, xcb_window_t w, QRect* bounds) {
    reply_ptr<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!g) return false;
    reply_ptr<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, x.root(), 0, 0), nullptr));
    if (!t) return false;
    *bounds = QRect(t->dst_x, t->dst_y, g->width, g->height);
    return true;
}

int pid_locked(connection& x, xcb_connection_t* c, xcb_window_t w) {
    auto words = property_words(c, w, x.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    return words.empty() ? -1 : int(words[0]);
}

bool minimized_locked(connection& x, xcb_connection_t* c, xcb_window_t w) {
    // ICCCM WM_STATE (3 is IconicState) first: some window managers leave a stale
    // _NET_WM_STATE_HIDDEN behind when a client restores itself by mapping.
    const xcb_atom_t wm_state = x.atom("WM_STATE");
    // ICCCM gives this property a type of the same name, hence the atom passed twice. Its first
    // word is the state.
    auto words = property_words(c, w, wm_state, wm_state);
    // Once WM_STATE is present it decides alone: a first word of 1 (NormalState) returns false
    // even if the hidden atom is set.
    if (!words.empty()) return words[0] == 3;
    const xcb_atom_t hidden = x.atom("_NET_WM_STATE_HIDDEN");
    for (uint32_t a : property_words(c, w, x.atom("_NET_WM_STATE"), XCB_ATOM_ATOM))
        if (a == hidden) return true;
    return false;
}

// Collects the facts in a local value and copies it out at the end, so the caller's info is
// unchanged when the window vanishes halfway. Existence is checked first because the title and
// property helpers return empty results for a missing window instead of reporting failure.
bool query_locked(connection& x, xcb_connection_t* c, xcb_window_t w, window_info* info) {
    xcb_get_window_attributes_reply_t attrs;
    if (!exists_locked(c, w, &attrs)) return false;
    window_info out;
    out.id = w;
    out.title = title_locked(x, c, w);
    QByteArray cls = property_bytes(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    int zero = cls.indexOf('\0');
    // WM_CLASS holds two strings, each ended by a zero byte. For "term\0Term\0" the first zero is
    // at 4, mid(5) gives "Term\0", and removing the zero leaves "Term".
    if (zero >= 0) out.app_class = QString::fromLocal8Bit(cls.mid(zero + 1)).remove(QChar('\0'));
    if (!bounds_locked(x, c, w, &out.bounds)) return false;
    out.pid = pid_locked(x, c, w);
    out.minimized = minimized_locked(x, c, w);
    // Viewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped parent does not count.
    out.mapped = attrs.map_state == XCB_MAP_STATE_VIEWABLE;
    *info = out;
    return true;
}

}  // namespace

// Tries to connect when there is no live connection yet, so a false answer can turn true on a
// later call.
bool available() {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    return x.conn() != nullptr;
}

QList<uint32_t> client_windows() {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    QList<uint32_t> out;
    xcb_connection_t* c = x.conn();
    if (!c) return out;
    for (uint32_t w : property_words(c, x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) out.append(w);
    return out;
}

QList<window_info> list_windows(bool on_screen_only) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    QList<window_info> out;
    xcb_connection_t* c = x.conn();
    if (!c) return out;
    for (uint32_t w : property_words(c, x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        window_info info;
        if (!query_locked(x, c, w, &info)) continue;  // gone since the list was read
        if (on_screen_only && (!info.mapped || info.minimized)) continue;
        out.append(info);
    }
    return out;
}

// The null connection and the zero id are ruled out before query_locked runs, and info is then
// left as it was.
bool query_window(uint32_t window, window_info* info) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    return c && window && query_locked(x, c, window, info);
}

// An empty string can mean an untitled window, a window that is gone or no connection.
QString window_title(uint32_t window) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    if (!c || !window) return QString();
    return title_locked(x, c, window);
}

bool window_bounds(uint32_t window, QRect* bounds) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    return c && window && bounds_locked(x, c, window, bounds);
}

int window_pid(uint32_t window) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    if (!c || !window || !exists_locked(c, window, nullptr)) return -1;
    return pid_locked(x, c, window);
}

// False also stands for a window that no longer exists, because both property reads then come back
// empty.
bool window_is_minimized(uint32_t window) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    return c && window && minimized_locked(x, c, window);
}

bool window_is_on_screen(uint32_t window) {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    xcb_get_window_attributes_reply_t attrs;
    // attrs is filled only when exists_locked succeeds, so it must not be read before this test
    // has passed.
    if (!c || !window || !exists_locked(c, window, &attrs)) return false;
    return attrs.map_state == XCB_MAP_STATE_VIEWABLE && !minimized_locked(x, c, window);
}

// Follows the EWMH handshake: the root names a check window, and that window must carry the same
// property pointing to itself. Only then is its title taken as the window manager's name.
QString window_manager_name() {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    xcb_connection_t* c = x.conn();
    if (!c) return QString();
    const xcb_atom_t check = x.atom("_NET_SUPPORTING_WM_CHECK");
    auto on_root = property_words(c, x.root(), check, XCB_ATOM_WINDOW);
    if (on_root.empty()) return QString();
    // A stale check window left by a window manager that is gone does not name itself.
    auto on_self = property_words(c, on_root[0], check, XCB_ATOM_WINDOW);
    if (on_self.empty() || on_self[0] != on_root[0]) return QString();
    return QString::fromUtf8(property_bytes(c, on_root[0], x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING")));
}

QList<monitor_info> monitors() {
    connection& x = connection::get();
    std::lock_guard<std::mutex> lock(x.mutex);
    QList<monitor_info> out;
    xcb_connection_t* c = x.conn();
    if (!c) return out;
    // RandR expects a client to announce the version it speaks before other requests, and the
    // monitor list exists from 1.5 on.
    reply_ptr<xcb_randr_query_version_reply_t> ver(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (ver && (ver->major_version > 1 || ver->minor_version >= 5)) {
        // The last argument asks for active monitors only.
        reply_ptr<xcb_randr_get_monitors_reply_t> r(
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, x.root(), 1), nullptr));
        if (r) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                monitor_info m;
                // The monitor's name arrives as an atom, so its text costs one more round trip; if
                // that fails the monitor is still listed, without a name.
                reply_ptr<xcb_get_atom_name_reply_t> n(
                    xcb_get_atom_name_reply(c, xcb_get_atom_name(c, it.data->name), nullptr));
                if (n)
                    m.name = QString::fromLatin1(xcb_get_atom_name_name(n.get()),
                                                 xcb_get_atom_name_name_length(n.get()));
                m.geometry = QRect(it.data->x, it.data->y, it.data->width, it.data->height);
                m.primary = it.data->primary;
                out.append(m);
            }
        }
    }
    // Reached when RandR is too old, a request failed or the list was empty, so a caller with a
    // working connection gets at least one monitor. The size is the one the server reported at
    // connect time.
    if (out.isEmpty()) {
        monitor_info m;
        m.name = QStringLiteral("screen");
        m.geometry = x.root_rect();
        m.primary = true;
        out.append(m);
    }
    return out;
}

}  // namespace x11_query
