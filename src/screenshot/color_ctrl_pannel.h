#pragma once
// A tool's colour and size popup beside the drawing tool bar: a dark strip
// with a small pointer aimed at the tool's button. Every pick is reported at once.

#include <QColor>
#include <QList>
#include <QMap>

#include "base_wgt.h"

class QPushButton;

class color_ctrl_pannel : public base_wgt {
    Q_OBJECT
public:
    explicit color_ctrl_pannel(QWidget* parent = nullptr);

    // The size of the popup's dark panel.
    virtual void get_width_and_height(int& width, int& height) = 0;
    // The current colour and size.
    virtual void get_color_and_size(QColor& color, int& size) = 0;
    // Called with each clicked colour or size button: applies it and reports.
    virtual void set_color_and_size(QPushButton* button) = 0;
    // Called by the bar when it places the popup: the top of the pointer.
    virtual void set_arrow_pos(int y) = 0;

signals:
    void sig_choose_color_and_size(QColor color, int size);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The seven colour buttons' colours by object name.
    static QColor colour_of(const QString& object_name);
    // Wires a group of buttons as one choice: a click checks that button only
    // and hands it to set_color_and_size.
    void wire_group(const QList<QPushButton*>& group);
    // The pointer triangle right of the 24-pixel panel, at m_arrow_pos.
    void paint_pointer();
    // Builds what both popups share once the form is set up: the flags, the
    // two button groups and the defaults (size buttons by object name).
    void init_popup(QWidget* panel, int width, QMap<QString, int> sizes, const QString& default_size);
    void panel_size(int& width, int& height) const;
    void apply_pick(QPushButton* button);
    void paintEvent(QPaintEvent* event) override;

    QWidget* m_panel = nullptr;
    QMap<QString, int> m_sizes;

    QColor m_color;
    int m_size = 0;
    int m_arrow_pos = 20;
};
