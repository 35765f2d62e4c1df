// The software frame display: fitting, pixel layouts, frames from another
// thread and the full-screen input rules.
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include "mouse_helpers.h"
#include "testkit/sandbox.h"
#include "video_display.h"

namespace {

// A packed 4-byte frame filled with one pixel value given as its four bytes.
std::vector<uchar> solid_frame(int w, int h, uchar b0, uchar b1, uchar b2, uchar b3) {
    std::vector<uchar> f(size_t(w) * h * 4);
    // The size is a multiple of 4, so the write at i + 3 stays inside the buffer.
    for (size_t i = 0; i < f.size(); i += 4) {
        f[i] = b0;
        f[i + 1] = b1;
        f[i + 2] = b2;
        f[i + 3] = b3;
    }
    return f;
}

// libyuv's bilinear filter loses a step or two even on a solid colour.
bool near(QRgb a, QRgb b, int tol = 6) {
    return qAbs(qRed(a) - qRed(b)) <= tol && qAbs(qGreen(a) - qGreen(b)) <= tol &&
           qAbs(qBlue(a) - qBlue(b)) <= tol;
}

// grab paints the widget synchronously, so the picture reflects the display's state at this call
// without waiting for a queued repaint.
QImage shot(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rectangle of pixels that are not black.
QRect lit_area(const QImage& img) {
    // Uniting with a null rectangle yields the other one, so an all-black image returns null,
    // which callers test for. The result is a bounding box: black pixels inside it go unnoticed.
    // The mask drops the alpha byte, which is 0xFF in RGB32.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

class TestVideoDisplay : public QObject {
    Q_OBJECT
private slots:
    void fits_and_letterboxes_data();
    void fits_and_letterboxes();
    void byte_order_follows_rgba_flag_data();
    void byte_order_follows_rgba_flag();
    void empty_display_paints_black();
    void caller_buffer_is_free_after_return();
    void widget_beyond_buffer_gets_largest_centred_fit();
    void frames_from_worker_thread_while_resizing();
    void escape_and_double_click_leave_full_screen();
    void press_toggles_play_only_in_full_screen();
    void player_bar_stays_at_bottom_and_hides_elsewhere();
};

void TestVideoDisplay::fits_and_letterboxes_data() {
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("shown");
    // Width limits the fit: 1080 * 800 / 1920 = 450 rows, leaving 150 to split into 75 above and
    // below.
    QTest::newRow("wide frame, letterbox") << QSize(800, 600) << QSize(1920, 1080)
                                           << QRect(0, 75, 800, 450);
    // Height limits the fit: 600 * 600 / 800 = 450 columns, leaving 175 on either side.
    QTest::newRow("tall frame, pillarbox") << QSize(800, 600) << QSize(600, 800)
                                           << QRect(175, 0, 450, 600);
    // An exact fit would leave 2 columns on either side; a gap that small is expected to be filled
    // by stretching.
    QTest::newRow("near fit stretched") << QSize(1284, 720) << QSize(1280, 720)
                                        << QRect(0, 0, 1284, 720);
    // Fitted 641 x 641 in 1000 x 641: rounded down to even sizes.
    QTest::newRow("odd fit made even") << QSize(1000, 641) << QSize(500, 500)
                                       << QRect(180, 0, 640, 640);
    // The counterpart of the near fit: 812 - 800 leaves 6 columns on either side, and these must
    // stay black.
    QTest::newRow("border of six kept") << QSize(812, 450) << QSize(1600, 900)
                                        << QRect(6, 0, 800, 450);
}

void TestVideoDisplay::fits_and_letterboxes() {
    QFETCH(QSize, widget);
    QFETCH(QSize, frame);
    QFETCH(QRect, shown);
    video_display d;
    d.resize(widget);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // No colour byte is zero, so the scaled picture stays distinguishable from the black border
    // even where the filter darkens it a little.
    auto f = solid_frame(frame.width(), frame.height(), 0x30, 0x60, 0xF0, 0xFF);
    d.input_data(f.data(), frame.width(), frame.height(), false);
    const QImage img = shot(d);
    // Equal sizes mean a device pixel ratio of 1, without which the expected rectangles could not
    // be compared with image pixels.
    QCOMPARE(img.size(), widget);
    QCOMPARE(lit_area(img), shown);
}

void TestVideoDisplay::byte_order_follows_rgba_flag_data() {
    QTest::addColumn<bool>("rgba");
    QTest::addColumn<QRgb>("expected");
    // Both rows feed the same bytes 30 60 F0; the flag alone decides whether the first or the
    // third byte is red.
    QTest::newRow("B G R A") << false << qRgb(0xF0, 0x60, 0x30);
    QTest::newRow("R G B A") << true << qRgb(0x30, 0x60, 0xF0);
}

void TestVideoDisplay::byte_order_follows_rgba_flag() {
    QFETCH(bool, rgba);
    QFETCH(QRgb, expected);
    video_display d;
    d.resize(64, 48);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto f = solid_frame(32, 24, 0x30, 0x60, 0xF0, 0xFF);
    d.input_data(f.data(), 32, 24, rgba);
    QVERIFY(near(shot(d).pixel(32, 24), expected));
}

void TestVideoDisplay::empty_display_paints_black() {
    video_display d;
    d.resize(120, 80);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(lit_area(shot(d)).isNull());
    // Frames that cannot be shown leave it black rather than crashing.
    d.input_data(nullptr, 10, 10, false);
    // White pixels and a valid pointer, so the zero width alone must keep this frame off the
    // screen.
    auto f = solid_frame(4, 4, 255, 255, 255, 255);
    d.input_data(f.data(), 0, 4, false);
    QVERIFY(lit_area(shot(d)).isNull());
}

void TestVideoDisplay::caller_buffer_is_free_after_return() {
    video_display d;
    d.resize(100, 100);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto f = solid_frame(50, 50, 0x00, 0x00, 0xFF, 0xFF);
    d.input_data(f.data(), 50, 50, false);
    // Overwritten before the next paint: a display still reading the caller's memory would show
    // grey 0x7F instead of red.
    std::fill(f.begin(), f.end(), uchar(0x7F));
    QVERIFY(near(shot(d).pixel(50, 50), qRgb(0xFF, 0, 0)));
}

void TestVideoDisplay::widget_beyond_buffer_gets_largest_centred_fit() {
    video_display d;
    d.resize(4400, 3000);  // 13.2 million pixels, more than the buffer holds
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The frame has the widget's exact shape, a tenth of its size, so without the buffer limit it
    // would fill the widget. A black border here comes from the limit.
    auto f = solid_frame(440, 300, 0xFF, 0xFF, 0xFF, 0xFF);
    d.input_data(f.data(), 440, 300, false);
    const QRect lit = lit_area(shot(d));
    QVERIFY(!lit.isNull());
    QVERIFY(qint64(lit.width()) * lit.height() <= video_display::scale_buffer_pixels);
    // The slack of 2 pixels covers rounding to even sizes and the integer centre of a QRect.
    QVERIFY(qAbs(lit.center().x() - 2200) <= 2);
    QVERIFY(qAbs(lit.center().y() - 1500) <= 2);
}

// A producer thread pushes frames of two sizes and colours as fast as it can
// while the main thread resizes and paints; every painted picture must be one
// whole frame, never a mix of a half-written buffer.
void TestVideoDisplay::frames_from_worker_thread_while_resizing() {
    video_display d;
    d.resize(320, 240);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The frames differ in colour, byte size and shape, so a picture mixing both, or one drawn
    // with the other's dimensions, can be told apart.
    auto red = solid_frame(1920, 1080, 0x00, 0x00, 0xFF, 0xFF);
    auto blue = solid_frame(640, 480, 0xFF, 0x00, 0x00, 0xFF);
    std::atomic<bool> stop{false};
    std::atomic<int> pushed{0};
    std::thread producer([&] {
        while (!stop.load()) {
            // Even counts push red, odd ones blue. The count changes on this thread alone and
            // after the push, so it numbers completed frames and its parity identifies the last
            // one.
            const bool r = (pushed.load() % 2) == 0;
            d.input_data(r ? red.data() : blue.data(), r ? 1920 : 640, r ? 1080 : 480, false);
            ++pushed;
        }
    });
    // A failing QVERIFY returns from the test at once, and destroying a std::thread that is still
    // joinable terminates the program. This guard is declared after the thread, the display and
    // the frames, so it is destroyed first and joins while they still exist.
    struct joiner {
        std::atomic<bool>& stop;
        std::thread& t;
        ~joiner() {
            stop = true;
            if (t.joinable())
                t.join();
        }
    } join_on_exit{stop, producer};
    const QSize sizes[] = {QSize(320, 240), QSize(500, 200), QSize(200, 500), QSize(640, 360)};
    for (int i = 0; i < 60; ++i) {
        d.resize(sizes[i % 4]);
        QCoreApplication::processEvents();
        const QImage img = shot(d);
        const QRect lit = lit_area(img);
        // Until the first frame has arrived the picture is black and has no centre to sample.
        if (lit.isNull())
            continue;
        const QRgb c = img.pixel(lit.center());
        QVERIFY2(near(c, qRgb(0xFF, 0, 0)) || near(c, qRgb(0, 0, 0xFF)), "foreign colour");
        // One frame fills the lit area completely.
        for (QPoint p : {lit.topLeft(), lit.topRight(), lit.bottomLeft(), lit.bottomRight()})
            QVERIFY(near(img.pixel(p), c));
    }
    // Stopping and joining here makes the count final before it is read below; the guard then
    // finds nothing left to join.
    stop = true;
    producer.join();
    // Guards against a hollow pass in which the producer hardly ran beside the painting loop.
    QVERIFY(pushed.load() > 10);
    // The display must still accept and show a frame after this call, as the push below checks.
    d.stop_render();
    // The last frame shows at the final size, and the queued repaints drain.
    d.resize(320, 240);
    QCoreApplication::processEvents();
    // With 12 frames pushed, the last had index 11, which is odd, so it was blue.
    const bool last_red = ((pushed.load() - 1) % 2) == 0;
    d.input_data(last_red ? red.data() : blue.data(), last_red ? 1920 : 640,
                 last_red ? 1080 : 480, false);
    QCoreApplication::processEvents();
    // Red at 16:9 fits 320 wide as 180 rows with 30 black rows above and below; blue at 4:3 fills
    // the widget.
    const QRect expected = last_red ? QRect(0, 30, 320, 180) : QRect(0, 0, 320, 240);
    QCOMPARE(lit_area(shot(d)), expected);
}

void TestVideoDisplay::escape_and_double_click_leave_full_screen() {
    video_display d;
    d.resize(200, 100);
    QSignalSpy close_spy(&d, &video_display::sig_close_full_screen);
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_A);
    mouse::send(&d, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // Escape and the double click count, the A key does not. The signal's argument tells them
    // apart: false for the key, true for the mouse.
    QCOMPARE(close_spy.count(), 2);
    QCOMPARE(close_spy.at(0).at(0).toBool(), false);
    QCOMPARE(close_spy.at(1).at(0).toBool(), true);
}

void TestVideoDisplay::press_toggles_play_only_in_full_screen() {
    video_display d;
    d.resize(200, 100);
    QSignalSpy play_spy(&d, &video_display::sig_click_playbtn);
    mouse::click(&d, QPoint(50, 50));
    QCOMPARE(play_spy.count(), 0);
    // The identical click is repeated after this switch, so the mode is the one thing that can
    // account for the signal.
    d.set_full_screen(true);
    mouse::click(&d, QPoint(50, 50));
    QCOMPARE(play_spy.count(), 1);
}

// Offscreen screen: 600 device pixels high at ratio 1, so the bar keeps
// showing below y = 480 and hides 3 s after a move above it.
void TestVideoDisplay::player_bar_stays_at_bottom_and_hides_elsewhere() {
    video_display d;
    d.resize(800, 600);
    d.show();
    QSignalSpy bar(&d, &video_display::sig_is_visible_player_bar);
    mouse::move(&d, QPoint(100, 300));
    QCOMPARE(bar.count(), 0);  // not in full screen

    d.set_full_screen(true);
    // One row below the limit: the bar is shown and no hide is scheduled.
    mouse::move(&d, QPoint(100, 481));
    QCOMPARE(bar.count(), 1);
    QCOMPARE(bar.last().at(0).toBool(), true);
    // Found through the object tree, so this depends on the timer being a child of the display.
    auto* timer = d.findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());

    // The limit row itself already counts as above: the move still reports the bar visible, but it
    // also starts the countdown to hide it.
    mouse::move(&d, QPoint(100, 480));
    QCOMPARE(bar.last().at(0).toBool(), true);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);

    // Two signals came from the moves, and the third is the timer's hide. The 4500 ms limit leaves
    // 1.5 s of slack over the interval.
    QTRY_COMPARE_WITH_TIMEOUT(bar.count(), 3, 4500);
    QCOMPARE(bar.last().at(0).toBool(), false);
    QTest::qWait(100);
    QCOMPARE(bar.count(), 3);  // hides once, not again every 3 s
}

REKORA_TEST_MAIN(TestVideoDisplay)
#include "test_video_display.moc"
