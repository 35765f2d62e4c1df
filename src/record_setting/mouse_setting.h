#pragma once
// The Mouse page of the settings dialog: whether the cursor is recorded, the
// highlight circle (colour, size 36 to 70) and the click ripples (one colour per
// button), with a preview. Every change is stored at once. The class also
// switches the cursor effects on and off around a screen recording.

#include <QList>
#include <QWidget>

namespace Ui {
class mouse_settingClass;
}
class QPushButton;

class mouse_setting : public QWidget {
    Q_OBJECT
public:
    explicit mouse_setting(QWidget* parent = nullptr);
    ~mouse_setting() override;

    // Loads every control from the settings store.
    void reset_setting();
    // Checks the row's button that carries colour, or shows it on the row's custom button.
    void set_checked_button_color(const QList<QPushButton*>& row, QString colour);
    void set_mask_parent_widget(QWidget* widget) { m_mask_parent = widget; }

    // From the stored settings, at the start of a screen or region recording.
    static void start_mouse_animation();
    // At every recording stop.
    static void close_mouse_animation();

    static constexpr int min_size = 36;
    static constexpr int max_size = 70;

protected:
    void changeEvent(QEvent* event) override;

private:
    enum row_kind { area_row, left_row, right_row };

    void on_row_clicked(row_kind row, QPushButton* button);
    void on_custom_color(row_kind row);
    void store_color(row_kind row, const QString& colour);
    void on_show_mouse(int state);
    void on_show_area(int state);
    void on_click_animation(int state);
    void on_size_slider(int value);
    void on_size_text(const QString& text);

    Ui::mouse_settingClass* m_ui;
    QList<QPushButton*> m_rows[3];
    QWidget* m_mask_parent = nullptr;
};
