#pragma once
// The settings dialog's mouse page.
// Least body: only the two class-level operations the recording control calls.

#include <QWidget>

class mouse_setting : public QWidget {
    Q_OBJECT
public:
    explicit mouse_setting(QWidget* parent = nullptr);

    // Cursor highlight and click ripples on, from the stored settings.
    static void start_mouse_animation();
    // Cursor highlight hidden and no longer following the mouse.
    static void close_mouse_animation();
};
