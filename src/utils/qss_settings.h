/*
 * Gives static setters that style one widget each, and static builders that return a sheet as text
 * without needing a widget. The slider, the scroll bar and the two indicator widgets have such a
 * builder; the push button, line edit and progress bar have only their setter.
 */
#pragma once
// Style sheets built from a few colours and sizes, set on the widget given.

#include <QObject>
#include <QString>

// Forward declarations are enough for pointers; code that passes a real widget includes its Qt
// header itself.
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

class qss_settings : public QObject {
    Q_OBJECT
public:
    qss_settings() = delete;

    // Background and text alternate for normal, hover and pressed. All six share one type, so the
    // compiler accepts a swapped pair.
    static void setPushButtonQss(QPushButton* btn, const QString& normal_bg, const QString& normal_text,
                                 const QString& hover_bg, const QString& hover_text, const QString& pressed_bg,
                                 const QString& pressed_text);
    static void setLineEditQss(QLineEdit* edit, const QString& border, const QString& focus_border);
    static void setProgressBarQss(QProgressBar* bar, const QString& background, const QString& chunk, int height,
                                  int unused);
    static void setSliderQss(QSlider* slider, const QString& groove, const QString& sub_page, const QString& handle,
                             int size);
    static void setRadioButtonQss(QRadioButton* btn, const QString& unchecked, const QString& checked, int size,
                                  int radius);
    static void setCheckBoxQss(QCheckBox* box, const QString& unchecked, const QString& checked, int size,
                               int radius);
    static void setScrollBarQss(QScrollBar* bar, const QString& track, const QString& handle,
                                const QString& handle_hover, const QString& handle_pressed, int handle_min,
                                int radius, int thickness);

    // The texts the setters apply.
    static QString slider_qss(const QString& groove, const QString& sub_page, const QString& handle, int size);
    // Takes the same four values as setRadioButtonQss and setCheckBoxQss, after cls.
    static QString indicator_qss(const QString& cls, const QString& unchecked, const QString& checked, int size,
                                 int radius);
    // The last three numbers are plain ints, so their order matters: handle_min, radius,
    // thickness.
    static QString scrollbar_qss(const QString& track, const QString& handle, const QString& handle_hover,
                                 const QString& handle_pressed, int handle_min, int radius, int thickness);
};
