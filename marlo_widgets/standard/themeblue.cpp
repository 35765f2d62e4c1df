/*
 * Answers every colour request of the theme either with a fixed text or with the one theme colour
 * at some alpha. The tinted getters go through the base class helper, which calls back into
 * getThemeColor() here, so a change of m_themeColor reaches all of them.
 */
#include "themeblue.h"

namespace {
const QString kWhite = QStringLiteral("#FFFFFF");
const QString kGreyText = QStringLiteral("#9C9C9C");
const QString kDisabledText = QStringLiteral("#EFEFEF");
}  // namespace

QString ThemeBlue::getThemeColor() {
    QColor color = m_themeColor;
    // Forces full opacity, so the text has the same #aarrggbb form as the tinted ones.
    color.setAlpha(255);
    return color.name(QColor::HexArgb);
}

QString ThemeBlue::getThemeIconPath(const QString& path) {
    // The path as given already names this theme's icon.
    return path;
}

// The derived alphas are 255 x 0.8, 0.95, 0.1 and 0.05, truncated.
QString ThemeBlue::getMainButtonBackgroundColor() { return getThemeColor(); }
// 204 is cc in hex, so #128CF1 becomes #cc128cf1.
QString ThemeBlue::getMainButtonBackgroundColorHover() { return getThemeColorWithTransparency(204.0f); }
QString ThemeBlue::getMainButtonBackgroundColorPressed() { return getThemeColorWithTransparency(242.25f); }
QString ThemeBlue::getMainButtonBackgroundColorDisabled() { return getThemeColorWithTransparency(25.5f); }

QString ThemeBlue::getMainButtonTextColor() { return kWhite; }
QString ThemeBlue::getMainButtonTextColorHover() { return kWhite; }
QString ThemeBlue::getMainButtonTextColorPressed() { return kWhite; }
QString ThemeBlue::getMainButtonTextColorDisabled() { return getThemeColorWithTransparency(25.5f); }

QString ThemeBlue::getSecondaryButtonBackgroundColor() { return kWhite; }
QString ThemeBlue::getSecondaryButtonBackgroundColorHover() { return getThemeColorWithTransparency(12.75f); }
QString ThemeBlue::getSecondaryButtonBackgroundColorPressed() { return kWhite; }
QString ThemeBlue::getSecondaryButtonBackgroundColorDisabled() { return kWhite; }

QString ThemeBlue::getSecondaryButtonTextColor() { return kGreyText; }
QString ThemeBlue::getSecondaryButtonTextColorHover() { return kGreyText; }
// The one secondary text state that takes the theme colour; the others are white-grey constants.
QString ThemeBlue::getSecondaryButtonTextColorPressed() { return getThemeColor(); }
QString ThemeBlue::getSecondaryButtonTextColorDisabled() { return kDisabledText; }
