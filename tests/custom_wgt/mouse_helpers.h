#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events delivered straight to a widget, so moves carry the buttons and
// need no real cursor.
namespace mouse {

inline bool send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                 Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons,
                  Qt::NoModifier);
    return QApplication::sendEvent(w, &e);
}

inline void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    send(w, QEvent::MouseButtonPress, p, b, b);
}

inline void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    send(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

inline void move(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton) {
    send(w, QEvent::MouseMove, p, Qt::NoButton, held);
}

inline void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    press(w, p, b);
    release(w, p, b);
}

}  // namespace mouse
