#include "thememanager.h"

#include "themeblue.h"
#include "themepurple.h"

ThemeManager* ThemeManager::instance_ = nullptr;

ThemeManager::ThemeManager() : QObject(nullptr) {}

ThemeManager* ThemeManager::instance() {
    // Function-local static: one creation even when first calls race.
    static ThemeManager* manager = instance_ = new ThemeManager;
    return manager;
}

Theme* ThemeManager::currentTheme() const {
    // Made on first request and kept for the whole process.
    if (m_style == Purple) {
        static Theme* s_purpleThme = new ThemePurple;
        return s_purpleThme;
    }
    if (m_style == Blue) {
        static Theme* s_blueTheme = new ThemeBlue;
        return s_blueTheme;
    }
    static Theme* s_defaultTheme = new ThemeBlue;
    return s_defaultTheme;
}

void ThemeManager::setCurrentThemeStyle(ThemeStyle style) {
    m_style = style;
}
