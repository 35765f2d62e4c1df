// Item geometry and the layer's history and option tables, without a window:
// items stretched by their own operations, the layer driven by its calls.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "YGraphicsArrowItem.h"
#include "YGraphicsChangeItem.h"
#include "YGraphicsPenItem.h"
#include "YGraphicsRectItem.h"
#include "YGraphicsTextItemV3.h"
#include "YImageDrawer.h"
#include "testkit/sandbox.h"

using namespace Y_Image_Drawer_GUI;

namespace {

// Writes points in the same form as the outline rows, so a failed comparison prints the whole
// outline and not just the first point that differs.
QString points_text(const QVector<QPoint>& points) {
    QStringList out;
    for (const QPoint& p : points)
        out << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return out.join(' ');
}

// Shortens the arguments of one sig_undo_redo_state to letters in the order undo, redo, clear:
// (true, false, true) becomes "TFT".
QString triple(const QList<QVariant>& args) {
    QString out;
    for (const QVariant& v : args)
        out += v.toBool() ? 'T' : 'F';
    return out;
}

// A layer with the rectangle tool; items are named A, B, C... in order of drawing.
struct history_fixture {
    YImageDrawer layer{nullptr, false};
    // Declared after the layer, because it connects to the layer when constructed and must be
    // destroyed before it.
    QSignalSpy states{&layer, &YImageDrawer::sig_undo_redo_state};
    history_fixture() {
        layer.setGeometry_(QRect(0, 0, 400, 300));
        layer.setDarwShapeOption(shape_rect, QColor("#F14B48"), 3);
    }
    // Places the item by its letter, 30 pixels apart on the diagonal: A starts at (10, 10), B at
    // (40, 40), C at (70, 70). The name must be one capital letter from A on. It is kept in
    // data(0), which names() and the scene count in history_sequences read back.
    void draw(const QString& name) {
        const int at = 10 + 30 * (name.at(0).unicode() - 'A');
        layer.createItem(QPoint(at, at));
        QGraphicsItem* item = layer.item_list().last();
        dynamic_cast<YGraphicsItem*>(item)->rerect(QPoint(at + 20, at + 20));
        item->setData(0, name);
    }
    // An item whose tool tip is "clear" is the marker of a clear-all and prints as "|"; other
    // items print the name that draw() gave them.
    static QString names(const QList<QGraphicsItem*>& items) {
        QStringList out;
        for (QGraphicsItem* item : items)
            out << (item->toolTip() == "clear" ? QStringLiteral("|") : item->data(0).toString());
        return out.join(' ');
    }
};

}  // namespace

// Some tests build an item directly and stretch it with rerect; others go through a YImageDrawer
// that is never shown, to check what its options and history lists do to the items.
class test_annotation_items : public QObject {
    Q_OBJECT
private slots:
    // Both values are static and outlive the layer that changed them. Without the reset before
    // each data row, "arrow 5 keeps the grade" would find the 3 left by "arrow 16" instead of 1.
    void init() {
        YImageDrawer::m_arrow_grade = 1;
        YImageDrawer::m_is_none = false;
    }

    // Both end pixels belong to the rectangle, so each side is the distance plus one: 10 to 20
    // gives 11, and (10, 30) to (40, 5) gives 31 x 26. The top left corner is the smaller
    // coordinate on each axis, whichever way the drag went.
    void rectangle_spans_both_corners_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRectF>("scene_rect");
        QTest::newRow("down right") << QPoint(10, 10) << QPoint(20, 20) << QRectF(10, 10, 11, 11);
        QTest::newRow("up left") << QPoint(20, 20) << QPoint(10, 10) << QRectF(10, 10, 11, 11);
        QTest::newRow("up right") << QPoint(10, 30) << QPoint(40, 5) << QRectF(10, 5, 31, 26);
        QTest::newRow("one pixel") << QPoint(7, 7) << QPoint(8, 7) << QRectF(7, 7, 2, 1);
    }
    void rectangle_spans_both_corners() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRectF, scene_rect);
        YGraphicsRectItem rect(from, QSizeF(2, 2));
        rect.m_start_pos = from;
        rect.rerect(to);
        // The place of the rectangle is in pos() alone; its own rect must start at (0, 0), as the
        // next check demands. That is why position and size are put together here.
        QCOMPARE(QRectF(rect.pos(), rect.rect().size()), scene_rect);
        QCOMPARE(rect.rect().topLeft(), QPointF(0, 0));
        QCOMPARE(rect.m_change_points.size(), 8);
    }

    // Positions are stored relative to the start (5, 5), and one equal to its predecessor is
    // dropped. The five moves leave three points: (6, 5) becomes (1, 0), (9, 8) becomes (4, 3) and
    // (4, 12) becomes (-1, 7).
    void pen_keeps_every_distinct_position() {
        YGraphicsPenItem pen(QPointF(5, 5), QSize());
        pen.m_start_pos = QPoint(5, 5);
        for (const QPoint& p : {QPoint(6, 5), QPoint(6, 5), QPoint(9, 8), QPoint(9, 8), QPoint(4, 12)})
            pen.rerect(p);
        QCOMPARE(pen.m_path_points, (QList<QPoint>{{1, 0}, {4, 3}, {-1, 7}}));
        const QPainterPath path = pen.path();
        QCOMPARE(path.elementCount(), 4);  // the start and one straight segment per position
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
        QCOMPARE(QPointF(path.elementAt(3)), QPointF(-1, 7));
        for (int i = 1; i < path.elementCount(); ++i)
            QVERIFY(path.elementAt(i).isLineTo());
    }

    // The six points run from the tail along one side of the shaft to the wing, then the tip, and
    // back along the other side. For grade 1 and a tip at 100 the head is 15 long, so it begins at
    // 85, with the wings 7 and the shaft 3 off the axis.
    void arrow_outline_data() {
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("outline");
        QTest::newRow("right") << QPoint(100, 0) << 1 << "(0,0) (85,-3) (85,-7) (100,0) (85,7) (85,3)";
        QTest::newRow("down") << QPoint(0, 100) << 1 << "(0,0) (-3,85) (-7,85) (0,100) (7,85) (3,85)";
        QTest::newRow("diagonal") << QPoint(100, 100) << 1 << "(0,0) (87,91) (84,94) (100,100) (94,84) (91,87)";
        // Grade 3 has a head 31 long, which puts its base at -69, with the wings 15 and the shaft
        // 7 to each side.
        QTest::newRow("left grade 3") << QPoint(-100, 0) << 3
                                      << "(0,0) (-69,-7) (-69,-15) (-100,0) (-69,15) (-69,7)";
        // Grade 4 has a head 45 long, from -100 back to -55.
        QTest::newRow("up grade 4") << QPoint(0, -100) << 4
                                    << "(0,0) (-11,-55) (-22,-55) (0,-100) (22,-55) (11,-55)";
        // A grade without a size of its own gets the smallest head of these rows, 11 long: 100 -
        // 11 = 89.
        QTest::newRow("other grade") << QPoint(100, 0) << 9 << "(0,0) (89,-2) (89,-5) (100,0) (89,5) (89,2)";
    }
    void arrow_outline() {
        QFETCH(QPoint, tip);
        QFETCH(int, grade);
        QFETCH(QString, outline);
        // Must come before rerect, which computes the outline from the grade in force at that
        // moment.
        YImageDrawer::m_arrow_grade = grade;
        YGraphicsArrowItem arrow(QPointF(0, 0), QSize());
        arrow.rerect(tip);
        QCOMPARE(points_text(arrow.m_arrow_points), outline);
        QCOMPARE(arrow.polygon().size(), 6);
    }

    void short_arrow_has_its_head_behind_the_tail() {
        YGraphicsArrowItem arrow(QPointF(50, 50), QSize());
        arrow.rerect(QPoint(60, 50));  // 10 long, head 15
        // These are the shaft and wing points at the base of the head. With the tail at 0 and the
        // tip at 10, a head of 15 puts them near x = -5; the head is not shortened to fit.
        for (int i : {1, 2, 4, 5})
            QVERIFY2(arrow.m_arrow_points[i].x() < 0, qPrintable(points_text(arrow.m_arrow_points)));
        QCOMPARE(arrow.m_arrow_points[3], QPoint(10, 0));
    }

    void arrow_on_its_own_tail_stays_finite() {
        YGraphicsArrowItem arrow(QPointF(20, 20), QSize());
        arrow.rerect(QPoint(30, 20));
        // Sets the tip onto the tail directly and rebuilds the outline. The arrow then has length
        // zero and no direction, so a division by the length would give values that are not
        // finite.
        arrow.m_end_pos = QPoint(20, 20);
        arrow.makePath();
        for (const QPointF& p : arrow.polygon()) {
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
            QVERIFY(qAbs(p.x()) < 100 && qAbs(p.y()) < 100);
        }
        QVERIFY(std::isfinite(arrow.boundingRect().width()));
    }

    void arrow_takes_the_grade_at_its_next_outline() {
        YImageDrawer layer(nullptr, false);
        layer.setGeometry_(QRect(0, 0, 300, 300));
        layer.setDarwShapeOption(shape_arrow, Qt::red, 3);
        layer.createItem(QPoint(0, 0));
        auto* arrow = dynamic_cast<YGraphicsArrowItem*>(layer.item_list().last());
        arrow->rerect(QPoint(100, 0));
        QCOMPARE(arrow->m_arrow_points[2], QPoint(85, -7));
        // Size 16 raises the shared grade to 3, as the option table shows, but does not touch
        // arrows that are already drawn.
        layer.setDarwShapeOption(shape_arrow, Qt::red, 16);
        QCOMPARE(arrow->m_arrow_points[2], QPoint(85, -7));  // drawn earlier, unchanged until recomputed
        // Moves the tip by a single pixel, so that the outline is computed again while its x
        // values stay comparable with the earlier ones.
        arrow->rerect(QPoint(100, 1));
        QCOMPARE(arrow->m_arrow_points[3], QPoint(100, 1));
        QCOMPARE(arrow->m_arrow_points[2].x(), 69);  // head of grade 3: 31 long
    }

    void option_codes_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("draw_type");
        QTest::addColumn<bool>("is_none");
        QTest::addColumn<int>("stored_size");
        QTest::addColumn<int>("grade");
        // Starting from the pen (5), size 3, grade 1, drawing mode.
        QTest::newRow("cursor") << 0 << 7 << 1 << true << 7 << 1;
        QTest::newRow("pen") << 1 << 8 << 5 << false << 8 << 1;
        // The highlighter stores the chosen size plus 6: 3 becomes 9 and 16 becomes 22.
        QTest::newRow("highlight 3") << 2 << 3 << 7 << false << 9 << 1;
        QTest::newRow("highlight 16") << 2 << 16 << 7 << false << 22 << 1;
        QTest::newRow("line") << 3 << 16 << 6 << false << 16 << 1;
        // Only the arrow tool changes the grade: size 8 selects 2 and size 16 selects 3, while a
        // size such as 5 leaves it as it was.
        QTest::newRow("arrow 8") << 4 << 8 << 4 << false << 8 << 2;
        QTest::newRow("arrow 16") << 4 << 16 << 4 << false << 16 << 3;
        QTest::newRow("arrow 5 keeps the grade") << 4 << 5 << 4 << false << 5 << 1;
        QTest::newRow("rectangle") << 5 << 3 << 2 << false << 3 << 1;
        QTest::newRow("ellipse") << 6 << 3 << 3 << false << 3 << 1;
        QTest::newRow("numbering") << 7 << 16 << 10 << false << 16 << 1;
        QTest::newRow("text") << 8 << 36 << 9 << false << 36 << 1;
        // The whiteboard and the undo, redo and clear rows are commands: the size passed with them
        // is not stored, and the pen stays the current tool. Pin, mosaic and unknown codes do
        // store the size but keep the tool as well.
        QTest::newRow("whiteboard") << 9 << 0 << 5 << false << 3 << 1;
        QTest::newRow("pin stores only") << 10 << 12 << 5 << false << 12 << 1;
        QTest::newRow("mosaic stores only") << 11 << 12 << 5 << false << 12 << 1;
        QTest::newRow("undo") << 12 << 0 << 5 << false << 3 << 1;
        QTest::newRow("redo") << 13 << 0 << 5 << false << 3 << 1;
        QTest::newRow("clear") << 14 << 0 << 5 << false << 3 << 1;
        // Close ends in the same mode as the cursor option, draw type 1 with drawing off, and
        // stores the 0 it was given.
        QTest::newRow("close") << 15 << 0 << 1 << true << 0 << 1;
        QTest::newRow("unknown") << 42 << 20 << 5 << false << 20 << 1;
    }
    void option_codes() {
        QFETCH(int, option);
        QFETCH(int, size);
        QFETCH(int, draw_type);
        QFETCH(bool, is_none);
        QFETCH(int, stored_size);
        QFETCH(int, grade);
        YImageDrawer layer(nullptr, false);
        layer.setGeometry_(QRect(0, 0, 100, 100));
        layer.setDarwShapeOption(static_cast<shape_option>(option), Qt::blue, size);
        QCOMPARE(layer.draw_type(), draw_type);
        QCOMPARE(YImageDrawer::m_is_none, is_none);
        QCOMPARE(layer.draw_size(), stored_size);
        QCOMPARE(YImageDrawer::m_arrow_grade, grade);
        QCOMPARE(layer.draw_view()->isHidden(), is_none);
        // none_view() may still be null when cursor mode was never entered; that counts as not
        // shown. The drawing view and this one must swap places with m_is_none.
        QCOMPARE(layer.none_view() != nullptr && !layer.none_view()->isHidden(), is_none);
    }

    void highlighter_is_wider_and_half_transparent_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("width");
        QTest::newRow("3") << 3 << 9;
        QTest::newRow("8") << 8 << 14;
        QTest::newRow("16") << 16 << 22;
    }
    void highlighter_is_wider_and_half_transparent() {
        QFETCH(int, size);
        QFETCH(int, width);
        YImageDrawer layer(nullptr, false);
        layer.setGeometry_(QRect(0, 0, 100, 100));
        layer.setDarwShapeOption(shape_highlight, QColor("#34BD4B"), size);
        layer.createItem(QPoint(5, 5));
        auto* stroke = dynamic_cast<YGraphicsPenItem*>(layer.item_list().last());
        QCOMPARE(stroke->pen().width(), width);
        // rgb() leaves the alpha out, so this compares the hue alone and the transparency gets its
        // own check below.
        QCOMPARE(stroke->pen().color().rgb(), QColor("#34BD4B").rgb());
        QCOMPARE(stroke->pen().color().alpha(), 128);
        QCOMPARE(stroke->pen().capStyle(), Qt::SquareCap);
        QCOMPARE(stroke->pen().joinStyle(), Qt::BevelJoin);
    }

    // In ops a capital letter draws an item, u undoes, r redoes, c clears all and h shows the last
    // item's handles. For "A B u r" the undo leaves A to undo and B to redo, TTT, and the redo
    // empties the redo list again, TFT. An operation that finds nothing to do emits nothing.
    void history_sequences_data() {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("emits");  // the undo, redo, clear triples after the draws
        QTest::addColumn<QString>("scene_items");
        QTest::addColumn<QString>("undone");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("undo then redo") << "A B u r" << "TTT TFT" << "A B" << "" << "";
        QTest::newRow("a new item deletes the redo list") << "A B u C r" << "TTT" << "A C" << "" << "";
        QTest::newRow("clear all and undo it") << "A B c u" << "TFF TFT" << "A B" << "" << "";
        QTest::newRow("undo after the restored clear") << "A B c u u" << "TFF TFT TTT" << "A" << "B" << "";
        // Clearing an empty scene sends no signal, yet it drops the redo list: A is gone from
        // every list.
        QTest::newRow("clear with nothing drawn") << "A u c" << "FTF" << "" << "" << "";
        // Once C is drawn the clear can no longer be undone. Undo takes C back and then stops, and
        // A waits in the clear list until a further undo drops it.
        QTest::newRow("an item after the clear ends it") << "A c C u" << "TFF FTF" << "" << "C" << "A";
        QTest::newRow("later undos drop the cleared items") << "A c C u u" << "TFF FTF" << "" << "C" << "";
        QTest::newRow("a second clear replaces the first") << "A c B c u" << "TFF TFF TFT" << "B" << "" << "";
        QTest::newRow("nothing to undo or redo") << "u r" << "" << "" << "" << "";
        // The handles made by showChange leave clear enabled after the undo, FTT, where "A u c"
        // without them has FTF.
        QTest::newRow("hidden handles keep clear enabled") << "A h u" << "FTT" << "" << "A" << "";
    }
    void history_sequences() {
        QFETCH(QString, ops);
        QFETCH(QString, emits);
        QFETCH(QString, scene_items);
        QFETCH(QString, undone);
        QFETCH(QString, cleared);
        history_fixture f;
        QStringList got;
        for (const QString& op : ops.split(' ')) {
            if (op == "u")
                f.layer.undo();
            else if (op == "r")
                f.layer.redo();
            else if (op == "c")
                f.layer.clearAllItem();
            else if (op == "h")
                dynamic_cast<YGraphicsItem*>(f.layer.item_list().last())->showChange();
            else {
                f.draw(op);
                // Takes the signal of the draw out of the spy, so that only those of undo, redo
                // and clear remain to be compared with emits.
                QCOMPARE(triple(f.states.takeLast()), QStringLiteral("TFT"));
            }
        }
        for (const QList<QVariant>& s : qAsConst(f.states))
            got << triple(s);
        QCOMPARE(got.join(' '), emits);
        QCOMPARE(history_fixture::names(f.layer.item_list()), scene_items);
        QCOMPARE(history_fixture::names(f.layer.undo_list()), undone);
        // Strips the clear marker, so that a list printed as "A |" compares as "A" and a lone "|"
        // as empty.
        QCOMPARE(history_fixture::names(f.layer.clear_list()).remove(" |").remove("|"), cleared);
        int in_scene = 0;
        // Handles carry no data(0) and are not counted. Undone and cleared items must have left
        // the scene, so the count has to equal the item list.
        for (QGraphicsItem* item : f.layer.scene()->items())
            in_scene += item->data(0).isValid();
        QCOMPARE(in_scene, f.layer.item_list().size());
    }

    // Every item the layer makes is deleted exactly once, whichever list drops it.
    void items_are_freed_once_data() {
        QTest::addColumn<QString>("ops");
        QTest::newRow("redo list deleted by a new item") << "A B u u C";
        QTest::newRow("redo list dropped by clear all") << "A B u c";
        QTest::newRow("first clear replaced by a second") << "A B c C c";
        QTest::newRow("marker taken off") << "A c B u u u";
        QTest::newRow("whiteboard sets") << "A w B u w c";
        QTest::newRow("restored and undone") << "A B c u u u r";
    }
    void items_are_freed_once() {
        QFETCH(QString, ops);
        // Counts the destroyed signals by item name, which is why each row uses a letter only
        // once. Text items are drawn because they are QObjects and can report their end.
        QMap<QString, int> deaths;
        int made = 0;
        {
            // The layer ends with this block, so items still held in its lists, also those of the
            // whiteboard set not on show, must be freed before the counts are read.
            YImageDrawer layer(nullptr, false);
            layer.setGeometry_(QRect(0, 0, 400, 300));
            layer.setDarwShapeOption(shape_text, Qt::red, 24);
            for (const QString& op : ops.split(' ')) {
                if (op == "u")
                    layer.undo();
                else if (op == "r")
                    layer.redo();
                else if (op == "c")
                    layer.clearAllItem();
                else if (op == "w")
                    layer.onDrawType(YImageDrawer::command_white_board);
                else {
                    layer.createItem(QPoint(10, 10 + 20 * made++));
                    auto* text = dynamic_cast<YGraphicsTextItemV3*>(layer.item_list().last());
                    QObject::connect(text, &QObject::destroyed, [&deaths, op] { ++deaths[op]; });
                }
            }
        }
        // An item that was never freed has no entry and makes the map too small; one reported
        // twice fails in the loop below.
        QCOMPARE(deaths.size(), made);
        for (auto it = deaths.cbegin(); it != deaths.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    void a_deleted_item_takes_its_handles_along() {
        QGraphicsScene scene;
        auto* rect = new YGraphicsRectItem(QPointF(10, 10), QSizeF(2, 2));
        scene.addItem(rect);
        rect->rerect(QPoint(50, 50));
        rect->showChange();
        // The rectangle and its eight handles.
        QCOMPARE(scene.items().size(), 9);
        auto* handle = rect->m_change_items.first();
        QCOMPARE(handle->m_owner, rect);
        delete rect;
        QCOMPARE(scene.items().size(), 0);

        // The scene may delete a handle before its owner.
        auto* second = new YGraphicsRectItem(QPointF(10, 10), QSizeF(2, 2));
        scene.addItem(second);
        second->rerect(QPoint(50, 50));
        second->showChange();
        delete second->m_change_items.first();
        // A handle that goes first must take itself out of its owner's list. Otherwise the owner
        // would delete it a second time when the scene is cleared.
        QCOMPARE(second->m_change_items.size(), 7);
        scene.clear();
        QCOMPARE(scene.items().size(), 0);
    }

    void layer_move_keeps_items_on_the_screen() {
        YImageDrawer layer(nullptr, false);
        layer.setGeometry_(QRect(100, 100, 300, 200));
        layer.setDarwShapeOption(shape_arrow, Qt::red, 3);
        layer.createItem(QPoint(10, 10));
        auto* arrow = dynamic_cast<YGraphicsArrowItem*>(layer.item_list().last());
        arrow->rerect(QPoint(60, 10));
        layer.setViewtGeometry(QRect(110, 100, 300, 200));
        // The layer moved 10 to the right, so the item moves 10 to the left inside it: 100 + 10
        // and 110 + 0 are the same place on the screen.
        QCOMPARE(arrow->pos(), QPointF(0, 10));
        QCOMPARE(layer.geometry(), QRect(110, 100, 300, 200));
        QCOMPARE(layer.scene()->sceneRect(), QRectF(0, 0, 300, 200));
        // Rebuilds the outline from the stored tip position. Had only the arrow been shifted and
        // not m_end_pos, the tip would come out at 60 instead of 50.
        arrow->makePath();
        QCOMPARE(arrow->m_arrow_points[3], QPoint(50, 0));  // the tip stayed with the arrow
    }
};

REKORA_TEST_MAIN(test_annotation_items)
#include "test_annotation_items.moc"
