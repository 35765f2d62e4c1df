// The editor's timeline and crop rectangle driven as a user drives them.

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "ResizableWidget.h"
#include "ResizableWidgetContainer.h"
#include "crop_progress_bar.h"
#include "crop_slider.h"
#include "crop_thumbnail.h"
#include "testkit/sandbox.h"

namespace {
// Drives the timeline bar and the crop rectangle with hand-built Qt events and emitted signals,
// then compares the resulting geometry, signals and pixels with worked numbers. Each test makes
// its own widget, so no state passes from one to the next. In the rectangle tests a move without a
// button picks the zone under the pointer, a press starts the drag, and a move with the left
// button carries it out. The tests depend on fixed layout numbers: an 1106 px strip, a 16 px
// offset for the right handle, and a 101 px minimum side for the rectangle.
void send_move(QWidget* w, QPoint local, Qt::MouseButtons buttons) {
    QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table first, and the slot of the same name then runs once per row, fetching the columns by name
// and type.
class CropWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void left_handle_data();
    void left_handle();
    void right_handle_data();
    void right_handle();
    void clicks_between_handles_data();
    void clicks_between_handles();
    void end_time_and_line();
    void small_thumbnail_from_pixels();
    void hit_zones_data();
    void hit_zones();
    void drags_are_clamped_data();
    void drags_are_clamped();
    void keys_data();
    void keys();
    void paints_dim_and_orange();
};

void CropWidgetsTest::left_handle_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("x");
    QTest::addColumn<float>("reported");
    // With a duration of 100 s one second is 11.06 px. The right handle rests at 1122, which is
    // 1106 on the strip, so the left handle stops at 1094.94, cut to 1094.
    QTest::newRow("stops one second before the right handle") << 2000 << 1094 << 1094 / 1106.0f;
    // The snap covers offsets below 6 px: 5 falls back to 0, while 6 in the next row is kept as it
    // is.
    QTest::newRow("snaps to the start within 6 px") << 5 << 0 << 0.0f;
    QTest::newRow("6 px stays") << 6 << 6 << 6 / 1106.0f;
    QTest::newRow("before the start") << -20 << 0 << 0.0f;
}

void CropWidgetsTest::left_handle() {
    QFETCH(int, dx);
    QFETCH(int, x);
    QFETCH(float, reported);
    crop_progress_bar bar;
    bar.set_duration(100);
    QSignalSpy seek(&bar, &crop_progress_bar::sig_seek);
    // The handle's own signal is emitted directly, so the bar's reaction is tested without real
    // mouse travel. The offset is relative to the handle, which starts at x = 0, so dx is also the
    // position asked for.
    emit bar.left_handle()->sig_pos_offset(QPoint(dx, 0));
    QCOMPARE(bar.left_handle()->x(), x);
    QCOMPARE(seek.count(), 1);
    QCOMPARE(seek.at(0).at(0).toFloat(), reported);
    // The second argument tells the handles apart: true for the left one, false for the right one.
    QCOMPARE(seek.at(0).at(1).toBool(), true);
    // QRect built from two points includes both corners, so the mask is x wide and 52 high and
    // ends just before the handle. At x = 0 its width is 0.
    QCOMPARE(bar.left_mask()->geometry(), QRect(QPoint(0, 0), QPoint(x - 1, 51)));
}

void CropWidgetsTest::right_handle_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("x");
    QTest::addColumn<float>("reported");
    QTest::addColumn<bool>("mask_empty");
    // The handle starts at 1122, so -4 puts it at 1118. That is 1102 / 1106 on the strip, about
    // 0.996, yet the bar reports exactly 1.0 and leaves the right mask empty: close to the end
    // counts as the end.
    QTest::newRow("1118 reports the end") << -4 << 1118 << 1.0f << true;
    QTest::newRow("1123 goes back to 1122") << 1 << 1122 << 1.0f << true;
    // Well inside the strip the 16 px offset is taken off before dividing: 1100 - 16 = 1084.
    QTest::newRow("1100 inside") << -22 << 1100 << 1084 / 1106.0f << false;
}

void CropWidgetsTest::right_handle() {
    QFETCH(int, dx);
    QFETCH(int, x);
    QFETCH(float, reported);
    QFETCH(bool, mask_empty);
    crop_progress_bar bar;
    bar.set_duration(100);
    QSignalSpy seek(&bar, &crop_progress_bar::sig_seek);
    emit bar.right_handle()->sig_pos_offset(QPoint(dx, 0));
    QCOMPARE(bar.right_handle()->x(), x);
    // Only the last report is compared, so the bar may emit more than once for this handle. The
    // left handle's test insists on a single report.
    QCOMPARE(seek.last().at(0).toFloat(), reported);
    QCOMPARE(seek.last().at(1).toBool(), false);
    QCOMPARE(bar.right_mask()->geometry().isEmpty(), mask_empty);
}

void CropWidgetsTest::clicks_between_handles_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("reported");
    QTest::newRow("left of the range") << 15 << false;
    // The left handle stands at 0, so the clickable range begins at 16, and x = 15 must report
    // nothing.
    QTest::newRow("at left x + 16") << 16 << true;
    QTest::newRow("inside") << 500 << true;
    // Both ends of the range count as inside. The ratio here is 1122 / 1106, a little above 1, so
    // a receiver of the signal can't assume a value of at most 1.
    QTest::newRow("at the right handle") << 1122 << true;
    QTest::newRow("past it") << 1125 << false;
}

void CropWidgetsTest::clicks_between_handles() {
    QFETCH(int, x);
    QFETCH(bool, reported);
    crop_progress_bar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy click(&bar, &crop_progress_bar::sig_click_seek);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    QCOMPARE(click.count(), reported ? 1 : 0);
    if (reported) {
        // A click reports its raw x over 1106, without taking off the 16 px that a handle report
        // removes. The position line moves to that same x.
        QCOMPARE(click.at(0).at(0).toFloat(), float(x) / 1106);
        QCOMPARE(bar.position_line()->x(), x);
    }
}

void CropWidgetsTest::end_time_and_line() {
    crop_progress_bar bar;
    // Plain arithmetic gives 1106 * 0.995 + 16 = 1116.47, but a value this near the end puts the
    // handle at its rest position of 1122.
    bar.set_crop_end_time(0.995f);
    QCOMPARE(bar.right_handle()->x(), 1122);
    bar.set_crop_end_time(0.5f);
    // 0.5 gives 553 + 16 = 569. The start handle below has no 16 px offset: 0.25 gives 276.5, cut
    // to 276.
    QCOMPARE(bar.right_handle()->x(), int(1106 * 0.5f + 16));
    bar.set_crop_start_time(0.25f);
    QCOMPARE(bar.left_handle()->x(), int(1106 * 0.25f));
    bar.set_scale_pos(0.3f, true, true);
    // The product is cut to an integer before the offset is added: 331.8 becomes 331, and the line
    // stands at 347.
    QCOMPARE(bar.position_line()->x(), int(1106 * 0.3f) + 16);
    // Never past the right handle.
    bar.set_scale_pos(0.9f, true, false);
    // 0.9 would put the line at 995 + 16 = 1011, so it is held at the right handle, at 569.
    QCOMPARE(bar.position_line()->x(), bar.right_handle()->x());
    // The cells run from 0 to 16, so 17 and -1 lie just outside on either side. Nothing is
    // compared afterwards; the calls only have to return.
    bar.set_thumbnail(17, QImage(10, 10, QImage::Format_RGB32), false);  // ignored
    bar.set_thumbnail(-1, QImage(10, 10, QImage::Format_RGB32), false);
}

void CropWidgetsTest::small_thumbnail_from_pixels() {
    crop_progress_bar bar;
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The last argument picks the small form: true draws the picture inset in the cell, false
    // fills the cell with it.
    bar.set_thumbnail(0, red, true);
    bar.set_thumbnail(1, red, false);
    QVERIFY(!bar.cell(0)->is_waiting());
    // Cell 2 was given no picture, so it must still be waiting. This shows that filling one cell
    // leaves the others alone.
    QVERIFY(bar.cell(2)->is_waiting());
    const QImage small = bar.cell(0)->grab().toImage();
    // The small picture spans (16, 12) to (48, 36) inclusive, 33 x 25 px. Its two corners must be
    // red and the pixels diagonally outside them must not, which fixes both position and size.
    QCOMPARE(small.pixelColor(16, 12), QColor(Qt::red));
    QCOMPARE(small.pixelColor(48, 36), QColor(Qt::red));
    QVERIFY(small.pixelColor(15, 11) != QColor(Qt::red));
    QVERIFY(small.pixelColor(49, 37) != QColor(Qt::red));
    const QImage full = bar.cell(1)->grab().toImage();
    QCOMPARE(full.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(full.pixelColor(64, 49), QColor(Qt::red));
}

void CropWidgetsTest::hit_zones_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cursor");
    // Rectangle (100, 100) 200 x 150, pointer halfway down unless named.
    QTest::newRow("x + 5 left") << QPoint(105, 175) << int(ResizableWidget::left) << int(Qt::SizeHorCursor);
    QTest::newRow("x + 6 moves") << QPoint(106, 175) << int(ResizableWidget::move_mode) << int(Qt::SizeAllCursor);
    QTest::newRow("x + w - 5 right") << QPoint(295, 175) << int(ResizableWidget::right) << int(Qt::SizeHorCursor);
    QTest::newRow("x + w - 6 moves") << QPoint(294, 175) << int(ResizableWidget::move_mode) << int(Qt::SizeAllCursor);
    QTest::newRow("top") << QPoint(200, 102) << int(ResizableWidget::top) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(200, 247) << int(ResizableWidget::bottom) << int(Qt::SizeVerCursor);
    // Near two edges at once the corner wins over either edge, and the diagonal cursor follows the
    // direction of the drag.
    QTest::newRow("top left") << QPoint(101, 101) << int(ResizableWidget::top_left) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right") << QPoint(298, 101) << int(ResizableWidget::top_right) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom left") << QPoint(101, 248) << int(ResizableWidget::bottom_left) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom right") << QPoint(298, 248) << int(ResizableWidget::bottom_right)
                                  << int(Qt::SizeFDiagCursor);
}

void CropWidgetsTest::hit_zones() {
    QFETCH(QPoint, at);
    QFETCH(int, mode);
    QFETCH(int, cursor);
    ResizableWidgetContainer box;
    box.resize(600, 400);
    box.setResizeWidgetGeometry(QRect(100, 100, 200, 150));
    ResizableWidget* r = box.rectangle();
    // The event needs coordinates local to the rectangle, so its position in the container is
    // subtracted. With no button held the move only updates the mode and the cursor.
    send_move(r, at - r->pos(), Qt::NoButton);
    QCOMPARE(r->resize_mode(), mode);
    QCOMPARE(int(r->cursor().shape()), cursor);
}

void CropWidgetsTest::drags_are_clamped_data() {
    QTest::addColumn<QPoint>("grab");     // where the pointer presses (container)
    QTest::addColumn<QPoint>("to");       // where it is dragged (container)
    QTest::addColumn<QRect>("expected");
    // The container is 600 x 400 and its last column is 599. The right edge stops there while the
    // left edge stays at 100.
    QTest::newRow("right edge past the side") << QPoint(298, 175) << QPoint(900, 175)
                                              << QRect(QPoint(100, 100), QPoint(599, 249));
    // A pointer at 120 would leave about 21 columns, so the right edge stops at 200: columns 100
    // to 200 are 101 wide.
    QTest::newRow("right edge to the left stops at 101") << QPoint(298, 175) << QPoint(120, 175)
                                                         << QRect(QPoint(100, 100), QPoint(200, 249));
    QTest::newRow("moved into the top-left corner") << QPoint(200, 175) << QPoint(-300, -300)
                                                    << QRect(0, 0, 200, 150);
    // Moving keeps the size, so the furthest position is 600 - 200 = 400 across and 400 - 150 =
    // 250 down.
    QTest::newRow("moved into the bottom-right corner") << QPoint(200, 175) << QPoint(1000, 1000)
                                                        << QRect(400, 250, 200, 150);
    // The opposite corner (299, 249) stays put, so the left edge stops at 199 and the top at 149,
    // leaving 101 x 101.
    QTest::newRow("top-left corner keeps 101") << QPoint(101, 101) << QPoint(290, 250)
                                               << QRect(QPoint(199, 149), QPoint(299, 249));
}

void CropWidgetsTest::drags_are_clamped() {
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    QWidget top;
    top.resize(600, 400);
    // The box is declared after its parent, so it is destroyed first and takes itself off the
    // parent's child list. In the other order the parent would delete an object that lives on the
    // stack.
    ResizableWidgetContainer box(&top);
    box.resize(600, 400);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    box.setResizeWidgetGeometry(QRect(100, 100, 200, 150));
    ResizableWidget* r = box.rectangle();
    // The hover has to come before the press, because it selects the edge, corner or move mode
    // that the drag then uses.
    send_move(r, grab - r->pos(), Qt::NoButton);
    QMouseEvent press(QEvent::MouseButtonPress, grab - r->pos(), r->mapToGlobal(grab - r->pos()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(r, &press);
    // The spy is attached after the press, so the single newGeometry expected below belongs to the
    // drag, even when clamping cuts it short.
    QSignalSpy moved(&box, &ResizableWidgetContainer::newGeometry);
    send_move(r, to - r->pos(), Qt::LeftButton);
    QCOMPARE(box.getResizeWidgetGeometry(), expected);
    QCOMPARE(moved.count(), 1);
}

void CropWidgetsTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");
    const QRect start(100, 100, 200, 150);
    QTest::newRow("ctrl left moves") << int(Qt::Key_Left) << int(Qt::ControlModifier) << start.translated(-1, 0);
    QTest::newRow("ctrl down moves") << int(Qt::Key_Down) << int(Qt::ControlModifier) << start.translated(0, 1);
    // Shift moves the right or bottom edge and leaves the top-left corner fixed: up takes the
    // height from 150 to 149, right takes the width from 200 to 201.
    QTest::newRow("shift up shorter") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QRect(100, 100, 200, 149);
    QTest::newRow("shift right wider") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QRect(100, 100, 201, 150);
    QTest::newRow("other key") << int(Qt::Key_A) << int(Qt::NoModifier) << start;
    QTest::newRow("ctrl+shift does nothing") << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                             << start;
}

void CropWidgetsTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    ResizableWidgetContainer box;
    box.resize(600, 400);
    box.setResizeWidgetGeometry(QRect(100, 100, 200, 150));
    QSignalSpy spy(&box, &ResizableWidgetContainer::newGeometry);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(box.rectangle(), &press);
    QCOMPARE(box.getResizeWidgetGeometry(), expected);
    // One signal is expected in every row, also for the keys that change nothing, so newGeometry
    // doesn't prove that the rectangle differs.
    QCOMPARE(spy.count(), 1);
    // Keys keep the rectangle inside and at least 101 wide.
    box.setResizeWidgetGeometry(QRect(0, 0, 101, 101));
    // Starting at the origin with the smallest size, Ctrl+Left would give x = -1 and Shift+Left a
    // width of 100. Both must be refused.
    QTest::keyClick(box.rectangle(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(box.rectangle(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(box.getResizeWidgetGeometry(), QRect(0, 0, 101, 101));
}

void CropWidgetsTest::paints_dim_and_orange() {
    QWidget top;
    top.setStyleSheet("background:white;");
    top.resize(600, 400);
    ResizableWidgetContainer box(&top);
    box.resize(600, 400);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    box.setResizeWidgetGeometry(QRect(100, 100, 200, 150));
    box.rectangle()->setFocus();
    QFocusEvent focus(QEvent::FocusIn);
    // setFocus delivers a focus event only if the window is active, which a test desktop may not
    // grant, so one is sent by hand.
    QApplication::sendEvent(box.rectangle(), &focus);
    const QImage shot = top.grab().toImage();
    const QColor outside = shot.pixelColor(20, 20);
    // Black at alpha 160 over white leaves 255 - 160 = 95. The limits of 70 and 120 allow some
    // room around that.
    QVERIFY2(outside.red() < 120 && outside.red() > 70, qPrintable(outside.name()));  // white under black at 160
    QCOMPARE(shot.pixelColor(100, 170), QColor("#FF7D38"));  // the outline
    QCOMPARE(shot.pixelColor(200, 140), QColor(Qt::white));  // inside stays clear
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
REKORA_TEST_MAIN(CropWidgetsTest)
#include "test_crop_widgets.moc"
