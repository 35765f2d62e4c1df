// The screenshot road through the real program over another program's window,
// judged on the real screen: the other program (ImageMagick's `display`, with
// the window manager's frame) is active when Ctrl+Q comes, so the overlay must
// take the keyboard itself; its drawing bar, popups and tooltips must show
// above it; a text ends editing on a click outside it and a rectangle's handles
// hide; the pinned picture has no black margin. Runs in a network namespace of
// its own (the program takes the mouse-event port).

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "record_config.h"
#include "sqlite.h"
#include "testkit/desktop.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"

namespace {

using testkit::blue_band;
using testkit::count_near;
using testkit::near_colour;
using testkit::red_band;
using testkit::screen_image;
using testkit::wait_for_screen;
using testkit::xdotool;

const QColor pen_red("#F14B48"), bar_panel("#333333"), tip_strip("#5C5C5C");
// Where the other program's frame sits.
const QPoint other_place(200, 120);

QColor dimmed(const QColor& c) { return QColor(c.red() * 135 / 255, c.green() * 135 / 255, c.blue() * 135 / 255); }

void click(QPoint at) { testkit::click_at(at); }

void drag(QPoint from, QPoint to) { testkit::drag_through({from, (from + to) / 2, to}); }

// The red dashed editing frame over the blue band: one-pixel dashes drawn
// half a pixel off, so half red and half blue.
int frame_pixels(const QImage& image, const QRect& region) {
    return count_near(image, region, QColor((255 + 32) / 2, 96 / 2, 192 / 2), 14);
}

bool same_region(const QImage& a, const QImage& b, const QRect& region) {
    return a.copy(region) == b.copy(region);
}

// The tool bar's button i (0 cursor ... 9 pin) with the bar's top-left at `bar`.
QPoint tool(QPoint bar, int i) { return bar + QPoint(20, 16 + 40 * i + 12); }

}  // namespace

class test_screenshot_desktop : public QObject {
    Q_OBJECT
    QProcess m_program;
    testkit::other_program m_other;
    QRect m_client;  // the other program's picture on the screen
    QImage m_desktop;  // the screen before any overlay
    QRect m_main_place;  // the main window, where the user put it

    QString main_window_id() const {
        for (const QString& w : xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program.processId())})
                                    .split('\n', Qt::SkipEmptyParts))
            if (testkit::window_geometry(w).size() == QSize(990, 590))
                return w;
        return QString();
    }

    QStringList pictures() const {
        QStringList out;
        QDirIterator it(testkit::sandboxHome() + "/.config/Rekora/picture", {"*.png"}, QDir::Files);
        while (it.hasNext())
            out << it.next();
        out.sort();
        return out;
    }

    // The other program has the keyboard when Ctrl+Q comes; the frozen screen shows dimmed.
    void open_overlay_over_the_other_program() {
        m_other.activate();
        m_desktop = screen_image();
        QVERIFY(xdotool({"key", "ctrl+q"}).isEmpty());
        const QPoint probe = m_client.topLeft() + QPoint(50, 50);  // the red band
        QImage seen;
        QVERIFY2(wait_for_screen([&](const QImage& s) { return near_colour(s.pixelColor(probe), dimmed(red_band), 3); },
                                 10000, &seen),
                 qPrintable(seen.pixelColor(probe).name()));
    }

    // A selection over the blue band, and the tool bar's place beside it, once
    // the bar shows above the overlay (under every window manager).
    bool select(QRect* s, QPoint* bar) {
        *s = QRect(m_client.topLeft() + QPoint(100, 170), QSize(500, 260));
        drag(s->topLeft(), s->bottomRight() + QPoint(1, 1));
        *bar = QPoint(s->right() + 40, s->top() + 10);
        const QPoint panel = *bar + QPoint(20, 6);
        return wait_for_screen([&](const QImage& i) { return near_colour(i.pixelColor(panel), bar_panel, 2); }, 5000);
    }

    // The main window is back where it was, after the overlay closed.
    void main_window_in_its_place() {
        QString back;
        QTRY_VERIFY_WITH_TIMEOUT(!(back = main_window_id()).isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(testkit::window_geometry(back), m_main_place, 5000);
    }

private slots:
    void initTestCase() {
        const QString data = testkit::sandboxHome() + "/.local/share/Rekora";
        QVERIFY(QDir().mkpath(data));
        QVERIFY(sqlite::instance()->connect_db(data + "/record.db"));
        record_config* config = record_config::instance();
        config->read_db_settting();
        config->capture_tool_messagebox = false;
        config->screenshot_is_hide = true;
        config->language = testkit::test_language(config->language);
        config->write_db_setting();
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(testkit::appDir() + "/Rekora", QStringList());
        QVERIFY(m_program.waitForStarted(10000));
        // The main window registers the hotkeys when it shows.
        QTRY_VERIFY_WITH_TIMEOUT(testkit::key_grabbed(XK_q, ControlMask), 20000);
        // The main window right of where the other program will be; it comes back there.
        QString main_window;
        QTRY_VERIFY_WITH_TIMEOUT(!(main_window = main_window_id()).isEmpty(), 10000);
        xdotool({"windowmove", "--sync", main_window, "900", "440"});
        QTRY_VERIFY_WITH_TIMEOUT((m_main_place = testkit::window_geometry(main_window)).x() >= 900, 5000);
        QVERIFY(m_other.start(testkit::band_picture(), other_place, testkit::sandboxHome()));
        QTRY_VERIFY_WITH_TIMEOUT(!(m_client = m_other.client()).isEmpty(), 5000);
        QCOMPARE(m_client.size(), QSize(900, 600));
    }

    void cleanupTestCase() {
        m_other.stop();
        if (m_program.state() == QProcess::Running) {
            m_program.terminate();
            if (!m_program.waitForFinished(10000))
                m_program.kill();
        }
    }

    // The overlay takes the keyboard when it opens: the first key reaches it.
    // The main window hides first: the frozen screen shows what it covered.
    void escape_closes_the_overlay_without_a_click() {
        const int files = pictures().size();
        open_overlay_over_the_other_program();
        const QImage frozen = screen_image();
        const QRect main_seen = m_main_place & QRect(0, 0, 1920, 1080);
        int main_window_frozen = 0, looked = 0;
        for (int y = main_seen.top() + 5; y < main_seen.bottom(); y += 37)
            for (int x = main_seen.left() + 5; x < main_seen.right(); x += 41, ++looked)
                main_window_frozen += near_colour(frozen.pixelColor(x, y), dimmed(m_desktop.pixelColor(x, y)), 2);
        QVERIFY2(main_window_frozen < looked / 4,
                 qPrintable(QString("%1 of %2 points show the main window").arg(main_window_frozen).arg(looked)));
        xdotool({"key", "Escape"});
        const QPoint probe = m_client.topLeft() + QPoint(50, 50);
        QVERIFY(wait_for_screen([&](const QImage& s) { return !near_colour(s.pixelColor(probe), dimmed(red_band), 3); },
                                5000));
        // jwm draws an inactive window half see-through under a compositor: judge the active one.
        m_other.activate();
        QVERIFY(wait_for_screen([&](const QImage& s) { return near_colour(s.pixelColor(probe), red_band, 3); }, 5000));
        QCOMPARE(pictures().size(), files);
        QVERIFY(m_other.running());
        QCOMPARE(m_other.extra_windows(), 0);
        main_window_in_its_place();
    }

    void a_text_and_a_rectangle_over_another_program() {
        open_overlay_over_the_other_program();
        QPoint bar;
        QRect s;
        QVERIFY2(select(&s, &bar), "the drawing bar shows above the overlay");

        // The tooltip of a tool shows beside the bar, over none of its buttons.
        const QImage plain = screen_image();
        xdotool({"mousemove", QString::number(tool(bar, 5).x()), QString::number(tool(bar, 5).y())});
        const QRect beside(bar.x() - 300, tool(bar, 5).y() - 12, 300 - 30, 24);
        QImage seen;
        QVERIFY(wait_for_screen([&](const QImage& i) { return count_near(i, beside, tip_strip, 2) > 50; }, 3000, &seen));
        testkit::keep_screen("screenshot_tool_tip");
        for (int neighbour : {4, 6})
            QVERIFY(same_region(plain, seen, QRect(tool(bar, neighbour) - QPoint(14, 14), QSize(28, 28))));

        click(tool(bar, 5));  // rectangle
        const QRect rect(s.topLeft() + QPoint(40, 40), QSize(160, 100));
        drag(rect.topLeft(), rect.bottomRight());
        click(tool(bar, 8));  // text
        const QPoint text_at = s.topLeft() + QPoint(260, 60);
        click(text_at);
        xdotool({"type", "Hi"});
        const QRect text_box(text_at - QPoint(10, 10), QSize(160, 90));
        // "Hi" itself, in the red dashed frame of a text being edited.
        QVERIFY2(wait_for_screen(
                     [&](const QImage& i) {
                         return count_near(i, text_box, pen_red, 20) > 30 && frame_pixels(i, text_box) > 40;
                     },
                     3000, &seen),
                 qPrintable(QString("%1 text and %2 frame pixels")
                                .arg(count_near(seen, text_box, pen_red, 20))
                                .arg(frame_pixels(seen, text_box))));

        testkit::keep_screen("screenshot_text_edited");
        // A click outside ends the editing and makes no second text.
        const QPoint empty = s.topLeft() + QPoint(420, 200);
        click(empty);
        QVERIFY2(wait_for_screen([&](const QImage& i) { return frame_pixels(i, text_box) < 5; }, 3000, &seen),
                 qPrintable(QString::number(frame_pixels(seen, text_box))));
        const QImage before_typing = seen;
        xdotool({"type", "W"});
        QTest::qWait(400);
        const QImage after_typing = screen_image();
        QVERIFY(same_region(before_typing, after_typing, QRect(empty - QPoint(20, 20), QSize(160, 90))));
        QVERIFY(same_region(before_typing, after_typing, text_box));
        // Only a text being edited blinks: the finished one keeps no caret.
        for (int look = 0; look < 4; ++look) {
            QTest::qWait(300);
            QVERIFY2(same_region(before_typing, screen_image(), text_box), "a caret in a finished text");
        }

        // The rectangle's handles show when it is clicked and hide on a click elsewhere.
        click(tool(bar, 5));
        click(QPoint(rect.left() + 1, rect.center().y()));
        const QRect corner(rect.topLeft() - QPoint(5, 5), QSize(11, 11));
        QVERIFY2(wait_for_screen([&](const QImage& i) { return count_near(i, corner, Qt::white, 10) > 8; }, 3000),
                 "handles on the clicked rectangle");
        testkit::keep_screen("screenshot_handles");
        click(empty);
        QVERIFY2(wait_for_screen([&](const QImage& i) { return count_near(i, corner, Qt::white, 10) == 0; }, 3000),
                 "no handles after a click elsewhere");

        const int files = pictures().size();
        // OK: 48 right of Cancel, under the selection's right end.
        click(QPoint(s.right() - 90 + 48 + 16, s.bottom() + 14 + 16));
        QTRY_COMPARE_WITH_TIMEOUT(pictures().size(), files + 1, 10000);
        QImage saved;
        QTRY_VERIFY_WITH_TIMEOUT(saved.load(pictures().last()), 5000);
        // An opaque picture of the screen, as the screen was.
        const QImage argb = saved.convertToFormat(QImage::Format_ARGB32);
        int see_through = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                see_through += qAlpha(argb.pixel(x, y)) != 255;
        QCOMPARE(see_through, 0);
        saved = saved.convertToFormat(QImage::Format_RGB32);
        // The whole selection, as the pin has it; its edges are the screen's,
        // with nothing of the selection's frame or handles.
        QCOMPARE(saved.size(), s.size());
        const QPoint origin = s.topLeft();
        int framed = 0;
        for (int x = 0; x < saved.width(); ++x)
            for (int y : {0, 1, 2, saved.height() - 3, saved.height() - 2, saved.height() - 1})
                framed += !near_colour(saved.pixelColor(x, y), m_desktop.pixelColor(origin + QPoint(x, y)), 3);
        for (int y = 0; y < saved.height(); ++y)
            for (int x : {0, 1, 2, saved.width() - 3, saved.width() - 2, saved.width() - 1})
                framed += !near_colour(saved.pixelColor(x, y), m_desktop.pixelColor(origin + QPoint(x, y)), 3);
        QCOMPARE(framed, 0);
        QVERIFY(near_colour(saved.pixelColor(QPoint(rect.left(), rect.center().y()) - origin), pen_red, 30));
        QVERIFY(count_near(saved, text_box.translated(-origin), pen_red, 20) > 30);
        QCOMPARE(frame_pixels(saved, text_box.translated(-origin)), 0);
        QVERIFY(near_colour(saved.pixelColor(empty - origin), blue_band, 3));
        // Neither a click nor a key reached the other program.
        QVERIFY(m_other.running());
        QCOMPARE(m_other.extra_windows(), 0);
    }

    void the_pinned_picture_has_no_black_margin() {
        open_overlay_over_the_other_program();
        QPoint bar;
        QRect s;
        QVERIFY2(select(&s, &bar), "the drawing bar shows above the overlay");
        click(tool(bar, 9));  // pin
        QVERIFY(wait_for_screen(
            [&](const QImage& i) { return near_colour(i.pixelColor(s.center()), blue_band, 3); }, 5000));
        // The other program moves down under the pinned picture, active to be
        // judged: the picture keeps the blue it was pinned with, and its 15-pixel
        // margin shows the red band now beneath it.
        const QRect client = m_client;
        m_other.move_frame(other_place + QPoint(0, 250));
        m_other.activate();
        QTRY_VERIFY_WITH_TIMEOUT(m_other.client().top() == client.top() + 250, 5000);
        const QRect moved = m_other.client();
        // The margin left of the picture, over the other program, and the other
        // program's pixel just left of the margin, in the same row: they differ
        // only by the margin's shadow, where composited (jwm may draw either
        // window half see-through while it is inactive).
        const QRect margin = QRect(s.left() - 14, moved.top() + 10, 12, s.bottom() - 20 - moved.top() - 10);
        const bool composited = testkit::desktop_composited();
        const int shadow = composited ? 60 : 0;
        auto outside = [&](const QImage& i, int y) { return i.pixelColor(s.left() - 40, y); };
        QImage seen;
        QVERIFY(wait_for_screen(
            [&](const QImage& i) {
                return near_colour(i.pixelColor(margin.center()), outside(i, margin.center().y()), shadow);
            },
            5000, &seen));
        QVERIFY(!margin.isEmpty());
        testkit::keep_screen("pinned_picture");
        // The pinned picture lies above: its blue where the red band now is.
        QVERIFY(!near_colour(seen.pixelColor(s.center()), outside(seen, s.center().y()), 40));
        QCOMPARE(testkit::black_pixels(seen, margin), 0);
        for (int y = margin.top(); y <= margin.bottom(); y += 10)
            for (int x = margin.left(); x <= margin.right(); ++x)
                QVERIFY2(near_colour(seen.pixelColor(x, y), outside(seen, y), shadow),
                         qPrintable(QString("(%1, %2): %3 beside %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(seen.pixelColor(x, y).name(), outside(seen, y).name())));
        // A double click closes it: the red band shows where it was.
        xdotool({"mousemove", QString::number(s.center().x()), QString::number(s.center().y()), "click", "--repeat",
                 "2", "--delay", "80", "1"});
        QVERIFY(wait_for_screen(
            [&](const QImage& i) { return near_colour(i.pixelColor(s.center()), outside(i, s.center().y()), 3); },
            5000));
        m_other.move_frame(other_place);
        QTRY_COMPARE_WITH_TIMEOUT(m_other.client(), client, 5000);
        main_window_in_its_place();
    }
};

REKORA_OWN_NETWORK_TEST_MAIN(test_screenshot_desktop)

#include "test_screenshot_desktop.moc"
