#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

// Primary-screen geometry for the common widgets; same rule as the
// application's geometry utilities (device pixels truncated per coordinate).
namespace cwgt_screen {

inline qreal primary_ratio() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

inline QRect default_screen_rect(bool device) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return QRect();
    const QRect r = s->geometry();
    if (!device)
        return r;
    const qreal k = s->devicePixelRatio();
    return QRect(int(r.x() * k), int(r.y() * k), int(r.width() * k), int(r.height() * k));
}

}  // namespace cwgt_screen
