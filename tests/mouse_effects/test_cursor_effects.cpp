// The cursor highlight, the click ripples, the spotlight and the keystroke strip,
// driven as in a recording: hub signals emitted on a worker thread (as the
// mouse-event parser may), pixels read back from grab(). The program also runs
// at device pixel ratio 2 (QT_SCALE_FACTOR=2).

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QtTest>

#include <functional>
#include <thread>

#include "WaterDrop.h"
#include "keyboard_capture_widget.h"
#include "mouse_history.h"
#include "mouse_shape.h"
#include "record_config.h"
#include "spotlight_settting.h"
#include "spotlight_widget.h"
#include "testkit/sandbox.h"

namespace {

// Sends mouse signals to the highlight, the ripples and the spotlight, feeds keys to the keystroke
// strip, and checks positions, sizes and pixels. The sending thread is joined before a helper
// returns, but the widgets live on the main thread, so a signal takes effect only once the event
// loop turns; hence the QTRY macros. mouse_shape, record_config and mouse_history are shared by
// the whole process, so start_highlight sets what a slot depends on and cleanup switches it off
// again.
void on_worker(const std::function<void()>& fn) {
    std::thread worker(fn);
    worker.join();
}

// Takes device pixels, while widgets report logical ones. Callers either multiply by ratio()
// before sending or divide by it in what they expect.
void send_pos(long x, long y) {
    on_worker([=] { emit mouse_history::instance()->sig_mouse_pos(x, y); });
}

// With press true, left picks the button. With press false there is no press at all: a left
// release, or a right release or plain move.
void send_press(bool press, QPoint pos, bool left) {
    on_worker([=] { emit mouse_history::instance()->sig_mouse_is_press(press, pos, left); });
}

// Finds ripples as top-level windows, without help from mouse_shape. The pointers are good only
// until a ripple deletes itself, so use them before the event loop runs again.
QList<WaterDrop*> ripples() {
    QList<WaterDrop*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* drop = qobject_cast<WaterDrop*>(w)) out << drop;
    return out;
}

qreal ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// Pixel of a grabbed widget at a logical position.
QColor pixel(QWidget* w, QPoint logical) {
    // The grab is in device pixels: at ratio 2, logical (18, 18) is image pixel (36, 36).
    const QImage img = w->grab().toImage();
    return img.pixelColor(QPointF(logical * img.devicePixelRatio()).toPoint());
}

// Switches the highlight on the way the settings' mouse page does at a recording start.
void start_highlight(bool circle, bool clicks, int size) {
    // This flag lives in record_config and not in mouse_shape, so without setting it each time the
    // value of the previous slot would carry over.
    record_config::instance()->mouse_click_animation = clicks;
    mouse_shape* shape = mouse_shape::instance();
    shape->visible_custor_background(circle);
    shape->set_cursor_background_color(QColor("#FBC02D"));
    shape->set_cursor_background_radius(size);
    shape->set_water_animation_color(QColor("#F64848"), QColor("#008CFF"));
    // Takes the full width despite its name, like the call for the background: 36 gives a ripple
    // radius of 18.
    shape->set_water_animation_radius(size);
    shape->listen_mouse_global_pos();
}

}  // namespace

class test_cursor_effects : public QObject {
    Q_OBJECT
    mouse_shape* shape = nullptr;

private slots:
    void initTestCase() { shape = mouse_shape::instance(); }

    // Runs after each slot and each data row. Waiting for the last ripple matters, because the
    // next slot counts ripples from zero.
    void cleanup() {
        shape->visible_custor_background(false);
        shape->unlisten_mouse_global_pos();
        QTRY_VERIFY(ripples().isEmpty());
    }

    void circle_follows_the_pointer_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("device");
        QTest::newRow("even size") << 36 << QPoint(800, 600);
        QTest::newRow("odd size") << 37 << QPoint(101, 51);
        QTest::newRow("top-left corner") << 20 << QPoint(0, 0);
    }

    void circle_follows_the_pointer() {
        QFETCH(int, size);
        QFETCH(QPoint, device);
        start_highlight(true, false, size);
        QVERIFY(shape->isVisible());
        QCOMPARE(shape->size(), QSize(size, size));
        send_pos(device.x(), device.y());
        // The division drops the fraction: at ratio 2, device (101, 51) is logical (50, 25).
        const QPoint logical(int(device.x() / ratio()), int(device.y() / ratio()));
        // Half an odd size is rounded down, so size 37 at ratio 1 puts the corner at (101 - 18, 51
        // - 18) = (83, 33). In the screen's corner the position goes negative, (-10, -10) for size
        // 20, and must not be clamped.
        QTRY_COMPARE(shape->pos(), logical - QPoint(size / 2, size / 2));
        // Fixed numbers as a cross-check, since the expectation above uses the same kind of
        // division as the code it tests.
        if (ratio() == 2 && device == QPoint(800, 600)) QCOMPARE(shape->pos() + QPoint(18, 18), QPoint(400, 300));
    }

    void circle_is_painted_at_half_alpha_data() {
        QTest::addColumn<QColor>("configured");
        QTest::newRow("opaque") << QColor(251, 192, 45);
        QTest::newRow("faint") << QColor(0, 140, 255, 20);
    }

    void circle_is_painted_at_half_alpha() {
        QFETCH(QColor, configured);
        start_highlight(true, false, 36);
        shape->set_cursor_background_color(configured);
        const QColor centre = pixel(shape, QPoint(18, 18));
        // Half alpha whatever the configured colour says: the rows have 255 and 20, and both give
        // 128.
        QCOMPARE(centre.alpha(), 128);
        // Colour channels lose precision when they are stored multiplied by the alpha, hence the 2
        // steps of slack.
        QVERIFY2(qAbs(centre.red() - configured.red()) <= 2 && qAbs(centre.blue() - configured.blue()) <= 2,
                 qPrintable(centre.name(QColor::HexArgb)));
        QCOMPARE(pixel(shape, QPoint(0, 0)).alpha(), 0);  // outside the circle
    }

    void no_position_moves_it_once_switched_off() {
        start_highlight(true, false, 30);
        send_pos(200, 200);
        const QPoint at = QPoint(int(200 / ratio()), int(200 / ratio())) - QPoint(15, 15);
        QTRY_COMPARE(shape->pos(), at);
        shape->visible_custor_background(false);
        shape->unlisten_mouse_global_pos();
        const QPoint parked = shape->pos();
        send_pos(10, 10);
        // A move that must not happen cannot be waited for, so the event loop gets 50 ms in which
        // a leftover connection would show itself.
        QTest::qWait(50);
        QCOMPARE(shape->pos(), parked);
        QVERIFY(shape->isHidden());
    }

    void ripple_sizes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ripple");
        QTest::newRow("36") << 36 << 36;
        // The radius is a whole number, 37 / 2 = 18, so the ripple is 36 wide although the circle
        // is 37. Size 1 gives radius 0.
        QTest::newRow("37") << 37 << 36;
        QTest::newRow("1") << 1 << 0;
    }

    void ripple_sizes() {
        QFETCH(int, size);
        QFETCH(int, ripple);
        start_highlight(true, true, size);
        QCOMPARE(shape->size(), QSize(size, size));
        QCOMPARE(shape->ripple_radius() * 2, ripple);
    }

    void a_press_makes_one_ripple_that_goes_again_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("left") << true << QColor("#F64848");
        QTest::newRow("right") << false << QColor("#008CFF");
    }

    void a_press_makes_one_ripple_that_goes_again() {
        QFETCH(bool, left);
        QFETCH(QColor, colour);
        start_highlight(true, true, 36);
        // Deliberately far from the (5, 5) in the message, so the check below can tell which
        // position was used.
        QCursor::setPos(300, 200);
        send_press(true, QPoint(5, 5), left);
        QTRY_COMPARE(ripples().size(), 1);
        WaterDrop* drop = ripples().first();
        QCOMPARE(drop->size(), QSize(36, 36));
        QCOMPARE(drop->color(), colour);
        // Centred on the system's pointer, not on the message's position.
        QCOMPARE(drop->geometry().center() + QPoint(1, 1), QCursor::pos());
        // The circle steps aside while a ripple runs and comes back some time after it is gone,
        // which the last two waits check in that order.
        QVERIFY(shape->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(ripples().isEmpty(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(shape->isVisible(), 1000);
    }

    void releases_and_moves_never_ripple() {
        start_highlight(true, true, 36);
        send_press(false, QPoint(1, 1), true);   // left release
        send_press(false, QPoint(1, 1), false);  // right release or move
        send_pos(40, 40);  // queued behind them: once it is here, so are they
        // Each sending thread ends before the next starts, so the signals queue up in the order
        // sent. Once this move has arrived, the two before it have been handled.
        QTRY_COMPARE(shape->pos(), QPoint(int(40 / ratio()), int(40 / ratio())) - QPoint(18, 18));
        QCoreApplication::processEvents();
        QVERIFY(ripples().isEmpty());
        QVERIFY(shape->isVisible());
    }

    void without_click_animation_presses_do_nothing() {
        start_highlight(true, false, 36);
        send_press(true, QPoint(1, 1), true);
        send_pos(60, 60);
        QTRY_COMPARE(shape->pos(), QPoint(int(60 / ratio()), int(60 / ratio())) - QPoint(18, 18));
        QCoreApplication::processEvents();
        QVERIFY(ripples().isEmpty());
    }

    void ripples_without_the_circle_leave_it_hidden() {
        start_highlight(false, true, 36);
        send_press(true, QPoint(1, 1), true);
        QTRY_COMPARE(ripples().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(ripples().isEmpty(), 2000);
        // The circle would come back only after reshow_ms, so a shorter wait would pass even if it
        // wrongly did.
        QTest::qWait(mouse_shape::reshow_ms + 100);
        QVERIFY(shape->isHidden());
    }

    void quick_presses_make_a_ripple_each() {
        start_highlight(true, true, 36);
        send_press(true, QPoint(), true);
        send_press(true, QPoint(), false);
        send_press(true, QPoint(), true);
        // All three have to be alive at once, so a new press must not replace or cut short a
        // running ripple.
        QTRY_COMPARE(ripples().size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(ripples().isEmpty(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(shape->isVisible(), 1000);
    }

    void listening_twice_connects_once() {
        start_highlight(true, true, 36);
        // start_highlight is listening already. A second connection would give two ripples for one
        // press.
        shape->listen_mouse_global_pos();
        send_press(true, QPoint(), true);
        QTRY_COMPARE(ripples().size(), 1);
        // QTRY_COMPARE is content the moment it sees one ripple; the wait gives a second one time
        // to appear.
        QTest::qWait(50);
        QCOMPARE(ripples().size(), 1);
    }

    void a_ripple_hollows_out() {
        WaterDrop drop(20);
        drop.setColor(QColor(0, 0, 255));  // opaque: painted at half alpha all the same
        drop.move(QPoint(100, 100));
        // move() takes the centre: (100, 100) less the radius of 20 on both axes.
        QCOMPARE(drop.pos(), QPoint(80, 80));
        QCOMPARE(pixel(&drop, QPoint(20, 20)).alpha(), 128);
        QCOMPARE(pixel(&drop, QPoint(20, 20)).blue(), 255);
        drop.onRaduisChanged(10);
        QCOMPARE(pixel(&drop, QPoint(20, 20)).alpha(), 0);
        // (20, 4) is 16 from the centre, between the inner radius of 10 and the outer one of 20.
        // Once the inner radius reaches 20 below, nothing of the ring is left.
        QCOMPARE(pixel(&drop, QPoint(20, 4)).alpha(), 128);  // in the ring
        drop.onRaduisChanged(20);
        QCOMPARE(pixel(&drop, QPoint(20, 4)).alpha(), 0);

        QSignalSpy closed(&drop, &WaterDrop::sig_close);
        QElapsedTimer clock;
        clock.start();
        drop.show();
        // Showing starts the animation from 0, whatever radius was set by hand before.
        QCOMPARE(drop.inner_radius(), 0);
        QTRY_COMPARE(closed.count(), 1);
        // The 20 ms allow for coarse timers, which may fire a little early.
        QVERIFY(clock.elapsed() >= WaterDrop::duration_ms - 20);
        QCOMPARE(drop.inner_radius(), 20);
    }

    void spotlight_pixels() {
        spotlight_widget spot;
        spot.setGeometry(20, 10, 300, 200);
        spot.set_radius(40);
        spot.show();
        spot.listen_mouse_event();
        // The second call must do no harm: listening twice is allowed.
        spot.listen_mouse_event();
        // The circle's centre at logical (120, 110): overlay position (100, 100).
        send_pos(long(120 * ratio()), long(110 * ratio()));
        QTRY_COMPARE(spot.centre(), QPoint(100, 100));
        const QColor clear = pixel(&spot, QPoint(100, 100));
        QCOMPARE(clear.alpha(), 0);
        // The radius is 40, so the points 36 and 44 above the centre lie 4 pixels to either side
        // of the edge, clear of its smoothing.
        QCOMPARE(pixel(&spot, QPoint(100, 100 - 36)).alpha(), 0);
        const QColor shade = pixel(&spot, QPoint(100, 100 - 44));
        QCOMPARE(shade.alpha(), spotlight_widget::shade_alpha);
        // rgb() always reports full alpha, so the mask leaves just the colour, which must be
        // black.
        QCOMPARE(shade.rgb() & 0xffffff, 0u);
        QCOMPARE(pixel(&spot, QPoint(299, 199)).alpha(), spotlight_widget::shade_alpha);
        QVERIFY(spot.testAttribute(Qt::WA_TransparentForMouseEvents));
        // Both are needed: the attribute passes the mouse on between widgets of this program, the
        // window flag lets input through to the windows of others.
        QVERIFY(spot.windowFlags() & Qt::WindowTransparentForInput);
    }

    // Opened with the pointer still: the circle is around it, not in the corner.
    void the_spotlight_opens_around_the_pointer() {
        QCursor::setPos(170, 90);
        spotlight_widget spot;
        spot.setGeometry(20, 10, 300, 200);
        spot.set_radius(40);
        spot.show();
        // (170, 90) less the overlay's corner (20, 10). Nothing is listening here, so show()
        // itself has to fetch the pointer's position.
        QCOMPARE(spot.centre(), QPoint(150, 80));
        QTRY_COMPARE(pixel(&spot, QPoint(150, 80)).alpha(), 0);
        QCOMPARE(pixel(&spot, QPoint(2, 2)).alpha(), spotlight_widget::shade_alpha);
    }

    // The pointer jumps and stops with no move from the hook: the circle follows
    // it all the same, while listening; not once it no longer listens.
    void the_spotlight_follows_a_pointer_that_jumps() {
        QCursor::setPos(170, 90);
        spotlight_widget spot;
        spot.setGeometry(20, 10, 300, 200);
        spot.set_radius(40);
        spot.show();
        spot.listen_mouse_event();
        QCOMPARE(spot.centre(), QPoint(150, 80));
        QCursor::setPos(60, 150);
        // No signal was sent, so the widget has to notice the new pointer position by itself: (60
        // - 20, 150 - 10).
        QTRY_COMPARE(spot.centre(), QPoint(40, 140));
        // A move the hook reports stands until the pointer is elsewhere again.
        send_pos(long(220 * ratio()), long(60 * ratio()));
        QTRY_COMPARE(spot.centre(), QPoint(200, 50));
        // The system's pointer is still at (60, 150). The wait shows that following it does not
        // drag the circle back from the reported place.
        QTest::qWait(150);
        QCOMPARE(spot.centre(), QPoint(200, 50));
        spot.unlisten_mouse_event();
        QCursor::setPos(100, 100);
        QTest::qWait(150);
        // Following the pointer would have given (80, 90), so unlistening has to stop this as well
        // as the signals.
        QCOMPARE(spot.centre(), QPoint(200, 50));
    }

    void a_hidden_spotlight_stays_put() {
        spotlight_widget spot;
        spot.setGeometry(0, 0, 200, 200);
        spot.show();
        spot.listen_mouse_event();
        send_pos(long(50 * ratio()), long(50 * ratio()));
        QTRY_COMPARE(spot.centre(), QPoint(50, 50));
        spot.hide();
        // Still connected at this point; the move is ignored because the widget is hidden.
        send_pos(long(10 * ratio()), long(10 * ratio()));
        QTest::qWait(50);
        QCOMPARE(spot.centre(), QPoint(50, 50));
        spot.show();
        send_pos(long(70 * ratio()), long(60 * ratio()));
        // No new listen call was made after show(), so hiding must not end the listening.
        QTRY_COMPARE(spot.centre(), QPoint(70, 60));
        spot.unlisten_mouse_event();
        send_pos(0, 0);
        QTest::qWait(50);
        QCOMPARE(spot.centre(), QPoint(70, 60));
    }

    void spotlight_radius_table_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("radius");
        // 30 / 99 * 0.5 * 1080 = 163.6, with the fraction dropped. The slider ends at 99, which
        // gives exactly half the height, 540.
        QTest::newRow("30") << 30 << 163;
        QTest::newRow("50") << 50 << 272;
        QTest::newRow("99") << 99 << 540;
    }

    void spotlight_radius_table() {
        QFETCH(int, slider);
        QFETCH(int, radius);
        spotlight_settting popup;
        popup.findChild<QSlider*>("slider")->setValue(slider);
        QCOMPARE(spotlight_widget::radius_for(1080, popup.spotlight_size()), radius);
    }

    void spotlight_size_field_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("field");
        QTest::newRow("too small, left") << "20" << false << 30 << "30";
        QTest::newRow("too large, left") << "500" << false << 99 << "100";
        QTest::newRow("letters, left") << "abc" << false << 30 << "30";
        // The field counts to 100 but the slider stops at 99, so the top of both scales is the
        // pair 99 and "100".
        QTest::newRow("100, left") << "100" << false << 99 << "100";
        QTest::newRow("45, enter") << "45" << true << 45 << "45";
        QTest::newRow("too large, enter") << "500" << true << 99 << "100";
    }

    void spotlight_size_field() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(int, slider);
        QFETCH(QString, field);
        spotlight_settting popup;
        auto* edit = popup.findChild<QLineEdit*>("lineEdit");
        QSignalSpy sizes(&popup, &spotlight_settting::sig_spotlight_size);
        edit->setText(typed);
        if (enter) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            // The popup is never shown and so has no focus to lose; the event is sent by hand to
            // run the same handler.
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(edit, &out);
        }
        QCOMPARE(popup.findChild<QSlider*>("slider")->value(), slider);
        QCOMPARE(edit->text(), field);
        QVERIFY(!sizes.isEmpty());
        // Only the last value counts, so correcting a typed number may send others on the way.
        QCOMPARE(sizes.last().first().toFloat(), popup.spotlight_size());
    }

    void spotlight_slider_end_is_half() {
        spotlight_settting popup;
        QCOMPARE(popup.findChild<QLineEdit*>("lineEdit")->text(), QString("50"));
        // The field starts at 50, which is 50 / 99 * 0.5, about 0.2525 of the screen height.
        QCOMPARE(popup.spotlight_size(), float(50.0 / 99.0 * 0.5));
        auto* slider = popup.findChild<QSlider*>("slider");
        slider->setValue(slider->maximum());
        QCOMPARE(popup.findChild<QLineEdit*>("lineEdit")->text(), QString("100"));
        QCOMPARE(popup.spotlight_size(), 0.5f);
    }

    void keystroke_strip_data() {
        QTest::addColumn<int>("max_width");
        QTest::addColumn<QStringList>("keys");  // pairs: text, special key
        QTest::addColumn<QString>("shown");
        QTest::newRow("lone key") << 1000 << QStringList{"A", ""} << "A";
        QTest::newRow("keys add up") << 1000 << QStringList{"A", "", "B", ""} << "AB";
        QTest::newRow("combination replaces") << 1000 << QStringList{"A", "", "C", "Ctrl"} << "Ctrl + C";
        // When the text and the special key are the same, it is shown once and not as "Ctrl +
        // Ctrl".
        QTest::newRow("modifier alone") << 1000 << QStringList{"Ctrl", "Ctrl"} << "Ctrl";
        // A key after a combination starts a new text instead of being added to it, and the
        // modifier is recognised in lower case too.
        QTest::newRow("after a lower-case combination") << 1000 << QStringList{"c", "ctrl", "x", ""} << "x";
        QTest::newRow("no maximum") << 0 << QStringList{"ABCDEFGH", ""} << "ABCDEFGH";
    }

    void keystroke_strip() {
        QFETCH(int, max_width);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        keyboard_capture_widget strip;
        strip.set_max_len(max_width);
        for (int i = 0; i + 1 < keys.size(); i += 2) strip.append_text(keys.at(i), keys.at(i + 1));
        QCOMPARE(strip.shown_text(), shown);
        QVERIFY(strip.isVisible());
        // The width is the text plus 40, but not below min_width. A maximum of 0 keeps the strip
        // at min_width, though the whole text is still there.
        const int want = strip.findChild<QLineEdit*>()->fontMetrics().horizontalAdvance(shown) + 40;
        QCOMPARE(strip.width(), max_width == 0 ? keyboard_capture_widget::min_width
                                               : qMax(want, int(keyboard_capture_widget::min_width)));
    }

    void keystroke_strip_stops_widening_at_its_maximum() {
        keyboard_capture_widget strip;
        strip.set_max_len(200);
        QString typed;
        int last = 0;
        for (int i = 0; i < 30; ++i) {
            strip.append_text("W", "");
            typed += "W";
            QVERIFY(strip.width() >= last);
            last = strip.width();
        }
        QCOMPARE(strip.shown_text(), typed);
        // The strip keeps the last width that fitted below 200 instead of being set to 200, while
        // the text goes on growing in full. The check after this one makes sure the 30 letters
        // were really too wide.
        QVERIFY(strip.width() < 200);
        QVERIFY(strip.findChild<QLineEdit*>()->fontMetrics().horizontalAdvance(typed) + 40 >= 200);
    }

    void keystroke_strip_hides_and_starts_anew() {
        keyboard_capture_widget strip;
        strip.set_max_len(1000);
        strip.append_text("A", "");
        QTest::qWait(keyboard_capture_widget::hide_ms / 2);
        strip.append_text("B", "");  // restarts the wait
        // 3/4 after the second key is 5/4 of hide_ms after the first, so the strip is still
        // visible only if the second key restarted the wait.
        QTest::qWait(keyboard_capture_widget::hide_ms * 3 / 4);
        QVERIFY(strip.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(strip.isHidden(), 2000);
        QVERIFY(strip.shown_text().isEmpty());
        strip.append_text("C", "");
        // Hiding has cleared the text, so the next key stands alone and does not give "ABC".
        QCOMPARE(strip.shown_text(), QString("C"));
    }
};

REKORA_TEST_MAIN(test_cursor_effects)
#include "test_cursor_effects.moc"
