// The whole road on the test display: the application singleton comes up, its
// deferred step opens the mouse-event server and starts the mouse-hook program,
// and what xdotool does with the pointer moves the highlight circle, makes
// ripples and moves the spotlight, while the clicks still reach the window below.

#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

#include <mutex>

#include "GlobalMouseEventListener.h"
#include "SslEchoServer.h"
#include "WaterDrop.h"
#include "mouse_history.h"
#include "mouse_shape.h"
#include "own_netns.h"
#include "record_config.h"
#include "record_gmain.h"
#include "spotlight_widget.h"
#include "testkit/sandbox.h"

namespace {

void xdotool(const QStringList& args) { QCOMPARE(QProcess::execute("xdotool", args), 0); }

// A warp to an absolute place makes no raw motion, as a real mouse would: end with a relative step.
void move_to(int x, int y) {
    xdotool({"mousemove", "--sync", QString::number(x - 1), QString::number(y - 1)});
    xdotool({"mousemove_relative", "--sync", "1", "1"});
}

int ripple_count() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WaterDrop*>(w) && w->isVisible()) ++n;
    return n;
}

// Counts the presses that reach it.
class press_target : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct heard {
    std::mutex lock;
    QList<int> codes;
    QPoint last;
};

void on_mouse(int code, void* context, double x, double y) {
    auto* h = static_cast<heard*>(context);
    std::lock_guard<std::mutex> guard(h->lock);
    h->codes << code;
    h->last = QPoint(int(x), int(y));
}

QList<int> codes_of(heard& h) {
    std::lock_guard<std::mutex> guard(h.lock);
    return h.codes;
}

}  // namespace

class test_mouse_road : public QObject {
    Q_OBJECT
    // A window under the pointer: the clicks must land on it, through the effects.
    press_target target;

private slots:
    void initTestCase() {
        SslEchoServer* server = SslEchoServer::instance();
        QSignalSpy hooked(server, &SslEchoServer::sigSubprocessStart);
        record_gmain::instance();
        QTRY_VERIFY_WITH_TIMEOUT(server->is_listening(), 10000);
        QCOMPARE(server->server_address(), QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY_WITH_TIMEOUT(hooked.count() >= 1, 10000);

        target.setGeometry(400, 300, 400, 300);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        target.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&target));
    }

    void the_circle_follows_and_clicks_ripple() {
        record_config::instance()->mouse_click_animation = true;
        mouse_shape* shape = mouse_shape::instance();
        shape->set_cursor_background_color(QColor("#FBC02D"));
        shape->set_cursor_background_radius(40);
        shape->set_water_animation_radius(40);
        shape->visible_custor_background(true);
        shape->listen_mouse_global_pos();

        move_to(600, 400);
        QTRY_COMPARE_WITH_TIMEOUT(shape->pos(), QPoint(580, 380), 5000);
        move_to(650, 420);
        QTRY_COMPARE_WITH_TIMEOUT(shape->pos(), QPoint(630, 400), 5000);

        QVERIFY2(target.frameGeometry().contains(650, 420), qPrintable(QString("target at %1,%2").arg(target.x()).arg(target.y())));
        target.presses = 0;
        xdotool({"click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(ripple_count(), 1, 5000);
        QVERIFY(shape->isHidden());
        QTRY_COMPARE(target.presses, 1);  // the circle lets it through
        QTRY_COMPARE_WITH_TIMEOUT(ripple_count(), 0, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(shape->isVisible(), 3000);

        shape->visible_custor_background(false);
        shape->unlisten_mouse_global_pos();
    }

    void the_spotlight_follows_and_lets_clicks_through() {
        spotlight_widget spot;
        spot.setGeometry(0, 0, 1920, 1080);
        spot.set_radius(80);
        spot.show();
        spot.listen_mouse_event();
        move_to(500, 350);
        QTRY_COMPARE_WITH_TIMEOUT(spot.centre(), QPoint(500, 350), 5000);
        target.presses = 0;
        xdotool({"click", "1"});
        QTRY_COMPARE(target.presses, 1);
    }

    void the_in_process_listener_hears_mouse_only() {
        heard h;
        QVERIFY(startGlobalMouseListening(&on_mouse, &h));
        move_to(450, 320);
        xdotool({"click", "1"});
        xdotool({"click", "3"});
        const QList<int> want = {1, -1, 2, -2};
        QTRY_VERIFY_WITH_TIMEOUT(codes_of(h).contains(-2), 5000);
        QList<int> buttons;
        for (int c : codes_of(h))
            if (c != 3) buttons << c;
        QCOMPARE(buttons, want);
        QVERIFY(codes_of(h).contains(3));
        {
            std::lock_guard<std::mutex> guard(h.lock);
            QCOMPARE(h.last, QPoint(450, 320));
            h.codes.clear();
        }
        // Keys are not heard: after them only the move that follows arrives.
        xdotool({"key", "a", "Return"});
        xdotool({"mousemove_relative", "--sync", "3", "3"});
        QTRY_VERIFY_WITH_TIMEOUT(!codes_of(h).isEmpty(), 5000);
        for (int c : codes_of(h)) QCOMPARE(c, 3);
        stopGlobalMouseListening();  // joins its thread
        stopGlobalMouseListening();
    }

    void cleanupTestCase() {
        QMetaObject::invokeMethod(qApp, "aboutToQuit");
        QVERIFY(!SslEchoServer::instance()->is_listening());
    }
};

REKORA_TEST_MAIN(test_mouse_road)
#include "test_mouse_road.moc"
