// On the test display: a top-level annotation layer in the cursor tool lets a
// click reach the window beneath it; with a drawing tool it takes the click.

#include <QMouseEvent>
#include <QProcess>
#include <QtTest>

#include "YImageDrawer.h"
#include "testkit/sandbox.h"

namespace {
// It swallows each press it counts, so the counter rises only when the window system really
// delivers a button press to this window.
class click_target : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The click must travel through the window system, which chooses the window under the pointer;
// QTest::mouseClick would hand the event straight to a named widget and prove nothing here. A
// program that cannot start or exits with an error gives false.
bool xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}
}  // namespace

class test_annotation_pass_through : public QObject {
    Q_OBJECT
private slots:
    void clicks_pass_only_in_the_cursor_tool() {
        click_target below;
        below.setWindowFlags(Qt::FramelessWindowHint);
        below.setGeometry(200, 200, 400, 300);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        YImageDrawer layer(nullptr, true);
        // The layer spans x 150 to 649 and y 150 to 549, so it covers the lower window on all
        // sides and every click below falls on both.
        layer.setGeometry_(QRect(150, 150, 500, 400));
        layer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layer));
        layer.setDarwShapeOption(shape_cursor, QColor(), 0);
        QVERIFY(layer.passes_input());
        // The window system takes up the change of input handling in its own time, so the real
        // click has to wait.
        QTest::qWait(200);

        QVERIFY(xdotool({"mousemove", "400", "350", "click", "1"}));
        QTRY_COMPARE(below.presses, 1);

        layer.setDarwShapeOption(shape_rect, Qt::red, 3);
        QVERIFY(!layer.passes_input());
        QTest::qWait(200);
        QVERIFY(xdotool({"mousemove", "410", "360", "mousedown", "1", "mousemove", "440", "380", "mouseup", "1"}));
        QTRY_COMPARE(layer.item_list().size(), 1);
        // The drag ran over the lower window as well, so an unchanged count shows that the layer
        // alone took it.
        QCOMPARE(below.presses, 1);

        layer.setDarwShapeOption(shape_cursor, QColor(), 0);
        QTest::qWait(200);
        // This point lies within the rectangle just drawn from (410, 360) to (440, 380), so a
        // finished mark does not hold back clicks either.
        QVERIFY(xdotool({"mousemove", "420", "370", "click", "1"}));
        QTRY_COMPARE(below.presses, 2);
    }
};

REKORA_TEST_MAIN(test_annotation_pass_through)
#include "test_annotation_pass_through.moc"
