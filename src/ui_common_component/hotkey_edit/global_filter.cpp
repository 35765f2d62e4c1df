/*
 * Turns raw Qt input events into signals that other code can connect to, while the events still go
 * on to their receivers. eventFilter hands a key press to key_text, which joins a modifier prefix
 * to the name from get_text and returns an empty text for a press that is to stay unannounced. One
 * shared instance sends the signals; the two text methods are static and need no instance.
 */
#include "global_filter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace {

// Ranges work here because Qt numbers each of the three groups without gaps. A letter has one key
// code whether or not Shift is down.
bool is_named_key(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F12);
}

// The US layout's shifted digit row, named by the digit on the key.
QString shifted_digit(int key) {
    switch (key) {
    case Qt::Key_Exclam: return "1";
    case Qt::Key_At: return "2";
    case Qt::Key_NumberSign: return "3";
    case Qt::Key_Dollar: return "4";
    case Qt::Key_Percent: return "5";
    case Qt::Key_AsciiCircum: return "6";
    case Qt::Key_Ampersand: return "7";
    case Qt::Key_Asterisk: return "8";
    case Qt::Key_ParenLeft: return "9";
    case Qt::Key_ParenRight: return "0";
    default: return QString();
    }
}

}  // namespace

global_filter* global_filter::instance() {
    static global_filter* filter = new global_filter;
    return filter;
}

QString global_filter::get_text(QKeyEvent* event) {
    const int key = event->key();
    // Portable text does not change with the interface language, so the name can be stored and
    // parsed back later.
    if (is_named_key(key)) return QKeySequence(key).toString(QKeySequence::PortableText);
    return shifted_digit(key);
}

QString global_filter::key_text(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    if (!is_named_key(event->key()) && !ctrl && !alt && !shift) return QString();
    if (!ctrl && !alt && !shift) return get_text(event);

    QString prefix;
    if (ctrl && shift && alt) prefix = "Ctrl + Shift + Alt +";
    else if (ctrl && shift) prefix = "Ctrl + Shift +";
    else if (ctrl && alt) prefix = "Ctrl + Alt +";
    else if (shift && alt) prefix = "Shift + Alt +";
    else if (mods == Qt::ControlModifier) prefix = "Ctrl +";
    else if (mods == Qt::AltModifier) prefix = "Alt +";
    else if (mods == Qt::ShiftModifier) prefix = "Shift +";
    // One of the three together with meta or keypad: no prefix.

    const QString name = get_text(event);
    // Ctrl with Space gets this far but has no name: the whole text is dropped, so no bare prefix
    // goes out.
    if (name.isEmpty()) return QString();
    // On a US layout Ctrl, Shift and the 1 key arrive as Key_Exclam: "Ctrl + Shift +" and "1" give
    // "Ctrl + Shift +1".
    return prefix + name;
}

bool global_filter::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Relative to the object that received the press, whereas releases and moves are reported
        // in screen coordinates.
        emit clicked(static_cast<QMouseEvent*>(event)->localPos().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        emit clicked_release(static_cast<QMouseEvent*>(event)->screenPos().toPoint());
        break;
    case QEvent::MouseMove:
        emit sig_mouse_position(static_cast<QMouseEvent*>(event)->screenPos().toPoint());
        break;
    case QEvent::KeyPress: {
        const QString text = key_text(static_cast<QKeyEvent*>(event));
        if (!text.isEmpty()) emit sig_key_press(text);
        break;
    }
    default:
        break;
    }
    // The base class returns false, which lets the event travel on.
    return QObject::eventFilter(obj, event);
}
