#pragma once
// Where the section's dialogs and masks go: the main window's inner frame, or
// the given widget's window while there is no main window (tests, tools).

class QWidget;

QWidget* downloaderDialogFrame(QWidget* fallback);
