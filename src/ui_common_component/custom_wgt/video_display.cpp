/*
 * Shows raw frames of four bytes per pixel, fitted into the widget on black. input_data() works in
 * the caller's thread: it computes the fit from a copy of the widget's size, scales into the
 * shared buffer, wraps that in m_image and queues a repaint for the widget's thread. The mutex
 * guards buffer, image, position and size copy together, because the image only points into the
 * buffer. In full screen, mouse moves also bring up the player bar and a timer sends it away.
 */
#include "video_display.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtMath>

#include <cstring>
#include <libyuv/scale_argb.h>

#include "cwgt_utils.h"

namespace {
constexpr int scale_buffer_bytes = video_display::scale_buffer_pixels * 4;
constexpr int stretch_border = 5;
constexpr int bar_keep_band = 120;
constexpr int bar_hide_ms = 3000;

qreal primary_ratio() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}
}  // namespace

video_display::video_display(QWidget* parent)
    : QWidget(parent), m_scale_buffer(new uchar[scale_buffer_bytes]) {
    // Left unfilled: every frame is scaled into it before it is shown, and
    // pages never touched cost no memory (a library window has one).
    m_widget_width = width();
    m_widget_height = height();
    // Moves must arrive without a button held, or the player bar would not react to the pointer.
    setMouseTracking(true);
}

video_display::~video_display() {
    if (m_bar_timer) {
        m_bar_timer->stop();
        m_bar_timer->deleteLater();
    }
    QMutexLocker lock(&m_mutex);
    // Dropped before the buffer is freed, since the image refers to its memory.
    m_image = QImage();
    delete[] m_scale_buffer;
    m_scale_buffer = nullptr;
}

void video_display::input_data(uchar* data, int width, int height, bool rgba) {
    if (!data || width <= 0 || height <= 0)
        return;
    {
        QMutexLocker lock(&m_mutex);
        const int W = m_widget_width;
        const int H = m_widget_height;
        if (W <= 0 || H <= 0)
            return;
        // A frame of 1920 x 1080 in a widget of 1000 x 600 is limited by the width: it becomes
        // 1000 x 562 with y = 19.
        const double frame_ratio = double(width) / height;
        int fw, fh;
        if (double(W) / H > frame_ratio) {
            fw = int(H * frame_ratio);
            fh = H;
        } else {
            fw = W;
            fh = int(W / frame_ratio);
        }
        int x = W / 2 - fw / 2;
        int y = H / 2 - fh / 2;
        // Bars of up to 5 pixels are removed by stretching the frame a little: 200 x 100 in 800 x
        // 408 would fit as 800 x 400 with y = 4, and fills all 408 rows instead.
        if (x <= stretch_border) {
            x = 0;
            fw = W;
        }
        if (y <= stretch_border) {
            y = 0;
            fh = H;
        }
        // A widget larger than the buffer gets the largest fit the buffer holds,
        // centred, instead of writing past its end.
        if (qint64(fw) * fh > scale_buffer_pixels) {
            // The root, because the factor applies to both sides: 6000 x 4000 is twice the limit,
            // so s is about 0.707 and the result 4242 x 2828.
            const double s = qSqrt(double(scale_buffer_pixels) / (double(fw) * fh));
            fw = int(fw * s);
            fh = int(fh * s);
            x = W / 2 - fw / 2;
            y = H / 2 - fh / 2;
        }
        // Rounds down to even sizes; a side of 1 becomes 0, and the frame is then skipped.
        fw &= ~1;
        fh &= ~1;
        if (fw <= 0 || fh <= 0)
            return;
        // Source rows must be packed, width * 4 bytes each. Scaling treats the four channels
        // alike, so one call serves both byte orders and only the QImage format differs.
        libyuv::ARGBScale(data, width * 4, width, height, m_scale_buffer, fw * 4, fw, fh,
                          libyuv::kFilterBilinear);
        m_fit_width = fw;
        m_fit_height = fh;
        m_x = x;
        m_y = y;
        m_image = QImage(m_scale_buffer, fw, fh, fw * 4,
                         rgba ? QImage::Format_RGBA8888 : QImage::Format_ARGB32);
    }
    // update() belongs to the widget's thread, hence the queued call. The slot is found by its
    // name, so renaming it must be matched here.
    QMetaObject::invokeMethod(this, "on_update", Qt::QueuedConnection);
}

void video_display::set_full_screen(bool full) {
    m_full_screen = full;
}

void video_display::stop_render() {
    // Waiting for the mutex is all it does; a later input_data() still shows its frame.
    QMutexLocker lock(&m_mutex);
}

void video_display::on_update() {
    update();
}

void video_display::mousePressEvent(QMouseEvent* e) {
    if (m_full_screen)
        emit sig_click_playbtn();
    QWidget::mousePressEvent(e);
}

void video_display::mouseDoubleClickEvent(QMouseEvent*) {
    // Sent in full screen or not; true marks the double click, false the Escape key.
    emit sig_close_full_screen(true);
}

void video_display::mouseMoveEvent(QMouseEvent* e) {
    if (m_full_screen) {
        if (!m_bar_timer) {
            m_bar_timer = new QTimer(this);
            m_bar_timer->setSingleShot(true);
            connect(m_bar_timer, &QTimer::timeout, this,
                    [this] { emit sig_is_visible_player_bar(false); });
        }
        const int y = int(qRound(e->localPos().y()) * primary_ratio());
        const int screen_height = cwgt_utils::get_default_screen_rect(true).height();
        m_bar_timer->stop();
        // On a screen 1080 high, a pointer at 960 or above starts the three seconds anew with each
        // move; below that the timer stays stopped and the bar remains.
        if (y <= screen_height - bar_keep_band)
            m_bar_timer->start(bar_hide_ms);
        emit sig_is_visible_player_bar(true);
    }
    QWidget::mouseMoveEvent(e);
}

void video_display::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        emit sig_close_full_screen(false);
}

void video_display::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Held while drawing, so that no new frame is scaled into the buffer being read.
    QMutexLocker lock(&m_mutex);
    painter.fillRect(rect(), Qt::black);
    if (!m_image.isNull())
        painter.drawImage(QPoint(m_x, m_y), m_image);
}

void video_display::resizeEvent(QResizeEvent* e) {
    {
        QMutexLocker lock(&m_mutex);
        m_widget_width = width();
        m_widget_height = height();
    }
    QWidget::resizeEvent(e);
}
