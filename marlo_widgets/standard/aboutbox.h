#pragma once
// What the two about boxes share; their forms differ only in looks.

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QString>

#include "basedialog.h"

namespace aboutbox {

// Builds the form into the dialog's content frame the way both boxes want it.
template <class Form>
void build(BaseDialog* dialog, Form* ui, QFrame* frame, bool* keysAllowed) {
    *keysAllowed = true;  // Escape closes an about box
    dialog->showCaption(false);
    dialog->enableCaptionCanMove(true);
    // Taller than the box: the whole box drags.
    dialog->setCaptionHeight(365);
    ui->setupUi(frame);
    dialog->useFrameSize();
    dialog->setBorderRadius(16);
    ui->closeBtn->move(20, 20);
}

// Re-translates the fixed texts; name, version, date and logo are not
// translatable in the form, so they stay as set.
template <class Form>
void retranslate(Form* ui, QFrame* frame) {
    ui->retranslateUi(frame);
    QCoreApplication::processEvents();
}

}  // namespace aboutbox
