/*
 * Builds a small borderless window that floats above others, with a form for its panel and a close
 * button that hides it without deleting it.
 */
#include "download_tip_widget.h"

#include <QPushButton>

#include "ui_download_tip_widget.h"

download_tip_widget::download_tip_widget(QWidget* parent)
    : QWidget(parent), ui(new Ui::download_tip_widgetClass) {
    ui->setupUi(this);
    // Made after the form, so it sits above the panel.
    m_close = new QPushButton(this);
    // These flags make it a window of its own even with a parent; changing them hides a widget, so
    // the owner must call show() afterwards.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_close->setObjectName("btn_close");
    m_close->setGeometry(310, 20, 16, 16);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet("QPushButton{border:none;border-image:url(:/image/icon_close_n.png);}"
                           "QPushButton:hover{border-image:url(:/image/icon_close_h.png);}"
                           "QPushButton:pressed{border-image:url(:/image/icon_close_p.png);}");
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
}

download_tip_widget::~download_tip_widget() { delete ui; }
