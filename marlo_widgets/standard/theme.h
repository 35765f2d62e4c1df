#pragma once
// Colours of a theme, as texts ready for style sheets.

#include <QString>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT Theme {
public:
    virtual QString getThemeColor() = 0;
    // The themed variant of an image path.
    virtual QString getThemeIconPath(const QString& path) = 0;

    virtual QString getMainButtonBackgroundColor() = 0;
    virtual QString getMainButtonBackgroundColorHover() = 0;
    virtual QString getMainButtonBackgroundColorPressed() = 0;
    virtual QString getMainButtonBackgroundColorDisabled() = 0;

    virtual QString getMainButtonTextColor() = 0;
    virtual QString getMainButtonTextColorHover() = 0;
    virtual QString getMainButtonTextColorPressed() = 0;
    virtual QString getMainButtonTextColorDisabled() = 0;

    virtual QString getSecondaryButtonBackgroundColor() = 0;
    virtual QString getSecondaryButtonBackgroundColorHover() = 0;
    virtual QString getSecondaryButtonBackgroundColorPressed() = 0;
    virtual QString getSecondaryButtonBackgroundColorDisabled() = 0;

    virtual QString getSecondaryButtonTextColor() = 0;
    virtual QString getSecondaryButtonTextColorHover() = 0;
    virtual QString getSecondaryButtonTextColorPressed() = 0;
    virtual QString getSecondaryButtonTextColorDisabled() = 0;

    virtual ~Theme() {}

    // The theme colour with its alpha replaced (truncated, clamped to 0..255), as #aarrggbb.
    QString getThemeColorWithTransparency(float alpha);
};
