/*
 * Moves a window with the mouse by keeping the pointer's distance from its top-left corner.
 */
#include "ugwindowdrag.h"

#include <QMouseEvent>
#include <QWidget>

void UgWindowDrag::press(QWidget* window, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || window->isMaximized() || m_bDragging)
        return;
    m_bDragging = true;
    // Pressing at (500,300) with the window at (400,250) stores (100,50); moving to (510,300) then
    // puts it at (410,250).
    m_dragOffset = event->globalPos() - window->pos();
}

void UgWindowDrag::move(QWidget* window, QMouseEvent* event) {
    if (!m_bDragging)
        return;
    window->move(event->globalPos() - m_dragOffset);
    m_dragOffset = event->globalPos() - window->pos();
}

void UgWindowDrag::release(QMouseEvent*) {
    m_bDragging = false;
}
