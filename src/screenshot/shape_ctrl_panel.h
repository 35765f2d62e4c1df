#pragma once
// The drawing tool bar: a narrow vertical bar of tool buttons. It draws
// nothing; every action is one emission of sig_darw_shape_option, which its
// users forward to the annotation layer. Each drawing tool owns a colour and
// size popup, made on the tool's first use and kept for the bar's life.

#include <QColor>
#include <QMap>

#include "base_wgt.h"
#include "shape_option.h"

class Ui_shape_ctrl_panelClass;
class color_ctrl_pannel;
class QPushButton;

class shape_ctrl_panel : public base_wgt {
    Q_OBJECT
public:
    explicit shape_ctrl_panel(QWidget* parent = nullptr);
    ~shape_ctrl_panel() override;

    // As if the user clicked the cursor tool.
    void default_drawer_none();
    // The bar, and the popup opened last, shown or hidden together.
    void setVisibles(bool visible);
    void set_undo_redo_state(bool undo, bool redo, bool clear);
    void mosaic_visible(bool visible);
    void pin_visible(bool visible);
    void board_visible(bool visible);
    void hide_shape_ctrl_panel();
    // Unchecks the whiteboard button without an emission.
    void close_white_board();
    // While false, a hide of the bar is undone right away.
    void enable_hide(bool enable);

    // The popup of a tool button, once made.
    color_ctrl_pannel* pannel_of(QPushButton* button) const { return m_color_pannels.value(button); }
    color_ctrl_pannel* current_pannel() const { return m_cur_pannel; }

signals:
    void sig_darw_shape_option(shape_option option, QColor color, int size);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_tool_clicked(const QString& name);
    void on_command_clicked(QPushButton* sender);
    void show_color_ctrl_panel(QPushButton* button);
    void reset_color_ctrl_pannel_pos(int index);
    QList<QPushButton*> tool_buttons() const;
    void retranslate_tips();
    // The bar as high as the buttons shown.
    void fit_height();

    QMap<QPushButton*, color_ctrl_pannel*> m_color_pannels;
    color_ctrl_pannel* m_cur_pannel = nullptr;
    shape_option m_cur_option = shape_cursor;
    int m_cur_index = 0;
    bool m_enable_hide = false;
    Ui_shape_ctrl_panelClass* ui;
};
