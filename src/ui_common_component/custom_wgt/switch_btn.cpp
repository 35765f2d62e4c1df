/*
 * Keeps an on/off state and shows it as one of two pictures. The mouse handlers replace those of
 * QPushButton: an accepted left press arms the switch, and the release flips it and emits the
 * signals.
 */
#include "switch_btn.h"

#include <QDateTime>
#include <QMouseEvent>

namespace {
const char* switch_sheet = "QPushButton{background:transparent;border:0px;outline: none;}";
}

switch_btn::switch_btn(QWidget* parent) : QPushButton(parent) {}

void switch_btn::show_state() {
    setIcon(QIcon(m_on ? m_on_picture : m_off_picture));
    setStyleSheet(switch_sheet);
}

void switch_btn::loadPixmap(QString on_picture, QString off_picture) {
    m_on_picture = on_picture;
    m_off_picture = off_picture;
    setIcon(QIcon(m_on_picture));
    setStyleSheet(switch_sheet);
}

void switch_btn::setSwitchStatu(bool on) {
    // Setting the same state emits nothing, so a slot that writes the state back does not loop.
    if (on == m_on)
        return;
    m_on = on;
    show_state();
    emit switchBtnStatu(on);
}

bool switch_btn::getSwitchStatu() const {
    return m_on;
}

void switch_btn::setDisableIcon(QString picture) {
    setEnabled(false);
    setIcon(QIcon(picture));
}

void switch_btn::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Compares whole seconds: of presses at 10.1 and 10.9 only the first counts, while 10.9 and
    // 11.0 both do.
    if (now > m_last_press) {
        m_last_press = now;
        m_pressed = true;
    }
}

void switch_btn::mouseReleaseEvent(QMouseEvent*) {
    if (!m_pressed)
        return;
    m_pressed = false;
    m_on = !m_on;
    show_state();
    // Emitted by hand because the base handler is not called; the state has already changed, so
    // slots read the new one.
    emit clicked(false);
    emit switchBtnStatu(m_on);
}
