/*
 * Builds Qt style sheets from colours and pixel sizes and sets them on single widgets. The slider,
 * indicator and scroll bar texts come from functions that return the string, and the matching
 * setters only apply it; the other setters build theirs in place. Colours are inserted as given,
 * so they must be valid style sheet values. Each setter replaces the widget's whole sheet, so a
 * second call drops the rules of the first, and the widget pointer must not be null.
 */
#include "qss_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

// Parameters come as background then text, but the templates take the text colour as %1 and the
// background as %2, so each pair is swapped when filled in.
void qss_settings::setPushButtonQss(QPushButton* btn, const QString& normal_bg, const QString& normal_text,
                                    const QString& hover_bg, const QString& hover_text, const QString& pressed_bg,
                                    const QString& pressed_text) {
    QStringList qss;
    qss << QString("QPushButton{border-style:none;padding:10px;border-radius:5px;color:%1;background:%2;}")
               .arg(normal_text, normal_bg);
    qss << QString("QPushButton:hover{color:%1;background:%2;}").arg(hover_text, hover_bg);
    // Must stay after the hover rule: a button under the mouse is hovered and pressed at once, and
    // between equally specific rules the last one wins.
    qss << QString("QPushButton:pressed{color:%1;background:%2;}").arg(pressed_text, pressed_bg);
    btn->setStyleSheet(qss.join(""));
}

void qss_settings::setLineEditQss(QLineEdit* edit, const QString& border, const QString& focus_border) {
    QStringList qss;
    // The later border declaration overrides border-style:none. Both states use a 2px border, so
    // the text does not shift when the field gains focus.
    qss << QString("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid %1;}").arg(border);
    qss << QString("QLineEdit:focus{border:2px solid %1;}").arg(focus_border);
    edit->setStyleSheet(qss.join(""));
}

// The last parameter is unnamed and has no effect on the sheet. The height serves three times: as
// the maximum height, as the bar's corner radius and as the chunk's radius.
void qss_settings::setProgressBarQss(QProgressBar* bar, const QString& background, const QString& chunk, int height,
                                     int) {
    QStringList qss;
    qss << QString("QProgressBar{font:9pt;max-height:%2px;background:%1;border-radius:%3px;text-align:center;"
                   "border:1px solid %1;}")
               .arg(background)
               .arg(height)
               .arg(height);
    qss << QString("QProgressBar:chunk{border-radius:%2px;background-color:%1;}").arg(chunk).arg(height);
    bar->setStyleSheet(qss.join(""));
}

// Writes the rules for both orientations, so one string fits any slider. n is the groove's
// thickness, and every other measure is derived from it with integer division.
QString qss_settings::slider_qss(const QString& groove, const QString& sub_page, const QString& handle, int n) {
    // The handle is a little over one and a half times the groove. For n = 10 this is 15 + 2 = 17,
    // which gives margins of 17 / 4 = 4, a handle radius of 17 / 2 = 8 and a groove radius of 5.
    const int h = n * 3 / 2 + n / 5;
    // Supplies the closing brace for the handle rules below, which leave theirs open. It is filled
    // separately because its %1 is a colour, while the %1 in those rules is a size.
    const QString handle_bg = QString(
        "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.8 %1);}");
    QStringList qss;
    qss << QString("QSlider::groove:horizontal{height:%2px;border-radius:%3px;background:%1;}").arg(groove).arg(n).arg(n / 2);
    // The part after the handle repeats the groove's colour, so only the sub-page stands out.
    qss << QString("QSlider::add-page:horizontal{height:%2px;border-radius:%3px;background:%1;}").arg(groove).arg(n).arg(n / 2);
    qss << QString("QSlider::sub-page:horizontal{height:%2px;border-radius:%3px;background:%1;}").arg(sub_page).arg(n).arg(n / 2);
    // The negative margins let the handle reach beyond the groove: for n = 10 it is 10 + 4 + 4 =
    // 18 pixels high and 17 wide.
    qss << QString("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;margin-bottom:-%2px;border-radius:%3px;")
                   .arg(h)
                   .arg(h / 4)
                   .arg(h / 2) +
               handle_bg.arg(handle);
    // The same rules turned by a quarter: n becomes the width, and the handle's margins move to
    // left and right.
    qss << QString("QSlider::groove:vertical{width:%2px;border-radius:%3px;background:%1;}").arg(groove).arg(n).arg(n / 2);
    qss << QString("QSlider::add-page:vertical{width:%2px;border-radius:%3px;background:%1;}").arg(groove).arg(n).arg(n / 2);
    qss << QString("QSlider::sub-page:vertical{width:%2px;border-radius:%3px;background:%1;}").arg(sub_page).arg(n).arg(n / 2);
    // One pixel longer than in the horizontal case: for n = 10 the handle is 18 by 18.
    qss << QString("QSlider::handle:vertical{height:%1px;margin-left:-%2px;margin-right:-%2px;border-radius:%3px;")
                   .arg(h + 1)
                   .arg(h / 4)
                   .arg(h / 2) +
               handle_bg.arg(handle);
    return qss.join("");
}

// The size is the thickness of the groove, not of the handle; 10 gives a handle 17 pixels wide on
// a horizontal slider.
void qss_settings::setSliderQss(QSlider* slider, const QString& groove, const QString& sub_page, const QString& handle,
                                int size) {
    slider->setStyleSheet(slider_qss(groove, sub_page, handle, size));
}

// Shared by radio buttons and check boxes; cls is the widget class that opens each selector. The
// indicator is a square of the given size, and a radius of half that size makes it round, such as
// 8 for 16.
QString qss_settings::indicator_qss(const QString& cls, const QString& unchecked, const QString& checked, int size,
                                    int radius) {
    QStringList qss;
    qss << QString("%1::indicator{border-radius:%2px;width:%3px;height:%3px;}").arg(cls).arg(radius).arg(size);
    // White up to 0.6 of the gradient's radius and the colour from 0.7 outwards leave a ring with
    // an empty middle.
    qss << QString("%1::indicator::unchecked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,"
                   "fy:0.5,stop:0.6 #FFFFFF,stop:0.7 %2);}")
               .arg(cls, unchecked);
    // Adds a dot inside the ring. At size 20 the gradient's radius is 10 pixels: colour out to 3,
    // white from 4 to 6, colour again from 7; the gaps between the stops blend and soften the
    // edges.
    qss << QString("%1::indicator::checked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,"
                   "fy:0.5,stop:0 %2,stop:0.3 %2,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 %2);}")
               .arg(cls, checked);
    return qss.join("");
}

void qss_settings::setRadioButtonQss(QRadioButton* btn, const QString& unchecked, const QString& checked, int size,
                                     int radius) {
    btn->setStyleSheet(indicator_qss("QRadioButton", unchecked, checked, size, radius));
}

void qss_settings::setCheckBoxQss(QCheckBox* box, const QString& unchecked, const QString& checked, int size,
                                  int radius) {
    box->setStyleSheet(indicator_qss("QCheckBox", unchecked, checked, size, radius));
}

// Covers both orientations: thickness becomes the height of a horizontal bar and the width of a
// vertical one.
QString qss_settings::scrollbar_qss(const QString& track, const QString& handle, const QString& handle_hover,
                                    const QString& handle_pressed, int handle_min, int radius, int thickness) {
    QStringList qss;
    qss << QString("QScrollBar:horizontal{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;height:%3px;}")
               .arg(track)
               .arg(radius)
               .arg(thickness);
    // The minimum length keeps the handle large enough to grab when the content is very long and
    // its proportional size would shrink to almost nothing.
    qss << QString("QScrollBar::handle:horizontal{background:%1;min-width:%2px;border-radius: %3px;}")
               .arg(handle)
               .arg(handle_min)
               .arg(radius);
    qss << QString("QScrollBar::handle:horizontal:hover{background:%1;}").arg(handle_hover);
    // Follows the hover rule for the same reason as on push buttons: the pressed colour must win
    // while the mouse is over the handle.
    qss << QString("QScrollBar::handle:horizontal:pressed{background:%1;}").arg(handle_pressed);
    // The areas on either side of the handle take the track's colour, so they blend into it.
    qss << QString("QScrollBar::add-page:horizontal{background:%1;}").arg(track);
    qss << QString("QScrollBar::sub-page:horizontal{background:%1;}").arg(track);
    qss << QString("QScrollBar::add-line:horizontal{background:none;}");
    qss << QString("QScrollBar::sub-line:horizontal{background:none;}");
    qss << QString("QScrollBar:vertical{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;width:%3px;}")
               .arg(track)
               .arg(radius)
               .arg(thickness);
    qss << QString("QScrollBar::handle:vertical{background:%1;min-height:%2px;border-radius: %3px;}")
               .arg(handle)
               .arg(handle_min)
               .arg(radius);
    qss << QString("QScrollBar::handle:vertical:hover{background:%1;}").arg(handle_hover);
    qss << QString("QScrollBar::handle:vertical:pressed{background:%1;}").arg(handle_pressed);
    // Unlike the horizontal ones, these page areas carry the radius too, so their corners are
    // rounded like the track's.
    qss << QString("QScrollBar::add-page:vertical{background:%1;border-radius: %2px;}").arg(track).arg(radius);
    qss << QString("QScrollBar::sub-page:vertical{background:%1;border-radius: %2px;}").arg(track).arg(radius);
    qss << QString("QScrollBar::add-line:vertical{background:none;}");
    qss << QString("QScrollBar::sub-line:vertical{background:none;}");
    return qss.join("");
}

void qss_settings::setScrollBarQss(QScrollBar* bar, const QString& track, const QString& handle,
                                   const QString& handle_hover, const QString& handle_pressed, int handle_min,
                                   int radius, int thickness) {
    bar->setStyleSheet(scrollbar_qss(track, handle, handle_hover, handle_pressed, handle_min, radius, thickness));
}
