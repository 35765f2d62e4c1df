/*
 * Shows the size list as a frameless, translucent popup and emits sig_hide_menu on each hide
 * event, before the base class handles it.
 */
#include "select_size_menu.h"

#include "ui_select_size_menu.h"

select_size_menu::select_size_menu(QWidget* parent) : QWidget(parent), ui(new Ui::select_size_menuClass) {
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setWindowFlag(Qt::NoDropShadowWindowHint);
}

select_size_menu::~select_size_menu() {
    delete ui;
}

void select_size_menu::hideEvent(QHideEvent* e) {
    emit sig_hide_menu();
    QWidget::hideEvent(e);
}
