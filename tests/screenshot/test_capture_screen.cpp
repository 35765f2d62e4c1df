// The screenshot overlay over an injected frozen picture: selecting, moving
// and stretching, what it paints, where its buttons and tool bar go, and the
// three endings with the picture each hands over.

#include <QGraphicsView>
#include <QPushButton>
#include <QtTest>

#include "../record_box/find_child.h"
#include "YImageDrawer.h"
#include "overlay_fixture.h"
#include "pin_canvas.h"
#include "shape_ctrl_panel.h"
#include "stdbutton.h"
#include "testkit/sandbox.h"

namespace {
// Each channel may differ by the tolerance on its own, and alpha is not compared. The default of 0
// demands exact colours.
bool same_colour(const QColor& a, const QColor& b, int tolerance = 0) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}
}  // namespace

// Each test builds its own overlay_fixture, drags out a selection and then reads the overlay's
// state, geometry or grabbed pixels. The state is 2 after selecting, 4 after a move and 6 after a
// stretch. Endings are read from the `finished` spy: argument 0 is the picture, null on cancel,
// and argument 1 is true only for the pin.
class test_capture_screen : public QObject {
    Q_OBJECT
private slots:
    // The type must be known to the meta-object system by this name before signals carrying it can
    // be queued or recorded.
    void initTestCase() { qRegisterMetaType<shape_option>("shape_option"); }

    void selecting_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("selection");
        QTest::newRow("click gives 40 x 40") << QPoint(120, 80) << QPoint(120, 80) << QRect(120, 80, 40, 40);
        // The release point is a boundary and not part of the selection: from 100 to 300 gives 200
        // columns, 100 to 299.
        QTest::newRow("drag") << QPoint(100, 100) << QPoint(300, 200) << QRect(100, 100, 200, 100);
        // The corners are put in order whichever way the drag runs, so the top left becomes (100,
        // 150).
        QTest::newRow("drag back up") << QPoint(300, 200) << QPoint(100, 150) << QRect(100, 150, 200, 50);
        // A drag with no height still gives one row, so the selection is not empty. Only a press
        // without any travel gets the 40 x 40 default.
        QTest::newRow("one row") << QPoint(10, 10) << QPoint(50, 10) << QRect(10, 10, 40, 1);
    }
    void selecting() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, selection);
        overlay_fixture f;
        f.select(from, to);
        QCOMPARE(f.overlay->capture_state(), 2);
        QCOMPARE(f.overlay->current_selection(), selection);
        QVERIFY(f.overlay->drawer());
        QCOMPARE(f.overlay->drawer()->geometry(), selection);
        QVERIFY(f.overlay->ok_button()->isVisible());
        QCOMPARE(f.finished->size(), 0);
    }

    void moving_stops_at_the_edges_data() {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("selection");
        QTest::newRow("inside") << QPoint(40, -30) << QRect(140, 70, 200, 100);
        // The selection is pushed back as a whole and keeps its 200 x 100 size; it is not cut at
        // the edge.
        QTest::newRow("past the left and top") << QPoint(-500, -500) << QRect(0, 0, 200, 100);
        QTest::newRow("past the right and bottom") << QPoint(900, 900) << QRect(601, 501, 200, 100);
    }
    void moving_stops_at_the_edges() {
        QFETCH(QPoint, by);
        QFETCH(QRect, selection);
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        // The drag starts inside the selection and away from its handles, which is what makes it a
        // move. Only the travel counts, so `by` is added to the starting point.
        f.drag({200, 150}, QPoint(200, 150) + by);
        QCOMPARE(f.overlay->capture_state(), 4);
        QCOMPARE(f.overlay->current_selection(), selection);
        f.overlay->grab();
        QCOMPARE(f.overlay->current_selection(), selection);  // committed: repaints keep it
        QCOMPARE(f.overlay->drawer()->geometry(), selection);
    }

    void stretching_data() {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("selection");
        // The selection is (100, 100) to (299, 199).
        QTest::newRow("top left") << 1 << QPoint(150, 120) << QRect(QPoint(150, 120), QPoint(299, 199));
        // Edges act as boundaries between pixels. The left boundary stays at 100 and the right one
        // goes to 50, so the two swap and the selection covers columns 50 to 99.
        QTest::newRow("top right past the left") << 2 << QPoint(50, 50) << QRect(QPoint(50, 50), QPoint(99, 199));
        QTest::newRow("bottom left") << 3 << QPoint(80, 250) << QRect(QPoint(80, 100), QPoint(299, 249));
        QTest::newRow("bottom right past the top left")
            << 4 << QPoint(60, 40) << QRect(QPoint(60, 40), QPoint(99, 99));
        // The right boundary is 300, one past the last column 299. With the left one dragged to
        // 400, the selection covers columns 300 to 399.
        QTest::newRow("left past the right") << 5 << QPoint(400, 170) << QRect(QPoint(300, 100), QPoint(399, 199));
        // A handle in the middle of a side moves that side alone: the 10 is ignored and only the
        // top goes to 20.
        QTest::newRow("top") << 6 << QPoint(10, 20) << QRect(QPoint(100, 20), QPoint(299, 199));
        QTest::newRow("right") << 7 << QPoint(350, 10) << QRect(QPoint(100, 100), QPoint(349, 199));
        QTest::newRow("bottom past the top") << 8 << QPoint(0, 60) << QRect(QPoint(100, 60), QPoint(299, 99));
    }
    void stretching() {
        QFETCH(int, handle);
        QFETCH(QPoint, to);
        QFETCH(QRect, selection);
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        const QPoint grip = f.overlay->handle_rect(handle).center();
        // The handle numbers passed to handle_rect() must equal the StretchRectState values, since
        // the row's number is used for both.
        QCOMPARE(f.overlay->getStrethRectState(grip), capture_screen::StretchRectState(handle));
        f.drag(grip, to);
        QCOMPARE(f.overlay->capture_state(), 6);
        QCOMPARE(f.overlay->current_selection(), selection);
        // The release lets go of the handle, so a later press has to find its own.
        QCOMPARE(f.overlay->stretch_state(), capture_screen::NotSelect);
        // A repaint after the release must not apply the stretch a second time.
        f.overlay->grab();
        QCOMPARE(f.overlay->current_selection(), selection);
        QCOMPARE(f.overlay->drawer()->geometry(), selection);
    }

    void handles_are_found_in_their_order() {
        overlay_fixture f;
        f.select({100, 100}, {112, 112});  // so small that the handle squares overlap
        // The selection is only 12 pixels high, so five pixels below its left middle is close to
        // the bottom left corner. The point is chosen so that several squares compete for it and
        // the order of the tests decides.
        const QPoint middle_left = f.overlay->handle_rect(5).center();
        // Top left wins over the left middle where both squares hold the point.
        QVERIFY(f.overlay->handle_rect(1).contains(QPoint(100, 104)));
        QVERIFY(f.overlay->handle_rect(5).contains(QPoint(100, 104)));
        QCOMPARE(f.overlay->getStrethRectState(QPoint(100, 104)), capture_screen::TopLeftRect);
        // Bottom middle is tested before bottom left and left middle.
        QCOMPARE(f.overlay->getStrethRectState(middle_left + QPoint(0, 5)), capture_screen::BottomCenterRect);
        QCOMPARE(f.overlay->getStrethRectState(QPoint(400, 400)), capture_screen::NotSelect);
    }

    void a_press_outside_changes_nothing() {
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        // The press hits neither the selection nor a handle. Once a selection exists, such a drag
        // must not start a new one.
        f.drag({500, 400}, {600, 500});
        QCOMPARE(f.overlay->capture_state(), 2);
        QCOMPARE(f.overlay->current_selection(), QRect(100, 100, 200, 100));
    }

    void painting_dims_outside_and_marks_the_handles() {
        overlay_fixture f;
        const QImage before = f.overlay->grab().toImage();
        auto dimmed = [](QColor c) {
            // Dimming keeps 135/255 of each channel, so 200 becomes 105. Integer division rounds
            // down here, hence the tolerance of 2 where this is compared.
            return QColor(c.red() * 135 / 255, c.green() * 135 / 255, c.blue() * 135 / 255);
        };
        // Before there is a selection the whole picture is dimmed, even a point far from the
        // middle.
        QVERIFY(same_colour(before.pixelColor(700, 20), dimmed(frozen_colour(700, 20)), 2));
        f.select({100, 100}, {300, 200});
        const QImage look = f.overlay->grab().toImage();
        QVERIFY(same_colour(look.pixelColor(200, 150), frozen_colour(200, 150)));  // the selection is undimmed
        QVERIFY(same_colour(look.pixelColor(400, 300), dimmed(frozen_colour(400, 300)), 2));
        QVERIFY(same_colour(look.pixelColor(200, 100), QColor("#FF7D38"), 40));  // the frame
        // A handle has a solid centre in the frame's colour and a nearly white ring: the centre
        // must match exactly, five pixels to its left must be close to white.
        const QPoint corner = f.overlay->handle_rect(4).center();
        QCOMPARE(look.pixelColor(corner).rgb(), QColor("#FF7D38").rgb());
        QVERIFY(same_colour(look.pixelColor(corner + QPoint(-5, 0)), Qt::white, 30));
    }

    void hint_and_crosshair_go_for_good() {
        overlay_fixture f;
        mouse::move(f.overlay, {400, 300});
        QImage look = f.overlay->grab().toImage();
        QVERIFY(same_colour(look.pixelColor(385, 278), QColor(110, 110, 110), 3));  // the hint box
        // The crosshair: a one-pixel line between two rows, antialiased.
        auto crosshair_at = [&look](int y) { return look.pixelColor(20, y).red() + look.pixelColor(20, y - 1).red() > 200; };
        // The line's light may be split between two rows, so their red values are added. Column 20
        // is far from the pointer and the hint box. The lambda holds `look` by reference and so
        // reads whichever picture was grabbed last.
        QVERIFY(crosshair_at(300));
        // A right click takes away the hint alone; the crosshair stays until a selection is made.
        mouse::press(f.overlay, {400, 300}, Qt::RightButton);
        mouse::release(f.overlay, {400, 300}, Qt::RightButton);
        look = f.overlay->grab().toImage();
        QVERIFY(!same_colour(look.pixelColor(385, 278), QColor(110, 110, 110), 3));
        QVERIFY(crosshair_at(300));
        f.select({100, 100}, {200, 200});
        // The pointer is moved again after selecting, since the crosshair would follow it to row
        // 400 if it were still drawn.
        mouse::move(f.overlay, {500, 400});
        look = f.overlay->grab().toImage();
        QVERIFY(!crosshair_at(400));
    }

    void buttons_and_tool_bar_find_room_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("cancel_at");
        QTest::addColumn<QString>("bar_x");  // the rule that places the bar
        // Cancel stands 90 pixels left of the last column and 14 below the last row: 299 - 90 =
        // 209 and 199 + 14 = 213.
        QTest::newRow("room right and below") << QPoint(100, 100) << QPoint(300, 200) << QPoint(209, 213) << "right";
        // The last row is 599, so 14 below it would be 613, past the lower edge at 600. The
        // buttons move up to 550, inside the selection.
        QTest::newRow("at the bottom") << QPoint(100, 400) << QPoint(300, 600) << QPoint(209, 550) << "right";
        // Placed on the right the bar would start at 789 + 40 = 829, beyond the picture, so it
        // goes to 500 - 50 = 450.
        QTest::newRow("at the right edge") << QPoint(500, 100) << QPoint(790, 300) << QPoint(699, 313) << "left";
        // Neither side has room for the bar: the right would start at 799 and the left at 0. It
        // goes inside the selection at 759 - 50 = 709.
        QTest::newRow("wide from the left") << QPoint(50, 100) << QPoint(760, 300) << QPoint(669, 313) << "inside";
    }
    void buttons_and_tool_bar_find_room() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, cancel_at);
        QFETCH(QString, bar_x);
        overlay_fixture f;
        f.select(from, to);
        const QRect s = f.overlay->current_selection();
        QCOMPARE(f.overlay->cancel_button()->pos(), cancel_at);
        QCOMPARE(f.overlay->ok_button()->pos(), cancel_at + QPoint(48, 0));
        shape_ctrl_panel* bar = f.overlay->tool_bar();
        const int x = bar_x == "right" ? s.right() + 40 : bar_x == "left" ? s.left() - 50 : s.right() - 50;
        // The bar is 593 pixels high, so it fits below the selection's top only if that is at 7 or
        // less. In all four rows it is pushed up to 600 - 593 = 7.
        const int y = s.top() + bar->height() > 600 ? 600 - bar->height() : s.top() + 10;
        QCOMPARE(bar->pos(), QPoint(x, y));
        QTRY_VERIFY(bar->isVisible());  // shows itself again after the hide of its set-up
        // isHidden() tells whether the button itself was hidden, whatever its parent's visibility,
        // so it does not depend on when the bar appears.
        QVERIFY(child<QWidget>(bar, "btn_board")->isHidden());
        QVERIFY(child<QWidget>(bar, "btn_mosaic")->isHidden());
        QVERIFY(!child<QWidget>(bar, "btn_pin")->isHidden());
        // The buttons and the line make fifteen items with fourteen gaps of 16 between them, plus
        // 16 at each end: 16 + 336 + 1 + 224 + 16 = 593. Adding or removing a button changes this
        // sum and the bar's place.
        QCOMPARE(bar->height(), 16 + 14 * 24 + 1 + 14 * 16 + 16);  // fourteen buttons and the line
    }

    void moving_asks_the_bar_to_hide_and_places_it_after() {
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        shape_ctrl_panel* bar = f.overlay->tool_bar();
        // The bar must be showing before the drag starts, or finding it hidden during the drag
        // would prove nothing.
        QTRY_VERIFY(bar->isVisible());
        mouse::press(f.overlay, {200, 150});
        mouse::move(f.overlay, {250, 250}, Qt::LeftButton);
        QVERIFY(bar->isHidden());
        // The layer follows while the button is still held: the travel of (50, 100) takes it from
        // (100, 100) to (150, 200).
        QCOMPARE(f.overlay->drawer()->geometry(), QRect(150, 200, 200, 100));
        mouse::release(f.overlay, {250, 250});
        // The bar gets its new place at the release, before it shows again. The last column is now
        // 150 + 200 - 1 = 349, and 200 + 593 is more than 600, so it lands at (389, 7).
        QCOMPARE(bar->pos(), QPoint(349 + 40, 200 + bar->height() > 600 ? 600 - bar->height() : 210));
        QTRY_VERIFY(bar->isVisible());
    }

    void escape_before_a_selection_cancels_once() {
        overlay_fixture f;
        QTest::keyClick(f.overlay, Qt::Key_Escape);
        QCOMPARE(f.finished->size(), 1);
        QVERIFY(f.finished->first().at(0).value<QPixmap>().isNull());
        QCOMPARE(f.finished->first().at(1).toBool(), false);
        QVERIFY(f.overlay->isHidden());
        // Keys sent straight to the hidden overlay still reach it, so it must remember that it has
        // ended and not emit again.
        QTest::keyClick(f.overlay, Qt::Key_Escape);
        QTest::keyClick(f.overlay, Qt::Key_A);
        QCOMPARE(f.finished->size(), 1);
    }

    void cancel_button_releases_the_tools() {
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        // A QPointer turns null when its object is destroyed, so it can show that the tools are
        // really deleted and not merely forgotten.
        QPointer<YImageDrawer> layer = f.overlay->drawer();
        QPointer<shape_ctrl_panel> bar = f.overlay->tool_bar();
        f.overlay->cancel_button()->click();
        QCOMPARE(f.finished->size(), 1);
        QVERIFY(f.finished->first().at(0).value<QPixmap>().isNull());
        // The overlay drops its own pointer at once, while the objects may go later in the event
        // loop; that is why the next check waits.
        QVERIFY(!f.overlay->drawer());
        QTRY_VERIFY(!layer && !bar);
    }

    void ok_hands_over_the_whole_selection_with_its_marks() {
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        YImageDrawer* layer = f.overlay->drawer();
        // A rectangle drawn with the tool bar's rectangle tool, pen 3, red.
        child<QPushButton>(f.overlay->tool_bar(), "btn_rect")->click();
        // A QGraphicsView takes mouse events through its viewport. The points are relative to the
        // layer, so (50, 30) is (150, 130) on the overlay.
        QWidget* view = layer->draw_view()->viewport();
        mouse::press(view, {50, 30});
        mouse::move(view, {80, 50}, Qt::LeftButton);
        mouse::move(view, {150, 70}, Qt::LeftButton);
        mouse::release(view, {150, 70});
        QCOMPARE(layer->item_list().size(), 1);

        f.overlay->ok_button()->click();
        QCOMPARE(f.finished->size(), 1);
        QCOMPARE(f.finished->first().at(1).toBool(), false);
        const QImage picture = f.finished->first().at(0).value<QPixmap>().toImage();
        QCOMPARE(picture.size(), QSize(200, 100));
        // Unmarked pixels are the frozen picture, edge to edge as the pin has it.
        QVERIFY(same_colour(picture.pixelColor(0, 0), frozen_colour(100, 100)));
        // Picture and overlay differ by the selection's origin (100, 100), so the last pixel (199,
        // 99) is (299, 199). A scaled or trimmed picture would fail at one of the two corners.
        QVERIFY(same_colour(picture.pixelColor(199, 99), frozen_colour(299, 199)));
        QVERIFY(same_colour(picture.pixelColor(20, 60), frozen_colour(120, 160)));
        // The rectangle's outline lies where it was drawn on the screen.
        QVERIFY(same_colour(picture.pixelColor(100, 30), QColor("#F14B48"), 10));
        // The mark runs from (50, 30) to (150, 70). The top edge is probed at its middle and the
        // right edge at half height; the centre (100, 50) must still show the frozen picture, as
        // the shape is not filled.
        QVERIFY(same_colour(picture.pixelColor(150, 50), QColor("#F14B48"), 10));
        QVERIFY(same_colour(picture.pixelColor(100, 50), frozen_colour(200, 150)));
        QVERIFY(f.overlay->isHidden());
        // The ending has already let go of the tool bar, so it must not be used after the click.
        QVERIFY(!f.overlay->tool_bar());
    }

    void pin_shows_the_whole_selection_in_its_own_window() {
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        child<QPushButton>(f.overlay->tool_bar(), "btn_pin")->click();
        QCOMPARE(f.finished->size(), 1);
        QCOMPARE(f.finished->first().at(1).toBool(), true);
        const QImage picture = f.finished->first().at(0).value<QPixmap>().toImage();
        QCOMPARE(picture.size(), QSize(200, 100));
        QVERIFY(same_colour(picture.pixelColor(0, 0), frozen_colour(100, 100)));
        QVERIFY(same_colour(picture.pixelColor(199, 99), frozen_colour(299, 199)));
        QVERIFY(f.overlay->isHidden());
        pin_canvas* pin = nullptr;
        // The pin is a top-level window of its own, so it is looked up among the application's
        // windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<pin_canvas*>(w))
                pin = p;
        QVERIFY(pin);
        QVERIFY(pin->isVisible());
        // The window starts 15 pixels left of and above the selection's origin (100, 100).
        QCOMPARE(pin->pos(), QPoint(85, 85));
        // The pin and the receiver of the signal must hold the same picture, pixel for pixel.
        QCOMPARE(pin->picture().toImage(), picture);
        f.overlay->onOK();  // a later ending emits nothing more
        QCOMPARE(f.finished->size(), 1);
        // Ending the overlay leaves the pin open, so it is closed here and cannot be found by a
        // later test.
        pin->close();
    }

    void close_option_hides_layer_and_bar() {
        overlay_fixture f;
        f.select({100, 100}, {300, 200});
        // The bar shows itself with a delay. Waiting for that first keeps a show still pending
        // from the set-up out of the checks below.
        QTRY_VERIFY(f.overlay->tool_bar()->isVisible());
        child<QPushButton>(f.overlay->tool_bar(), "btn_close")->click();
        QVERIFY(f.overlay->drawer()->isHidden());
        // The wait gives a delayed show the chance to happen, so the bar is proved to stay hidden
        // and not just to be hidden for a moment.
        QTest::qWait(20);
        QVERIFY(f.overlay->tool_bar()->isHidden());
        // Closing the tools is not an ending: nothing is handed over and the layer still exists,
        // only hidden.
        QCOMPARE(f.finished->size(), 0);
    }
};

REKORA_TEST_MAIN(test_capture_screen)
#include "test_capture_screen.moc"
