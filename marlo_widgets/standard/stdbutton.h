#pragma once
// A push button that swaps pixmaps by state and shows its own dark tooltip
// strip below itself.

#include <QPixmap>
#include <QPushButton>
#include <QSize>

#include "marlo_widgets_global.h"

class QLabel;

enum emStdButtonType { StdButtonHoverIcon = 0, StdButtonHoverIconAndSize = 1 };

class MARLO_WIDGETS_EXPORT StdButton : public QPushButton {
public:
    explicit StdButton(QWidget* parent = nullptr);
    ~StdButton() override;

    void setUseHover(emStdButtonType type);
    void setUseHoverAndSize(emStdButtonType type, QSize normalSize, QSize hoverSize);
    void setNormalIcon(QPixmap pixmap);
    void setHoverIcon(QPixmap pixmap);
    void setPressedIcon(QPixmap pixmap);
    void setDisabledIcon(QPixmap pixmap);
    void setSelect(bool selected);
    bool IsSelect();
    void setToolTips(QString text);
    // Shows the tooltip beside the button's window instead of below the button,
    // vertically centred on the button: on the left, `clearance` pixels away
    // from the window, or 8 pixels right of it where the screen ends on the left.
    void setToolTipsBeside(int clearance);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_tipLabel = nullptr;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    QPixmap m_saved;
    emStdButtonType m_hoverMode = StdButtonHoverIcon;
    QSize m_normalSize;
    QSize m_hoverSize;
    QWidget* m_tipWindow = nullptr;
    bool m_selected = false;
    int m_besideClearance = -1;
};
