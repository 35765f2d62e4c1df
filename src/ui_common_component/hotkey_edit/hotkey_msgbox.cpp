/*
 * Builds the hotkey message dialog from its Designer form and adds no behaviour.
 */
#include "hotkey_msgbox.h"

hotkey_msgbox::hotkey_msgbox(QWidget* parent) : QDialog(parent) { ui.setupUi(this); }
