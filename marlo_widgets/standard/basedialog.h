#pragma once
// Frameless translucent dialog with a shadow margin, an optional caption bar,
// dragging by the top band, edge stretching and a maximise toggle.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

#include "marlo_widgets_global.h"

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
class QVBoxLayout;

class MARLO_WIDGETS_EXPORT BaseDialog : public QDialog {
    Q_OBJECT
public:
    explicit BaseDialog(QWidget* parent = nullptr, bool shadow = true);

    void useFrameSize();
    // Grows the content frame, and the window with it, to what its layout needs
    // at its width (wrapped texts included), then sizes the window as useFrameSize.
    void fitFrameToContents();
    void setWindowSize(int width, int height);
    // The content frame's rectangle on the screen (shadow margin and caption left out).
    QRect frameGeometry();
    void centerWindow(bool onScreen);

    void enableStretch(bool enable);
    void enableCaptionCanMove(bool enable);
    void enableCaptionCanDBClick(bool enable);

    void setTitleBarBackgroundColor(const QString& color);
    void setTitleBarBackgroundCloseColor(const QString& color);
    void setTitleBarTextColor(const QString& color);
    void updateCaptionStyleSheet();
    void setCaptionHeight(int height);
    void setCaptionText(const QString& text);
    void showCaption(bool show);

    void setBorderRadius(int radius);
    void setHasMargins(bool hasMargins);
    void setMaskLayer(bool on);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QFrame* m_mainFrame = nullptr;
    bool m_bKeysAllowed = false;

private:
    enum Edge { EdgeRight = 1, EdgeBottom = 2, EdgeLeft = 4, EdgeTop = 8 };
    int edgesAt(const QPoint& global, const QRect& geometry) const;
    void updateCursor(const QPoint& global);
    int shadowMargin() const;

    QWidget* m_centralWidget = nullptr;
    QVBoxLayout* m_innerLayout = nullptr;
    bool m_stretchEnabled = false;
    bool m_stretching = false;
    int m_stretchEdges = 0;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    bool m_captionCanMove = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_dbClickEnabled = false;
    int m_captionHeight = 30;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_logoLabel = nullptr;
    QPushButton* m_captionCloseBtn = nullptr;
    bool m_captionShown = true;
    bool m_shadow = false;
    QRect m_normalGeometry;  // where a restore goes back to
    QWidget* m_maskLayer = nullptr;
    QGraphicsDropShadowEffect* m_shadowEffect = nullptr;
    QString m_captionStartColor;
    QString m_captionEndColor;
    QString m_captionTextColor;
};
