/*
 * Shows a short text in a rounded bubble with an optional arrow below it, without taking the
 * keyboard. setText fixes the bubble's size and arrow measures, point_at uses both to place it
 * over a target, and paintEvent draws from the same fields. So setText has to come before
 * point_at, and a later change of text or arrow needs another point_at to line up again.
 */
#include "arrow_tip_wgt.h"

#include "floating_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

arrow_tip_wgt::arrow_tip_wgt(QWidget* parent, bool) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // A tip is read, never typed into: it leaves the keyboard where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowFlags(Qt::WindowDoesNotAcceptFocus);
    // Outside the window manager's hands: some (jwm) hand even a window that
    // refuses the keyboard the focus when it maps, and list it as a task.
    floating_window::make(this, floating_window::layer_tips);
    m_label = new QLabel(this);
    m_label->setStyleSheet(
        "font-family:Segoe UI;font-weight: 400;font-size: 12px;color: #FFFFFF;");
    // Holds until setText computes the real size.
    setFixedSize(150, 200);
}

// Sizes the bubble around the text. A label of 100 x 16 with margins 10 and 8 and an arrow height
// of 10 gives 120 wide and 16 + 10 + 16 = 42 high. The height is the same without top_margin; the
// text then sits higher by half of margin_y.
void arrow_tip_wgt::setText(QString text, bool with_arrow, int arrow_start, int arrow_width,
                            int arrow_height, int margin_x, int margin_y, bool top_margin) {
    m_with_arrow = with_arrow;
    m_arrow_start = arrow_start;
    m_arrow_width = arrow_width;
    m_arrow_height = arrow_height;
    m_label->setText(text);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->adjustSize();
    // A widget takes one layout, so later calls reuse the first and change just its margins.
    if (!m_layout) {
        m_layout = new QHBoxLayout(this);
        m_layout->addWidget(m_label);
    }
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(margin_x, top_margin ? margin_y : 0, margin_x,
                                 arrow_height + margin_y);
    setFixedSize(m_label->width() + 2 * margin_x,
                 m_label->height() + arrow_height + 2 * margin_y);
}

void arrow_tip_wgt::setColor(QColor color) {
    m_color = color;
    update();
}

void arrow_tip_wgt::setStartPos(int start) {
    m_arrow_start = start;
    update();
}

void arrow_tip_wgt::setRadius(int radius) {
    m_radius = radius;
    update();
}

void arrow_tip_wgt::point_at(const QWidget* target) {
    const QPoint top = target->mapToGlobal(QPoint(target->width() / 2, 0));
    // Inverse of the arrow drawn in paintEvent. With the target's top middle at (500, 300), start
    // 50, arrow width 15 and height 42, the bubble goes to (500 - 50 - 7, 300 - 42) = (443, 258).
    QPoint at(top.x() - m_arrow_start - m_arrow_width / 2, top.y() - height());
    // No window manager keeps it on the screen: it does so itself.
    if (const QScreen* screen = QGuiApplication::screenAt(top) ? QGuiApplication::screenAt(top)
                                                               : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one when the bubble is
        // larger than the screen; it then starts at the left or top edge.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(at);
}

void arrow_tip_wgt::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

void arrow_tip_wgt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    const int H = height();
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), H - m_arrow_height), m_radius, m_radius);
    if (m_with_arrow) {
        QPolygonF arrow;
        arrow << QPointF(m_arrow_start, H - m_arrow_height)
              << QPointF(m_arrow_start + m_arrow_width / 2, H)
              << QPointF(m_arrow_start + m_arrow_width, H - m_arrow_height);
        path.addPolygon(arrow);
        path.closeSubpath();
    }
    // Winding fill keeps any overlap of body and arrow painted, where the default odd-even rule
    // would leave a hole.
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path);
}

void arrow_tip_wgt::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
}
