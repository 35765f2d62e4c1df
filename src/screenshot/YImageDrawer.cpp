#include "YImageDrawer.h"

YImageDrawer::YImageDrawer(QWidget* parent, bool on_top) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint |
                   (on_top ? Qt::WindowStaysOnTopHint : Qt::Tool));
}
