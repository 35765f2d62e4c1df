// The frameless dialog base: where a press stretches or drags, how far a drag
// may go, which keys it swallows, the maximise toggle, the shadow margin and
// the stand-alone shadow effect.
#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "basedialog.h"
#include "customshadoweffect.h"
#include "testkit/sandbox.h"

namespace {

// Opens up two protected members of the dialog and inherits its constructors. The second
// constructor argument used throughout the tests switches the shadow on or off.
class Probe : public BaseDialog {
public:
    using BaseDialog::BaseDialog;
    // The inner frame that holds a dialog's content. Tests size it, set its minimum or put a
    // layout in it, and expect the outer window to follow.
    QFrame* frame() const { return m_mainFrame; }
    void allowKeys(bool on) { m_bKeysAllowed = on; }
};

// Sends one mouse event with an exact global position; returns whether it was accepted.
bool sendMouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button = Qt::LeftButton) {
    // A release reports no held button, while a press or move reports the given one. Passing
    // Qt::NoButton with a move therefore makes a plain hover.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // Worked out from where the window is now, so after a drag has moved it the same global point
    // gives a different local one. The global position is what stays exact.
    const QPoint local = global - w->geometry().topLeft();
    // Qt expects button() to be NoButton for a move, since no button changed; the one being held
    // shows up in buttons() alone. The local point doubles as the window position because w is
    // itself a window.
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // Delivery is synchronous and goes straight to w, not to a child under the point. The geometry
    // can be compared on the next line, even for a dialog that was never shown.
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

// Press at a point inside the window, move by delta, release.
void pressMoveRelease(QWidget* w, const QPoint& local, const QPoint& delta) {
    // Taken once, before the press. A drag or a left or top stretch moves the window's origin, so
    // recomputing the start later would shift the release point.
    const QPoint start = w->geometry().topLeft() + local;
    sendMouse(w, QEvent::MouseButtonPress, start);
    sendMouse(w, QEvent::MouseMove, start + delta);
    sendMouse(w, QEvent::MouseButtonRelease, start + delta);
}

const QRect kStart(100, 100, 400, 300);  // x 100..499, y 100..399

// Reads the layout margins of the central widget, which is the room kept for the shadow: 20 on
// each side normally, 0 when maximised or without a shadow.
QMargins innerMargins(QWidget* dialog) {
    return dialog->findChild<QWidget*>("mainCentralWidget")->layout()->contentsMargins();
}

}  // namespace

// Each test builds its own dialog, so no state passes between them. Slots ending in _data supply
// the rows for the slot of the same name. Mouse geometry is tested on unshown dialogs with
// hand-made events; tests that depend on key handling, window state or visibility show the dialog
// and wait for exposure first.
class TestBaseDialog : public QObject {
    Q_OBJECT
private slots:
    // Stretching on, moving on, caption hidden with height 30: the drag band is y < 50.
    void pressPositionDecidesStretchOrDrag_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QRect>("after");  // geometry after moving the cursor by (+10, +10)
        // adjusted() shifts the left, top, right and bottom edges separately. Moving only left and
        // top by 10 turns 400x300 at (100,100) into 390x290 at (110,110), with the opposite corner
        // fixed.
        const QRect s = kStart;
        QTest::newRow("bottom-right corner") << QPoint(395, 295) << s.adjusted(0, 0, 10, 10);
        QTest::newRow("top-left corner") << QPoint(5, 5) << s.adjusted(10, 10, 0, 0);
        QTest::newRow("top-right corner") << QPoint(395, 5) << s.adjusted(0, 10, 10, 0);
        QTest::newRow("bottom-left corner") << QPoint(5, 295) << s.adjusted(10, 0, 0, 10);
        QTest::newRow("right edge") << QPoint(390, 150) << s.adjusted(0, 0, 10, 0);
        // The right band is the last 20 columns of the 400-wide window, 380 to 399. The next row
        // presses at 379, where neither a stretch nor a drag begins because y 150 lies below the
        // drag band.
        QTest::newRow("right band, innermost column") << QPoint(380, 150) << s.adjusted(0, 0, 10, 0);
        QTest::newRow("just inside the right band") << QPoint(379, 150) << s;
        QTest::newRow("bottom edge") << QPoint(200, 285) << s.adjusted(0, 0, 0, 10);
        QTest::newRow("left edge") << QPoint(19, 150) << s.adjusted(10, 0, 0, 0);
        QTest::newRow("just inside the left band") << QPoint(20, 150) << s;
        // Row 19 belongs to both the 20-pixel top stretch band and the drag band. The stretch must
        // be tested first, giving a height of 290 instead of a moved window.
        QTest::newRow("top edge wins over the drag band") << QPoint(200, 19) << s.adjusted(0, 10, 0, 0);
        QTest::newRow("drag band") << QPoint(200, 20) << s.translated(10, 10);
        // The limit of 50 fits the 20-pixel shadow margin plus the caption height of 30. Hiding
        // the caption does not remove that height from the band.
        QTest::newRow("drag band, last row") << QPoint(200, 49) << s.translated(10, 10);
        QTest::newRow("below the drag band") << QPoint(200, 50) << s;
    }
    void pressPositionDecidesStretchOrDrag() {
        QFETCH(QPoint, press);
        QFETCH(QRect, after);
        Probe d(nullptr, true);
        d.showCaption(false);
        d.enableStretch(true);
        d.enableCaptionCanMove(true);
        d.setGeometry(kStart);
        pressMoveRelease(&d, press, QPoint(10, 10));
        QCOMPARE(d.geometry(), after);
    }

    void rightButtonNeitherStretchesNorDrags() {
        Probe d(nullptr, true);
        d.enableStretch(true);
        d.enableCaptionCanMove(true);
        d.setGeometry(kStart);
        // One point in the bottom-right stretch corner and one in the drag band, so both paths are
        // tried with the wrong button.
        for (const QPoint local : {QPoint(395, 295), QPoint(200, 30)}) {
            const QPoint g = kStart.topLeft() + local;
            sendMouse(&d, QEvent::MouseButtonPress, g, Qt::RightButton);
            sendMouse(&d, QEvent::MouseMove, g + QPoint(10, 10), Qt::RightButton);
            sendMouse(&d, QEvent::MouseButtonRelease, g + QPoint(10, 10), Qt::RightButton);
            QCOMPARE(d.geometry(), kStart);
        }
    }

    void tallCaptionMakesTheWholeBoxDraggable() {
        Probe d(nullptr, true);
        d.showCaption(false);
        d.enableCaptionCanMove(true);
        // 365 is more than the window height of 331, so the drag band reaches past the bottom
        // edge. The press at y 320 is only 11 rows from that edge, but with stretching not enabled
        // it drags: (100-30, 100+5) gives (70, 105).
        d.setCaptionHeight(365);
        d.setGeometry(100, 100, 394, 331);
        pressMoveRelease(&d, QPoint(200, 320), QPoint(-30, 5));
        QCOMPARE(d.pos(), QPoint(70, 105));
    }

    void movesWithoutButtonSetTheCursor_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("shape");
        // Opposite corners share a diagonal: top-left and bottom-right use the F shape, the other
        // two the B shape.
        QTest::newRow("bottom-right") << QPoint(395, 295) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-left") << QPoint(5, 5) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(395, 5) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << QPoint(5, 295) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right") << QPoint(390, 150) << int(Qt::SizeHorCursor);
        // Columns 16 to 20 from the right stretch on a press but show the arrow.
        QTest::newRow("right, 16 from the edge") << QPoint(384, 150) << int(Qt::ArrowCursor);
        QTest::newRow("bottom") << QPoint(200, 290) << int(Qt::SizeVerCursor);
        // Row 284 is 16 from the end of the 300-high window. A press there would stretch, because
        // that band starts at 280, yet the hover shape is still the arrow.
        QTest::newRow("bottom, 16 from the edge") << QPoint(200, 284) << int(Qt::ArrowCursor);
        QTest::newRow("left") << QPoint(10, 150) << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPoint(200, 10) << int(Qt::SizeVerCursor);
        QTest::newRow("middle") << QPoint(200, 150) << int(Qt::ArrowCursor);
    }
    void movesWithoutButtonSetTheCursor() {
        QFETCH(QPoint, at);
        QFETCH(int, shape);
        Probe d(nullptr, true);
        d.enableStretch(true);
        d.setGeometry(kStart);
        // Starts from a shape that no row expects. An arrow afterwards then proves that the
        // handler set it, not that it was left alone.
        d.setCursor(Qt::WaitCursor);
        sendMouse(&d, QEvent::MouseMove, kStart.topLeft() + at, Qt::NoButton);
        QCOMPARE(int(d.cursor().shape()), shape);
    }

    void leftAndTopStretchStopAtTheFrameMinimum() {
        Probe d(nullptr, true);
        d.enableStretch(true);
        // With 20 of margin on each side, a frame minimum of 300x200 means a window minimum of
        // 340x240.
        d.frame()->setMinimumSize(300, 200);
        d.setGeometry(kStart);
        pressMoveRelease(&d, QPoint(5, 150), QPoint(100, 0));
        // Moving the left edge by the full 100 would leave a width of 300. It stops at 340, so x
        // becomes 499 - 340 + 1 = 160 and the right edge does not drift.
        QCOMPARE(d.geometry(), QRect(160, 100, 340, 300));  // right edge stays at 499
        // The first stretch shrank the window, so the start geometry is restored before the top
        // edge is tried.
        d.setGeometry(kStart);
        pressMoveRelease(&d, QPoint(200, 5), QPoint(0, 100));
        QCOMPARE(d.geometry(), QRect(100, 160, 400, 240));  // bottom stays at 399
    }

    void dragIsClampedToTheScreens_data() {
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QPoint>("expected");
        QScreen* primary = QGuiApplication::primaryScreen();
        const int bottom = primary->availableGeometry().bottom();
        // The horizontal limit is measured against the widths of all screens added together, while
        // the vertical one uses the available area of the primary screen.
        int width = 0;
        for (QScreen* s : QGuiApplication::screens())
            width += s->geometry().width();
        QTest::newRow("free") << QPoint(50, 60) << QPoint(50, 60);
        QTest::newRow("top -49 kept") << QPoint(50, -49) << QPoint(50, -49);
        // The top limit jumps: y -49 is left alone, but from -50 upwards the window is put at -40,
        // not at the nearest permitted value.
        QTest::newRow("top -50 snaps to -40") << QPoint(50, -50) << QPoint(50, -40);
        QTest::newRow("far above snaps to -40") << QPoint(50, -500) << QPoint(50, -40);
        QTest::newRow("bottom limit kept") << QPoint(50, bottom - 50) << QPoint(50, bottom - 50);
        // The window's top edge may go no lower than 50 above the last available row, so a strip
        // stays within reach of the cursor.
        QTest::newRow("below the bottom limit") << QPoint(50, bottom - 49) << QPoint(50, bottom - 50);
        QTest::newRow("far below") << QPoint(50, bottom + 500) << QPoint(50, bottom - 50);
        QTest::newRow("right limit kept") << QPoint(width - 51, 60) << QPoint(width - 51, 60);
        QTest::newRow("right limit reached") << QPoint(width - 50, 60) << QPoint(width - 50, 60);
        // With a total width of 1920 the limit is x 1870. Both 1869 and 1870 are kept, and a
        // target of 2220 comes back as 1870. The left side has no such limit.
        QTest::newRow("beyond the right") << QPoint(width + 300, 60) << QPoint(width - 50, 60);
        QTest::newRow("far left is allowed") << QPoint(-300, 60) << QPoint(-300, 60);
    }
    void dragIsClampedToTheScreens() {
        QFETCH(QPoint, target);
        QFETCH(QPoint, expected);
        Probe d(nullptr, true);
        d.enableCaptionCanMove(true);
        d.setGeometry(kStart);
        // Row 10 would be a top stretch if stretching were on; here it is a drag. Adding the grip
        // to a target gives the cursor position that would put the window's corner exactly on that
        // target.
        const QPoint grip(200, 10);
        sendMouse(&d, QEvent::MouseButtonPress, kStart.topLeft() + grip);
        sendMouse(&d, QEvent::MouseMove, target + grip);
        QCOMPARE(d.pos(), expected);
        // The grip holds: moving back to a free spot puts the window exactly there.
        sendMouse(&d, QEvent::MouseMove, QPoint(120, 130) + grip);
        // The clamp must not alter the stored grip. If the offset were taken again from the
        // clamped position, this move would land away from (120, 130).
        QCOMPARE(d.pos(), QPoint(120, 130));
        sendMouse(&d, QEvent::MouseButtonRelease, QPoint(120, 130) + grip);
        // After the release a hover to a distant point must leave the window where it is, which
        // shows that the drag state was cleared.
        sendMouse(&d, QEvent::MouseMove, QPoint(300, 300) + grip, Qt::NoButton);
        QCOMPARE(d.pos(), QPoint(120, 130));
    }

    void focusOutEndsADrag() {
        Probe d(nullptr, true);
        d.enableCaptionCanMove(true);
        d.setGeometry(kStart);
        sendMouse(&d, QEvent::MouseButtonPress, kStart.topLeft() + QPoint(200, 10));
        // Losing the focus can mean the release never arrives. The move that follows still reports
        // the left button as held, so only a cleared drag state can keep the window still.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&d, &out);
        sendMouse(&d, QEvent::MouseMove, kStart.topLeft() + QPoint(260, 70));
        QCOMPARE(d.geometry(), kStart);
    }

    void withoutShadowNothingMoves() {
        // The shadow flag outranks the three switches below: with it off, stretching, dragging and
        // double-click maximising stay inactive although each is enabled.
        Probe d(nullptr, false);
        d.enableStretch(true);
        d.enableCaptionCanMove(true);
        d.enableCaptionCanDBClick(true);
        d.setGeometry(kStart);
        for (const QPoint local : {QPoint(395, 295), QPoint(200, 30)}) {
            const QPoint g = kStart.topLeft() + local;
            // Whether the toolkit marks the events accepted tells nothing here; the geometry does.
            sendMouse(&d, QEvent::MouseButtonPress, g);
            sendMouse(&d, QEvent::MouseMove, g + QPoint(15, 15));
            sendMouse(&d, QEvent::MouseButtonRelease, g + QPoint(15, 15));
            QCOMPARE(d.geometry(), kStart);
        }
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        QVERIFY(!d.isMaximized());
        QCOMPARE(innerMargins(&d), QMargins());
    }

    void keysAreSwallowedUnlessAllowed_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<bool>("defaultClicked");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << true << false;
        // When keys are allowed, the dialog's normal handling takes over: Escape rejects and hides
        // it, while Return and Enter click the default button and leave it open.
        QTest::newRow("Escape allowed") << int(Qt::Key_Escape) << true << false << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << true << false;
        QTest::newRow("Return allowed") << int(Qt::Key_Return) << true << true << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true << false;
        QTest::newRow("Enter allowed") << int(Qt::Key_Enter) << true << true << true;
    }
    void keysAreSwallowedUnlessAllowed() {
        QFETCH(int, key);
        QFETCH(bool, allowed);
        QFETCH(bool, staysOpen);
        QFETCH(bool, defaultClicked);
        Probe d(nullptr, true);
        auto* layout = new QVBoxLayout(d.frame());
        auto* button = new QPushButton(QStringLiteral("Go"), d.frame());
        layout->addWidget(button);
        // QDialog answers Return and Enter by clicking its default button, so without one the
        // allowed rows would have no click to count.
        button->setDefault(true);
        QSignalSpy clicked(button, &QPushButton::clicked);
        d.allowKeys(allowed);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The key goes to the dialog itself, not to the focused button, which could react to
        // Return on its own. Key_Enter is the numeric keypad key, and real events for it carry
        // KeypadModifier.
        QTest::keyClick(&d, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(d.isVisible(), staysOpen);
        QCOMPARE(clicked.count(), defaultClicked ? 1 : 0);
        // Other keys always reach the dialog's own handling.
        QTest::keyClick(&d, Qt::Key_A);
    }

    void doubleClickTogglesMaximiseInTheTopBand_data() {
        QTest::addColumn<bool>("startMaximised");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("normal, inside band") << false << 49 << true;
        QTest::newRow("normal, below band") << false << 50 << false;
        // Maximising drops the 20-pixel margin, so the band shrinks from 50 rows to the caption
        // height: 25 still toggles and 35 no longer does.
        QTest::newRow("maximised, 25 below the top") << true << 25 << true;
        QTest::newRow("maximised, 35 below the top") << true << 35 << false;
    }
    void doubleClickTogglesMaximiseInTheTopBand() {
        QFETCH(bool, startMaximised);
        QFETCH(int, y);
        QFETCH(bool, toggles);
        Probe d(nullptr, true);
        d.enableCaptionCanDBClick(true);
        d.setGeometry(kStart);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (startMaximised) {
            d.maximizedOrNormalWindow();
            // The window system may apply the state later, so the test waits for it; otherwise the
            // double-click could arrive while the window is still at its normal size.
            QTRY_VERIFY(d.isMaximized());
        }
        QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
        // The != acts as an exclusive or: starting maximised and toggling expects normal, starting
        // normal and toggling expects maximised, and no toggle expects the starting state.
        QTRY_COMPARE(d.isMaximized(), startMaximised != toggles);
        const int margin = d.isMaximized() ? 0 : 20;
        QCOMPARE(innerMargins(&d), QMargins(margin, margin, margin, margin));
    }

    void doubleClickDoesNothingUnlessEnabled() {
        Probe d(nullptr, true);
        d.setGeometry(kStart);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        // Gives an unwanted maximise time to take effect. A retrying check would pass at once
        // here, because the window starts out in the expected state.
        QTest::qWait(50);
        QVERIFY(!d.isMaximized());
    }

    void maximiseFillsTheScreenAndRestoreComesBackOnScreen() {
        Probe d(nullptr, true);
        // Starts 30 rows above the top of the screen. Restoring exactly this geometry would fail
        // the last check, which wants y to be 0 or more.
        d.setGeometry(100, -30, 400, 300);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.maximizedOrNormalWindow();
        QTRY_VERIFY(d.isMaximized());
        // The dialog is expected to fill the screen under the cursor, not the one it was on.
        // screenAt() returns null when no screen contains the point, hence the fallback.
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        QTRY_COMPARE(d.geometry(), screen->availableGeometry());
        d.maximizedOrNormalWindow();
        QTRY_VERIFY(!d.isMaximized());
        QVERIFY(d.y() >= 0);
    }

    // The outer window is the frame plus 20 on every side when the shadow is on.
    void shadowMarginAroundTheFrame_data() {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("frameAt");
        // Width 300 + 2*20 = 340; height 200 + 2*20 + 30 for the caption = 270. The frame starts
        // below both the margin and the caption, at y 20 + 30 = 50.
        QTest::newRow("shadow, caption") << true << true << QSize(340, 270) << QPoint(20, 50);
        QTest::newRow("shadow, no caption") << true << false << QSize(340, 240) << QPoint(20, 20);
        QTest::newRow("no shadow, caption") << false << true << QSize(300, 230) << QPoint(0, 30);
        QTest::newRow("no shadow, no caption") << false << false << QSize(300, 200) << QPoint(0, 0);
    }
    void shadowMarginAroundTheFrame() {
        QFETCH(bool, shadow);
        QFETCH(bool, caption);
        QFETCH(QSize, window);
        QFETCH(QPoint, frameAt);
        Probe d(nullptr, shadow);
        d.showCaption(caption);
        // The size given is that of the frame, not the window; margins and caption are added on
        // top. The caption has to be set first here so that the sum includes it.
        d.setWindowSize(300, 200);
        QCOMPARE(d.size(), window);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.frame()->mapTo(&d, QPoint(0, 0)), frameAt);
        QCOMPARE(d.frame()->size(), QSize(300, 200));
        const int m = shadow ? 20 : 0;
        // The dialog reports the frame's size at the margin offset, not the outer window as a
        // plain QWidget would. With a caption the height is still 200, so do not use it to get the
        // full window extent.
        QCOMPARE(d.frameGeometry(), QRect(d.pos() + QPoint(m, m), QSize(300, 200)));

        // The size of a form built into the frame decides the window size.
        Probe formed(nullptr, shadow);
        formed.showCaption(caption);
        formed.frame()->resize(360, 121);
        formed.useFrameSize();
        // With shadow and caption, 360x121 becomes 400x191; with neither, it stays 360x121.
        QCOMPARE(formed.size(), QSize(360 + 2 * m, 121 + 2 * m + (caption ? 30 : 0)));
    }

    void borderRadiusAppliesTheDropShadow() {
        Probe d(nullptr, true);
        d.showCaption(false);
        d.setBorderRadius(16);
        QWidget* central = d.findChild<QWidget*>("mainCentralWidget");
        auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(central->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->blurRadius(), 20.0);
        QCOMPARE(effect->offset(), QPointF(0, 4));
        QCOMPARE(effect->color(), QColor(129, 132, 135));
        // The radius rule has to come last in the style sheet, after whatever the central widget
        // already carries.
        QVERIFY(central->styleSheet().endsWith("QFrame#baseMainFrame{ border-radius: 16px; }"));

        Probe flat(nullptr, false);
        flat.setBorderRadius(8);
        // Turning the shadow off does not remove the effect object; it is still installed, with a
        // blur radius of 0.
        auto* none = qobject_cast<QGraphicsDropShadowEffect*>(
            flat.findChild<QWidget*>("mainCentralWidget")->graphicsEffect());
        QCOMPARE(none->blurRadius(), 0.0);
    }

    void centresOnItsParentOrTheFirstScreen() {
        QWidget parent;
        parent.setGeometry(50, 60, 600, 500);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        Probe child(&parent, true);
        child.resize(200, 100);
        child.centerWindow(false);
        // The child is a window of its own, so its position is global and the parent's origin must
        // be mapped. The offsets are (600-200)/2 = 200 and (500-100)/2 = 200.
        QCOMPARE(child.pos(), parent.mapToGlobal(QPoint(0, 0)) + QPoint(200, 200));
        // With true the parent is ignored and the first screen is used. On a 1920x1080 screen a
        // 200x100 child lands at (860, 490); the screen's own origin is not added.
        child.centerWindow(true);
        const QRect s = QGuiApplication::screens().first()->geometry();
        QCOMPARE(child.pos(), QPoint((s.width() - 200) / 2, (s.height() - 100) / 2));
    }

    void maskLayerCoversTheFrameArea() {
        Probe d(nullptr, true);
        d.setGeometry(kStart);
        d.setMaskLayer(false);
        QWidget* central = d.findChild<QWidget*>("mainCentralWidget");
        QWidget* mask = nullptr;
        // The mask is found by type, as a direct child whose class is exactly QWidget. Comparing
        // meta objects skips subclasses such as QFrame, which a cast would let through.
        for (QWidget* w : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->metaObject() == &QWidget::staticMetaObject)
                mask = w;
        QVERIFY(mask);
        // isVisible() would be false anyway while the dialog is not shown, so the widget's own
        // hidden state is checked instead.
        QVERIFY(mask->isHidden());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.setMaskLayer(true);
        QVERIFY(mask->isVisible());
        // The mask leaves the shadow margin free: 400 - 2*20 = 360 wide and 300 - 2*20 = 260 high,
        // starting at (20, 20).
        QCOMPARE(mask->geometry(), QRect(20, 20, 360, 260));
        QCOMPARE(mask->styleSheet(), QString("background-color: rgba(16, 20, 23, 0.5);"));
        d.setMaskLayer(false);
        QVERIFY(mask->isHidden());
    }

    void captionCloseButtonClosesTheDialog() {
        Probe d(nullptr, true);
        d.setGeometry(kStart);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* close = d.findChild<QPushButton*>("mainCaptionCloseBtn");
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }

    void shadowEffectPaintsAroundTheWidget() {
        CustomShadowEffect plain;
        // A default effect asks for 14 extra pixels on every side, so 100x50 grows to 128x78.
        // Anything drawn outside this rectangle may be cut off or left behind on repaint.
        QCOMPARE(plain.boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-14, -14, 128, 78));

        QWidget back;
        // Without automatic filling the palette colour would not be painted. A plain white
        // backdrop makes the shadow measurable as a drop in the red channel.
        back.setAutoFillBackground(true);
        QPalette pal = back.palette();
        pal.setColor(QPalette::Window, Qt::white);
        back.setPalette(pal);
        back.resize(200, 200);
        QWidget card(&back);
        card.setAutoFillBackground(true);
        QPalette red = card.palette();
        red.setColor(QPalette::Window, Qt::red);
        card.setPalette(red);
        // The card covers pixels 70 to 129 on both axes, which fixes the sample points below:
        // (100, 100) is inside it and (100, 134) is five rows beneath its last one.
        card.setGeometry(70, 70, 60, 60);
        CustomShadowEffect::showShadow(&card);
        auto* effect = dynamic_cast<CustomShadowEffect*>(card.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->blurRadius(), 20.0);
        QCOMPARE(effect->distance(), 6.0);
        QCOMPARE(effect->color(), QColor(200, 200, 200, 80));

        // grab() renders the widget and its children into a pixmap, effects included, so nothing
        // has to be shown on a screen.
        const QImage shot = back.grab().toImage();
        QCOMPARE(shot.pixelColor(100, 100), QColor(Qt::red));  // the widget itself, unchanged
        const QColor shade = shot.pixelColor(100, 134);        // just below it
        // Grey 200 at alpha 80 over white gives about 200*80/255 + 255*175/255 = 238 at full
        // strength, and blurring brings it closer to 255. The range accepts a faint shade but
        // neither bare white nor the solid shadow colour.
        QVERIFY2(shade.red() < 255 && shade.red() > 200, qPrintable(shade.name()));
        QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::white));  // far away: untouched
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included after the
// declaration, or its meta object and test slots would be undefined.
REKORA_TEST_MAIN(TestBaseDialog)
#include "test_base_dialog.moc"
