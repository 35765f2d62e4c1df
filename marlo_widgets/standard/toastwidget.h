#pragma once
// A rounded 42-pixel strip with an optional icon and one line of text that
// closes itself after a given time or on a left click.

#include <QColor>
#include <QDialog>
#include <QPixmap>

#include "marlo_widgets_global.h"

class QTimer;

class MARLO_WIDGETS_EXPORT ToastWidget : public QDialog {
public:
    ToastWidget(const QString& text, const QPixmap& icon, const QColor& fill, const QColor& border,
                const QColor& textColor, int msec, QWidget* parent);
    ~ToastWidget() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    QColor m_textColor;
    QTimer* m_closeTimer = nullptr;
};
