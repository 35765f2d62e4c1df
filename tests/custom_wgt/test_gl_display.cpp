// The OpenGL frame displays on the test display: pushed frames reach the
// framebuffer, the right way up, from a worker thread.
#include <QOpenGLContext>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <thread>
#include <vector>

#include "gl_rgb_display.h"
#include "gl_video_display.h"
#include "testkit/sandbox.h"

namespace {

// BGRA frame, top half one colour and bottom half another.
std::vector<uchar> bgra_halves(int w, int h, QRgb top, QRgb bottom) {
    // Widening w to size_t first makes the whole product size_t arithmetic, so it cannot overflow
    // int.
    std::vector<uchar> f(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The split is at h / 2, so a 32 row frame has rows 0 to 15 in the top colour and 16
            // to 31 in the bottom one.
            const QRgb c = y < h / 2 ? top : bottom;
            uchar* p = &f[(size_t(y) * w + x) * 4];
            p[0] = uchar(qBlue(c));
            p[1] = uchar(qGreen(c));
            p[2] = uchar(qRed(c));
            p[3] = 0xFF;
        }
    return f;
}

// I420 frame: Y top half / bottom half, one U and V value.
std::vector<uchar> yuv_halves(int w, int h, uchar y_top, uchar y_bottom, uchar u, uchar v) {
    // A full Y plane plus two chroma planes of a quarter its size: 30 x 30 gives 900 + 225 + 225 =
    // 1350 bytes. Width and height must be even for this to hold.
    std::vector<uchar> f(size_t(w) * h * 3 / 2);
    for (int y = 0; y < h; ++y)
        std::fill_n(&f[size_t(y) * w], w, y < h / 2 ? y_top : y_bottom);
    // U follows Y directly and V follows U; for 30 x 30, U takes bytes 900 to 1124 and V 1125 to
    // 1349.
    std::fill(f.begin() + w * h, f.begin() + w * h * 5 / 4, u);
    std::fill(f.begin() + w * h * 5 / 4, f.end(), v);
    return f;
}

bool near(QRgb a, QRgb b, int tol = 4) {
    return qAbs(qRed(a) - qRed(b)) <= tol && qAbs(qGreen(a) - qGreen(b)) <= tol &&
           qAbs(qBlue(a) - qBlue(b)) <= tol;
}

// grabFramebuffer renders the widget again before reading back, so polling this inside QTRY_VERIFY
// sees newly pushed frames. Row 0 is the top of the picture.
QRgb at(QOpenGLWidget& w, int x, int y) {
    return w.grabFramebuffer().convertToFormat(QImage::Format_RGB32).pixel(x, y);
}

}  // namespace

class TestGlDisplay : public QObject {
    Q_OBJECT
private slots:
    void rgb_display_shows_frame_stretched_and_upright();
    void rgb_display_follows_new_frame_size();
    void yuv_display_converts_in_shader();
    void yuv_display_repaints_every_frame();
    void yuv_display_bar_and_escape();
};

void TestGlDisplay::rgb_display_shows_frame_stretched_and_upright() {
    gl_rgb_display d;
    d.resize(160, 90);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The context is created lazily once the widget is shown, so it is awaited before the
    // framebuffer is read.
    QTRY_VERIFY(d.context() && d.context()->isValid());
    QVERIFY(near(at(d, 80, 45), qRgb(0, 0, 0)));  // zero texture before any frame

    auto f = bgra_halves(64, 32, qRgb(200, 40, 20), qRgb(20, 40, 200));
    // join keeps the buffer alive for the whole call and blocks the test thread, so playVideo has
    // to return without help from this thread's event loop.
    std::thread([&] { d.playVideo(f.data(), 64, 32); }).join();
    std::fill(f.begin(), f.end(), uchar(0));  // the display copied it
    // Row 10 lies in the top half of 90 rows; a picture drawn upside down would give the bottom
    // colour here.
    QTRY_VERIFY(near(at(d, 80, 10), qRgb(200, 40, 20)));
    QVERIFY(near(at(d, 2, 2), qRgb(200, 40, 20)));       // stretched to the corners
    // The 2:1 frame fitted with its shape kept would be 160 x 80 and leave 5 black rows above and
    // below, so rows 2 and 87 tell stretching from letterboxing.
    QVERIFY(near(at(d, 157, 87), qRgb(20, 40, 200)));
    QVERIFY(near(at(d, 80, 80), qRgb(20, 40, 200)));
}

void TestGlDisplay::rgb_display_follows_new_frame_size() {
    gl_rgb_display d;
    d.resize(100, 100);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto small = bgra_halves(16, 16, qRgb(0, 255, 0), qRgb(0, 255, 0));
    d.playVideo(small.data(), 16, 16);
    QTRY_VERIFY(near(at(d, 50, 50), qRgb(0, 255, 0)));
    // The second frame differs in size and shape, so storage laid out for 16 x 16 cannot serve it.
    // Its colour split at row 120 lands at widget row 50, between the two sampled rows.
    auto large = bgra_halves(320, 240, qRgb(255, 255, 0), qRgb(255, 0, 255));
    d.playVideo(large.data(), 320, 240);
    QTRY_VERIFY(near(at(d, 50, 20), qRgb(255, 255, 0)));
    QVERIFY(near(at(d, 50, 80), qRgb(255, 0, 255)));
}

void TestGlDisplay::yuv_display_converts_in_shader() {
    gl_video_display d;
    d.resize(120, 80);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Y 128 / 64, U 128, V 191: R = Y + 1.402 (V - 128), G = Y - 0.714 (V - 128), B = Y.
    auto f = yuv_halves(64, 32, 128, 64, 128, 191);
    std::thread([&] { d.input_video(f.data(), 64, 32); }).join();
    // V - 128 is 63, so red gains about 88 and green loses about 45: Y 128 gives 216, 83, 128 and
    // Y 64 gives 152, 19, 64. The tolerance of near absorbs shader rounding.
    QTRY_VERIFY(near(at(d, 60, 10), qRgb(216, 83, 128)));
    QVERIFY(near(at(d, 60, 70), qRgb(152, 19, 64)));
}

// Depth testing is on; the second frame must still replace the first.
void TestGlDisplay::yuv_display_repaints_every_frame() {
    gl_video_display d;
    d.resize(64, 64);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Tightly packed rows of 30 and 15 bytes are not multiples of 4, OpenGL's default unpack
    // alignment, so an upload that assumed it would skew the planes. Chroma 128 is neutral, which
    // makes the result plain grey.
    auto dark = yuv_halves(30, 30, 40, 40, 128, 128);  // odd chroma width: 15
    d.input_video(dark.data(), 30, 30);
    QTRY_VERIFY(near(at(d, 32, 32), qRgb(40, 40, 40)));
    auto light = yuv_halves(30, 30, 220, 220, 128, 128);
    d.input_video(light.data(), 30, 30);
    QTRY_VERIFY(near(at(d, 32, 32), qRgb(220, 220, 220)));
}

void TestGlDisplay::yuv_display_bar_and_escape() {
    gl_video_display d;
    d.resize(200, 200);
    // QApplication does not deliver a move without a pressed button to a widget that lacks mouse
    // tracking, even through sendEvent, so the moves below depend on this.
    d.setMouseTracking(true);  // as the player sets it
    QSignalSpy bar(&d, &gl_video_display::sig_is_visible_player_bar);
    QSignalSpy close(&d, &gl_video_display::sig_close_full_screen);
    // Sent before set_full_screen, so the close signal is expected regardless of that mode.
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(close.count(), 1);
    d.set_full_screen(true);
    const int screen_h = QGuiApplication::primaryScreen()->geometry().height();
    const int ratio = int(d.devicePixelRatioF());
    // The order matters for the checks below: first near the bottom of the screen, then near the
    // top. On a 600 high screen at ratio 1 the rows are 560 and 10; the first is outside the 200
    // high widget, which works because the event is sent directly.
    for (int y : {screen_h / ratio - 40, 10}) {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, y), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&d, &e);
    }
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.at(0).at(0).toBool(), true);
    QCOMPARE(bar.at(1).at(0).toBool(), false);
}

REKORA_TEST_MAIN(TestGlDisplay)
#include "test_gl_display.moc"
