// The recording-region frame and the region picker on the offscreen screen
// (800 x 600, ratio 1): handle drags with their minimum size, moves that keep
// the region on the screen, placing, visibility, and the picker's results.

#include <QGuiApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "CenterMove.h"
#include "EllipseWidget.h"
#include "capture_range_bar.h"
#include "capture_range_box.h"
#include "record_box/find_child.h"
#include "dotted_range_ctrl.h"
#include "dotted_range_line.h"
#include "testkit/sandbox.h"

// Checks the region widgets by feeding them input and reading back rectangles. Frame tests emit
// the handles' own signals, so no mouse is involved, and then compare the controller's region, its
// change signal and the handle positions. Picker tests send real mouse and key events and read the
// one result signal. Each test builds its own widgets, so the tests share no state beyond the
// screen, whose size the first slot pins down because the expected numbers depend on it.
Q_DECLARE_METATYPE(stretch_state)

namespace {

// Drags handle `state` of a frame over `region` to the wanted top-left point, as the handle reports it.
struct frame_fixture {
    // Owns the controller for one test; the destructor takes the frame down before this member
    // goes, so no frame windows are left for the next test.
    dotted_range_ctrl ctrl;
    explicit frame_fixture(const QRect& region) {
        ctrl.create_dotted(region, nullptr);
        ctrl.visible_dotted(true);
    }
    ~frame_fixture() { ctrl.destroy_dotted(); }
    // Searches by state rather than by index, so tests don't depend on the handles' order. A state
    // without a handle gives nullptr, which drag() would dereference, so pass only states that
    // have one.
    EllipseWidget* handle(stretch_state state) const {
        for (EllipseWidget* h : ctrl.handles())
            if (h->state() == state)
                return h;
        return nullptr;
    }
    void drag(stretch_state state, QPoint point) { emit handle(state)->sig_pos_offset(state, point); }
};

}  // namespace

class test_region_frame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // QFETCH needs the type declared to Qt's meta system; this call also registers it by name
        // at run time.
        qRegisterMetaType<stretch_state>();
        // A failure here makes Qt Test skip every test function, which is right: the clamped
        // results below hold only for a screen of this size.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    }

    void handle_drags_keep_the_minimum_size_data() {
        QTest::addColumn<stretch_state>("state");
        QTest::addColumn<QPoint>("point");
        // QRect built from two points includes both corners, so the starting region is 301 x 201
        // and a width is right - left + 1.
        QTest::addColumn<QRect>("expected");  // null: the step is refused
        // Region (100,100)-(400,300); the dragged edge is the point + 6.
        QTest::newRow("right edge follows") << stretch_state(stretch_right) << QPoint(294, 194)
                                            << QRect(QPoint(100, 100), QPoint(300, 300));
        // 193 + 6 puts the right edge at 199, and 100 to 199 is exactly 100 pixels; one pixel
        // less, in the next row, gives 99 and is refused.
        QTest::newRow("right edge at width 100") << stretch_state(stretch_right) << QPoint(193, 194)
                                                 << QRect(QPoint(100, 100), QPoint(199, 300));
        QTest::newRow("right edge refused below 100") << stretch_state(stretch_right) << QPoint(192, 194) << QRect();
        // The top would land on 216, leaving 300 - 216 + 1 = 85 pixels of height.
        QTest::newRow("top edge refused") << stretch_state(stretch_top) << QPoint(244, 210) << QRect();
        // A corner judges its two sides separately: x would land on 356, too close to the right
        // edge at 400, so the left edge stops at 302, while the top still follows to 156.
        QTest::newRow("corner, only the width fails") << stretch_state(stretch_top_left) << QPoint(350, 150)
                                                      << QRect(QPoint(302, 156), QPoint(400, 300));
        QTest::newRow("corner, both fail") << stretch_state(stretch_bottom_right) << QPoint(120, 120) << QRect();
        QTest::newRow("bottom-right grows") << stretch_state(stretch_bottom_right) << QPoint(494, 394)
                                            << QRect(QPoint(100, 100), QPoint(500, 400));
        // -40 + 6 = -34 lies off the screen, so the left edge is held at 0 instead of the step
        // being refused.
        QTest::newRow("past the left screen edge") << stretch_state(stretch_left) << QPoint(-40, 194)
                                                   << QRect(QPoint(0, 100), QPoint(400, 300));
    }
    void handle_drags_keep_the_minimum_size() {
        QFETCH(stretch_state, state);
        QFETCH(QPoint, point);
        QFETCH(QRect, expected);
        frame_fixture f(QRect(QPoint(100, 100), QPoint(400, 300)));
        QSignalSpy changes(&f.ctrl, &dotted_range_ctrl::sig_size_or_place_change);
        // Taken before the drag, so a refused step can be shown to leave the handle where it was
        // as well as the region.
        const QPoint before = f.handle(state)->pos();
        f.drag(state, point);
        if (expected.isNull()) {
            QCOMPARE(changes.count(), 0);
            QCOMPARE(f.ctrl.region(), QRect(QPoint(100, 100), QPoint(400, 300)));
            QCOMPARE(f.handle(state)->pos(), before);
            return;
        }
        QCOMPARE(changes.count(), 1);
        QCOMPARE(f.ctrl.region(), expected);
        QCOMPARE(changes.first().first().toRect(), expected);
        QCOMPARE(f.ctrl.get_size(), expected);
    }

    void moves_keep_the_region_on_screen_data() {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QPoint>("handle");  // the move handle's wanted top-left
        QTest::addColumn<QRect>("expected");
        // The region's centre is the handle's point + 20. Placing makes 100 to 199 into 100 to
        // 200; the centre then goes to 220, and 50 pixels to each side give 170 to 270.
        QTest::newRow("100 wide grows to 101") << QRect(QPoint(100, 100), QPoint(199, 199)) << QPoint(200, 200)
                                               << QRect(QPoint(170, 170), QPoint(270, 270));
        QTest::newRow("odd width stays") << QRect(QPoint(170, 170), QPoint(270, 270)) << QPoint(300, 300)
                                         << QRect(QPoint(270, 270), QPoint(370, 370));
        // The size is kept at the screen edge: the right side stops at 799 and the left at 799 -
        // 200 = 599. Vertically 130 + 20 = 150 is the old centre, so nothing moves.
        QTest::newRow("far right") << QRect(QPoint(100, 100), QPoint(300, 200)) << QPoint(2000, 130)
                                   << QRect(QPoint(599, 100), QPoint(799, 200));
        QTest::newRow("far left and up") << QRect(QPoint(100, 100), QPoint(300, 200)) << QPoint(-500, -500)
                                         << QRect(QPoint(0, 0), QPoint(200, 100));
        QTest::newRow("far down") << QRect(QPoint(100, 100), QPoint(300, 200)) << QPoint(180, 5000)
                                  << QRect(QPoint(100, 499), QPoint(300, 599));
    }
    void moves_keep_the_region_on_screen() {
        QFETCH(QRect, region);
        QFETCH(QPoint, handle);
        QFETCH(QRect, expected);
        frame_fixture f(QRect(0, 0, 800, 600));
        // Placing applies the move rule once: an even size grows by one pixel.
        f.ctrl.set_size(region.topLeft(), region.bottomRight());
        // Created after the placing, so that only signals from the move itself are counted.
        QSignalSpy changes(&f.ctrl, &dotted_range_ctrl::sig_size_or_place_change);
        emit f.ctrl.center()->sig_offset_pos(handle);
        QCOMPARE(f.ctrl.region(), expected);
        // Moving through the centre handle does not send the change signal, unlike an edge or
        // corner drag.
        QCOMPARE(changes.count(), 0);
        // Handle 6 sits on the bottom-right corner. It spans 12 pixels, from 6 before the corner
        // to 5 after it, which is where the + 6 in the drag rows comes from.
        QCOMPARE(f.ctrl.handles().at(6)->geometry(),
                 QRect(expected.bottomRight() - QPoint(6, 6), expected.bottomRight() + QPoint(5, 5)));
    }

    void placing_and_visibility() {
        dotted_range_ctrl bare;
        // With no frame created, the controller answers with the whole screen.
        QCOMPARE(bare.get_size(), QRect(0, 0, 800, 600));
        QVERIFY(!bare.is_visible());

        frame_fixture f(QRect(0, 0, 800, 600));
        f.ctrl.set_size(QRect(100, 100, 200, 150));
        // 200 x 150 are both even, so each grows by one: the right edge goes from 299 to 300 and
        // the bottom from 249 to 250.
        QCOMPARE(f.ctrl.region(), QRect(QPoint(100, 100), QPoint(300, 250)));
        QVERIFY(f.ctrl.center()->isVisible());
        // As large as the screen: no move handle.
        f.ctrl.set_size(QRect(0, 0, 800, 600));
        QVERIFY(!f.ctrl.center()->isVisible());
        // One pixel narrower than the screen once placed.
        f.ctrl.set_size(QRect(0, 0, 798, 600));
        QCOMPARE(f.ctrl.region().width(), 799);
        QVERIFY(f.ctrl.center()->isVisible());

        f.ctrl.visible_dotted(false);
        // Lets the event loop run first, so the checks see the state after pending events.
        QTest::qWait(30);
        QVERIFY(!f.ctrl.is_visible());
        for (EllipseWidget* h : f.ctrl.handles())
            QVERIFY(h->isHidden());
        QVERIFY(f.ctrl.center()->isHidden());

        // Shown through the controller, the line comes back after any other hide.
        f.ctrl.visible_dotted(true);
        QWidget* shown = nullptr;
        // The line is looked up among the application's top-level windows, and only a visible one
        // counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<dotted_range_line*>(w); l && l->isVisible())
                shown = l;
        QVERIFY(shown);
        shown->hide();
        // The line may return only once the event loop runs, so this polls for up to half a
        // second.
        QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), 500);
    }

    void the_line_starts_at_zero_for_a_negative_corner() {
        dotted_range_line line(true);
        // The corner is shifted to zero and the extent kept, not cut off: 1680 + 240 = 1920 and
        // 990 + 90 = 1080.
        line.set_size(QPoint(-240, -90), QPoint(1680, 990));
        QCOMPARE(line.get_size(), QRect(QPoint(0, 0), QPoint(1920, 1080)));
    }

    void picker_results_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("click grows to 100") << QPoint(500, 300) << QPoint(500, 300) << QRect(500, 300, 100, 100);
        // 60 pixels is too narrow, so the width becomes 100 measured rightward from the press at
        // 500, not from the release at 440. The height of 300 is long enough and stays.
        QTest::newRow("short leftward drag") << QPoint(500, 300) << QPoint(440, 600) << QRect(500, 300, 100, 300);
        QTest::newRow("up and left") << QPoint(500, 300) << QPoint(300, 100) << QRect(300, 100, 200, 200);
        // Picker sizes are plain differences without the extra pixel: 109 - 10 = 99 is widened to
        // 100, and 300 - 10 = 290 stays.
        QTest::newRow("99 is short") << QPoint(10, 10) << QPoint(109, 300) << QRect(10, 10, 100, 290);
    }
    void picker_results() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, expected);
        capture_range_box picker;
        QSignalSpy picked(&picker, &capture_range_box::sig_capture_size);
        picker.restart_capture();
        QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, release);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().at(0).toRect(), expected);
        QCOMPARE(picked.first().at(1).toBool(), true);
        QVERIFY(picker.isHidden());
    }

    void size_bar_choices() {
        capture_range_bar bar;
        QSignalSpy sizes(&bar, &capture_range_bar::sig_set_dotted_size);
        QSignalSpy full(&bar, &capture_range_bar::sig_reset_full_screen);
        QSignalSpy pick(&bar, &capture_range_bar::sig_reset_capture);
        auto* combo = child<QComboBox>(&bar, "com_fixed");
        auto* label = child<QLabel>(&bar, "lab_display");
        QCOMPARE(combo->currentIndex(), -1);
        combo->setCurrentIndex(1);
        // takeFirst() also empties the spy, so the zero count further down covers just the
        // full-screen click.
        QCOMPARE(sizes.takeFirst(), QVariantList({854, 480}));
        QCOMPARE(label->text(), QString("854 x 480"));
        combo->setCurrentIndex(0);
        QCOMPARE(sizes.takeFirst(), QVariantList({1280, 720}));
        child<QPushButton>(&bar, "btn_full_screen")->click();
        QCOMPARE(full.count(), 1);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(label->text(), QString("800 x 600"));
        // Full screen clears the combo box selection, and that index change must not be sent out
        // as a new fixed size.
        QCOMPARE(sizes.count(), 0);
        child<QPushButton>(&bar, "btn_fixed")->click();
        QCOMPARE(pick.count(), 1);
    }

    void picker_escape_and_other_buttons() {
        capture_range_box picker;
        QSignalSpy picked(&picker, &capture_range_box::sig_capture_size);
        picker.restart_capture();
        QTest::mousePress(&picker, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(&picker, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
        // The right button neither reports a result nor ends the picking; the left press below
        // still starts a drag.
        QCOMPARE(picked.count(), 0);
        QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Escape comes in the middle of a drag, with the left button still down. It reports once,
        // with a null rectangle and false, so a receiver can tell it from a picked region.
        QTest::keyClick(&picker, Qt::Key_Escape);
        QCOMPARE(picked.count(), 1);
        QVERIFY(picked.first().at(0).toRect().isNull());
        QCOMPARE(picked.first().at(1).toBool(), false);
        QVERIFY(picker.isHidden());
    }
};

// The moc include has to follow because a Q_OBJECT class is defined in this .cpp rather than in a
// header.
REKORA_TEST_MAIN(test_region_frame)
#include "test_region_frame.moc"
