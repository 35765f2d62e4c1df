/*
 * Ties the shared audio card to the microphone form and the engine's microphone calls. The base
 * class reaches the engine through the overrides here, while open_microphone() lets other code
 * switch the card.
 */
#include "record_microphone_box.h"

#include "record_box_engine.h"
#include "ui_record_microphone_box.h"

record_microphone_box::record_microphone_box(QWidget* parent)
    : record_audio_box(parent), ui(new Ui::record_microphone_box) {
    ui->setupUi(this);
    // Called from this constructor, not the base's, so that the form exists and virtual calls
    // reach the overrides below. The braces follow the field order of parts and traits.
    set_up({ui->main_wgt, ui->lab_icon, ui->slider_volume, ui->com_mic_dev, ui->btn_open},
           {microphone_source_type, ":/image/icon_mic_open.png", ":/image/icon_mic_close.png", "pre_com_mic_dev",
            false});
    set_state_pixmap(true);
}

record_microphone_box::~record_microphone_box() {
    delete ui;
}

void record_microphone_box::reset_microphone_list() {
    reset_list();
}

void record_microphone_box::open_microphone(bool on) {
    if (on) {
        // Without a device, switching on changes nothing, not even the button.
        if (!has_current())
            return;
        engine_change(current_id());
        ui->btn_open->setChecked(true);
    } else {
        // setChecked() emits no clicked(), so handlers of that signal stay out of this path.
        ui->btn_open->setChecked(false);
        engine_off();
    }
    follow_state(on);
}

void record_microphone_box::engine_change(const QString& id) {
    record_box_engine::current()->change_microphone(id);
}

void record_microphone_box::engine_volume(float volume) {
    record_box_engine::current()->set_microphone_volume(volume);
}

void record_microphone_box::engine_off() {
    record_box_engine::current()->close_microphone();
}

void record_microphone_box::emit_is_open(bool open) {
    emit sig_microphone_is_open(open);
}

void record_microphone_box::retranslate() {
    ui->retranslateUi(this);
}
