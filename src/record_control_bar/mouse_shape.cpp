/*
 * Draws a circle window that stays centred on the pointer and opens a ripple window at a press.
 * Moves and presses arrive as signals of mouse_history once listen_mouse_global_pos() has
 * connected them; it reads m_wanted and the click setting at that moment, so
 * visible_custor_background() has to come first. A press hides the circle, and the ripple's close
 * starts a timer that shows it again if it is still wanted.
 */
#include "mouse_shape.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "WaterDrop.h"
#include "cwgt_utils.h"
#include "mouse_effect_window.h"
#include "mouse_history.h"
#include "record_config.h"

mouse_shape* mouse_shape::instance() {
    // Deleted while the application still exists: a widget must not outlive it.
    static QPointer<mouse_shape> shape;
    if (!shape) {
        shape = new mouse_shape;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, shape, [] { delete shape.data(); });
    }
    return shape;
}

mouse_shape::mouse_shape() {
    mouse_effect_window::make_overlay(this);
    setFixedSize(m_size, m_size);
    m_show_timer = new QTimer(this);
    // Once the last ripple is over nothing hides the circle again before the
    // next press, which stops the timer; one shot is all that is needed.
    m_show_timer->setSingleShot(true);
    connect(m_show_timer, &QTimer::timeout, this, [this] {
        if (m_wanted) show();
    });
}

mouse_shape::~mouse_shape() { unlisten_mouse_global_pos(); }

void mouse_shape::visible_custor_background(bool wanted) {
    m_wanted = wanted;
    // Integer halves: with a size of 15 and the pointer at x 100 the window covers 93 to 107, so
    // the pointer sits on the middle pixel.
    QWidget::move(QCursor::pos() - QPoint(m_size / 2, m_size / 2));
    reshape();
    setVisible(wanted);
}

void mouse_shape::set_cursor_background_radius(int size) {
    m_size = size;
    setFixedSize(size, size);
    reshape();
    update();
}

void mouse_shape::set_cursor_background_color(QColor color) {
    m_color = color;
    update();
}

void mouse_shape::set_water_animation_radius(int size) { m_ripple_radius = size / 2; }

void mouse_shape::set_water_animation_color(QColor left, QColor right) {
    m_ripple_color[0] = left;
    m_ripple_color[1] = right;
}

void mouse_shape::listen_mouse_global_pos() {
    // Dropping the old connections first lets a repeated call pick up changed settings without a
    // second connection delivering each event twice.
    unlisten_mouse_global_pos();
    mouse_history* hub = mouse_history::instance();
    if (m_wanted) connect(hub, &mouse_history::sig_mouse_pos, this, &mouse_shape::on_global_mouse_pos);
    if (record_config::instance()->mouse_click_animation)
        connect(hub, &mouse_history::sig_mouse_is_press, this, &mouse_shape::on_mouse_global_press);
}

void mouse_shape::unlisten_mouse_global_pos() {
    mouse_history* hub = mouse_history::instance();
    disconnect(hub, &mouse_history::sig_mouse_pos, this, &mouse_shape::on_global_mouse_pos);
    disconnect(hub, &mouse_history::sig_mouse_is_press, this, &mouse_shape::on_mouse_global_press);
}

void mouse_shape::on_global_mouse_pos(long x, long y) {
    const QPoint logical = cwgt_utils::get_pixel_ratio_point(QPoint(int(x), int(y)));
    QWidget::move(logical - QPoint(m_size / 2, m_size / 2));
}

// A release arrives with press false and opens nothing; the position is ignored because the ripple
// takes QCursor::pos().
void mouse_shape::on_mouse_global_press(bool press, QPoint, bool mouse_left_press) {
    if (press) visible_water_animation(true, mouse_left_press);
}

void mouse_shape::visible_water_animation(bool show, bool mouse_left_press) {
    if (!show) return;
    hide();
    // An earlier ripple may have left a show pending; it would bring the circle back in the middle
    // of this ripple.
    m_show_timer->stop();
    auto* drop = new WaterDrop(m_ripple_radius, nullptr);
    drop->setColor(ripple_color(mouse_left_press));
    connect(drop, &WaterDrop::sig_close, this, [this, drop] {
        drop->hide();
        drop->close();
        // start() restarts a running timer, so ripples closing within 200 ms of each other lead to
        // one show, 200 ms after the last.
        m_show_timer->start(reshow_ms);
    });
    drop->move(QCursor::pos());
    drop->show();
}

void mouse_shape::reshape() {
    // A disc where it can be see-through, a ring where it would be opaque.
    mouse_effect_window::cut_to(this, mouse_effect_window::composited() ? QRegion(rect(), QRegion::Ellipse)
                                                                         : mouse_effect_window::ring(rect()));
}

void mouse_shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!mouse_effect_window::composited()) {
        // The cut gives the ring its shape: every pixel in it wholly the colour.
        painter.fillRect(rect(), mouse_effect_window::fill(m_color, 128));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mouse_effect_window::fill(m_color, 128));
    painter.drawEllipse(rect());
}
