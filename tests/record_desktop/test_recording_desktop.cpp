// A full-screen recording through the real program over another program's
// window, judged on the real screen and in the recorded file: the countdown is
// centred and cut to its disc; the control bar and the drawing bar stay above
// the other program when their tooltips show; the cursor highlight and the
// spotlight leave the screen visible; with the pen picked the screen and the
// recording show the desktop with the mark, and the mouse still stops the
// recording; nothing black sits in the recording's corner; the main window
// comes back where it was. Runs in a network namespace of its own (the program
// takes the mouse-event port).

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include <signal.h>

#include "capture_engine/engine_probe.h"
#include "record_config.h"
#include "record_desktop/recording_rig.h"
#include "sqlite.h"
#include "testkit/desktop.h"
#include "testkit/program_log.h"
#include "testkit/sandbox.h"
#include "testkit/tied_process.h"
#include "testkit/xdo.h"

namespace {

using testkit::blue_band;
using testkit::click_at;
using testkit::count_near;
using testkit::move_to;
using testkit::near_colour;
using testkit::red_band;
using testkit::screen_image;
using testkit::wait_for_screen;
using testkit::xdotool;

const QColor pen_red("#F14B48"), bar_panel("#333333"), highlight("#FBC02D"), corner_colour(250, 160, 40);
const QPoint other_place(200, 300);  // the other program's frame, under the control bar
const QPoint bar_place(675, 810);    // the control bar, centred 200 px above the bottom
// The spotlight's radius over the whole screen at the size popup's first ratio (50 / 99 / 2).
const int spotlight_radius = int(1080.0f * float(50.0 / 99.0 * 0.5));

// What a loaded machine may take for a step the program must make: a bound
// only for a program that never makes it.
constexpr int step_ms = 30000;

// A control-bar button (its x inside the bar's panel) on the screen.
QPoint bar_button(int x) { return bar_place + QPoint(15 + x + 16, 15 + 4 + 16); }

// A window of the test's own, outside the window manager, on the screen's corner:
// whatever of the program lies there shows over it.
class corner_patch : public QWidget {
public:
    corner_patch() {
        setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        setGeometry(0, 0, 240, 80);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), corner_colour); }
};

bool same_region(const QImage& a, const QImage& b, const QRect& region) { return a.copy(region) == b.copy(region); }

}  // namespace

class test_recording_desktop : public QObject {
    Q_OBJECT
    QString m_videos;
    testkit::tied_process m_program;  // never runs on after the test
    testkit::other_program m_other;
    QRect m_client;
    corner_patch m_corner;

    QString window_of(QSize size) const {
        for (const QString& w : xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId())})
                                    .split('\n', Qt::SkipEmptyParts))
            if (testkit::window_geometry(w).size() == size)
                return w;
        return QString();
    }
    QStringList visible_windows() const {
        return xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId())})
            .split('\n', Qt::SkipEmptyParts);
    }
    // Whether a tooltip of the program's (a low window) shows that was not among `shown`.
    bool tooltip_shows(const QStringList& shown) const {
        return QTest::qWaitFor(
            [&] {
                for (const QString& w : visible_windows())
                    if (!shown.contains(w) && testkit::window_geometry(w).height() < 40)
                        return true;
                return false;
            },
            step_ms);
    }
    QStringList videos() const { return QDir(m_videos).entryList(QDir::Files, QDir::Name); }
    static QString logs() { return testkit::sandboxHome() + "/.local/share/Rekora/logs"; }
    // How often the program has logged that line so far.
    int logged(const QString& line) const {
        return testkit::logged_at(logs(), m_program.processId(), QRegularExpression(QRegularExpression::escape(line)))
            .size();
    }
    bool logged_again(const QString& line, int before) const {
        return QTest::qWaitFor([&] { return logged(line) > before; }, step_ms);
    }

private slots:
    void initTestCase() {
        const QString data = testkit::sandboxHome() + "/.local/share/Rekora";
        m_videos = testkit::sandboxHome() + "/.config/Rekora/video";
        QVERIFY(QDir().mkpath(data));
        QVERIFY(sqlite::instance()->connect_db(data + "/record.db"));
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->is_close_tip = false;
        config->click_close_state = 2;
        config->record_end_open_view = false;
        config->record_is_beep = false;
        config->record_is_cutdown = true;
        // Long enough that a loaded machine finds the countdown's window and
        // takes the screen while it is still up.
        config->record_cutdown_time = 5;
        config->video_quality = "1080P";
        config->mouse_is_show = true;
        config->mouse_is_show_area = true;
        config->mouse_area_size = 40;
        config->mouse_area_color = highlight.name();
        config->mouse_click_animation = false;
        config->language = testkit::test_language(config->language);
        config->write_db_setting();
        m_corner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_corner));
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(testkit::appDir() + "/Rekora", QStringList());
        QVERIFY(m_program.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!window_of(QSize(990, 590)).isEmpty(), step_ms);
        // The hotkeys are registered a moment after the window is set up.
        QTRY_VERIFY_WITH_TIMEOUT(testkit::hotkey_taken(logs(), m_program.processId(), "hotkey_start_or_stop_record"),
                                 step_ms);
        QVERIFY(m_other.start(testkit::band_picture(), other_place, testkit::sandboxHome()));
        QTRY_VERIFY_WITH_TIMEOUT(!(m_client = m_other.client()).isEmpty(), step_ms);
    }

    void cleanupTestCase() {
        m_other.stop();
        if (m_program.state() != QProcess::NotRunning) {
            const QList<qint64> started = testkit::children_of(m_program.processId());
            m_program.kill();
            m_program.waitForFinished(5000);
            for (qint64 pid : started)
                ::kill(pid_t(pid), SIGKILL);
        }
    }

    void recording_over_another_program() {
        // The main window where the user wants it, then its screen page.
        const QString main = window_of(QSize(990, 590));
        xdotool({"windowmove", "--sync", main, "900", "60"});
        QVERIFY(testkit::window_settled(main));
        xdotool({"windowactivate", main});
        // Clicked once it has the keyboard: before, the window manager keeps the click.
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getwindowfocus"}), main, step_ms);
        const int pages = logged("] main window page: 1");
        xdotool({"mousemove", "--window", main, "234", "135", "click", "1"});
        QVERIFY2(logged_again("] main window page: 1", pages), "the Screen tile opened no screen page");
        const QRect main_place = testkit::window_geometry(main);
        QVERIFY(m_other.activate());
        const QImage desktop = screen_image();
        const QStringList before = videos();
        const int bar_ready = logged("] control bar: pause and stop take clicks");
        testkit::map_watch maps;
        QVERIFY(testkit::press_hotkey(logs(), m_program.processId(), "F7", "hotkey_start_or_stop_record"));

        // The countdown: centred, its corners showing what lies beneath. Its
        // window is known by the X server's report of its mapping (a loaded
        // test may look after it has gone), and looked for on the screen while
        // it is up.
        QRect placed;
        const QString countdown = QString::number(maps.wait_for(QSize(365, 365), step_ms, &placed));
        QVERIFY2(countdown != "0", "no countdown window");
        QCOMPARE(placed.topLeft(), QPoint(960 - 182, 540 - 182));
        QImage seen;
        bool countdown_up = true;
        QVERIFY2(wait_for_screen(
                     [&](const QImage& i) {
                         if (i.pixelColor(960, 540) != desktop.pixelColor(960, 540))
                             return true;
                         return !(countdown_up = testkit::window_viewable(countdown));
                     },
                     step_ms, &seen) &&
                     countdown_up,
                 "the countdown did not show on the screen while its window was up");
        testkit::keep_screen("countdown");
        for (const QPoint& corner : {QPoint(960 - 178, 540 - 178), QPoint(960 + 178, 540 + 178)})
            QCOMPARE(seen.pixelColor(corner), desktop.pixelColor(corner));

        // The control bar, then the recording runs.
        QTRY_VERIFY_WITH_TIMEOUT(!window_of(QSize(570, 70)).isEmpty(), step_ms);
        QVERIFY2(logged_again("] control bar: pause and stop take clicks", bar_ready), "the bar's buttons rest on");
        const QPoint panel = bar_place + QPoint(15 + 170, 15 + 2);  // white, between the time and a separator
        QVERIFY(wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(panel), Qt::white, 2); }, step_ms));
        // Nothing black in the corner of the screen.
        QCOMPARE(testkit::black_pixels(screen_image(), QRect(0, 0, 240, 80)), 0);

        // Hovering its buttons (a tooltip each) leaves the bar above the other program.
        for (int x : {16, 64, 300, 396}) {
            const QStringList without_tip = visible_windows();
            move_to(bar_button(x));
            QVERIFY2(tooltip_shows(without_tip), qPrintable(QString("no tooltip over the button at %1").arg(x)));
            testkit::keep_screen(QString("control_bar_tip_%1").arg(x));
        }
        move_to(m_client.topLeft() + QPoint(450, 300));
        // (Whatever a tooltip's showing restacked, the program puts back.)
        QVERIFY2(wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(panel), Qt::white, 2); }, step_ms),
                 "the control bar under another window");

        // The cursor highlight: a circle around the pointer that leaves its target in sight.
        const QPoint pointer = m_client.topLeft() + QPoint(300, 250);  // the blue band
        move_to(pointer - QPoint(2, 2));
        xdotool({"mousemove_relative", "2", "2"});  // the mouse hook sees relative moves
        const bool composited = testkit::desktop_composited();
        // Half see-through over the blue band where composited, opaque (and a ring) where not.
        const QColor shown = composited ? QColor((highlight.red() + blue_band.red()) / 2,
                                                 (highlight.green() + blue_band.green()) / 2,
                                                 (highlight.blue() + blue_band.blue()) / 2)
                                        : highlight;
        QVERIFY2(wait_for_screen(
                     [&](const QImage& i) {
                         return count_near(i, QRect(pointer - QPoint(21, 21), QSize(43, 43)), shown, 12) > 20;
                     },
                     step_ms, &seen),
                 "the highlight follows the pointer");
        testkit::keep_screen("highlight");
        QVERIFY2(!near_colour(seen.pixelColor(pointer), highlight, 20), "the pointer's target hidden by the highlight");
        if (!composited)
            QCOMPARE(seen.pixelColor(pointer), blue_band);

        // The spotlight leaves the screen visible away from the pointer.
        const auto shaded = [&](const QImage& i, QPoint p) {
            const QColor c = i.pixelColor(p), d = desktop.pixelColor(p);
            return c.red() <= d.red() / 2 + 4 && c.green() <= d.green() / 2 + 4 && c.blue() <= d.blue() / 2 + 4;
        };
        const int ring = spotlight_radius + 5;
        click_at(bar_button(444));
        // Judged once it shows: the shade just beyond its circle (as far as
        // where the pointer jumps to below), up and left of the pointer.
        const int diagonal = qRound(ring / M_SQRT2);
        const QPoint beyond = bar_button(444) - QPoint(diagonal, diagonal);
        QVERIFY2(wait_for_screen([&](const QImage& i) { return shaded(i, beyond); }, step_ms, &seen),
                 "no spotlight around the pointer");
        const QPoint far = m_client.topLeft() + QPoint(850, 50);  // the red band
        testkit::keep_screen("spotlight");
        // Its clear circle around the pointer, which has not moved since the
        // click: just above the control bar the screen is as it was, and
        // nothing of the spotlight lies in the far corner.
        const QPoint near_pointer = bar_button(444) - QPoint(0, 45);
        const QRect corner_band(10, 90, 180, 910);  // inside the region frame at the edge
        if (composited) {
            QVERIFY2(seen.pixelColor(far).red() < red_band.red() / 2, "the spotlight shades the screen");
            QVERIFY2(near_colour(seen.pixelColor(near_pointer), desktop.pixelColor(near_pointer), 3),
                     "the spotlight's circle away from the pointer");
        } else {
            QCOMPARE(seen.pixelColor(far), red_band);
            QVERIFY2(same_region(seen, desktop, corner_band), "the spotlight's circle away from the pointer");
        }
        // The pointer jumps (a warp the mouse hook does not report) and stays:
        // the clear circle goes with it, shade all round it.
        const QPoint jumped(650, 560);  // on the other program, the circle's ring too
        const QList<QPoint> around{jumped - QPoint(ring, 0), jumped + QPoint(ring, 0), jumped + QPoint(0, ring)};
        for (const QPoint& p : around + QList<QPoint>{beyond})
            QVERIFY2(qMax(desktop.pixelColor(p).red(), qMax(desktop.pixelColor(p).green(), desktop.pixelColor(p).blue())) > 80,
                     "a shade would not show there");
        move_to(jumped);
        QVERIFY2(wait_for_screen(
                     [&](const QImage& i) {
                         for (const QPoint& p : around)
                             if (!shaded(i, p))
                                 return false;
                         return near_colour(i.pixelColor(jumped), desktop.pixelColor(jumped), 3);
                     },
                     step_ms, &seen),
                 "the spotlight stays where the pointer jumped from");
        testkit::keep_screen("spotlight_after_jump");
        click_at(bar_button(444));
        QVERIFY(wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(far), red_band, 2); }, step_ms));

        // Annotate: the drawing bar at the right edge, the screen as it was.
        click_at(bar_button(396));
        QRect drawing_bar;
        QString drawing_window;
        QTRY_VERIFY_WITH_TIMEOUT(!(drawing_window = window_of(QSize(40, 593))).isEmpty(), step_ms);
        drawing_bar = testkit::window_geometry(drawing_window);
        const QPoint pen = drawing_bar.topLeft() + QPoint(20, 16 + 40 + 12);
        const QPoint rectangle = drawing_bar.topLeft() + QPoint(20, 16 + 5 * 40 + 12);
        QVERIFY(wait_for_screen(
            [&](const QImage& i) { return near_colour(i.pixelColor(drawing_bar.topLeft() + QPoint(20, 6)), bar_panel, 2); },
            step_ms));
        // The stroke waits until the layer takes the mouse for the pen: its
        // catcher (a window of its own) mapped, the tool logged.
        testkit::map_watch catcher;
        int picked = logged("] drawing layer: option ");
        click_at(pen);
        QVERIFY2(catcher.wait_for([](const QRect& r) { return r.width() > 1000; }, step_ms),
                 "the layer did not take the mouse for the pen");
        QVERIFY2(logged_again("] drawing layer: option ", picked), "the pen was not picked");
        const QList<QPoint> mark{m_client.topLeft() + QPoint(150, 200), m_client.topLeft() + QPoint(300, 260),
                                 m_client.topLeft() + QPoint(450, 320), m_client.topLeft() + QPoint(600, 380)};
        testkit::drag_through(mark);
        const QRect mark_box = QRect(mark.first(), mark.last()).adjusted(-5, -5, 5, 5);
        QVERIFY2(wait_for_screen([&](const QImage& i) { return count_near(i, mark_box, pen_red, 30) > 100; }, step_ms, &seen),
                 "the mark on the screen");
        // Its edge blends into the blue band or stops: no pixel darker than
        // both, as a half-transparent edge is where nothing composites it.
        int fringe = 0;
        for (int y = mark_box.top(); y <= mark_box.bottom(); ++y)
            for (int x = mark_box.left(); x <= mark_box.right(); ++x) {
                const QColor c = seen.pixelColor(x, y);
                if (qMax(c.red(), qMax(c.green(), c.blue())) < 110 && ++fringe < 12)
                    qInfo("dark at %d,%d: %s", x - mark_box.left(), y - mark_box.top(), qPrintable(c.name()));
            }
        QCOMPARE(fringe, 0);
        // The screen beneath stays as it was: not black, not darkened.
        for (const QPoint& p : {m_client.topLeft() + QPoint(50, 50), m_client.topLeft() + QPoint(740, 400),
                                m_client.topLeft() + QPoint(100, 500)})
            QVERIFY2(near_colour(seen.pixelColor(p), desktop.pixelColor(p), 3),
                     qPrintable(seen.pixelColor(p).name() + " where " + desktop.pixelColor(p).name() + " was"));
        QCOMPARE(testkit::black_pixels(seen, QRect(0, 0, 240, 80)), 0);
        QCOMPARE(m_other.extra_windows(), 0);  // the stroke's clicks stayed with the layer
        testkit::keep_screen("drawing_mark");

        // The drawing bar's own tools still take the mouse: a rectangle.
        const QStringList without_tip = visible_windows();
        move_to(rectangle + QPoint(0, 40));  // a tooltip on the next tool first
        QVERIFY2(tooltip_shows(without_tip), "no tooltip over the drawing bar's tool");
        testkit::keep_screen("drawing_bar_tip");
        picked = logged("] drawing layer: option ");
        click_at(rectangle);
        QVERIFY2(logged_again("] drawing layer: option ", picked), "the rectangle was not picked");
        const QRect box(m_client.topLeft() + QPoint(650, 180), QSize(150, 100));
        testkit::drag_through({box.topLeft(), box.center(), box.bottomRight()});
        QVERIFY2(wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(box.left(), box.center().y()), pen_red, 30); },
                                 step_ms),
                 "a rectangle after the drawing bar's tool was clicked");
        QVERIFY(wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(panel), Qt::white, 2); }, step_ms));

        // Stop with the mouse, the pen still picked.
        click_at(bar_button(64));
        QTRY_VERIFY_WITH_TIMEOUT(window_of(QSize(570, 70)).isEmpty(), step_ms);
        QStringList added = videos();
        for (const QString& name : before)
            added.removeAll(name);
        QCOMPARE(added.size(), 1);
        const QString path = m_videos + "/" + added.first();
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), step_ms);

        // The main window comes back where it was.
        QString back;
        QTRY_VERIFY_WITH_TIMEOUT(!(back = window_of(QSize(990, 590))).isEmpty(), step_ms);
        QCOMPARE(testkit::window_geometry(back).topLeft(), main_place.topLeft());

        // The recording's last picture: the desktop with the marks, its corner
        // uncovered. (However soon after the marks the stop came: the last
        // picture, not one a set time before the file's end; on a starved
        // machine the picture may end before the sound.)
        const double seconds = engine_probe::duration(engine_probe::probe(path));
        const double picture_ends =
            engine_probe::stream(engine_probe::probe(path), "video").value("duration").toString().toDouble();
        QVERIFY(seconds > 3);
        const QString frame_file = testkit::sandboxHome() + "/last.png";
        QVERIFY(QProcess::execute(testkit::appDir() + "/ffmpeg",
                                  {"-nostdin", "-v", "error", "-y", "-ss", QString::number(qMax(0.0, picture_ends - 1)),
                                   "-i", path, "-map", "0:v:0", "-update", "1", frame_file}) == 0);
        const QImage frame = QImage(frame_file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), QSize(1920, 1080));
        QVERIFY2(count_near(frame, QRect(0, 0, 240, 80), corner_colour, 20) > 240 * 80 * 9 / 10, "the corner");
        QVERIFY2(count_near(frame, mark_box, pen_red, 40) > 50, "the mark in the recording");
        // Points well clear of the marks: a stroke's edge in the file lies a pixel
        // or two from where it was dragged, and its colour bleeds into the next.
        for (const QPoint& p : {m_client.topLeft() + QPoint(50, 50), m_client.topLeft() + QPoint(740, 400),
                                m_client.topLeft() + QPoint(100, 500)})
            QVERIFY2(near_colour(frame.pixelColor(p), desktop.pixelColor(p), 20),
                     qPrintable(frame.pixelColor(p).name() + " recorded where " + desktop.pixelColor(p).name() +
                                " was"));
    }
};

REKORA_OWN_NETWORK_TEST_MAIN(test_recording_desktop)

#include "test_recording_desktop.moc"
