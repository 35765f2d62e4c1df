/*
 * Declares a thin subclass of color_ctrl_pannel whose overrides answer from the base's panel_size,
 * apply_pick, m_color and m_size, so the class itself adds just the generated form and the
 * language handling.
 */
#pragma once
// The line-size popup: seven colours and the line sizes 3, 8 and 16.

#include "color_ctrl_pannel.h"

class Ui_shape_color_ctrl_pannelClass;

class shape_color_ctrl_pannel : public color_ctrl_pannel {
    Q_OBJECT
public:
    explicit shape_color_ctrl_pannel(QWidget* parent = nullptr);
    ~shape_color_ctrl_pannel() override;

    void get_width_and_height(int& width, int& height) override { panel_size(width, height); }
    void get_color_and_size(QColor& color, int& size) override { color = m_color, size = m_size; }
    void set_color_and_size(QPushButton* button) override { apply_pick(button); }
    void set_arrow_pos(int y) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Owned: created in the constructor, deleted in the destructor.
    Ui_shape_color_ctrl_pannelClass* ui;
};
