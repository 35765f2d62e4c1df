/*
 * Lets the user choose a region on a still picture of the screen, either by dragging or by
 * clicking a window rectangle under the pointer. restart_capture takes the picture and shows the
 * picker; mouse moves then update the points that paintEvent draws from. Releasing the left button
 * or pressing Esc hides the picker and ends the round with one sig_capture_size. Points stay in
 * widget coordinates until the release scales the result to device pixels.
 */
#include "capture_range_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

capture_range_box::capture_range_box(QWidget* parent) : QWidget(parent), m_color("#FF7D38") {
    init_ui();
}

void capture_range_box::init_ui() {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    // Without tracking, moves arrive only while a button is held, and neither the crosshair nor
    // the window under the pointer would follow.
    setMouseTracking(true);
    m_cursor.load(QStringLiteral(":/image/icon_cursor.png"));
}

// The grab comes before show(), or the picker would appear in its own picture. Activation gives it
// the keyboard, which Esc needs.
void capture_range_box::restart_capture() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_frozen = screen->grabWindow(0);
    m_image_width = m_frozen.width();
    m_image_height = m_frozen.height();
    m_selecting = false;
    m_pressed = false;
    show();
    activateWindow();
    raise();
}

// The first match wins, so the list order decides between overlapping windows. A null rectangle
// means no match.
QRect capture_range_box::find_desktop_window_rect(QPoint point) const {
    for (const QRect& r : m_window_rects)
        if (r.contains(point))
            return r;
    return QRect();
}

QRect capture_range_box::get_rect(const QPoint& a, const QPoint& b) {
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qMax(qAbs(a.x() - b.x()), 1), qMax(qAbs(a.y() - b.y()), 1));
}

// An axis dragged less than 100 px is set to 100 px right of or below the press point, even if the
// drag went the other way: press x 500 and release x 450 end at 600, while release x 380 stays.
QPoint capture_range_box::pick_end(QPoint press, QPoint release) {
    if (qAbs(release.x() - press.x()) <= 99)
        release.setX(press.x() + 100);
    if (qAbs(release.y() - press.y()) <= 99)
        release.setY(press.y() + 100);
    return release;
}

// The extent is the plain difference of the points: 100 to 300 gives a width of 200, where QRect
// built from two corner points would give 201.
QRect capture_range_box::pick_result(QPoint press, QPoint release) {
    const QPoint end = pick_end(press, release);
    return QRect(qMin(press.x(), end.x()), qMin(press.y(), end.y()), qAbs(end.x() - press.x()),
                 qAbs(end.y() - press.y()));
}

// Order matters: the picture, then the dimming with the bright selection, then the crosshair on
// top.
void capture_range_box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(m_color, m_pen_width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    painter.setPen(pen);
    if (!m_frozen.isNull())
        painter.drawPixmap(rect(), m_frozen);
    if (m_selecting)
        draw_select_area_image(painter);
    draw_custom_line(painter);
}

void capture_range_box::draw_select_area_image(QPainter& painter) {
    painter.fillRect(QRect(0, 0, m_image_width, m_image_height), QColor(0, 0, 0, 120));
    m_selection = get_rect(m_press_point, m_end_point);
    // The picture is cut in device pixels and drawn in logical ones. At ratio 2, a selection of
    // 100 x 50 at (10, 20) copies 200 x 100 from (20, 40), and setting the ratio on the copy draws
    // it at 100 x 50 again.
    const qreal r = devicePixelRatioF();
    m_selection_image = m_frozen.copy(int(m_selection.left() * r), int(m_selection.top() * r),
                                      int(m_selection.width() * r), int(m_selection.height() * r));
    m_selection_image.setDevicePixelRatio(r);
    painter.drawPixmap(QPoint(qMax(m_selection.left(), 0), qMax(m_selection.top(), 0)), m_selection_image);
    painter.drawRect(m_selection);
}

void capture_range_box::draw_custom_line(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(m_color, 1, Qt::SolidLine));
    painter.drawLine(QPoint(0, m_mouse_point.y()), QPoint(m_image_width, m_mouse_point.y()));
    painter.drawLine(QPoint(m_mouse_point.x(), 0), QPoint(m_mouse_point.x(), m_image_height));
    const int cw = m_cursor.width(), ch = m_cursor.height();
    // Drawn at half size and centred on the pointer: a 64 px image covers 32 px, starting 16 px
    // before it.
    painter.drawPixmap(QRect(m_mouse_point.x() - cw / 4, m_mouse_point.y() - ch / 4, cw / 2, ch / 2), m_cursor);
    painter.restore();
}

void capture_range_box::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_selecting = true;
    m_pressed = true;
    m_press_point = event->localPos().toPoint();
}

void capture_range_box::mouseMoveEvent(QMouseEvent* event) {
    // Before a press, the window under the pointer is previewed as the selection; once the button
    // is down, only the end point follows.
    if (!m_pressed) {
        const QRect window = find_desktop_window_rect(mapToGlobal(event->pos()));
        if (window.width() > 0 && window.height() > 0) {
            m_selecting = true;
            m_press_point = window.topLeft();
            m_end_point = window.bottomRight();
            m_hover_window = window;
        }
    } else if (m_selecting) {
        m_end_point = event->pos();
    }
    m_mouse_point = event->pos();
    update();
}

void capture_range_box::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const QPoint release = event->localPos().toPoint();
    m_end_point = pick_end(m_press_point, release);
    QRect result = pick_result(m_press_point, release);
    update();
    // A click without movement takes the previewed window. With no such window under it, the click
    // yields the 100 x 100 region from pick_result.
    if (m_hover_window.contains(release) && release == m_press_point)
        result = m_hover_window;
    hide();
    // The products are truncated: at ratio 1.5, an x of 101 becomes 151.
    const qreal r = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    emit sig_capture_size(QRect(int(result.x() * r), int(result.y() * r), int(result.width() * r),
                                int(result.height() * r)),
                          true);
}

void capture_range_box::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        emit sig_capture_size(QRect(), false);
    }
}
