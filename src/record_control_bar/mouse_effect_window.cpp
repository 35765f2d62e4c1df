#include "mouse_effect_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>

namespace mouse_effect_window {

void make_overlay(QWidget* w) {
    w->setWindowFlags(Qt::ToolTip | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                      Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint | Qt::WindowTransparentForInput);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
}

bool composited() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    // A connection of our own, kept: a compositor may come and go while we run.
    static Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return true;
    static const Atom owner_atom = XInternAtom(dpy, "_NET_WM_CM_S0", False);
    // Asked at most once a second: the circle repaints with every pointer move.
    static QElapsedTimer asked;
    static bool answer = true;
    if (!asked.isValid() || asked.elapsed() > 1000) {
        answer = XGetSelectionOwner(dpy, owner_atom) != None;
        asked.start();
    }
    return answer;
}

void cut_to(QWidget* w, const QRegion& shape) {
    if (composited()) {
        if (!w->mask().isEmpty()) w->clearMask();
    } else {
        w->setMask(shape);
    }
}

QColor fill(QColor color, int alpha) {
    color.setAlpha(composited() ? alpha : 255);
    return color;
}

}  // namespace mouse_effect_window
