/*
 * Lets the user pick a hotkey by pressing it: each field listens to the shared input filter, and
 * the focused one has the press registered for its action and shows the text once it is accepted.
 */
#include "hotkey_edit.h"

#include "global_filter.h"
#include "hotkey_mng.h"

hotkey_edit::hotkey_edit(QWidget* parent) : QLineEdit(parent) {
    resize(169, 28);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // An input method would insert composed text without passing through keyPressEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // While it has the focus the field takes keys: it shows so with the accent frame.
    setStyleSheet(
        "QLineEdit{background: #F1F4F8;border: 1px solid #F1F4F8;border-radius:2px;font-family: 'Poppins';"
        "font-weight: 400;font-size: 14px;color: #797979; padding-left:7px;}"
        "QLineEdit:focus{background: #FFFFFF;border: 1px solid #FF7D38;color: #101417;}");
    connect(global_filter::instance(), &global_filter::sig_key_press, this, &hotkey_edit::on_key_press);
}

void hotkey_edit::set_hotkey_event(QString event) { m_event = event; }

QString hotkey_edit::get_text(QKeyEvent* event) { return global_filter::get_text(event); }

// Left empty so that the line edit inserts nothing; the press comes in through the filter's signal
// instead.
void hotkey_edit::keyPressEvent(QKeyEvent*) {}

void hotkey_edit::on_key_press(QString key) {
    if (hotkey_mng::instance()->is_exist_key(key)) return;
    // The signal reaches each field that exists, so the focus decides whose action is meant.
    if (!hasFocus() || m_event.isEmpty()) return;
    // After a refusal the old text stays, matching the hotkey still in force.
    if (hotkey_mng::instance()->register_hotkey(m_event, key)) {
        setText(key);
        emit sig_register_hotkey_result(true);
    } else {
        emit sig_register_hotkey_result(false);
    }
}
