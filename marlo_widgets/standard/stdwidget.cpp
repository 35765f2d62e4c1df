#include "stdwidget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

StdWidget::StdWidget(QWidget* parent) : QWidget(parent) {}

void StdWidget::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}

void StdWidget::focusOutEvent(QFocusEvent* event) {
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::enterEvent(QEvent* event) {
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent* event) {
    emit sLeave();
    QWidget::leaveEvent(event);
}

void StdWidget::paintEvent(QPaintEvent* event) {
    // A plain QWidget subclass draws no style-sheet background unless asked.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void StdWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(event);
}
