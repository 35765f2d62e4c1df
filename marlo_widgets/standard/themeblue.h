/*
 * Implements the theme interface around a single stored colour. The getters take no state from
 * outside and there is no setter, so an object gives the same answers for its whole life.
 */
#pragma once

#include <QColor>

#include "theme.h"

class MARLO_WIDGETS_EXPORT ThemeBlue : public Theme {
public:
    QString getThemeColor() override;
    QString getThemeIconPath(const QString& path) override;

    QString getMainButtonBackgroundColor() override;
    QString getMainButtonBackgroundColorHover() override;
    QString getMainButtonBackgroundColorPressed() override;
    QString getMainButtonBackgroundColorDisabled() override;

    QString getMainButtonTextColor() override;
    QString getMainButtonTextColorHover() override;
    QString getMainButtonTextColorPressed() override;
    QString getMainButtonTextColorDisabled() override;

    QString getSecondaryButtonBackgroundColor() override;
    QString getSecondaryButtonBackgroundColorHover() override;
    QString getSecondaryButtonBackgroundColorPressed() override;
    QString getSecondaryButtonBackgroundColorDisabled() override;

    QString getSecondaryButtonTextColor() override;
    QString getSecondaryButtonTextColorHover() override;
    QString getSecondaryButtonTextColorPressed() override;
    QString getSecondaryButtonTextColorDisabled() override;

private:
    /* Starts opaque. The overrides replace the alpha on copies, so this member stays as it is set
       here and serves as the base of each tint. */
    QColor m_themeColor = QColor(QStringLiteral("#128CF1"));
};
