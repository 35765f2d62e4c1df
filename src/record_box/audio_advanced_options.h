#pragma once
// "More Options" for the sound devices: both device lists, both volumes and
// the noise-reduction and enhancement switches. The switches are saved on OK;
// the devices and volumes go back to the page, which applies them to its cards.

#include "basedialog.h"

class QComboBox;

namespace Ui {
class audio_advanced_optionsClass;
}

class audio_advanced_options : public BaseDialog {
    Q_OBJECT
public:
    explicit audio_advanced_options(QWidget* parent = nullptr);
    ~audio_advanced_options() override;

    void reset_devices(QString mic_id, QString sound_id, float mic_volume, float sound_volume);
    void get_param(QString& mic_id, QString& sound_id, float& mic_volume, float& sound_volume) const;

signals:
    void sig_clicked(bool ok);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill_list(QComboBox* list, const char* source_type, const QString& selected_id, bool first_when_unknown);
    void on_ok();

    Ui::audio_advanced_optionsClass* ui;
};
