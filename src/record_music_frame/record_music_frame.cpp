/*
 * Runs the sound-only page: the two source cards decide which meter feeds the level display, and
 * start_record hands the work to the engine and a floating control bar. Levels come in on the
 * engine's audio thread, pass the check against m_level_source and gather under m_batch_lock into
 * batches of ten for the display. reset_logic registers the meter callbacks, so it has to run
 * before levels show; go_back and the destructor clear them. The bar's stop signal sets the cards
 * back and leads to this page or to the file list.
 */
#include "record_music_frame.h"
#include "ui_record_music_frame.h"

#include <QPushButton>
#include <cmath>
#include <glog/logging.h>
#include <limits>

#include "cfile.h"
#include "cwgt_utils.h"
#include "record_config.h"
#include "record_media_road.h"
#include "record_page_kit.h"
#include "record_road.h"

record_music_frame::record_music_frame(QWidget* parent)
    : record_base_frame(parent), ui(new Ui::record_music_frameClass) {
    ui->setupUi(this);
    // The main window finds its recording pages by this name.
    setObjectName(QStringLiteral("record_music"));
    ui->lab_default_music->hide();

    connect(ui->wgt_speaker, &record_sound_box::sig_speaker_is_open, this, &record_music_frame::on_speaker_switch);
    // on_speaker_switch does not report the enabled state itself, as on_microphone_switch does, so
    // the speaker card needs this second connection.
    connect(ui->wgt_speaker, &record_sound_box::sig_speaker_is_open, this, [this](bool) { emit_enable(); });
    connect(ui->wgt_mic, &record_microphone_box::sig_microphone_is_open, this,
            &record_music_frame::on_microphone_switch);
    connect(ui->wgt_speaker, &record_sound_box::sig_change_dev, ui->animatio_wgt,
            &music_animation::clear_audio_buffer);
    connect(ui->wgt_mic, &record_microphone_box::sig_change_dev, ui->animatio_wgt,
            &music_animation::clear_audio_buffer);
    connect(ui->btn_back, &QPushButton::clicked, this, &record_music_frame::go_back);
    connect(ui->wgt_speaker, &record_sound_box::clicked, this, &record_music_frame::on_cur_choose_box);
    connect(ui->wgt_mic, &record_microphone_box::clicked, this, &record_music_frame::on_cur_choose_box);
    connect(ui->wgt_speaker, &record_sound_box::sig_audio_more_option, this, &record_music_frame::on_more_options);
    connect(ui->wgt_mic, &record_microphone_box::sig_audio_more_option, this, &record_music_frame::on_more_options);
    ui->wgt_speaker->set_current_check(true);
}

record_music_frame::~record_music_frame() {
    // The meters run on the engine's audio thread; they must not outlive the page.
    clear_level_callbacks();
    // The bar has no parent that would delete it. The QPointer is null if the bar is already gone,
    // and deleting null does nothing.
    delete m_bar;
    delete ui;
}

void record_music_frame::clear_level_callbacks() {
    record_media_road* road = record_media_road::current();
    road->register_speaker_volume_cb({});
    road->register_microphone_volume_cb({});
}

// ---- sources and the level display -----------------------------------------------

void record_music_frame::on_speaker_switch(bool open) {
    // The microphone takes precedence: while it is open, switching the speaker on or off leaves
    // level_microphone as the source and the display running.
    const bool mic = ui->wgt_mic->is_open();
    if (open) {
        m_level_source = mic ? level_microphone : level_speaker;
    } else if (mic) {
        m_level_source = level_microphone;
    } else {
        m_level_source = level_none;
        ui->animatio_wgt->clear_audio_buffer();
    }
}

void record_music_frame::on_microphone_switch(bool open) {
    if (open) {
        m_level_source = level_microphone;
    } else {
        m_level_source = ui->wgt_speaker->is_open() ? level_speaker : level_none;
        // Cleared even when the speaker takes over, so the microphone's last columns do not stand
        // until the speaker's first batch.
        ui->animatio_wgt->clear_audio_buffer();
    }
    emit_enable();
}

void record_music_frame::emit_enable() {
    emit sig_is_enable_record(ui->wgt_speaker->is_open() || ui->wgt_mic->is_open());
}

// Asking also emits the signal, so listeners are brought up to date along with the caller.
bool record_music_frame::is_enable_record() {
    const bool enable = ui->wgt_speaker->is_open() || ui->wgt_mic->is_open();
    emit sig_is_enable_record(enable);
    return enable;
}

void record_music_frame::on_cur_choose_box() {
    // The choice rests on the object name given in the form. A call outside a signal has no
    // sender() and selects the microphone card.
    const bool speaker = sender() && sender()->objectName() == QLatin1String("wgt_speaker");
    ui->wgt_speaker->set_current_check(speaker);
    ui->wgt_mic->set_current_check(!speaker);
}

int record_music_frame::whole_db(float level, bool system_sound) {
    // Minus infinity passes this test too, so a silent speaker gives -93 and not the lowest int.
    // Speaker levels of -120.5 and -100 give -93 and -100; a microphone level of -120.5 gives
    // -120.
    if (system_sound && level < -100.f)
        return -93;
    // Silence is minus infinity: the lowest level there is, which draws nothing.
    if (std::isnan(level) || level <= float(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // INT_MAX as a float rounds up to 2147483648, so >= keeps that value out of the cast below,
    // where it would be undefined.
    if (level >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(level);
}

void record_music_frame::speaker_volume_cb(float level) {
    DLOG(INFO) << "speaker_volume_cb:" << level;
    if (m_level_source == level_speaker)
        add_level(level, true);
}

void record_music_frame::microphone_volume_cb(float level) {
    if (m_level_source == level_microphone)
        add_level(level, false);
}

void record_music_frame::add_level(float level, bool system_sound) {
    // Guards the batch and its count, which both meters share.
    QMutexLocker lock(&m_batch_lock);
    if (m_batch_count == 10) {
        // A full batch goes out; this level is not kept.
        m_batch_count = 0;
        // The lock stays held because input_valume rewrites m_batch in place. Levels 1 to 10 fill
        // the batch, the 11th sends it and is dropped, and the 12th starts again at index 0.
        ui->animatio_wgt->input_valume(m_batch, false);
        return;
    }
    m_batch[m_batch_count++] = whole_db(level, system_sound);
}

void record_music_frame::reset_logic(bool) {
    // Set before the callbacks are registered, so the first speaker level already passes the
    // source check.
    m_level_source = level_speaker;
    ui->animatio_wgt->clear_audio_buffer();
    record_media_road* road = record_media_road::current();
    road->register_speaker_volume_cb([this](float level) { speaker_volume_cb(level); });
    road->register_microphone_volume_cb([this](float level) { microphone_volume_cb(level); });
    ui->wgt_speaker->open_sound(true);
    ui->wgt_mic->reset_microphone_list();
    ui->wgt_mic->open_microphone(false);
}

void record_music_frame::go_back() {
    // The callbacks go first; a batch that came in after the clearing would put columns back.
    clear_level_callbacks();
    ui->animatio_wgt->clear_audio_buffer();
    record_road::current()->change_wgt(home_frame);
}

void record_music_frame::on_more_options() {
    record_page_kit::open_audio_options(this, ui->wgt_mic, ui->wgt_speaker);
}

// ---- hotkeys -----------------------------------------------------------------------

void record_music_frame::enable_hotkeys(bool enable) {
    if (enable)
        record_page_kit::take_hotkeys(this, &record_music_frame::on_global_key_event);
    else
        record_page_kit::release_hotkeys();
}

void record_music_frame::on_global_key_event(const QString& event) {
    // Other hotkey events are ignored on this page.
    if (event == QLatin1String("hotkey_start_or_stop_record")) {
        start_record();
    } else if (event == QLatin1String("hotkey_screenshot")) {
        record_media_road::current()->screenshot(record_road::current()->main_window());
    }
}

// ---- recording ---------------------------------------------------------------------

QString record_music_frame::output_path(const QString& record_path, const QDateTime& start, const QString& format) {
    // The format's case is lowered for the suffix, so "MP3" ends in ".mp3". Names differ by the
    // second at the finest.
    return record_path + QStringLiteral("/audio/") + start.toString(QStringLiteral("yyyyMMdd_hhmmss")) +
           QLatin1Char('.') + format.toLower();
}

int record_music_frame::kbps_of(QString bitrate) {
    // Taken by value because remove() edits the string. Only a capital K is removed, so "128k"
    // stays unreadable and gives 0.
    return bitrate.remove(QLatin1Char('K')).toInt();
}

void record_music_frame::start_record() {
    // Released first, so the start hotkey no longer reaches start_record from here while the
    // recording runs.
    enable_hotkeys(false);
    record_config* config = record_config::instance();
    record_road* road = record_road::current();
    config->record_is_running = true;
    road->set_main_visible(false);
    cfile::open_record_animation_and_music();
    cfile::create_record_folder();
    const QString path = output_path(config->record_path, road->now(), config->audio_format);
    road->open_audio_3a(ui->wgt_mic->is_open(), ui->wgt_speaker->is_open());
    record_media_road::current()->start_audio_record(path, config->audi_sample_rate.toInt(),
                                                     kbps_of(config->audio_bitrate));
    // The bar of an earlier recording is freed here and not on stop, since the stop handler runs
    // inside that bar's own signal.
    delete m_bar;
    save_device_state();

    m_bar = new record_control_bar(true, nullptr);
    m_bar->set_pen_enable(false);
    m_bar->set_scrennshot_enable(false);
    m_bar->set_record_frame(music_frame);
    m_bar->set_record_path(path);
    connect(m_bar, &record_control_bar::sig_ctrl_operator_type, this, &record_music_frame::on_ctrl_operator_type,
            Qt::DirectConnection);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    // Centred, with 200 pixels left below the bar. On a 1920x1080 screen at 0,0 a 400x60 bar goes
    // to x = 960 - 200 = 760 and y = 1080 - 60 - 200 = 820; adding the screen's origin keeps this
    // right on a screen that starts elsewhere.
    m_bar->move(screen.x() + screen.width() / 2 - m_bar->width() / 2,
                screen.y() + screen.height() - m_bar->height() - 200);
    m_bar->show_wgt();
    road->set_record_ctrl_bar(m_bar);
}

void record_music_frame::save_device_state() {
    record_page_kit::publish_device_state(ui->wgt_mic, ui->wgt_speaker);
}

void record_music_frame::on_ctrl_operator_type(record_control_type type) {
    if (type != record_control_stop)
        return;
    // Back to the state reset_logic sets: microphone off, system sound on.
    ui->wgt_mic->open_microphone(false);
    ui->wgt_speaker->open_sound(true);
    record_road* road = record_road::current();
    if (record_config::instance()->record_end_open_view) {
        road->change_wgt(file_manage_frame);
    } else {
        // Hotkeys are taken again only when the user comes back to this page, not when the file
        // list opens.
        enable_hotkeys(true);
        road->set_main_visible(true);
    }
}

void record_music_frame::showEvent(QShowEvent* event) {
    record_base_frame::showEvent(event);
}

void record_music_frame::hideEvent(QHideEvent* event) {
    record_base_frame::hideEvent(event);
}
