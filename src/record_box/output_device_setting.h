#pragma once
// The control bar's floating device panel during a recording: webcam, system
// sound and microphone toggles with their volumes. It keeps device_config
// current while it lives and clears its flags and volumes when it goes.

#include <QWidget>

#include "record_frame.h"

namespace Ui {
class output_device_settingClass;
}

class output_device_setting : public QWidget {
    Q_OBJECT
public:
    explicit output_device_setting(QWidget* parent = nullptr);
    ~output_device_setting() override;

    void update_device_setting(record_frame page);
    void set_webcam_icon();
    void set_speaker_icon();
    void set_microphone_icon();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void on_webcam_clicked();
    void on_speaker_clicked();
    void on_mic_clicked();

    Ui::output_device_settingClass* ui;
    record_frame m_page = home_frame;
};
