#pragma once
// A slider that writes its value under the handle and jumps to a clicked position.

#include <QSlider>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT TextQSlider : public QSlider {
    Q_OBJECT
public:
    explicit TextQSlider(QWidget* parent = nullptr);

signals:
    void sliderClicked(int pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_showText = true;
};
