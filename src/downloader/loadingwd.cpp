/*
 * Builds the panel from its form, starts the indicator at once and rescales both on every resize.
 */
#include "loadingwd.h"

#include "stdloading.h"
#include "ui_loadingwd.h"

LoadingWd::LoadingWd(QWidget* parent) : QWidget(parent), ui(new Ui::LoadingWd) {
    ui->setupUi(this);
    ui->loadingGif->start();
}

LoadingWd::~LoadingWd() { delete ui; }

StdLoading* LoadingWd::indicator() const { return ui->loadingGif; }
QWidget* LoadingWd::panel() const { return ui->backgroundWd; }

void LoadingWd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    int a = int(width() * 0.3);
    // Narrow windows get 260. A width of 1000 gives a = 300, h = 124 and b = 45.
    if (a < 261)
        a = 260;
    const int h = int(a * 0.415);
    ui->backgroundWd->setMaximumSize(a, h);
    const int b = int(h * 0.37);
    ui->loadingGif->setMaximumSize(b, b);
}
