#pragma once
// Hands out the current colour theme; blue until a caller picks another style.

#include <QObject>

#include "marlo_widgets_global.h"

class Theme;

class MARLO_WIDGETS_EXPORT ThemeManager : public QObject {
    Q_OBJECT
public:
    enum ThemeStyle : int { Blue = 0, Purple = 1 };

    ThemeManager();
    static ThemeManager* instance();

    // Style 1 purple, 0 blue, anything else a separate default blue theme.
    Theme* currentTheme() const;
    void setCurrentThemeStyle(ThemeStyle style);

private:
    static ThemeManager* instance_;
    ThemeStyle m_style = Blue;
};
