// The pinned picture window: its size and zoom by wheel and menu, copying,
// dragging, the close button and closing.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include "../custom_wgt/mouse_helpers.h"
#include "custom_widget_action.h"
#include "pin_canvas.h"
#include "testkit/sandbox.h"

namespace {
// Plain blue with one yellow pixel in each column, at row x % height. The slanted lines make a
// scaled or shifted copy differ from the original, which a plain fill would not show.
QPixmap picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor("#336DF3"));
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, x % size.height(), Qt::yellow);
    return QPixmap::fromImage(image);
}

// `delta` is the vertical wheel angle, 120 for one notch. sendEvent delivers at once, so the new
// zoom can be read as soon as this returns.
void wheel(QWidget* w, int delta) {
    QWheelEvent e(QPointF(20, 20), QPointF(w->mapToGlobal(QPoint(20, 20))), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Answers the window's context menu once it runs: picks the entry with that text.
void answer_menu(pin_canvas* pin, const QString& text) {
    // Call this before the right press. The press returns only when the menu has ended, so the
    // answer must already be queued and runs inside the menu's own event loop.
    QTimer::singleShot(50, pin, [pin, text] {
        QMenu* menu = pin->open_menu();
        QVERIFY(menu);
        for (QAction* a : menu->actions())
            if (a->text() == text) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        // Without an entry to pick, the menu must be closed here, or the press that opened it
        // would never return.
        menu->close();
        QFAIL("no such entry");
    });
}
}  // namespace

// The window deletes itself when it is closed. Tests that close it therefore create it with new
// and watch it through a QPointer, while a window on the stack must stay open until its test ends.
class test_pin_canvas : public QObject {
    Q_OBJECT
private slots:
    void shows_the_picture_inside_a_margin() {
        pin_canvas pin(picture({200, 100}), nullptr);
        pin.show();
        // The margin is 15 on each side: 200 + 30 and 100 + 30.
        QCOMPARE(pin.size(), QSize(230, 130));
        QCOMPARE(pin.zoom(), 100);
        QVERIFY(pin.close_button()->isVisible());
        QCOMPARE(pin.close_button()->pos(), QPoint(230 - 45, 20));
        QVERIFY(pin.zoom_tip()->isHidden());
        QVERIFY(pin.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(pin.windowFlags() & Qt::WindowStaysOnTopHint);
        // Leave and Enter are sent by hand, so the result doesn't depend on where the real mouse
        // pointer is.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&pin, &leave);
        QVERIFY(pin.close_button()->isHidden());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&pin, &enter);
        QVERIFY(pin.close_button()->isVisible());
    }

    // Each size is the zoomed picture plus 30 for the margins: at 105 percent that is 210 + 30 by
    // 105 + 30. Thirty notches would reach 250 or -50, so those two rows meet the limits of 200
    // and 25. In the last row only a positive delta counts as zooming in, so two zero notches give
    // 90.
    void wheel_zooms_in_steps_of_five_data() {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("one in") << 120 << 1 << 105 << QSize(240, 135);
        QTest::newRow("one out") << -120 << 1 << 95 << QSize(220, 125);
        QTest::newRow("stops at 200") << 120 << 30 << 200 << QSize(430, 230);
        QTest::newRow("stops at 25") << -120 << 30 << 25 << QSize(80, 55);
        QTest::newRow("a zero delta zooms out") << 0 << 2 << 90 << QSize(210, 120);
    }
    void wheel_zooms_in_steps_of_five() {
        QFETCH(int, delta);
        QFETCH(int, notches);
        QFETCH(int, zoom);
        QFETCH(QSize, size);
        pin_canvas pin(picture({200, 100}), nullptr);
        pin.show();
        for (int i = 0; i < notches; ++i)
            wheel(&pin, delta);
        QCOMPARE(pin.zoom(), zoom);
        QCOMPARE(pin.size(), size);
        // The wheel leaves the zoom chosen in the menu alone, even when the window's own zoom has
        // changed.
        QCOMPARE(pin.menu_zoom(), 100);
        QVERIFY(pin.zoom_tip()->isVisible());
        QCOMPARE(pin.zoom_tip()->text(), QString::number(zoom) + "%");
        // The tip is placed anew for each size, 60 left of and 30 above the window's middle: a
        // window of 240 x 135 puts it at (60, 37).
        QCOMPARE(pin.zoom_tip()->pos(), QPoint(size.width() / 2 - 60, size.height() / 2 - 30));
        QTRY_VERIFY_WITH_TIMEOUT(pin.zoom_tip()->isHidden(), 3000);
    }

    void odd_sizes_round_half_away() {
        pin_canvas pin(picture({101, 33}), nullptr);
        pin.show();
        for (int i = 0; i < 10; ++i)
            wheel(&pin, -120);
        QCOMPARE(pin.zoom(), 50);
        QCOMPARE(pin.size(), QSize(51 + 30, 17 + 30));  // 50.5 and 16.5 round up
    }

    void menu_zoom_is_remembered_apart() {
        pin_canvas pin(picture({200, 100}), nullptr);
        pin.show();
        // A bare action that carries nothing but its text is enough, so the slot has to take the
        // percentage from the action that triggered it.
        QAction half(QStringLiteral("50%"));
        QObject::connect(&half, &QAction::triggered, &pin, &pin_canvas::on_check_menu_zoom);
        half.trigger();
        QCOMPARE(pin.zoom(), 50);
        QCOMPARE(pin.menu_zoom(), 50);
        QCOMPARE(pin.size(), QSize(130, 80));
        wheel(&pin, 120);
        QCOMPARE(pin.zoom(), 55);
        QCOMPARE(pin.menu_zoom(), 50);
        QAction other(QStringLiteral("75%"));
        QObject::connect(&other, &QAction::triggered, &pin, &pin_canvas::on_check_menu_zoom);
        other.trigger();
        // "75%" changes nothing: the zoom stays at the 55 the wheel had set.
        QCOMPARE(pin.zoom(), 55);
    }

    void menu_copies_the_unzoomed_picture() {
        pin_canvas pin(picture({200, 100}), nullptr);
        pin.show();
        // Ten notches bring the zoom to 150, so a copy of what is shown would be 300 x 150 and not
        // 200 x 100.
        for (int i = 0; i < 10; ++i)
            wheel(&pin, 120);
        answer_menu(&pin, QStringLiteral("Copy"));
        mouse::press(&pin, {50, 50}, Qt::RightButton);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(200, 100));
        // Both sides are brought to one format because QImage's comparison takes the format into
        // account, and the clipboard may return a different one.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), picture({200, 100}).toImage());
    }

    void menu_marks_the_menu_zoom_and_closes() {
        auto* pin = new pin_canvas(picture({200, 100}), nullptr);
        QPointer<pin_canvas> alive(pin);
        pin->show();
        QTimer::singleShot(50, pin, [pin] {
            QMenu* menu = pin->open_menu();
            QMenu* zoom = nullptr;
            for (QAction* a : menu->actions())
                if (a->menu())
                    zoom = a->menu();
            QVERIFY(zoom);
            QStringList entries;
            for (QAction* a : zoom->actions())
                entries << (qobject_cast<custom_widget_action*>(a) ? "[" + a->text() + "]" : a->text());
            QCOMPARE(entries.size(), 4);
            // The menu zoom is still 100, and the entry at index 2 carries its mark: it is a
            // custom_widget_action.
            QVERIFY(qobject_cast<custom_widget_action*>(zoom->actions().at(2)));
            QCOMPARE(zoom->actions().at(0)->text(), QStringLiteral("25%"));
            QCOMPARE(zoom->actions().at(3)->text(), QStringLiteral("200%"));
            for (QAction* a : menu->actions())
                if (a->text() == "Close") {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
        });
        mouse::press(pin, {50, 50}, Qt::RightButton);
        // Closing deletes the window through the event loop, so the pointer may become null only
        // some time after the press returns.
        QTRY_VERIFY(!alive);
    }

    void top_row_switches_stay_on_top() {
        pin_canvas pin(picture({200, 100}), nullptr);
        pin.show();
        QTimer::singleShot(50, &pin, [&pin] {
            QMenu* menu = pin.open_menu();
            for (QAction* a : menu->actions())
                if (auto* row = qobject_cast<custom_widget_action*>(a)) {
                    QVERIFY(row->check_box()->isChecked());
                    // Nothing else here closes the menu, so unchecking the box must also end it
                    // for the press below to return.
                    row->check_box()->setChecked(false);
                    return;
                }
            QFAIL("no Top row");
        });
        mouse::press(&pin, {50, 50}, Qt::RightButton);
        QVERIFY(!pin.on_top());
        QVERIFY(!(pin.windowFlags() & Qt::WindowStaysOnTopHint));
        // Changing window flags hides a Qt widget, so the window has to be shown again after the
        // switch.
        QVERIFY(pin.isVisible());
    }

    void dragging_never_lifts_the_top_above_the_screen() {
        pin_canvas pin(picture({200, 100}), nullptr);
        pin.show();
        pin.move(100, 40);
        // The press fixes the grip at (20, 20) inside the window. Moving to (50, 30) shifts the
        // window by (30, 10), from (100, 40) to (130, 50).
        mouse::press(&pin, {20, 20});
        mouse::move(&pin, {50, 30}, Qt::LeftButton);
        QCOMPARE(pin.pos(), QPoint(130, 50));
        // Positions are relative to the window where it now is: 50 - 40 is 10 on the screen, and
        // less the grip of 20 gives -10. The whole move is refused, not cut off at 0.
        mouse::move(&pin, {20, -40}, Qt::LeftButton);  // would put the top at -10
        QCOMPARE(pin.pos(), QPoint(130, 50));
        mouse::release(&pin, {20, -40});
        // After the release, a move without a button must not drag any more.
        mouse::move(&pin, {80, 80}, Qt::NoButton);
        QCOMPARE(pin.pos(), QPoint(130, 50));
    }

    void double_click_and_close_button_close() {
        auto* pin = new pin_canvas(picture({50, 50}), nullptr);
        QPointer<pin_canvas> alive(pin);
        pin->show();
        mouse::send(pin, QEvent::MouseButtonDblClick, {30, 30}, Qt::LeftButton, Qt::LeftButton);
        QTRY_VERIFY(!alive);

        pin = new pin_canvas(picture({50, 50}), nullptr);
        alive = pin;
        pin->show();
        pin->close_button()->click();
        QTRY_VERIFY(!alive);
    }
};

REKORA_TEST_MAIN(test_pin_canvas)
#include "test_pin_canvas.moc"
