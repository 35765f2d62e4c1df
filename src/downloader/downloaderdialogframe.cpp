/*
 * Searches the application's top-level windows for the main one.
 */
#include "downloaderdialogframe.h"

#include <QApplication>
#include <QWidget>

#include "record_main_frame.h"

QWidget* downloaderDialogFrame(QWidget* fallback) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<record_main_frame*>(w)) {
            if (main->main_frame())
                return main->main_frame();
        }
    }
    // Null only when the caller passes no fallback widget.
    return fallback ? fallback->window() : nullptr;
}
