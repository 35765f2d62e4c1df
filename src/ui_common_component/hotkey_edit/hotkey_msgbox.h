/*
 * Declares a dialog whose whole content comes from its generated form class.
 */
#pragma once

#include <QDialog>

#include "ui_hotkey_msgbox.h"

class hotkey_msgbox : public QDialog {
    Q_OBJECT
public:
    explicit hotkey_msgbox(QWidget* parent = nullptr);

private:
    Ui::hotkey_msgboxClass ui;
};
