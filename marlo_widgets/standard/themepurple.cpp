/*
 * Answers the theme's colour requests with fixed texts or with m_themeColor at a given alpha, and
 * sends image paths to a purple folder. Unlike the blue theme it tints through its own file-local
 * helper, not through getThemeColorWithTransparency().
 */
#include "themepurple.h"

namespace {
const QString kWhite = QStringLiteral("#FFFFFF");
const QString kGreyText = QStringLiteral("#9C9C9C");
const QString kDisabledText = QStringLiteral("#EFEFEF");

// Takes the colour by value, so changing the alpha leaves the caller's member untouched.
QString withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color.name(QColor::HexArgb);
}
}  // namespace

QString ThemePurple::getThemeColor() {
    return withAlpha(m_themeColor, 255);
}

QString ThemePurple::getThemeIconPath(const QString& path) {
    QString themed = path;
    // ":/image/std_dropup.png" becomes ":/image/theme/purple/std_dropup.png"; a path without the
    // prefix comes back unchanged. Pass the plain path: a themed one still contains the prefix and
    // would get the folder twice.
    return themed.replace(QStringLiteral(":/image/"), QStringLiteral(":/image/theme/purple/"), Qt::CaseSensitive);
}

QString ThemePurple::getMainButtonBackgroundColor() { return getThemeColor(); }
QString ThemePurple::getMainButtonBackgroundColorHover() { return withAlpha(m_themeColor, 204); }
QString ThemePurple::getMainButtonBackgroundColorPressed() { return withAlpha(m_themeColor, 242); }
QString ThemePurple::getMainButtonBackgroundColorDisabled() { return withAlpha(m_themeColor, 25); }

QString ThemePurple::getMainButtonTextColor() { return kWhite; }
QString ThemePurple::getMainButtonTextColorHover() { return kWhite; }
QString ThemePurple::getMainButtonTextColorPressed() { return kWhite; }
QString ThemePurple::getMainButtonTextColorDisabled() { return kWhite; }

QString ThemePurple::getSecondaryButtonBackgroundColor() { return kWhite; }
QString ThemePurple::getSecondaryButtonBackgroundColorHover() { return withAlpha(m_themeColor, 12); }
QString ThemePurple::getSecondaryButtonBackgroundColorPressed() { return kWhite; }
QString ThemePurple::getSecondaryButtonBackgroundColorDisabled() { return kWhite; }

QString ThemePurple::getSecondaryButtonTextColor() { return kGreyText; }
QString ThemePurple::getSecondaryButtonTextColorHover() { return kGreyText; }
// Stays grey when pressed, where the blue theme switches to its theme colour.
QString ThemePurple::getSecondaryButtonTextColorPressed() { return kGreyText; }
QString ThemePurple::getSecondaryButtonTextColorDisabled() { return kDisabledText; }
