/*
 * Paints a translucent shade with a circular hole that follows the pointer. Positions come from
 * queued mouse_history signals and from a timer that polls QCursor while the widget is both
 * listening and visible. Either way m_centre changes, reshape() recuts the window and update()
 * repaints it. The cut and the painting both derive the circle from m_centre and m_radius, so a
 * change to either field needs both steps.
 */
#include "spotlight_widget.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include "cwgt_utils.h"
#include "mouse_effect_window.h"
#include "mouse_history.h"

namespace {
constexpr int position_check_ms = 50;
}

spotlight_widget::spotlight_widget(QWidget* parent) : QWidget(parent) {
    mouse_effect_window::make_overlay(this);
    m_position_check.setInterval(position_check_ms);
    connect(&m_position_check, &QTimer::timeout, this, [this] { follow_pointer(true); });
}

spotlight_widget::~spotlight_widget() { unlisten_mouse_event(); }

void spotlight_widget::set_radius(int radius) {
    m_radius = radius;
    reshape();
    update();
}

void spotlight_widget::listen_mouse_event() {
    unlisten_mouse_event();
    connect(mouse_history::instance(), &mouse_history::sig_mouse_pos, this, &spotlight_widget::on_global_mouse_pos,
            Qt::QueuedConnection);
    m_listening = true;
    // While hidden the timer stays off; showEvent() starts it later because m_listening is already
    // set.
    if (isVisible()) {
        follow_pointer(false);
        m_position_check.start();
    }
}

void spotlight_widget::unlisten_mouse_event() {
    disconnect(mouse_history::instance(), &mouse_history::sig_mouse_pos, this, &spotlight_widget::on_global_mouse_pos);
    m_listening = false;
    m_position_check.stop();
}

void spotlight_widget::follow_pointer(bool moved_only) {
    const QPoint now = QCursor::pos();
    // While the pointer rests, the poll ends here and leaves a centre set by the hook alone.
    if (moved_only && now == m_looked_at)
        return;
    m_looked_at = now;
    const QPoint centre = mapFromGlobal(now);
    // Spares a recut and repaint when the hook has already brought the circle to this point.
    if (centre == m_centre)
        return;
    m_centre = centre;
    reshape();
    update();
}

void spotlight_widget::on_global_mouse_pos(long x, long y) {
    qDebug() << "x:" << x << "y:" << y;
    // A queued position can still arrive after hiding; it can be dropped because showEvent() sets
    // the centre anew.
    if (isHidden()) return;
    m_centre = mapFromGlobal(cwgt_utils::get_pixel_ratio_point(QPoint(int(x), int(y))));
    reshape();
    update();
}

void spotlight_widget::showEvent(QShowEvent* event) {
    // Around the pointer from the start, not where the last move was seen (or
    // the corner): the hook reports only the moves after this.
    m_looked_at = QCursor::pos();
    m_centre = mapFromGlobal(m_looked_at);
    reshape();
    if (m_listening)
        m_position_check.start();
    QWidget::showEvent(event);
}

void spotlight_widget::hideEvent(QHideEvent* event) {
    m_position_check.stop();
    QWidget::hideEvent(event);
}

void spotlight_widget::resizeEvent(QResizeEvent* event) {
    // The cut is bounded by rect(), so a new size needs a new shape.
    reshape();
    QWidget::resizeEvent(event);
}

QRect spotlight_widget::clear_rect(int grow) const {
    // With radius 100 and grow 8, r is 108 and the square is 216 pixels wide, starting 108 left of
    // and above the centre.
    const int r = m_radius + grow;
    return QRect(m_centre - QPoint(r, r), QSize(2 * r, 2 * r));
}

void spotlight_widget::reshape() {
    const QRegion clear(clear_rect(0), QRegion::Ellipse);
    // A shade without real translucency would black out all but the circle:
    // without a compositor the spotlight is a dark band around the circle.
    const QRegion shade = mouse_effect_window::composited()
                              ? QRegion(rect())
                              : QRegion(clear_rect(outline_width), QRegion::Ellipse).intersected(rect());
    mouse_effect_window::cut_to(this, shade.subtracted(clear));
}

void spotlight_widget::paintEvent(QPaintEvent*) {
    QPainterPath shade;
    shade.addRect(rect());
    QPainterPath clear;
    clear.addEllipse(QPointF(m_centre), m_radius, m_radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(shade.subtracted(clear), QColor(0, 0, 0, shade_alpha));
    if (!mouse_effect_window::composited()) {
        // A light inner edge keeps the band in sight over dark windows.
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        // A pen 2 wide on radius + 1 covers radius to radius + 2, so the line lies just outside
        // the hole, where the window still exists.
        painter.drawEllipse(QPointF(m_centre), m_radius + 1, m_radius + 1);
    }
}
