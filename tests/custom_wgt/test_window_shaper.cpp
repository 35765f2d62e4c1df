// Rounded frameless windows on a display with and without a compositing manager.

#include <QProcess>
#include <QtTest>

#include "basedialog.h"
#include "testkit/sandbox.h"
#include "window_shaper.h"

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
