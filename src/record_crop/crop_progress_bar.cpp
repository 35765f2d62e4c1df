/*
 * Converts between handle pixels and fractions of the file, and keeps handles, masks and position
 * line in step. The inner edges of the handles bound the range: the left handle at x starts it at
 * x / cw, the right one ends it at (x - margin) / cw. A drag arrives as an offset, is limited,
 * then moves handle and mask and emits a seek. The setters move the same parts without a signal.
 */
#include "crop_progress_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "crop_slider.h"
#include "crop_thumbnail.h"

namespace {
// 1138 is the 1106 strip plus a 16 margin on both sides; right_end is 16 + 1106, where the right
// handle begins when the range reaches the end.
constexpr int bar_width = 1138;
constexpr int bar_height = 52;
constexpr int right_end = 1122;
}  // namespace

crop_progress_bar::crop_progress_bar(QWidget* parent) : QWidget(parent) {
    setFixedSize(bar_width, bar_height);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->setSpacing(0);
    m_center = new QWidget(this);
    m_center->setObjectName("center");
    m_center->setAttribute(Qt::WA_StyledBackground);
    m_center->setStyleSheet("QWidget#center{border:1px solid #FF7D38;background:white;}");
    layout->addWidget(m_center);
    for (int i = 0; i < cells; ++i) {
        auto* c = new crop_thumbnail(m_center);
        // Seventeen cells of 65 take 1105 of the strip's 1106 pixels.
        c->move(65 * i, 1);
        m_cells << c;
    }
    // Created after the cells, so the masks lie above them.
    m_left_mask = new QLabel(m_center);
    m_right_mask = new QLabel(m_center);
    for (QLabel* mask : {m_left_mask, m_right_mask}) {
        mask->setStyleSheet("background:rgba(0,0,0,0.6)");
        mask->setGeometry(QRect());
        // Lets clicks on a dimmed part through to the bar.
        mask->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_line = new QLabel(this);
    m_line->setGeometry(margin, 0, 2, bar_height);
    m_line->setStyleSheet("background:red;");
    m_line->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_line->hide();
    m_left = new crop_slider(this);
    m_left->move(0, 0);
    m_left->set_bg_image(":/image/crop/icon_right_slider.png");
    m_right = new crop_slider(this);
    m_right->move(right_end, 0);
    m_right->set_bg_image(":/image/crop/icon_left_slider.png");
    connect(m_left, &crop_slider::sig_pos_offset, this, &crop_progress_bar::on_left_offset);
    connect(m_right, &crop_slider::sig_pos_offset, this, &crop_progress_bar::on_right_offset);
}

void crop_progress_bar::set_thumbnail(int index, const QImage& image, bool small) {
    if (index < 0 || index >= m_cells.size())
        return;
    m_cells[index]->set_image(image, small);
}

float crop_progress_bar::get_left_slider_pos() const {
    return float(m_left->x()) / cw;
}

float crop_progress_bar::get_right_slider_pos() const {
    return float(m_right->x()) / cw;
}

// The smallest range the handles allow is one second, expressed in pixels: 1106 / 100 = 11.06 for
// a file of 100 seconds.
float crop_progress_bar::pixels_per_second() const {
    // Without a duration a second is the whole strip: no range can be shorter.
    return m_duration > 0 ? float(double(cw) / m_duration) : float(cw);
}

void crop_progress_bar::set_left_mask(int x) {
    // The corners are inclusive, hence x - 1: the mask is x wide, and empty at 0.
    m_left_mask->setGeometry(QRect(QPoint(0, 0), QPoint(x - 1, 51)));
}

void crop_progress_bar::set_right_mask(int x) {
    m_right_mask->setGeometry(QRect(QPoint(x, 0), QPoint(1121, 51)));
}

void crop_progress_bar::on_left_offset(QPoint offset) {
    const float pps = pixels_per_second();
    const int newx = m_left->x() + offset.x();
    if (newx < 0) {
        m_left->move(0, 0);
        set_left_mask(0);
        emit sig_seek(0, true);
        return;
    }
    // Keeps one second between the handles. For 100 seconds with the right handle at 1122, a newx
    // of 1100 gives 1127.06, too far, so the handle stops at int(1094.94) = 1094.
    if (float(newx) + pps + margin > m_right->x()) {
        const int x = int(m_right->x() - margin - pps);
        m_left->move(x, 0);
        set_left_mask(x);
        emit sig_seek(float(x) / cw, true);
        return;
    }
    if (m_left->x() + margin >= m_right->x() + pps)
        return;
    // The first pixels snap to 0, so the very start is easy to hit.
    const int x = newx < 6 ? 0 : newx;
    m_left->move(x, 0);
    set_left_mask(x);
    emit sig_seek(float(x) / cw, true);
}

void crop_progress_bar::on_right_offset(QPoint offset) {
    const float pps = pixels_per_second();
    int newx = m_right->x() + offset.x();
    if (newx >= right_end + 1) {
        m_right->move(right_end, 0);
        set_right_mask(right_end);
        emit sig_seek(float(right_end - margin) / cw, false);
        return;
    }
    // The mirrored limit: with the left handle at 0 and 100 seconds, the right one stops at
    // int(27.06) = 27.
    if (float(newx) - pps < m_left->x() + margin) {
        const int x = int(m_left->x() + margin + pps);
        m_right->move(x, 0);
        set_right_mask(x);
        emit sig_seek(float(x - margin) / cw, false);
    }
    // The handle may have just moved, so its target is taken again; a leftward offset then fails
    // the gap test and returns.
    newx = m_right->x() + offset.x();
    if (float(newx) - pps < m_left->x() + margin || m_left->x() + margin >= m_right->x() + pps)
        return;
    m_right->move(newx, 0);
    // From 1115 on the mask and the reported fraction count as the end, giving exactly 1, while
    // the handle stays at newx.
    const int x = newx >= 1115 ? right_end : newx;
    set_right_mask(x);
    emit sig_seek(float(x - margin) / cw, false);
}

void crop_progress_bar::mousePressEvent(QMouseEvent* e) {
    const int a = qRound(e->localPos().x());
    // Also rejects presses on the outer parts of the handles, which pass their press events up to
    // this widget.
    if (a >= m_left->x() + margin && a <= m_right->x()) {
        emit sig_click_seek(float(a) / cw);
        m_line->move(a, 0);
        m_line->show();
    }
    QWidget::mousePressEvent(e);
}

void crop_progress_bar::set_crop_start_time(float f) {
    m_left->move(int(cw * f), 0);
    set_left_mask(m_left->x());
}

void crop_progress_bar::set_crop_end_time(float f) {
    // Close to the end counts as the end: 0.995 puts the handle at 1106 + 16 = 1122.
    const float g = f >= 0.99f ? 1.0f : f;
    m_right->move(int(cw * g + margin), 0);
    set_right_mask(m_right->x());
}

void crop_progress_bar::set_scale_pos(float pos, bool visible, bool left_scale) {
    int p = int(cw * pos);
    // The line stops at the right handle even if playback has run past it.
    if (m_right->x() < p)
        p = m_right->x();
    m_line->move(left_scale ? p + margin : p, 0);
    m_line->setVisible(visible);
    // The handles were created later and would otherwise cover the line.
    m_line->raise();
}
