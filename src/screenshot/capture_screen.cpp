#include "capture_screen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

capture_screen::capture_screen(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        m_grab = screen->grabWindow(0);
        setGeometry(screen->geometry());
    }
}

void capture_screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_grab);
}

void capture_screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        emit sig_capture_finish(QPixmap(), false);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit sig_capture_finish(m_grab, false);
    else
        QWidget::keyPressEvent(event);
}

void capture_screen::mouseDoubleClickEvent(QMouseEvent*) {
    emit sig_capture_finish(m_grab, false);
}
