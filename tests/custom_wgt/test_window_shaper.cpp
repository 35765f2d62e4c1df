// Rounded frameless windows on a display with and without a compositing manager;
// without one, what the screen shows around their panels.

#include <QFrame>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include "basedialog.h"
#include "capturescreen_messagebox.h"
#include "testkit/desktop.h"
#include "testkit/sandbox.h"
#include "window_shaper.h"

namespace {

// A plain light window for the dialogs to lie over (managed: the dialogs shown
// after it lie above).
class backdrop : public QWidget {
public:
    static inline const QColor colour{176, 208, 240};
    backdrop() {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(100, 100, 700, 600);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

}  // namespace

class test_window_shaper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        window_shaper::install();
        // The panel as the program's style sheet paints it.
        qApp->setStyleSheet("QFrame#baseMainFrame { background: #FFFFFF; }");
    }

    void without_compositor_the_window_is_cut_to_its_panel() {
        QVERIFY(!window_shaper::compositor_running());
        BaseDialog dialog(nullptr, true);
        dialog.setBorderRadius(16);
        dialog.setGeometry(200, 200, 400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(!dialog.mask().isEmpty());
        const QRegion mask = dialog.mask();
        const int margin = 20;  // the shadow margin of a shadowed dialog
        QVERIFY(!mask.contains(QPoint(2, 2)));                     // the shadow band
        QVERIFY(!mask.contains(QPoint(margin + 1, margin + 1)));   // outside the rounded corner
        QVERIFY(mask.contains(QPoint(200, 150)));                  // the panel itself
        // Of the shadow band no more than its darkest edge stays, on any side.
        QVERIFY2(dialog.rect().adjusted(margin - 6, margin - 6, 6 - margin, 6 - margin).contains(mask.boundingRect()),
                 qPrintable(QString("%1,%2 %3x%4").arg(mask.boundingRect().x()).arg(mask.boundingRect().y()).arg(mask.boundingRect().width()).arg(mask.boundingRect().height())));

        // Resizing cuts again at the new size.
        dialog.resize(500, 300);
        QTRY_COMPARE(dialog.width(), 500);
        QTRY_VERIFY2(dialog.mask().boundingRect().right() > 400,
                     qPrintable(QString::number(dialog.mask().boundingRect().right())));
    }

    // The screenshot box over a light window: around its panel the screen shows
    // the window beneath or the panel, nothing darker (a shadow pixel kept
    // half-transparent shows near black), on no side.
    void without_compositor_no_dark_edge_shows_around_the_panel() {
        QVERIFY(!window_shaper::compositor_running());
        backdrop under;
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));
        capturescreen_messagebox box(nullptr);
        box.move(200, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(!box.mask().isEmpty());
        auto* panel = box.findChild<QFrame*>("baseMainFrame");
        QVERIFY(panel);
        const QRect outer = box.frameGeometry();
        // The panel's inside, 3 px in from its edge: the text and buttons are not judged.
        const QRect inner(panel->mapToGlobal(QPoint(3, 3)), panel->size() - QSize(6, 6));
        QVERIFY(under.geometry().contains(outer));
        // Judged once the screen shows the panel drawn, and no longer changing.
        QImage seen, last;
        const QPoint in_panel = inner.topLeft() + QPoint(4, 4), beside = outer.topLeft() + QPoint(2, 2);
        QVERIFY2(testkit::wait_for_screen(
                     [&](const QImage& i) {
                         const bool drawn = testkit::near_colour(i.pixelColor(in_panel), Qt::white, 2) &&
                                            testkit::near_colour(i.pixelColor(beside), backdrop::colour, 2);
                         const bool still = drawn && i.copy(outer) == last.copy(outer);
                         last = i;
                         return still;
                     },
                     5000, &seen),
                 qPrintable(QString("the panel shows %1, beside it %2")
                                .arg(seen.pixelColor(in_panel).name(), seen.pixelColor(beside).name())));
        int dark = 0;
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            for (int x = outer.left(); x <= outer.right(); ++x) {
                const QColor c = seen.pixelColor(x, y);
                dark += !inner.contains(x, y) && qMax(c.red(), qMax(c.green(), c.blue())) < 150;
            }
        QVERIFY2(dark == 0, qPrintable(QString("%1 dark pixels around the panel").arg(dark)));
        testkit::keep_screen("screenshot_box_without_compositor");
    }

    void with_a_compositor_the_window_stays_whole() {
        if (QStandardPaths::findExecutable("xcompmgr").isEmpty())
            QSKIP("xcompmgr is not installed");
        QProcess compositor;
        compositor.start("xcompmgr", QStringList());
        QVERIFY(compositor.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(window_shaper::compositor_running(), 5000);
        BaseDialog dialog(nullptr, true);
        dialog.setBorderRadius(16);
        dialog.setGeometry(200, 200, 400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(100);
        QVERIFY(dialog.mask().isEmpty());
        compositor.terminate();
        compositor.waitForFinished(5000);
        QTRY_VERIFY_WITH_TIMEOUT(!window_shaper::compositor_running(), 5000);
    }
};

REKORA_TEST_MAIN(test_window_shaper)
#include "test_window_shaper.moc"
