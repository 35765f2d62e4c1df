/*
 * Shared window setup and drawing rules for the mouse effects, which depend on whether a
 * compositor is running.
 */
#include "mouse_effect_window.h"

#include <QWidget>

#include "floating_window.h"
#include "window_shaper.h"

namespace mouse_effect_window {

void make_overlay(QWidget* w) {
    // Replaces the whole set of window flags, so it has to come before floating_window::make().
    w->setWindowFlags(Qt::NoDropShadowWindowHint | Qt::WindowTransparentForInput);
    floating_window::make(w, floating_window::layer_effects);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_TranslucentBackground);
}

bool composited() { return window_shaper::compositor_running(); }

void cut_to(QWidget* w, const QRegion& shape) {
    if (composited()) {
        // A mask may be left from a time without a compositor.
        if (!w->mask().isEmpty()) w->clearMask();
    } else {
        w->setMask(shape);
    }
}

QRegion ring(const QRect& outer, int width) {
    return QRegion(outer, QRegion::Ellipse).subtracted(QRegion(outer.adjusted(width, width, -width, -width), QRegion::Ellipse));
}

QColor fill(QColor color, int alpha) {
    // The colour's own alpha is overwritten in both cases.
    color.setAlpha(composited() ? alpha : 255);
    return color;
}

}  // namespace mouse_effect_window
