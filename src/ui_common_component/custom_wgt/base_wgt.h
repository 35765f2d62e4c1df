#pragma once

#include "wgt_press_drag.h"
#include <QWidget>

// Frameless base widget: reports every press, can be dragged, can give an inner
// panel a soft shadow and paints its style-sheet background. Subclasses call
// these mouse handlers from their overrides, so they keep their exact rules.
class base_wgt : public QWidget {
    Q_OBJECT
public:
    explicit base_wgt(QWidget* parent = nullptr);

    void set_wgt_shadow(QWidget* inner);
    void enable_move(bool on);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    wgt_press_drag m_drag;
};
