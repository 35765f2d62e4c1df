/*
 * Builds the text-size popup from its generated form and registers four size buttons with the base
 * class.
 */
#include "text_color_ctrl_pannel.h"

#include <QEvent>

#include "ui_text_color_ctrl_pannel.h"

text_color_ctrl_pannel::text_color_ctrl_pannel(QWidget* parent) : color_ctrl_pannel(parent), ui(new Ui_text_color_ctrl_pannelClass) {
    ui->setupUi(this);
    // Here the number in a button's name is its size, unlike the shape popup, where btn_8px stands
    // for 3.
    init_popup(ui->main_wgt, 30, {{"btn_12px", 12}, {"btn_24px", 24}, {"btn_36px", 36}, {"btn_48px", 48}}, QStringLiteral("btn_24px"));
}

text_color_ctrl_pannel::~text_color_ctrl_pannel() { delete ui; }

void text_color_ctrl_pannel::set_arrow_pos(int y) {
    m_arrow_pos = y;
    // Shown with the next paint.
}

void text_color_ctrl_pannel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    color_ctrl_pannel::changeEvent(event);
}
