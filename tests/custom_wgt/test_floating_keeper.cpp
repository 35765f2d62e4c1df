// The keeper of the floating windows on a real X server with a window manager:
// another program's window that raises itself over the control bar is under
// the bar again within the keeper's reaction.
// The other program is a second X connection of this test, as a separate
// client would be; the stacking order is read from the server.

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

#include "floating_window.h"
#include "testkit/sandbox.h"

namespace {

// The root's children, bottom to top.
QVector<xcb_window_t> stacking(xcb_connection_t* c, xcb_window_t root) {
    QVector<xcb_window_t> out;
    if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            out << children[i];
        std::free(tree);
    }
    return out;
}

// The root's child that holds w (w itself, or the frame a window manager put it in).
xcb_window_t top_level_of(xcb_connection_t* c, xcb_window_t w) {
    for (;;) {
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t parent = tree->parent, root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            return w;
        w = parent;
    }
}

// Bounded generously for a loaded machine; it returns as soon as it holds.
template <typename F>
bool wait_for(F holds, int timeout_ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        if (clock.elapsed() > timeout_ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

class painted : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor("#333333")); }
};

}  // namespace

class test_floating_keeper : public QObject {
    Q_OBJECT

    xcb_connection_t* m_other = nullptr;
    xcb_window_t m_root = 0;

    // Where the other program's window lies against the bar: true when the bar is above it.
    bool bar_above(xcb_window_t bar, xcb_window_t other_top) {
        const QVector<xcb_window_t> order = stacking(m_other, m_root);
        const int b = order.indexOf(bar), o = order.indexOf(other_top);
        return b >= 0 && o >= 0 && b > o;
    }

private slots:
    void initTestCase() {
        m_other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(m_other));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_other)).data->root;
    }
    void cleanupTestCase() { xcb_disconnect(m_other); }

    // Another program's window outside the window manager (a notice, a
    // popup) mapped over the bar and then raising itself, again and again.
    void a_window_raised_over_the_bar_goes_under_it_again() {
        painted bar;
        floating_window::make(&bar, floating_window::layer_bars);
        bar.setGeometry(400, 600, 570, 70);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const xcb_window_t bar_window = xcb_window_t(bar.winId());

        // The other program's window, over the bar's place.
        const xcb_window_t other = xcb_generate_id(m_other);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_other)).data;
        const uint32_t values[] = {screen->white_pixel, 1};
        xcb_create_window(m_other, XCB_COPY_FROM_PARENT, other, m_root, 300, 500, 800, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_other, other);
        xcb_flush(m_other);
        xcb_window_t other_top = 0;
        // Mapped, it is put under the bar.
        QVERIFY2(wait_for([&] {
                     other_top = top_level_of(m_other, other);
                     return bar_above(bar_window, other_top);
                 }),
                 "the bar is not above a window mapped after it");

        // Each raise is seen to take by the restacking of the other window.
        const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_other, other_top, XCB_CW_EVENT_MASK, &structure);
        std::free(xcb_get_input_focus_reply(m_other, xcb_get_input_focus(m_other), nullptr));  // a round trip
        for (int raise = 0; raise < 3; ++raise) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_other))
                std::free(e);
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(m_other, other, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_flush(m_other);
            bool restacked = false;
            QVERIFY2(wait_for([&] {
                         while (xcb_generic_event_t* e = xcb_poll_for_event(m_other)) {
                             if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY &&
                                 reinterpret_cast<xcb_configure_notify_event_t*>(e)->window == other_top)
                                 restacked = true;
                             std::free(e);
                         }
                         return restacked;
                     }),
                     "the raise did not take");
            QVERIFY2(wait_for([&] { return bar_above(bar_window, other_top); }),
                     qPrintable(QString("the bar stayed under the window raised over it (raise %1)").arg(raise + 1)));
        }
        QVERIFY(floating_window::on_top_in_order());
        xcb_destroy_window(m_other, other);
        xcb_flush(m_other);
    }
};

int main(int argc, char* argv[]) {
    testkit::enterSandbox("test_floating_keeper");
    QApplication app(argc, argv);
    test_floating_keeper tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_floating_keeper.moc"
