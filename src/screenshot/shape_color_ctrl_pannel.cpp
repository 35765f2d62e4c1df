/*
 * Builds the line-size popup from its generated form and tells the base class, through init_popup,
 * which size goes with which button name.
 */
#include "shape_color_ctrl_pannel.h"

#include <QEvent>

#include "ui_shape_color_ctrl_pannel.h"

shape_color_ctrl_pannel::shape_color_ctrl_pannel(QWidget* parent) : color_ctrl_pannel(parent), ui(new Ui_shape_color_ctrl_pannelClass) {
    ui->setupUi(this);
    init_popup(ui->main_wgt, 29, {{"btn_8px", 3}, {"btn_12px", 8}, {"btn_16px", 16}}, QStringLiteral("btn_8px"));
}

shape_color_ctrl_pannel::~shape_color_ctrl_pannel() { delete ui; }

void shape_color_ctrl_pannel::set_arrow_pos(int y) {
    // The queued repaint makes a new position show on a popup that is already visible.
    m_arrow_pos = y;
    update();
}

void shape_color_ctrl_pannel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    color_ctrl_pannel::changeEvent(event);
}
