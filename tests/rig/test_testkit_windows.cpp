// The test kit's window lookups on a desktop where other windows come and go,
// as the program's countdown windows end while its control bar shows.

#include <QCoreApplication>
#include <QtTest>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "testkit/xdo.h"

namespace {

// Waits until the server has done what was sent.
void sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A mapped top-level window that names this process as its owner.
xcb_window_t own_window(xcb_connection_t* c, int x, int y, int width, int height) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const uint32_t pid = uint32_t(QCoreApplication::applicationPid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(c, w);
    sync(c);
    return w;
}

}  // namespace

class test_testkit_windows : public QObject {
    Q_OBJECT

private slots:
    // A search finds a window that stays while windows around it end.
    void search_finds_a_window_while_others_end() {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_window_t stays = own_window(c, 10, 10, 570, 70);
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const auto found = [&pid, stays] {
            return testkit::xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').contains(QString::number(stays));
        };
        QTRY_VERIFY_WITH_TIMEOUT(found(), 5000);

        std::atomic<bool> done{false};
        std::thread churn([&done] {
            xcb_connection_t* other = xcb_connect(nullptr, nullptr);
            while (!done) {
                const xcb_window_t w = own_window(other, 100, 100, 50, 50);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                xcb_destroy_window(other, w);
                sync(other);
            }
            xcb_disconnect(other);
        });
        int missed = 0;
        for (int i = 0; i < 40; ++i)
            if (!found())
                ++missed;
        done = true;
        churn.join();
        xcb_disconnect(c);
        QCOMPARE(missed, 0);
    }
};

QTEST_GUILESS_MAIN(test_testkit_windows)
#include "test_testkit_windows.moc"
