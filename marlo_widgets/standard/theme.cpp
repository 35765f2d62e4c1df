/*
 * Rebuilds the subclass's getThemeColor() text with another alpha through QColor.
 */
#include "theme.h"

#include <QColor>

QString Theme::getThemeColorWithTransparency(float alpha) {
    QColor color(getThemeColor());
    color.setAlpha(static_cast<int>(alpha));
    return color.name(QColor::HexArgb);
}
