#pragma once
// Ready-made toasts: error, success and plain message.

#include <QString>

#include "marlo_widgets_global.h"

class QWidget;

class MARLO_WIDGETS_EXPORT AutoCloseFloatTip {
public:
    AutoCloseFloatTip() = delete;

    // Modal: returns once the toast has closed; otherwise returns at once.
    static void error(QWidget* parent, const QString& text, bool modal, int msec);
    static void success(QWidget* parent, const QString& text, bool modal, int msec);
    static void message(QWidget* parent, const QString& text, bool modal, int msec);
};
