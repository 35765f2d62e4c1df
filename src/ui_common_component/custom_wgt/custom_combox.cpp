/*
 * Adjusts a combo box's style, wheel handling and popup position.
 */
#include "custom_combox.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>

custom_combox::custom_combox(QWidget* parent) : QComboBox(parent) {
    if (QStyle* s = QStyleFactory::create("Windows")) {
        // setStyle does not take ownership, so parenting the style to the combo box gets it freed.
        s->setParent(this);
        setStyle(s);
    }
}

void custom_combox::wheelEvent(QWheelEvent* e) {
    // Left unaccepted so the parent (a scroll area) gets the wheel.
    e->ignore();
}

void custom_combox::showPopup() {
    QComboBox::showPopup();
    if (QWidget* popup = view() ? view()->window() : nullptr) {
        // Moved after the base call, which sets the popup's position.
        popup->move(popup->x(), popup->y() + 5);
        popup->show();
    }
}
