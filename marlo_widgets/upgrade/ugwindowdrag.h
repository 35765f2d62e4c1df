#pragma once
// Drag to move for the frameless update windows: the left button drags the
// whole window; other buttons do nothing.

#include <QPoint>

class QMouseEvent;
class QWidget;

class UgWindowDrag {
public:
    // Called from the window's mouse handlers before the base class runs.
    void press(QWidget* window, QMouseEvent* event);
    void move(QWidget* window, QMouseEvent* event);
    void release(QMouseEvent* event);

    bool m_bDragging = false;
    QPoint m_dragOffset;
};
