#pragma once
// Ready-made toasts: error, success and plain message.

#include <QString>

#include "marlo_widgets_global.h"

class QWidget;

class MARLO_WIDGETS_EXPORT AutoCloseFloatTip {
public:
    AutoCloseFloatTip() = delete;

    // Modal: returns once the toast has closed, with no window; otherwise returns
    // at once with the toast's window, which deletes itself when it closes.
    static QWidget* error(QWidget* parent, const QString& text, bool modal, int msec);
    static QWidget* success(QWidget* parent, const QString& text, bool modal, int msec);
    static QWidget* message(QWidget* parent, const QString& text, bool modal, int msec);
};
