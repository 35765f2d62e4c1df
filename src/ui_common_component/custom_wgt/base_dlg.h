/*
 * Declares a dialog that reports mouse presses and leaves dragging to its wgt_press_drag member.
 */
#pragma once

#include <QDialog>
#include "wgt_press_drag.h"

// Dialog counterpart of base_wgt.
class base_dlg : public QDialog {
    Q_OBJECT
public:
    explicit base_dlg(QWidget* parent = nullptr);

    void set_wgt_shadow(QWidget* inner);
    void enable_move(bool on);

signals:
    // Emitted for a press of any button, before drag handling starts.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    wgt_press_drag m_drag;
};
