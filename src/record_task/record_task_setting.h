#pragma once
// The Task Scheduler dialog: whether a scheduled recording exists, its start,
// its length (a duration or a stop time, at most a day), its area, its sound
// devices and what happens when it has ended.

#include <QList>
#include <QRect>

#include "basedialog.h"

namespace Ui {
class record_task_settingClass;
}
class arrow_tip_wgt;
class capture_range_box;
class QComboBox;

class record_task_setting : public BaseDialog {
    Q_OBJECT
public:
    explicit record_task_setting(QWidget* parent = nullptr);
    ~record_task_setting() override;

    // Shows or hides the region picker the dialog opened, if any.
    void visible_child_control(bool visible);

    void choose_record_rect();
    void choose_record_rect_windows() {}
    void choose_record_rect_mac();
    void get_record_rect();
    void init_combox_style();
    void init_arrow_tip();
    void reset_microphone();
    void reset_sound();
    void init_config_param();
    void enable_task_ctrl();
    void read_config_param();

    // The centred rectangle of a preset size on a screen of W × H device pixels.
    static QRect centred(const QRect& screen, int width, int height);
    capture_range_box* picker() const { return m_picker; }
    // The text of the message box a failed save shows; empty after a save or before any.
    QString last_message() const { return m_last_message; }

signals:
    // True after OK saved the task, false on cancel or close.
    void clicked(bool yes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_save();
    void on_capture_size(QRect rect, bool is_capture);
    void show_message(const QString& text);
    void set_custom_text(const QRect& area);
    void retranslate();

    Ui::record_task_settingClass* ui;
    arrow_tip_wgt* m_tip = nullptr;
    QList<QWidget*> m_task_controls;
    capture_range_box* m_picker = nullptr;
    bool m_dotted_visible = false;
    QString m_last_message;
};
