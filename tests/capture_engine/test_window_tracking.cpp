// Window position, owner and the window observer against a real X server and
// window manager, on a window this test opens.
#include <QWidget>
#include <QtTest>

#include <unistd.h>

#include "testkit/sandbox.h"
#include "window_tracking.h"

namespace {
// Holds the four numbers of one observer callback in the order they arrived. Besides real geometry
// they can be all -1 or all -2, which the observer test expects for a minimised and a hidden
// window.
struct report {
    int x, y, w, h;
};
QList<report> g_reports;
// Records a report only when the context pointer comes back as the address passed to
// startWindowObserver, so a lost or altered context shows up as missing reports.
void on_change(int x, int y, int w, int h, void* context) {
    if (context == &g_reports) g_reports.append({x, y, w, h});
}
// Searches the whole history, not just the last entry, because a move may be reported in several
// steps and the wanted one need not be the latest.
bool reported(int x, int y, int w, int h) {
    for (const report& r : g_reports)
        if (r.x == x && r.y == y && r.w == w && r.h == h) return true;
    return false;
}
}  // namespace

class test_window_tracking : public QObject {
    Q_OBJECT
private slots:
    void position_and_owner() {
        QWidget win;
        win.setWindowTitle("tracking probe");
        win.setGeometry(240, 160, 400, 300);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        const int id = int(win.winId());
        QCOMPARE(getProcessIDForWindowId(id), int(getpid()));
        int x = -7, y = -7, w = -7, h = -7;
        // The comma operator runs the query first and then judges its result, so QTRY_VERIFY asks
        // the window again on each retry instead of rechecking old values.
        QTRY_VERIFY((getWindowPositionByWindowId(id, &x, &y, &w, &h), x == win.geometry().x() && w == 400));
        QCOMPARE(QRect(x, y, w, h), win.geometry());

        win.showMinimized();
        QTRY_VERIFY(win.isMinimized());
        QTest::qWait(300);
        // Back to -7 in all four, so the comparison below proves that the call for a minimised
        // window leaves its outputs untouched.
        x = y = w = h = -7;
        getWindowPositionByWindowId(id, &x, &y, &w, &h);
        QCOMPARE(QRect(x, y, w, h), QRect(-7, -7, -7, -7));
    }

    void unknown_window() {
        int x = 1, y = 2, w = 3, h = 4;
        getWindowPositionByWindowId(0x7ffffff0, &x, &y, &w, &h);
        QCOMPARE(QRect(x, y, w, h), QRect(1, 2, 3, 4));
        QCOMPARE(getProcessIDForWindowId(0x7ffffff0), -1);
    }

    void observer_reports_move_resize_minimise_hide() {
        QWidget win;
        win.setWindowTitle("observed probe");
        win.setGeometry(100, 100, 300, 200);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QTest::qWait(200);
        // Drops whatever came in earlier, so a match further down can only stem from this test's
        // own moves.
        g_reports.clear();
        startWindowObserver(on_change, int(getpid()), &g_reports);

        const int id = int(win.winId());
        // Starts from zeros, so a query that writes nothing gives x = 0 and cannot pass for a
        // window at x >= 500.
        auto where = [id] {
            int x = 0, y = 0, w = 0, h = 0;
            getWindowPositionByWindowId(id, &x, &y, &w, &h);
            return QRect(x, y, w, h);
        };
        // The window manager may add its frame around the place asked for.
        win.move(500, 300);
        QTRY_VERIFY(where().x() >= 500 && where().y() >= 300);
        QTRY_VERIFY(reported(where().x(), where().y(), 300, 200));

        win.resize(420, 260);
        QTRY_VERIFY(where().size() == QSize(420, 260));
        QTRY_VERIFY(reported(where().x(), where().y(), 420, 260));

        win.showMinimized();
        QTRY_VERIFY(reported(-1, -1, -1, -1));
        win.showNormal();
        QTest::qWait(300);
        win.hide();
        QTRY_VERIFY(reported(-2, -2, -2, -2));

        stopWindowObserver();
        g_reports.clear();
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.move(150, 150);
        // Nothing can be polled for when no report is expected, so the test waits a fixed half
        // second in which a late report could still arrive.
        QTest::qWait(500);
        QVERIFY(g_reports.isEmpty());
    }
};

REKORA_TEST_MAIN(test_window_tracking)
#include "test_window_tracking.moc"
