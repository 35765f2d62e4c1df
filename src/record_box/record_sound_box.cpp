/*
 * Ties the shared audio card to the system-sound form and the engine's speaker calls. Opening
 * picks the device and then sends the volume; closing only mutes, so the two directions are not
 * mirror images.
 */
#include "record_sound_box.h"

#include "record_box_engine.h"
#include "ui_record_sound_box.h"

record_sound_box::record_sound_box(QWidget* parent) : record_audio_box(parent), ui(new Ui::record_sound_box) {
    ui->setupUi(this);
    set_up({ui->main_wgt, ui->lab_icon, ui->slider_volume, ui->com_sound_dev, ui->btn_open},
           {speaker_source_type, ":/image/icon_audio_open.png", ":/image/icon_audio_close.png", "pre_com_sound_dev",
            true});
    set_state_pixmap(true);
    // Needs the combo box and source type that set_up() has just handed to the base class.
    reset_sound_list();
}

record_sound_box::~record_sound_box() {
    delete ui;
}

void record_sound_box::reset_sound_list() {
    reset_list();
}

void record_sound_box::open_sound(bool on) {
    ui->btn_open->setChecked(on);
    if (on) {
        // Without a device the button stays on and nothing else changes.
        if (!has_current())
            return;
        engine_change(current_id());
        // engine_off() sent 0 without moving the slider, so its value must be sent again: a slider
        // at 40 sends 40.
        engine_volume(float(ui->slider_volume->value()));
    } else {
        engine_off();
    }
    follow_state(on);
}

void record_sound_box::engine_change(const QString& id) {
    record_box_engine::current()->change_speaker(id);
}

void record_sound_box::engine_volume(float volume) {
    record_box_engine::current()->set_speaker_volume(volume);
}

void record_sound_box::engine_off() {
    // The chosen device is left as it is; only its volume drops.
    record_box_engine::current()->set_speaker_volume(0);
}

void record_sound_box::emit_is_open(bool open) {
    emit sig_speaker_is_open(open);
}

void record_sound_box::retranslate() {
    ui->retranslateUi(this);
}
