#pragma once
// Looking at the real screen as a user does, with another program's window on
// it: the root window's picture as the X server shows it (composited when a
// compositing manager runs), and a decorated, active window of ImageMagick's
// `display` showing a picture the test made.

#include <QColor>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;
typedef struct xcb_connection_t xcb_connection_t;

namespace testkit {

// What the other program shows in the tests: three bands of these colours,
// 150, 300 and 150 pixels high, on a 900 x 600 picture.
extern const QColor red_band, blue_band, green_band;
QImage band_picture();

// The whole screen now, from the root window (never a grab of a widget).
QImage screen_image();

// For a person to look at what a test saw: the screen goes to
// $REKORA_SCREENS/<name>.png when that folder is given, and the program runs in
// the language numbered $REKORA_TEST_LANGUAGE (5 German) when that is given.
void keep_screen(const QString& name);
int test_language(int fallback);

// Waits up to timeout_ms, looking at the screen every 50 ms, until `holds`
// is true of it; the last picture looked at goes to *last.
bool wait_for_screen(const std::function<bool(const QImage&)>& holds, int timeout_ms, QImage* last = nullptr);

// Whether the window (an X window id, as xdotool prints it) is mapped and all
// its ancestors too: on the screen unless covered.
bool window_viewable(const QString& window);

// The windows mapped on the screen from its making on, as the X server reports
// them on a connection of its own: queued, so none is missed however briefly it
// shows or however slow the test is to look.
class map_watch {
public:
    map_watch();
    ~map_watch();
    map_watch(const map_watch&) = delete;
    map_watch& operator=(const map_watch&) = delete;
    // The first window mapped since whose place then (given to *geometry)
    // holds, waiting up to timeout_ms; 0 when none.
    unsigned long wait_for(const std::function<bool(const QRect&)>& holds, int timeout_ms, QRect* geometry = nullptr);
    unsigned long wait_for(QSize size, int timeout_ms, QRect* geometry = nullptr) {
        return wait_for([size](const QRect& r) { return r.size() == size; }, timeout_ms, geometry);
    }

private:
    xcb_connection_t* m_connection = nullptr;
    QList<QPair<unsigned long, QRect>> m_mapped;
};

// Whether another client holds a passive grab of that key (an X keysym) with
// those modifiers on the root window: a program's global hotkey.
bool key_grabbed(unsigned long keysym, unsigned int modifiers);

// Whether a compositing manager holds the screen's _NET_WM_CM_S0 selection.
bool desktop_composited();

// Share of the widget's area, as the real screen shows it (sampled every 8
// pixels), that is lit: a grey level above 40.
double lit_share(const QWidget* widget);

// Each channel within `tolerance`.
bool near_colour(const QColor& a, const QColor& b, int tolerance);

// Pixels of `region` in `image` that are pure black, or within `tolerance` of `colour`.
int black_pixels(const QImage& image, const QRect& region);
int count_near(const QImage& image, const QRect& region, const QColor& colour, int tolerance);

// The pointer, with xdotool as a user moves it: to a point, a click there, and
// a drag with the left button through the points.
void move_to(QPoint at);
void click_at(QPoint at);
void drag_through(const QList<QPoint>& points);

// Enters a network namespace of its own with only the loopback up, so the
// real program's mouse-event port is this test's alone (tests run as root).
bool enter_own_network();

// A window of another program on the screen: ImageMagick's `display` of a
// picture, with the window manager's decorations.
class other_program {
public:
    ~other_program();
    // Shows `picture` with its window's frame at `place`; false when it did not map.
    bool start(const QImage& picture, QPoint place, const QString& folder);
    // Gives it the keyboard and raises it, through the window manager; false
    // when it did not get the keyboard.
    bool activate();
    // Moves its frame's corner to `place`, as start() placed it.
    void move_frame(QPoint place);
    // Its client area on the screen (the picture's pixels).
    QRect client() const;
    bool running() const { return m_process.state() == QProcess::Running; }
    QString window() const { return m_window; }
    // Windows `display` opened besides its picture (its command menu on a
    // click, a dialog on a key): a sign that a click or a key reached it.
    // Counts every `display` on the screen: one per test display.
    int extra_windows() const;
    void stop();

private:
    QProcess m_process;
    QString m_window;
    QString m_title;
};

}  // namespace testkit

// QTEST_MAIN with a sandboxed home in a network namespace of its own.
#define REKORA_OWN_NETWORK_TEST_MAIN(TestObject)                                         \
    int main(int argc, char* argv[]) {                                                   \
        testkit::enterSandbox(#TestObject);                                              \
        if (!testkit::enter_own_network()) {                                             \
            fprintf(stderr, "cannot enter a network namespace of its own (needs root)\n"); \
            return 1;                                                                    \
        }                                                                                \
        QApplication app(argc, argv);                                                    \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
