#pragma once
// What every cursor-effect window shares: a frameless, stay-on-top tool-tip
// window outside the window manager's reach, see-through and never taking the
// pointer's input, so clicks reach the windows below. Without a compositing
// manager an X server shows no translucency: there the windows are cut to the
// shape they paint instead.

#include <QColor>
#include <QRegion>

class QWidget;

namespace mouse_effect_window {

void make_overlay(QWidget* w);
// True when translucent windows show as such (always off X11).
bool composited();
// Cuts the window to shape when nothing composites it, and lifts the cut otherwise.
void cut_to(QWidget* w, const QRegion& shape);
// The fill for a translucent colour: as it is when composited, opaque when cut.
// A cut window is filled whole with it: an antialiased edge inside the cut
// would show darkened toward black.
QColor fill(QColor color, int alpha);
// Without a compositor an opaque disc would hide what the pointer points at:
// the effects keep to rings of this width there.
constexpr int ring_width = 3;
// The ring of that width just inside the ellipse of `outer`.
QRegion ring(const QRect& outer, int width = ring_width);

}  // namespace mouse_effect_window
