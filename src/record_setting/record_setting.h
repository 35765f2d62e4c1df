#pragma once
// The settings dialog: every stored setting on one scrolling page, with a
// navigation column that jumps to a block and follows the block in view. Each
// control stores its value the moment it changes; there is no OK or Cancel.

#include <QPoint>
#include <QString>

#include "basedialog.h"

namespace Ui {
class record_setting;
}
class QComboBox;
class QLabel;
class QScrollBar;
class arrow_tip_wgt;
class hotkey_edit;

class record_setting : public BaseDialog {
    Q_OBJECT
public:
    explicit record_setting(QWidget* parent = nullptr);
    ~record_setting() override;

    // Reloads the settings from the database and loads the controls.
    void show_wgt();
    // Loads every control from the settings store; Reset runs it again.
    void update_config();
    void init_ui();
    void init_combobox_list();
    bool reset_all_setting(QObject* watched, QEvent* event);
    bool hover_arrow_tip_messagebox(QObject* watched, QEvent* event);

    // The highest quality a screen of that size in device pixels allows (0 4K … 5 360P).
    static int screen_quality_class(int width, int height);
    static int quality_level(const QString& quality);

public slots:
    void on_vertical_scroll_bar_changed(int val);
    void on_select_record_dir();
    void on_click_tabpage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct hotkey_row {
        hotkey_edit* edit;
        QLabel* tip;
        const char* event;
    };
    QList<hotkey_row> hotkey_rows() const;
    // A navigation button and the scroll value that brings its block's heading to the top.
    struct nav_stop {
        QWidget* button;
        int jump;
    };
    QList<nav_stop> nav_stops() const;
    void connect_handlers();
    void highlight(QWidget* button);
    void on_quality(const QString& quality);
    void on_audio_format(const QString& format);
    void set_reset_look(bool hover);
    void show_path(const QString& path, int width);

    Ui::record_setting* ui;
    arrow_tip_wgt* hotkey_tip_bubble = nullptr;
    arrow_tip_wgt* hardware_tip_bubble = nullptr;
    QScrollBar* vertical_bar = nullptr;
    bool is_dragging = false;
    QPoint press_pos;
    bool is_first_change = true;
    bool m_ready = false;  // the form is set up
    QString selected_tab_style;
    QString normal_tab_style;
};
