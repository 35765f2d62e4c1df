// A real window recording on the test display: a window of one colour in a
// process of its own is chosen in the chooser, recorded while it moves, then
// killed; the recording stops by itself, has the window's size and colour,
// and is filed in the library.

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "capture_engine/engine_probe.h"
#include "dotted_range_line.h"
#include "modal_answer.h"
#include "record_config.h"
#include "record_desktop/recording_rig.h"
#include "record_desktop/road_recorder.h"
#include "record_window_engine.h"
#include "record_window_frame.h"
#include "testkit/sandbox.h"
#include "window_select_item.h"
#include "window_select_list.h"

namespace {

const QColor window_colour(200, 40, 160);
const char* paint_flag = "--paint-window";

// The test window's process: one plain window of the colour, titled as asked.
int paint_window(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(argv[2]));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, window_colour);
    window.setPalette(palette);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    return app.exec();
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

}  // namespace

class test_window_recording : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_tone;

private slots:
    void initTestCase() { QVERIFY(recording_rig::start(m_dir, m_tone)); }
    void cleanupTestCase() { recording_rig::stop(m_tone); }

    void recording_follows_the_window_and_ends_with_it() {
        const QString title = QStringLiteral("rekora test window %1").arg(QCoreApplication::applicationPid());
        QProcess painter;
        painter.start(QCoreApplication::applicationFilePath(), {paint_flag, title});
        QVERIFY(painter.waitForStarted());
        record_window_engine* engine = record_window_engine::current();
        QTRY_VERIFY_WITH_TIMEOUT(engine->enum_window_list().contains(title), 10000);
        const int id = engine->enum_window_list().value(title).toInt();
        QTRY_COMPARE_WITH_TIMEOUT(engine->window_process(id), int(painter.processId()), 5000);
        QRect bounds;
        QVERIFY(engine->window_bounds(id, &bounds));

        road_recorder road(record_road::real());
        record_window_frame page;
        page.reset_logic(false);
        {
            modal_answer choose;
            choose.before = [&](QDialog* dialog) {
                auto* chooser = qobject_cast<window_select_list*>(dialog);
                QVERIFY(chooser);
                for (int row = 0; chooser && row < chooser->list()->count(); ++row)
                    if (chooser->item_at(row)->name() == title)
                        QTest::mousePress(chooser->item_at(row), Qt::LeftButton);
            };
            page.on_popup_window_list();
        }
        QCOMPARE(page.window_name(), title);

        QVERIFY(page.start_record());
        const QStringList starts = road.named("start_record");
        QCOMPARE(starts.size(), 1);
        QString path = starts.first().section(',', 2);
        path.chop(1);  // the call's closing bracket
        QVERIFY(page.window_frame()->isVisible());
        QCOMPARE(page.window_frame()->get_size(), bounds.adjusted(-2, -2, 2, 2));

        // Moved while it records: the frame follows, 2 px outside.
        QTest::qWait(1000);
        QProcess::execute("xdotool", {"windowmove", QString::number(id), "700", "200"});
        QRect moved;
        QTRY_VERIFY_WITH_TIMEOUT(engine->window_bounds(id, &moved) && moved.topLeft() != bounds.topLeft(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(page.window_frame()->get_size(), moved.adjusted(-2, -2, 2, 2), 5000);
        QTest::qWait(2000);

        // The application ends: the recording stops by itself.
        painter.kill();
        painter.waitForFinished(3000);
        QTRY_VERIFY_WITH_TIMEOUT(!page.is_recording(), 5000);
        QVERIFY(!record_config::instance()->record_is_running);
        QVERIFY(!page.window_frame()->isVisible());

        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QJsonObject info = engine_probe::probe(path);
        const QJsonObject video = engine_probe::stream(info, "video");
        QCOMPARE(video["width"].toInt(), bounds.width() & ~1);
        QCOMPARE(video["height"].toInt(), bounds.height() & ~1);
        const double seconds = engine_probe::duration(info);
        QVERIFY2(seconds > 2.5 && seconds < 6, qPrintable(QString::number(seconds)));
        // Before the move and a second after it (and before the kill) the frames show the window itself.
        for (double at : {0.5, 2.2}) {
            const QImage frame = engine_probe::frame_at(path, at);
            QVERIFY(!frame.isNull());
            const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
            QVERIFY2(near(centre, window_colour), qPrintable(QString("%1 s: %2").arg(at).arg(centre.name())));
        }
        QVERIFY(!recording_rig::row_of(path).isEmpty());
    }
};

int main(int argc, char* argv[]) {
    if (argc >= 3 && qstrcmp(argv[1], paint_flag) == 0)
        return paint_window(argc, argv);
    testkit::enterSandbox("test_window_recording");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    test_window_recording tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "test_window_recording.moc"
