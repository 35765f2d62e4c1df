#pragma once
// Screen geometry in logical and device pixels, where the recording control bar
// goes, the side of the system's bars, and text elision. Main thread only.

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class cwgt_utils : public QObject {
    Q_OBJECT
public:
    cwgt_utils() = delete;

    static QRect get_default_screen_rect(bool device);
    static QRect device_pixel_ratio(QRect rect);
    static QPoint get_pixel_ratio_point(QPoint point);
    static QString elided_text(const QString& text, const QFont& font, int width);
    // Forms place labels at fixed sizes measured with another system's fonts. Each
    // label under root that its layout does not size keeps its size where its text
    // fits; a wrapped one takes the height its text needs, a centred one widens
    // within its parent, and any other is elided with the whole text as tool tip.
    static void fit_label_texts(QWidget* root);
    static QPoint get_record_ctrlbar_rect(QRect region);
    // 0 left, 1 top, 2 right, 3 bottom.
    static int get_taskbar_direction();

    // Hooks that have nothing to do on this platform.
    static QRect get_app_geometry(void* window);
    static void* get_window_hwnd(const QString& title);
    static int get_system_taskbar_height();
    static void get_system_taskbar_width();
    static void active_widget(void* window);
    static void is_desktop_icon(bool hide);
    static void is_desktop_taskbar(bool hide);

    // The placement rules on a given screen; the operations above use the primary one.
    static QPoint ctrlbar_position(const QRect& screen, const QRect& region);
    static int taskbar_direction(const QRect& geometry, const QRect& available);
    static QRect scaled_rect(const QRect& rect, qreal ratio);
};
