// The X11 query layer against a real X server and window manager: a window
// this test opens must be found with its title, bounds, owner and state.
#include <QWidget>
#include <QtTest>

#include <unistd.h>

#include "testkit/sandbox.h"
#include "x11_window_query.h"

// Opens a Qt window, looks up its X11 id by title in the listed windows, and then puts that id to
// the single-window queries, comparing the answers with what Qt says. Checks that depend on the
// window manager are retried, as it handles mapping, placing and minimising in its own time. The
// other tests need no window: they try an id that should not exist, the window manager's name and
// the monitor layout.
class test_x11_window_query : public QObject {
    Q_OBJECT

    static uint32_t find_client(const QString& title) {
        // The argument false lists windows without the on-screen restriction that the test applies
        // later by passing true.
        for (const auto& w : x11_query::list_windows(false))
            if (w.title == title) return w.id;
        // Zero stands for "not found", which lets the caller retry on a plain != 0.
        return 0;
    }

private slots:
    void finds_own_window_with_facts() {
        QVERIFY(x11_query::available());
        QWidget win;
        const QString title = QStringLiteral("query-probe \u00e9\u00e8");  // UTF-8 title
        win.setWindowTitle(title);
        win.setGeometry(200, 150, 320, 240);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));

        QTRY_VERIFY(find_client(title) != 0);
        const uint32_t id = find_client(title);
        QVERIFY(x11_query::client_windows().contains(id));
        QCOMPARE(x11_query::window_title(id), title);
        QCOMPARE(x11_query::window_pid(id), int(getpid()));

        QRect bounds;
        // The && reads bounds only after the query has succeeded, so a failed try cannot compare a
        // stale rectangle.
        QTRY_VERIFY(x11_query::window_bounds(id, &bounds) && bounds.size() == QSize(320, 240));
        // The window manager may shift the frame; the client area is where Qt says.
        QTRY_VERIFY(x11_query::window_bounds(id, &bounds) && bounds.topLeft() == win.geometry().topLeft());
        QVERIFY(x11_query::window_is_on_screen(id));

        x11_query::window_info info;
        QVERIFY(x11_query::query_window(id, &info));
        QCOMPARE(info.title, title);
        QVERIFY(info.mapped);
        QVERIFY(!info.minimized);

        win.showMinimized();
        QTRY_VERIFY(x11_query::window_is_minimized(id));
        QVERIFY(!x11_query::window_is_on_screen(id));
        bool listed_on_screen = false;
        // Ors over the whole list, so one match at any place is enough to set the flag.
        for (const auto& w : x11_query::list_windows(true)) listed_on_screen |= (w.id == id);
        QVERIFY(!listed_on_screen);

        win.showNormal();
        QTRY_VERIFY(x11_query::window_is_on_screen(id));
    }

    void unknown_window_answers_nothing() {
        const uint32_t bogus = 0x7ffffff0u;
        // A recognisable rectangle, so the check after the failed call can tell "left alone" from
        // "cleared".
        QRect bounds(1, 2, 3, 4);
        QVERIFY(!x11_query::window_bounds(bogus, &bounds));
        QCOMPARE(bounds, QRect(1, 2, 3, 4));
        QCOMPARE(x11_query::window_pid(bogus), -1);
        QCOMPARE(x11_query::window_title(bogus), QString());
        QVERIFY(!x11_query::window_is_on_screen(bogus));
        x11_query::window_info info;
        QVERIFY(!x11_query::query_window(bogus, &info));
        QCOMPARE(x11_query::window_pid(0), -1);
    }

    // The desktop's window manager names itself (jwm as "JWM").
    void names_the_window_manager() {
        const QByteArray wm = qgetenv("REKORA_WM");
        QVERIFY(!wm.isEmpty());
        // The reported name is lower-cased before the comparison, so REKORA_WM has to hold the
        // name in lower case.
        QCOMPARE(x11_query::window_manager_name().toLower(), QString::fromLatin1(wm));
    }

    void monitors_cover_the_display() {
        const auto list = x11_query::monitors();
        QVERIFY(!list.isEmpty());
        // Starts null, and uniting with a null rectangle yields the other one, so the result is
        // the bounding box of the monitors alone.
        QRect all;
        for (const auto& m : list) all |= m.geometry;
        QCOMPARE(all, QRect(0, 0, 1920, 1080));
    }
};

REKORA_TEST_MAIN(test_x11_window_query)
#include "test_x11_window_query.moc"
