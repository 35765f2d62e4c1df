/*
 * Styles the dialog when it is built, and hands mouse events to the drag helper before QDialog
 * sees them.
 */
#include "ugbasedialog.h"

#include "ugstyle.h"

ugBaseDialog::ugBaseDialog(QWidget* parent) : QDialog(parent) {
    UgStyle::apply(this);
}

void ugBaseDialog::setShadowEffect(QWidget* w) {
    UgStyle::shadow(this, w);
}

void ugBaseDialog::showEvent(QShowEvent* event) {
    // Done at show time because a derived dialog creates its text browsers only after this base
    // constructor has run.
    UgStyle::tightenTextBrowsers(this);
    QDialog::showEvent(event);
}

void ugBaseDialog::mousePressEvent(QMouseEvent* event) {
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void ugBaseDialog::mouseMoveEvent(QMouseEvent* event) {
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}

void ugBaseDialog::mouseReleaseEvent(QMouseEvent* event) {
    m_drag.release(event);
    QDialog::mouseReleaseEvent(event);
}
