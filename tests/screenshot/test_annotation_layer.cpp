// The annotation layer driven with the mouse on its drawing view: when items
// are made, the scene properties that block drawing, hover feedback, resize
// handles, the whiteboard, text editing and badge numbering.

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QTextCursor>
#include <QPen>
#include <QSignalSpy>
#include <QtTest>

#include "YGraphicsArrowItem.h"
#include "YGraphicsChangeItem.h"
#include "YGraphicsEllipseItem.h"
#include "YGraphicsLineItem.h"
#include "YGraphicsPenItem.h"
#include "YGraphicsRectItem.h"
#include "YGraphicsTextItemV3.h"
#include "YGraphicsTipItem.h"
#include "YGraphicsTipItemPanel.h"
#include "drawer_fixture.h"
#include "testkit/sandbox.h"

using namespace Y_Image_Drawer_GUI;

namespace {
// Joins the item's position with the size of its rectangle, which gives scene coordinates as long
// as the local rectangle starts at (0, 0).
QRectF scene_box(QGraphicsRectItem* r) { return QRectF(r->pos(), r->rect().size()); }
QRectF scene_box(QGraphicsEllipseItem* e) { return QRectF(e->pos(), e->rect().size()); }

// Handles can stay in the scene while hidden, so being there is not enough to be counted.
int visible_handles(QGraphicsScene* scene) {
    int n = 0;
    for (QGraphicsItem* item : scene->items())
        n += dynamic_cast<YGraphicsChangeItem*>(item) && item->isVisible();
    return n;
}

// Draws a shape from (100, 100) to (199, 149) and clicks its outline at `grip`,
// so that its handles show.
template <typename T>
T* focused_shape(drawer_fixture& f, QPoint grip, QPoint from = {100, 100}, QPoint to = {199, 149}) {
    f.drag(from, to);
    T* item = f.last<T>();
    // The hover must come before the click: it lets the item mark the change area, and only then
    // does the press go to the item instead of the drawing tool.
    f.hover(grip);
    mouse::click(f.view(), grip);
    return item;
}
}  // namespace

// Each test drives its own drawer_fixture with the mouse, then reads the items, the scene flags
// and the history lists. Scene and view coordinates are equal, so item positions can serve
// directly as mouse positions.
class test_annotation_layer : public QObject {
    Q_OBJECT
private slots:
    // The badge count and the arrow grade are static and would carry over from the test before:
    // badges_count_on expects its first badge to be 1.
    void init() {
        YGraphicsTipItemPanel::count = 0;
        YImageDrawer::m_arrow_grade = 1;
    }

    void shapes_need_a_move_data() {
        QTest::addColumn<int>("tool");
        QTest::newRow("rectangle") << int(shape_rect);
        QTest::newRow("ellipse") << int(shape_ellipse);
        QTest::newRow("arrow") << int(shape_arrow);
        QTest::newRow("pen") << int(shape_pen);
        QTest::newRow("line") << int(shape_line);
        QTest::newRow("highlight") << int(shape_highlight);
    }
    void shapes_need_a_move() {
        QFETCH(int, tool);
        drawer_fixture f(static_cast<shape_option>(tool));
        // Draws one shape and undoes it, so that the redo list holds an item that shows whether
        // the click below disturbs it.
        f.drag({10, 10}, {30, 30});
        f.layer.undo();
        mouse::click(f.view(), {50, 50});
        QVERIFY(f.layer.item_list().isEmpty());
        QCOMPARE(f.layer.undo_list().size(), 1);  // a click does not touch the redo list

        mouse::press(f.view(), {50, 50});
        // One pixel of movement is enough. The item is made at this first move but starts where
        // the button went down, and making it empties the redo list.
        mouse::move(f.view(), {51, 50}, Qt::LeftButton);
        QCOMPARE(f.layer.item_list().size(), 1);
        QVERIFY(f.layer.undo_list().isEmpty());
        auto* item = f.layer.item_list().first();
        QCOMPARE(item->pos(), QPointF(50, 50));
        QCOMPARE(dynamic_cast<YGraphicsItem*>(item)->m_end_pos, QPoint(51, 50));
        mouse::release(f.view(), {51, 50});
    }

    void pen_and_line_follow_the_drag() {
        drawer_fixture f(shape_pen, 8, QColor("#336DF3"));
        mouse::press(f.view(), {20, 20});
        for (QPoint p : {QPoint(22, 21), QPoint(22, 21), QPoint(30, 25), QPoint(40, 20)})
            mouse::move(f.view(), p, Qt::LeftButton);
        mouse::release(f.view(), {40, 20});
        auto* pen = f.last<YGraphicsPenItem>();
        // Relative to the press at (20, 20), with the repeated (22, 21) stored once. The release
        // at the last position adds no further point.
        QCOMPARE(pen->m_path_points, (QList<QPoint>{{2, 1}, {10, 5}, {20, 0}}));
        QCOMPARE(pen->pen().width(), 8);
        QCOMPARE(pen->pen().color(), QColor("#336DF3"));

        f.layer.setDarwShapeOption(shape_line, Qt::black, 3);
        f.drag({100, 100}, {60, 130});
        auto* line = f.last<YGraphicsLineItem>();
        QCOMPARE(line->pos(), QPointF(100, 100));
        QCOMPARE(line->line(), QLineF(0, 0, -40, 30));
    }

    void text_and_badge_appear_at_release() {
        drawer_fixture f(shape_text, 24);
        // Unlike the shapes, text and badges are not made while the mouse moves. They appear at
        // the release, yet at the point of the press: (60, 60), not (90, 80).
        mouse::press(f.view(), {60, 60});
        mouse::move(f.view(), {90, 80}, Qt::LeftButton);
        QVERIFY(f.layer.item_list().isEmpty());
        mouse::release(f.view(), {90, 80});
        auto* text = f.last<YGraphicsTextItemV3>();
        QVERIFY(text);
        QCOMPARE(text->pos(), QPointF(60, 60));

        f.layer.setDarwShapeOption(shape_numbering, Qt::red, 3);
        mouse::click(f.view(), {300, 200});  // ends the text edit: nothing made
        QCOMPARE(f.layer.item_list().size(), 1);
        // A flag left set here would make the next release create nothing, as
        // scene_properties_block_drawing shows.
        QVERIFY(!f.flag("inMove"));
        mouse::press(f.view(), {300, 200});
        mouse::move(f.view(), {310, 210}, Qt::LeftButton);
        mouse::release(f.view(), {310, 210});
        auto* badge = f.last<YGraphicsTipItem>();
        QVERIFY(badge);
        // The badge is centred on the press point: its disc is 34 wide, so its corner lies 17 to
        // the left and above.
        QCOMPARE(badge->pos(), QPointF(300 - 17, 200 - 17));
        QCOMPARE(badge->m_panel->size(), QSize(34, 34));
    }

    void scene_properties_block_drawing() {
        drawer_fixture f(shape_rect);
        // OccupyFocus and inChangeArea block drawing for as long as they are set, so the test has
        // to clear each one before it tries the next.
        f.layer.scene()->setProperty("OccupyFocus", true);
        f.drag({10, 10}, {40, 40});
        QVERIFY(f.layer.item_list().isEmpty());
        f.layer.scene()->setProperty("OccupyFocus", false);

        f.layer.scene()->setProperty("inChangeArea", true);
        f.drag({10, 10}, {40, 40});
        QVERIFY(f.layer.item_list().isEmpty());
        f.layer.scene()->setProperty("inChangeArea", false);

        f.layer.setDarwShapeOption(shape_text, Qt::red, 24);
        // inMove works once: the release that it blocks also clears it, so the same click makes a
        // text the second time.
        f.layer.scene()->setProperty("inMove", true);
        mouse::click(f.view(), {50, 50});
        QVERIFY(f.layer.item_list().isEmpty());
        QVERIFY(!f.flag("inMove"));
        mouse::click(f.view(), {50, 50});
        QCOMPARE(f.layer.item_list().size(), 1);
    }

    void rectangle_outline_band_follows_the_pen_width() {
        drawer_fixture f(shape_rect, 3);
        f.drag({100, 100}, {199, 149});
        auto* rect = f.last<YGraphicsRectItem>();
        // Two pixels inside the left edge at 100 still counts as the outline of a 3 pixel pen; ten
        // pixels inside does not. The flag and the cursor must change together, since the flag
        // decides whether a press moves the shape or draws a new one.
        f.hover({102, 125});
        QVERIFY(f.flag("inChangeArea"));
        QVERIFY(rect->hasCursor());
        QCOMPARE(rect->cursor().shape(), Qt::SizeAllCursor);
        f.hover({110, 125});
        QVERIFY(!f.flag("inChangeArea"));
        QVERIFY(!rect->hasCursor());
        f.drag({110, 125}, {150, 140});
        QCOMPARE(f.layer.item_list().size(), 2);  // inside the outline a drag draws anew
    }

    void dragging_the_outline_moves_the_rectangle() {
        drawer_fixture f(shape_rect, 3);
        f.drag({100, 100}, {199, 149});
        auto* rect = f.last<YGraphicsRectItem>();
        f.hover({101, 120});
        f.drag({101, 120}, {131, 140});
        QCOMPARE(f.layer.item_list().size(), 1);
        // The drag goes 30 right and 20 down, so the corner (100, 100) ends at (130, 120) with the
        // size unchanged.
        QCOMPARE(scene_box(rect), QRectF(130, 120, 100, 50));
        QCOMPARE(visible_handles(f.layer.scene()), 8);
        // Handle 3 is the bottom right one and must follow the move: 130 + 100 and 120 + 50.
        QCOMPARE(rect->m_change_items.at(3)->pos(), QPointF(230, 170));
    }

    // Handles are numbered corners first, then top, bottom, left and right. The opposite side
    // stays where it is and both end pixels count: top left to (120, 110) leaves 199 - 120 + 1 =
    // 80 by 149 - 110 + 1 = 40.
    void rectangle_handles_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRectF>("box");
        // The rectangle spans (100, 100) to (199, 149): 100 x 50.
        QTest::newRow("top left") << 0 << QPoint(120, 110) << QRectF(120, 110, 80, 40);
        QTest::newRow("top right") << 1 << QPoint(300, 50) << QRectF(100, 50, 201, 100);
        QTest::newRow("bottom left") << 2 << QPoint(90, 160) << QRectF(90, 100, 110, 61);
        QTest::newRow("bottom right past the top left") << 3 << QPoint(50, 60) << QRectF(50, 60, 51, 41);
        // A side handle ignores the other axis, so x = 10 has no effect. Pulled past the bottom
        // row 149 down to 170, the rectangle turns over and spans 149 to 170, 22 high.
        QTest::newRow("top past the bottom") << 4 << QPoint(10, 170) << QRectF(100, 149, 100, 22);
        QTest::newRow("bottom") << 5 << QPoint(300, 130) << QRectF(100, 100, 100, 31);
        // The left side crosses the fixed right column 199, so the rectangle now runs from 199 to
        // 250, which is 52 wide.
        QTest::newRow("left past the right") << 6 << QPoint(250, 5) << QRectF(199, 100, 52, 50);
        QTest::newRow("right") << 7 << QPoint(150, 280) << QRectF(100, 100, 51, 50);
    }
    void rectangle_handles() {
        QFETCH(int, index);
        QFETCH(QPoint, to);
        QFETCH(QRectF, box);
        drawer_fixture f(shape_rect, 3);
        auto* rect = focused_shape<YGraphicsRectItem>(f, {100, 125});
        QCOMPARE(visible_handles(f.layer.scene()), 8);
        YGraphicsChangeItem* handle = rect->m_change_items.at(index);
        const QPoint grip = handle->pos().toPoint();
        f.hover(grip);
        QVERIFY(handle->m_hovered);
        mouse::press(f.view(), grip);
        QCOMPARE(visible_handles(f.layer.scene()), 8);  // a press on a handle keeps them
        // Stops halfway first, so the resize is computed from several moves and must not add up
        // errors between them.
        mouse::move(f.view(), (grip + to) / 2, Qt::LeftButton);
        mouse::move(f.view(), to, Qt::LeftButton);
        mouse::release(f.view(), to);
        QCOMPARE(scene_box(rect), box);
        // The release has to end the resize; the rectangle must be out of its change mode but keep
        // the focus, and no new item may have been drawn.
        QCOMPARE(rect->m_change_mode, 0);
        QCOMPARE(f.layer.item_list().size(), 1);
        QVERIFY(rect->hasFocus());
        // The cursors by handle index: the corners on one diagonal share a shape, top and bottom
        // are vertical, left and right horizontal.
        QCOMPARE(handle->cursor().shape(),
                 (QVector<Qt::CursorShape>{Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                           Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeVerCursor,
                                           Qt::SizeHorCursor, Qt::SizeHorCursor})
                     .at(index));
    }

    // An ellipse has four handles, in the order top, bottom, left, right, and each moves one axis
    // only. The bottom pulled from 149 up past the top row 100 to 80 leaves rows 80 to 100, 21
    // high.
    void ellipse_handles_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("top") << 0 << QPoint(10, 120) << QRectF(100, 120, 100, 30);
        QTest::newRow("bottom past the top") << 1 << QPoint(10, 80) << QRectF(100, 80, 100, 21);
        QTest::newRow("left") << 2 << QPoint(60, 10) << QRectF(60, 100, 140, 50);
        QTest::newRow("right") << 3 << QPoint(250, 10) << QRectF(100, 100, 151, 50);
    }
    void ellipse_handles() {
        QFETCH(int, index);
        QFETCH(QPoint, to);
        QFETCH(QRectF, box);
        drawer_fixture f(shape_ellipse, 3);
        // The grip (100, 125) is the leftmost point of the ellipse. A corner of its box would miss
        // the outline.
        auto* ellipse = focused_shape<YGraphicsEllipseItem>(f, {100, 125});
        QCOMPARE(ellipse->m_change_items.size(), 4);
        QCOMPARE(ellipse->m_change_items.at(0)->pos(), QPointF(150, 100));
        QCOMPARE(ellipse->m_change_items.at(3)->pos(), QPointF(200, 125));
        const QPoint grip = ellipse->m_change_items.at(index)->pos().toPoint();
        f.hover(grip);
        mouse::press(f.view(), grip);
        mouse::move(f.view(), to, Qt::LeftButton);
        mouse::release(f.view(), to);
        QCOMPARE(scene_box(ellipse), box);
    }

    void arrow_handles_move_one_end() {
        drawer_fixture f(shape_arrow, 3);
        // The grip is the middle of the shaft. Handle 0 sits on the tail and handle 1 on the tip.
        auto* arrow = focused_shape<YGraphicsArrowItem>(f, {150, 125}, {100, 100}, {200, 150});
        QCOMPARE(arrow->m_change_items.size(), 2);
        QCOMPARE(arrow->m_change_items.at(1)->pos(), QPointF(200, 150));

        f.hover({200, 150});
        mouse::press(f.view(), {200, 150});
        mouse::move(f.view(), {250, 100}, Qt::LeftButton);
        mouse::release(f.view(), {250, 100});
        QCOMPARE(arrow->pos(), QPointF(100, 100));
        QCOMPARE(arrow->m_end_pos, QPoint(250, 100));
        // Outline points are relative to the tail, so the tip at (250, 100) is (150, 0) from (100,
        // 100).
        QCOMPARE(arrow->m_arrow_points[3], QPoint(150, 0));

        f.hover({100, 100});
        mouse::press(f.view(), {100, 100});
        mouse::move(f.view(), {50, 60}, Qt::LeftButton);
        mouse::release(f.view(), {50, 60});
        // Moving the tail moves the item's position, while the tip keeps its place in the scene.
        // Its relative point must therefore change to 250 - 50 = 200 and 100 - 60 = 40.
        QCOMPARE(arrow->pos(), QPointF(50, 60));
        QCOMPARE(arrow->m_end_pos, QPoint(250, 100));
        QCOMPARE(arrow->m_arrow_points[3], QPoint(200, 40));
        QCOMPARE(f.layer.item_list().size(), 1);
    }

    void lines_and_strokes_show_no_handles() {
        drawer_fixture f(shape_line, 3);
        // The click is the same one that brings up handles on the other shapes; a line takes it
        // without making any.
        auto* line = focused_shape<YGraphicsLineItem>(f, {150, 125}, {100, 100}, {200, 150});
        QVERIFY(line->m_change_items.isEmpty());
        QCOMPARE(visible_handles(f.layer.scene()), 0);
    }

    void pass_through_mode_silences_hover() {
        drawer_fixture f(shape_rect, 3);
        f.drag({100, 100}, {199, 149});
        auto* rect = f.last<YGraphicsRectItem>();
        f.layer.setDarwShapeOption(shape_pen, Qt::red, 3);
        f.drag({20, 250}, {80, 260});
        auto* pen = f.last<YGraphicsPenItem>();
        f.layer.setDarwShapeOption(shape_cursor, QColor(), 0);
        QVERIFY(YImageDrawer::m_is_none);
        QVERIFY(f.layer.passes_input());
        // The items still get hover from the scene; their handlers must stay quiet.
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
        // In the rectangle's own coordinates, so this is (101, 120) in the scene, a point on the
        // outline that sets the flag in drawing mode.
        hover.setPos(QPointF(1, 20));
        f.layer.scene()->sendEvent(rect, &hover);
        QVERIFY(!f.flag("inChangeArea"));
        QVERIFY(!rect->m_in_change_area);
        // Set by hand, because no hover sets it in this mode, so that the stroke's leave has
        // something to clear.
        f.layer.scene()->setProperty("inChangeArea", true);
        QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
        f.layer.scene()->sendEvent(pen, &leave);
        QVERIFY(!f.flag("inChangeArea"));  // a stroke's leave still clears it
    }

    void undo_in_cursor_mode_takes_the_mouse() {
        drawer_fixture f(shape_rect, 3);
        f.drag({10, 10}, {50, 50});
        f.layer.setDarwShapeOption(shape_cursor, QColor(), 0);
        f.layer.setDarwShapeOption(shape_undo, Qt::black, 0);
        // Undo brings the drawing view back without choosing a tool: the draw type is still that
        // of the cursor, so the drag below makes no item although it does reach the layer.
        QCOMPARE(f.layer.draw_type(), 1);
        QVERIFY(!f.layer.draw_view()->isHidden());
        QVERIFY(!f.layer.passes_input());
        f.drag({100, 100}, {150, 150});
        QVERIFY(f.layer.item_list().isEmpty());
        QVERIFY(f.layer.undo_list().isEmpty());  // the drag deleted the redo list
    }

    void whiteboard_keeps_two_sets() {
        drawer_fixture f(shape_rect, 3);
        QSignalSpy states(&f.layer, &YImageDrawer::sig_undo_redo_state);
        f.drag({10, 10}, {50, 50});
        QGraphicsItem* screen_item = f.layer.item_list().first();
        f.layer.setDarwShapeOption(shape_white_board, Qt::white, 0);
        QVERIFY(f.layer.white_board());
        QVERIFY(f.layer.item_list().isEmpty());
        // Switching the set takes the items out of the scene but keeps them alive; the test holds
        // this pointer to find the same item again later.
        QVERIFY(!screen_item->scene());
        // The new board has its own empty history, so undo, redo and clear are all off, whatever
        // the screen set holds.
        QCOMPARE(states.last(), (QList<QVariant>{false, false, false}));
        QCOMPARE(f.layer.grab().toImage().pixelColor(200, 150), QColor(Qt::white));

        f.drag({100, 100}, {150, 150});
        f.drag({200, 100}, {250, 150});
        // Leaves the board with one item drawn and one undone, a state that must come back intact
        // when the board is opened again.
        f.layer.undo();
        QGraphicsItem* board_item = f.layer.item_list().first();
        f.layer.onDrawType(YImageDrawer::command_white_board);
        QCOMPARE(f.layer.item_list(), QList<QGraphicsItem*>{screen_item});
        QCOMPARE(screen_item->scene(), f.layer.scene());
        QVERIFY(!board_item->scene());
        // These are the values of the screen set, which has one item and nothing undone; the undo
        // made on the board must not show here.
        QCOMPARE(states.last(), (QList<QVariant>{true, false, true}));
        // The probe point lies outside the item drawn on the screen, so what it shows is the bare
        // background: nearly transparent once the board is off.
        QVERIFY(f.layer.grab().toImage().pixelColor(200, 150).alpha() < 10);

        const int before = states.size();
        f.layer.close_whiteboard();  // off already: nothing
        QCOMPARE(states.size(), before);
        f.layer.setDarwShapeOption(shape_white_board, Qt::white, 0);
        QCOMPARE(f.layer.item_list(), QList<QGraphicsItem*>{board_item});
        QCOMPARE(f.layer.undo_list().size(), 1);
        // The board returns with its history: one item to undo or clear and one to redo.
        QCOMPARE(states.last(), (QList<QVariant>{true, true, true}));
        f.layer.close_whiteboard();
        QVERIFY(!f.layer.white_board());
    }

    void whiteboard_in_cursor_mode_takes_the_mouse() {
        drawer_fixture f(shape_cursor);
        QVERIFY(f.layer.passes_input());
        f.layer.setDarwShapeOption(shape_white_board, Qt::white, 0);
        QVERIFY(!YImageDrawer::m_is_none);
        // The cursor mode's view stays in place although the mode flag is off; it is the white
        // background that makes the layer take the mouse.
        QVERIFY(!f.layer.none_view()->isHidden());
        QVERIFY(!f.layer.passes_input());
        QCOMPARE(f.layer.grab().toImage().pixelColor(20, 20), QColor(Qt::white));
    }

    void text_editing() {
        drawer_fixture f(shape_text, 24, QColor("#336DF3"));
        mouse::click(f.view(), {40, 40});
        auto* text = f.last<YGraphicsTextItemV3>();
        QVERIFY(text->hasFocus());
        // A new text holds a single space, which is why the texts below begin with one and why
        // typing starts at position 1.
        QCOMPARE(text->toPlainText(), QStringLiteral(" "));
        QTest::keyClicks(f.layer.draw_view(), "ab");
        QCOMPARE(text->toPlainText(), QStringLiteral(" ab"));
        QTextCursor cursor = text->textCursor();
        // charFormat() describes the character before the cursor, so position 3 in " ab" reads the
        // format of the typed b.
        cursor.setPosition(3);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor("#336DF3"));
        QCOMPARE(cursor.charFormat().font().pointSize(), 24);
        QCOMPARE(cursor.charFormat().font().family(), QStringLiteral("Poppins"));
        cursor.setPosition(1);
        text->setTextCursor(cursor);
        // The cursor was put at position 1, after the space. Return must add its line break behind
        // the b all the same.
        QTest::keyClick(f.layer.draw_view(), Qt::Key_Return);
        QCOMPARE(text->toPlainText(), QStringLiteral(" ab\n"));  // at the end, not at the cursor

        // Dragging the text moves it and selects nothing.
        const QPoint grip = f.layer.draw_view()->mapFromScene(text->sceneBoundingRect().center());
        f.hover(grip);
        QVERIFY(text->m_in_change_area);
        QCOMPARE(text->cursor().shape(), Qt::SizeAllCursor);
        const QPointF before = text->pos();
        f.drag(grip, grip + QPoint(30, 20));
        QCOMPARE(text->pos(), before + QPointF(30, 20));
        // A drag over editable text would normally select; here it has to count as a move only.
        QVERIFY(!text->textCursor().hasSelection());

        mouse::click(f.view(), {350, 250});  // leaves the text: nothing new
        QVERIFY(!text->hasFocus());
        QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(f.layer.item_list().size(), 1);
        // The first click outside was used up by ending the edit, so it takes a second one at the
        // same place to make a text.
        mouse::click(f.view(), {350, 250});
        QCOMPARE(f.layer.item_list().size(), 2);
    }

    // A press inside a rectangle gives the rectangle the focus first; the text
    // made at the release still takes the typing.
    void a_new_text_takes_the_typing_from_a_focused_item() {
        drawer_fixture f(shape_rect);
        f.drag({40, 40}, {240, 180});
        f.layer.setDarwShapeOption(shape_text, Qt::red, 24);
        mouse::click(f.view(), {140, 110});  // inside the rectangle, off its outline
        auto* text = f.last<YGraphicsTextItemV3>();
        QVERIFY(text);
        QVERIFY(text->hasFocus());
        QTest::keyClicks(f.layer.draw_view(), "ok");
        QCOMPARE(text->toPlainText(), QStringLiteral(" ok"));
    }

    void badges_count_on() {
        drawer_fixture f(shape_numbering, 8, Qt::white);
        auto number = [&f] { return f.last<YGraphicsTipItem>()->m_panel->m_number; };
        for (int i = 1; i <= 3; ++i) {
            mouse::click(f.view(), {60 * i, 100});
            QCOMPARE(number(), i);
        }
        QCOMPARE(f.last<YGraphicsTipItem>()->m_panel->size(), QSize(48, 48));
        QCOMPARE(f.last<YGraphicsTipItem>()->m_panel->m_font_size, 18);
        const QImage disc = f.last<YGraphicsTipItem>()->m_panel->grab().toImage();
        QCOMPARE(disc.pixelColor(4, 24).rgb(), QColor(Qt::white).rgb());
        // Undo sets badge 3 aside for redo. The next badge deletes the redo list, which gives its
        // number back, so 3 is used again and not 4.
        f.layer.undo();
        mouse::click(f.view(), {250, 200});
        QCOMPARE(number(), 3);  // the set-aside 3 was discarded first

        // A clear-all restarts at 1, also after badges that its undo brought back
        // have been discarded again.
        f.layer.setDarwShapeOption(shape_clear, Qt::black, 0);
        // Brings the three badges back after the clear has reset the count. The undos below set
        // them aside and the next click discards them. Lowering the count once for each would put
        // the new badge below 1.
        f.layer.undo();
        QCOMPARE(f.layer.item_list().size(), 3);
        f.layer.undo();
        f.layer.undo();
        f.layer.undo();
        mouse::click(f.view(), {300, 250});
        QCOMPARE(f.layer.item_list().size(), 1);
        QCOMPARE(number(), 1);
        mouse::click(f.view(), {350, 250});
        QCOMPARE(number(), 2);
    }

    void badge_sizes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("disc");
        QTest::addColumn<int>("points");
        // The text size grows with the disc: 14 points in 34 pixels, 24 points in 62.
        QTest::newRow("3") << 3 << QSize(34, 34) << 14;
        QTest::newRow("16") << 16 << QSize(62, 62) << 24;
    }
    void badge_sizes() {
        QFETCH(int, size);
        QFETCH(QSize, disc);
        QFETCH(int, points);
        YGraphicsTipItemPanel panel(QColor("#34BD4B"), size);
        QCOMPARE(panel.size(), disc);
        QCOMPARE(panel.m_font_size, points);
        const QImage image = panel.grab().toImage();
        // Three pixels below the middle of the top edge is inside the disc and above the digits,
        // so it shows the plain colour. The corner lies outside the circle and must stay
        // transparent.
        QCOMPARE(image.pixelColor(disc.width() / 2, 3).rgb(), QColor("#34BD4B").rgb());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void badge_one_thousand_widens() {
        // The panel takes the next number when it is made, so 999 leads to 1000, the first with
        // four digits.
        YGraphicsTipItemPanel::count = 999;
        YGraphicsTipItemPanel panel(Qt::red, 3);
        QCOMPARE(panel.m_number, 1000);
        QFont font(YGraphicsTipItemPanel::number_font_family());
        font.setPointSize(14);
        // Four digits at 14 points no longer fit the usual 34 pixels, so the text width plus 10
        // sets the side. It is measured with the panel's own font family, because the width
        // depends on the fonts installed.
        const int side = QFontMetrics(font).horizontalAdvance("1000") + 10;
        QCOMPARE(panel.size(), QSize(side, side));
    }

    void dragging_a_badge_creates_nothing() {
        drawer_fixture f(shape_numbering, 16);
        mouse::click(f.view(), {100, 100});
        auto* badge = f.last<YGraphicsTipItem>();
        f.hover({100, 100});
        QVERIFY(badge->m_in_change_area);
        QVERIFY(f.flag("inChangeArea"));
        f.drag({100, 100}, {160, 130});
        // The disc for size 16 is 62 wide, so the badge starts at 100 - 31 = 69 on both axes. The
        // drag by (60, 30) takes it to (129, 99).
        QCOMPARE(badge->pos(), QPointF(100 - 31 + 60, 100 - 31 + 30));
        QCOMPARE(f.layer.item_list().size(), 1);
    }
};

REKORA_TEST_MAIN(test_annotation_layer)
#include "test_annotation_layer.moc"
