/*
 * Passes geometry between its owner and the single crop rectangle it holds, and relays that
 * rectangle's change signal as its own.
 */
#include "ResizableWidgetContainer.h"

#include "ResizableWidget.h"

ResizableWidgetContainer::ResizableWidgetContainer(QWidget* parent)
    : QWidget(parent), m_rect(new ResizableWidget(this, QPoint(0, 0))) {
    connect(m_rect, &ResizableWidget::newGeometry, this, &ResizableWidgetContainer::newGeometry);
}

void ResizableWidgetContainer::setResizeWidgetGeometry(const QRect& rect) {
    m_rect->setGeometry(rect);
    update();
}

QRect ResizableWidgetContainer::getResizeWidgetGeometry() const {
    return m_rect->geometry();
}

// Any resize stretches the rectangle over the whole layer, so a selection must be set after the
// layer has its size.
void ResizableWidgetContainer::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    m_rect->setGeometry(rect());
}
