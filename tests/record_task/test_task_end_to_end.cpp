// The Task Scheduler through the real program on the test display, driven with
// xdotool as a user drives it: its "?" bubble shows over its icon; a task set
// a few seconds ahead for 4 s records its whole length although the general
// auto stop (on, at 2 s) would end a recording sooner, and its control bar
// offers no auto stop; afterwards a recording of the user's own stops by the
// auto stop again. Files, their lengths and library rows are checked.

#include <QDateTime>
#include <QJsonObject>

#include "capture_engine/engine_probe.h"
#include "record_desktop/recording_rig.h"
#include "record_music/program_rig.h"

using program_rig::program;
using program_rig::xdotool;

namespace {

const QSize dialog_size(600, 582);
const QSize bar_size(570, 70);
const QSize auto_stop_popup_size(390, 232);

bool near(QColor c, QColor want, int tolerance = 12) {
    return qAbs(c.red() - want.red()) <= tolerance && qAbs(c.green() - want.green()) <= tolerance &&
           qAbs(c.blue() - want.blue()) <= tolerance;
}

// The "?" icon: the last thing drawn in the dialog's timer row, right of "Record Timer".
QRect question_icon(const QImage& screen, const QRect& dialog) {
    const int top = dialog.top() + 70, bottom = dialog.top() + 110;
    auto drawn = [&](int x, int y) { return screen.pixelColor(x, y).lightness() < 235; };
    int right = -1;
    for (int x = dialog.left() + 400; x > dialog.left() + 100 && right < 0; --x)
        for (int y = top; y < bottom; ++y)
            if (drawn(x, y))
                right = x;
    QRect icon;
    for (int x = right - 20; right >= 0 && x <= right; ++x)
        for (int y = top; y < bottom; ++y)
            if (drawn(x, y))
                icon |= QRect(x, y, 1, 1);
    return icon;
}

}  // namespace

class test_task_end_to_end : public QObject {
    Q_OBJECT
    program m_program;

    QString dialog() const { return m_program.window_of(dialog_size); }
    static void click_at(QPoint at) {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(200);
        xdotool({"click", "1"});
        QTest::qWait(300);
    }
    // The Task Scheduler from the window page, in the same place on every run.
    QRect open_task_scheduler() {
        const QString main = m_program.main_window();
        xdotool({"windowmove", "--sync", main, "600", "100"});
        QTest::qWait(300);
        program::click(main, QPoint(438, 135));  // the window tile
        const QRect frame = testkit::window_geometry(main);
        click_at(frame.topLeft() + QPoint(214, 475));  // Task Scheduler, in the frameless window's own pixels
        QElapsedTimer clock;
        clock.start();
        while (dialog().isEmpty() && clock.elapsed() < 5000) QTest::qWait(100);
        QTest::qWait(500);  // laid out and drawn
        return dialog().isEmpty() ? QRect() : testkit::window_geometry(dialog());
    }

private slots:
    void cleanup() { m_program.kill_all({}); }

    void the_note_bubble_stands_on_its_icon() {
        QVERIFY(m_program.start([](record_config*) {}));
        const QRect box = open_task_scheduler();
        QVERIFY(!box.isEmpty());
        const QRect icon = question_icon(program_rig::root_image(), box);
        QVERIFY2(icon.width() >= 10 && icon.width() <= 18, qPrintable(QString::number(icon.width())));
        xdotool({"mousemove", QString::number(icon.center().x() - 30), QString::number(icon.center().y())});
        QTest::qWait(200);
        xdotool({"mousemove", QString::number(icon.center().x()), QString::number(icon.center().y())});
        const QColor fill("#5C5C5C");
        QImage screen;
        // The arrow's tip just above the icon, the bubble's lower edge on both sides of it.
        QTRY_VERIFY_WITH_TIMEOUT(
            (screen = program_rig::root_image(),
             near(screen.pixelColor(icon.center().x(), icon.top() - 2), fill) &&
                 near(screen.pixelColor(icon.center().x() - 100, icon.top() - 6), fill) &&
                 near(screen.pixelColor(icon.center().x() + 100, icon.top() - 6), fill)),
            5000);
        // Cut to its rounded shape: no black box around it.
        const QColor beside = screen.pixelColor(icon.center().x() + 12, icon.top() - 2);
        QVERIFY2(beside.lightness() > 200, qPrintable(beside.name()));
        // Leaving the icon hides it.
        xdotool({"mousemove", QString::number(icon.center().x()), QString::number(icon.bottom() + 40)});
        QTRY_VERIFY_WITH_TIMEOUT(
            !near(program_rig::root_image().pixelColor(icon.center().x(), icon.top() - 2), fill), 5000);
    }

    void a_task_records_its_length_despite_the_auto_stop() {
        QVERIFY(m_program.start([](record_config* config) {
            config->record_end_open_view = false;
            config->video_quality = "720P";
            config->is_auto_stop = true;
            // Long enough for the test to open the bar's auto-stop popup on a
            // loaded machine before the auto stop ends the recording.
            config->record_duration = 5;
            config->record_is_one_time = false;
            config->write_timer_task();
        }));
        const QString videos = testkit::sandboxHome() + "/.config/Rekora/video";
        const QRect box = open_task_scheduler();
        QVERIFY(!box.isEmpty());
        click_at(box.topLeft() + QPoint(52, 96));  // Record Timer
        // Some seconds ahead, typed into the start time's sections (the proposed day stays).
        // The dialog takes whole seconds: the task is due at the second typed.
        const QDateTime proposed = QDateTime::currentDateTime().addSecs(15);
        const QDateTime start = proposed.addMSecs(-proposed.time().msec());
        if (start.date() != start.addSecs(600).date())
            QSKIP("the proposed start is on the next day");
        click_at(box.topLeft() + QPoint(320, 173));
        const QStringList to_section[] = {{"End"},
                                          {"End", "Left", "Left", "Left"},
                                          {"End", "Left", "Left", "Left", "Left", "Left", "Left"}};
        const QString digits[] = {start.toString("ss"), start.toString("mm"), start.toString("hh")};
        for (int i = 0; i < 3; ++i) {
            xdotool(QStringList{"key"} + to_section[i] + QStringList{"shift+Left", "shift+Left"});
            xdotool({"type", "--delay", "30", digits[i]});
        }
        click_at(box.topLeft() + QPoint(355, 248));  // duration
        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", "00:00:08"});
        const QStringList before = program_rig::files_in(videos);
        click_at(box.topLeft() + QPoint(367, 518));  // OK
        QTRY_VERIFY_WITH_TIMEOUT(dialog().isEmpty(), 5000);

        // The task starts by itself; its bar offers no auto stop.
        QString bar;
        QTRY_VERIFY_WITH_TIMEOUT(!(bar = m_program.window_of(bar_size)).isEmpty(), 30000);
        QVERIFY(QDateTime::currentDateTime() >= start);
        QTest::qWait(500);
        program::click(bar, QPoint(15 + 348 + 16, 15 + 4 + 16));  // btn_task
        QTest::qWait(1000);
        QVERIFY(m_program.window_of(auto_stop_popup_size).isEmpty());
        // It ends after its 8 s and a second, and the main window comes back.
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(bar_size).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.main_window().isEmpty(), 10000);
        const QString task_file = program_rig::added_file(videos, before);
        QVERIFY2(!task_file.isEmpty(), qPrintable(program_rig::files_in(videos).join(',')));
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(task_file).isEmpty(), 10000);
        const double task_seconds = engine_probe::duration(engine_probe::probe(task_file));
        QVERIFY2(task_seconds > 8.4 && task_seconds < 10.5, qPrintable(QString::number(task_seconds)));

        // A recording of the user's own is stopped by the auto stop again: at its sixth tick.
        program::click(m_program.main_window(), QPoint(234, 135));  // the screen tile
        QTest::qWait(1000);
        const QStringList before_own = program_rig::files_in(videos);
        xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(!(bar = m_program.window_of(bar_size)).isEmpty(), testkit::recording_start_ms);
        // Its bar offers the auto stop.
        program::click(bar, QPoint(15 + 348 + 16, 15 + 4 + 16));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(auto_stop_popup_size).isEmpty(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(bar_size).isEmpty(), 15000);
        const QString own_file = program_rig::added_file(videos, before_own);
        QVERIFY2(!own_file.isEmpty(), qPrintable(program_rig::files_in(videos).join(',')));
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(own_file).isEmpty(), 10000);
        const double own_seconds = engine_probe::duration(engine_probe::probe(own_file));
        QVERIFY2(own_seconds > 5.0 && own_seconds < 7.2, qPrintable(QString::number(own_seconds)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.main_window().isEmpty(), 10000);
        QVERIFY(m_program.quit());
    }
};

REKORA_PROGRAM_TEST_MAIN(test_task_end_to_end)
#include "test_task_end_to_end.moc"
