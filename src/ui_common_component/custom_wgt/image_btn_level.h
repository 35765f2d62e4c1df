/*
 * Declares a clickable icon and text button that is set up through its setters and reports clicks
 * by signal. Callers give colours, pictures and text styles per state; the widget keeps them and
 * switches between them as the pointer enters and leaves. Painting reads only the current
 * background, outline and radius, so a change of state has to update the current values first.
 */
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>


class QHBoxLayout;

namespace Ui {
// Declared only, so users of this header do not need the generated form header.
class image_btn_level;
}

// Icon-beside-text button with a rounded background that follows the pointer.
class image_btn_level : public QWidget {
    Q_OBJECT
public:
    explicit image_btn_level(QWidget* parent = nullptr);
    ~image_btn_level() override;

    void set_margin(int left, int top, int right, int bottom);
    void set_spacing(int spacing);
    void set_background(QColor normal, QColor hover, QColor pressed);
    void set_border(int radius);
    void set_border_color(QColor color);
    void set_icon(QString normal, QString hover, QString pressed);
    void set_icon(QString normal);
    void set_text(QString text);
    void set_text_style(QString style);
    // size is in pixels without a unit; the strings go into a style sheet as they are.
    void set_text_style(QString size, QString family, QString weight, QString normal_color,
                        QString hover_color, QString pressed_color);
    void enable_hover_state(bool on);

signals:
    void sig_mouse_click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    // The click is the left button's release over the button, as a push
    // button's: a press that hid the window would send its release elsewhere.
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void show_icon();
    void refresh_icon();
    QString text_sheet(const QString& color) const;

    // Owned; deleted in the destructor.
    Ui::image_btn_level* ui;
    QHBoxLayout* m_layout = nullptr;
    bool m_hover = true;
    bool m_pressed = false;
    int m_radius = 0;
    QColor m_bg_normal = Qt::transparent;
    QColor m_bg_hover = Qt::transparent;
    QColor m_bg_pressed = Qt::transparent;
    // The colour being painted; set_background() resets it to the normal one.
    QColor m_bg_current = Qt::transparent;
    QColor m_outline = Qt::transparent;
    QPixmap m_icon_normal;
    QPixmap m_icon_hover;
    QPixmap m_icon_pressed;
    QPixmap m_icon_current;
    QString m_font_size;
    QString m_font_family;
    QString m_font_weight;
    QString m_color_normal;
    QString m_color_hover;
    QString m_color_pressed;
};
