/*
 * Declares a button with its icon above its text, set up by setters and answering with a signal.
 * The stored colours, pictures and font parts are templates for the states, while the current
 * background and icon are what is on screen. Entering and leaving the widget move values from the
 * first group to the second.
 */
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// Icon-above-text button of the home page, with a rounded background that
// follows the pointer.
class image_btn_vertical : public QWidget {
    Q_OBJECT
public:
    explicit image_btn_vertical(QWidget* parent = nullptr);

    void set_margin(int left, int top, int right, int bottom);
    void set_spacing(int spacing);
    void set_background(QColor normal, QColor hover, QColor pressed);
    void set_border_radius(int radius);
    void set_icon(QString normal, QString hover, QString pressed);
    void set_text(QString text);
    void set_text_style(QString style);
    // size is a bare pixel number such as "14"; the unit is added when the sheet is built.
    void set_text_style(QString size, QString family, QString weight, QString normal_color,
                        QString hover_color, QString pressed_color);
    void enable_hover_state(bool on);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void show_current_icon();
    QString hover_sheet(const QString& color) const;

    // Created in the constructor as children of this widget, so no destructor is needed for them.
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_lab_icon = nullptr;
    QLabel* m_lab_text = nullptr;
    int m_radius = 0;
    QColor m_bg_normal = Qt::white;
    QColor m_bg_hover = Qt::white;
    QColor m_bg_pressed = Qt::white;
    // White until set_background() is called.
    QColor m_bg_current = Qt::white;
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
    // True between a left press here and the left release that follows.
    bool m_pressed = false;
};
