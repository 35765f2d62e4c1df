/*
 * Paints a flat grey surface that lets mouse events through and puts a fixed 256 by 256 picture at
 * the centre of the default screen.
 */
#include "music_background.h"

#include <QLabel>

#include "cwgt_utils.h"

music_background::music_background(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor("#9C9C9C"));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* picture = new QLabel(this);
    picture->setFixedSize(256, 256);
    picture->setStyleSheet("border-image:url(:/image/icon_music_512.png)");
    // The centre is the screen's, not this widget's, so the widget has to cover the screen from
    // its top left corner.
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    picture->move(screen.width() / 2 - 128, screen.height() / 2 - 128);
    picture->show();
}
