/*
 * Runs the webcam recording page: it lists cameras, sizes and sound devices, previews the chosen
 * camera and starts the recording. reset_logic fills the lists with their signals blocked and then
 * opens what is selected; after that the combo box slots reopen a device when the user picks
 * another. Camera frames come in on a thread of their own through a callback that holds the shared
 * m_target and not the page. The lock in m_target guards both the page pointer and m_recording, so
 * the page can be destroyed and the recording window replaced while the camera runs. on_back
 * undoes what reset_logic opened.
 */
#include "record_webcam_frame.h"
#include "ui_record_webcam_frame.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <algorithm>
#include <glog/logging.h>

#include "cfile.h"
#include "cwgt_utils.h"
#include "record_box_engine.h"
#include "record_box_look.h"
#include "record_config.h"
#include "record_desktop_frame.h"
#include "record_media_road.h"
#include "record_page_kit.h"
#include "record_road.h"
#include "recording_webcam.h"
#include "webcam_display.h"

namespace {

// Extra data on each camera row. The visible text may be shortened to fit, so the full name needed
// to open the camera is kept separately, along with the sizes that camera offers.
constexpr int description_role = 1002;
constexpr int resolutions_role = 1004;
// Data of the row that opens the audio options. The slots compare against it and not against the
// visible text, which changes with the language.
const QString more_options = QStringLiteral("More Options");

const char* const combo_style = R"(
QComboBox{background:#F1F4F8;border:1px solid #F1F4F8;border-radius:2px;font-family:Poppins;font-weight:400;
  font-size:14px;line-height:18px;color:#797979;padding-left:8px;}
QComboBox:hover{background:#E0E6ED;border:1px solid #E0E6ED;}
QComboBox:checked{background:white;border:1px solid #FF7D38;}
QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:10px;height:10px;
  margin-top:5px;margin-right:6px;border:none;}
QComboBox::down-arrow{image:url(:/image/icon_setting_down_n.png);width:10px;height:10px;}
QComboBox::down-arrow:checked{image:url(:/image/icon_setting_down_p.png);}
QComboBox QAbstractItemView{selection-background-color:lightblue;border:1px solid #E5EAF0;color:#9C9C9C;
  font-family:Poppins;font-size:14px;outline:none;}
QComboBox QAbstractItemView::item{background:white;color:#9C9C9C;padding-left:6px;min-height:24px;}
QComboBox QAbstractItemView::item:hover{background:#F1F4F8;}
)";

// Takes the number before the x, so "1280x720" gives 1280. Text without a number there gives 0 and
// sorts to the front.
int width_of(const QString& resolution) {
    return resolution.section(QLatin1Char('x'), 0, 0).toInt();
}

// The first row whose data is data; -1 when none.
int row_of(const QComboBox* combo, const QString& data) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString() == data)
            return i;
    return -1;
}

}  // namespace

record_webcam_frame::record_webcam_frame(QWidget* parent)
    : base_wgt(parent), ui(new Ui::record_webcam_frame), m_target(std::make_shared<frame_target>()) {
    ui->setupUi(this);
    m_target->page = this;
    set_wgt_shadow(ui->main_wgt);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo.png")));
    setWindowTitle(QStringLiteral("Rekora"));

    for (QComboBox* combo : {ui->com_webcam, ui->com_resolution, ui->com_sound, ui->com_mic}) {
        // With a list view of its own the popup follows the ::item rules of combo_style, such as
        // the minimum row height.
        combo->setView(new QListView(combo));
        combo->setStyleSheet(QLatin1String(combo_style));
        // The view's window is the popup itself. These flags take away its native frame and
        // shadow, and they have to come after setView, which decides the view they apply to.
        combo->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    }

    m_preview = new webcam_display(false, ui->display);
    // This preview is fixed inside the page, so dragging it is switched off.
    m_preview->enable_move(false);
    m_preview->setGeometry(0, 0, 512, 287);
    // Where the preview would be when there is no camera to show.
    m_no_webcam = new QLabel(ui->display);
    m_no_webcam->setObjectName(QStringLiteral("lab_no_webcam"));
    m_no_webcam->setGeometry(0, 0, 512, 287);
    m_no_webcam->setAlignment(Qt::AlignCenter);
    m_no_webcam->setWordWrap(true);
    m_no_webcam->setContentsMargins(40, 0, 40, 0);
    m_no_webcam->setStyleSheet(QStringLiteral(
        "QLabel{background:transparent;color:#FFFFFF;font-family:Poppins;font-weight:400;font-size:16px;}"));
    m_no_webcam->hide();
    set_own_texts();
    connect(ui->btn_path, &QPushButton::clicked, this, &record_webcam_frame::on_choose_path);
    connect(ui->btn_back, &QPushButton::clicked, this, &record_webcam_frame::on_back);
    // currentIndexChanged also fires when code changes the row. That is why the functions that
    // fill the lists block signals first; otherwise each refill would reopen cameras or sound
    // devices.
    connect(ui->com_webcam, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &record_webcam_frame::on_webcam_chosen);
    connect(ui->com_resolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &record_webcam_frame::on_resolution_chosen);
    connect(ui->com_mic, qOverload<int>(&QComboBox::currentIndexChanged), this, &record_webcam_frame::on_mic_chosen);
    connect(ui->com_sound, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &record_webcam_frame::on_sound_chosen);
    connect(ui->btn_start, &QPushButton::clicked, this, &record_webcam_frame::start_record);
}

record_webcam_frame::~record_webcam_frame() {
    {
        // The camera thread may still call the callback this page registered.
        QMutexLocker lock(&m_target->lock);
        // Taking the lock waits for a frame that is just being delivered. Callbacks that come
        // later find no page and drop their frame.
        m_target->page = nullptr;
    }
    // The recording window goes with the page that made it.
    if (m_recording)
        m_recording->deleteLater();
    delete ui;
}

// Texts set in code, which retranslateUi does not know. Both the constructor and a language change
// call this.
void record_webcam_frame::set_own_texts() {
    m_no_webcam->setText(tr("No webcam was found. Connect one and open this page again."));
    ui->btn_path->setToolTips(tr("Change File Location"));
}

void record_webcam_frame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts are renewed first, so the title and the page's own texts set afterwards
        // are the ones that stay.
        ui->retranslateUi(this);
        setWindowTitle(QStringLiteral("Rekora"));
        set_own_texts();
        for (QComboBox* combo : {ui->com_webcam, ui->com_resolution, ui->com_sound, ui->com_mic})
            record_box_look::retranslate_entries(combo);
    }
    base_wgt::changeEvent(event);
}

// ---- lists ---------------------------------------------------------------------------

void record_webcam_frame::reset_logic(bool) {
    // Prepares the page for use. The three lists are filled before any device is opened, because
    // the opening below reads the rows they have selected.
    set_path_text(record_config::instance()->record_path);
    enum_webcam_list();
    enum_mic_list();
    enum_speaker_list();
    // The closure takes a copy of the shared pointer, so the lock and the page pointer still exist
    // if a frame arrives after the page is gone. Capturing this instead would leave it with a
    // dangling pointer.
    std::shared_ptr<frame_target> target = m_target;
    record_media_road::current()->register_camera_cb([target](unsigned char* data, int width, int height) {
        // Held for the whole delivery and not just for the test, so the page cannot be destroyed
        // halfway through a frame.
        QMutexLocker lock(&target->lock);
        if (target->page)
            target->page->camera_data_callback(data, width, height);
    });
    // The row that stands for no webcam carries no camera name, so nothing is opened for it.
    if (ui->com_webcam->currentText() != tr("Without Webcam"))
        open_webcam(ui->com_webcam->currentData(description_role).toString());
    record_box_engine* engine = record_box_engine::current();
    if (ui->com_mic->currentText() != tr("Without Microphone")) {
        engine->change_microphone(ui->com_mic->currentData().toString());
        engine->set_microphone_volume(4096);
    }
    if (ui->com_sound->currentText() != tr("Without Speaker")) {
        engine->change_speaker(ui->com_sound->currentData().toString());
        engine->set_speaker_volume(4096);
    }
}

// Compares widths as numbers; as text, "1280x720" would come before "640x480". The order of sizes
// with the same width is not fixed. The desktop preview uses this function too.
QStringList record_webcam_frame::sorted_by_width(QStringList list) {
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return width_of(a) < width_of(b); });
    return list;
}

void record_webcam_frame::enum_webcam_list() {
    // Both lists are blocked until the function ends, so filling them opens no camera; reset_logic
    // does that once afterwards.
    const QSignalBlocker block_webcam(ui->com_webcam);
    const QSignalBlocker block_resolution(ui->com_resolution);
    ui->com_webcam->clear();
    ui->com_resolution->clear();
    m_cameras = record_media_road::current()->camera_list();
    const QFont font = ui->com_webcam->font();
    for (const stCameraInfo& camera : m_cameras) {
        // 24 px are kept free beside the text. The name is shortened for display alone, which is
        // why the next lines store it in full.
        ui->com_webcam->addItem(cwgt_utils::elided_text(camera.description, font, ui->com_webcam->width() - 24));
        const int row = ui->com_webcam->count() - 1;
        ui->com_webcam->setItemData(row, camera.description, description_role);
        ui->com_webcam->setItemData(row, QStringList(camera.size_map.keys()), resolutions_role);
    }
    if (m_cameras.isEmpty()) {
        record_box_look::add_own_entry(ui->com_webcam, "record_webcam_frame",
                                       QT_TRANSLATE_NOOP("record_webcam_frame", "Without Webcam"));
        record_box_look::add_own_entry(ui->com_resolution, "record_webcam_frame",
                                       QT_TRANSLATE_NOOP("record_webcam_frame", "Without Resolution"));
    } else {
        // The first camera's sizes are the right ones, because row 0 became current when it was
        // added to the empty list.
        const QStringList sorted = sorted_by_width(m_cameras.first().size_map.keys());
        ui->com_resolution->addItems(sorted);
        choose_middle_resolution(sorted);
    }
    // Camera list, preview, notice and start button switch together on whether there is a camera.
    ui->com_webcam->setEnabled(!m_cameras.isEmpty());
    // Without a camera there is nothing to record: no black recording, and the page says why.
    m_preview->setVisible(!m_cameras.isEmpty());
    m_no_webcam->setVisible(m_cameras.isEmpty());
    ui->btn_start->setEnabled(!m_cameras.isEmpty());
}

// The list has to match the rows of com_resolution in content and order, since a position in one
// is used as a row in the other. Of 640x480, 1280x720 and 1920x1080 it selects row 1. When nothing
// is 1280 wide or less, the last row is taken, which is the widest.
void record_webcam_frame::choose_middle_resolution(QStringList list) {
    for (int i = list.size() - 1; i >= 0; --i) {
        const QStringList parts = list.at(i).split(QLatin1Char('x'));
        if (parts.size() == 2 && parts.first().toInt() <= 1280) {
            ui->com_resolution->setCurrentIndex(i);
            return;
        }
    }
    if (ui->com_resolution->count() > 0)
        ui->com_resolution->setCurrentIndex(ui->com_resolution->count() - 1);
}

void record_webcam_frame::enum_mic_list() {
    fill_audio_list(true);
}

void record_webcam_frame::enum_speaker_list() {
    fill_audio_list(false);
}

// Fills the microphone or the system sound list. The devices come first, then the row for no sound
// with empty data, then "More Options" with its marker. Without devices there is a single row, and
// the list is disabled.
void record_webcam_frame::fill_audio_list(bool microphone) {
    QComboBox* combo = microphone ? ui->com_mic : ui->com_sound;
    const QSignalBlocker block(combo);
    combo->clear();
    // Keys are the device names shown in the list, values the ids handed to the engine.
    const QMap<QString, QString> devices = record_box_engine::current()->enum_audio_device_list(
        QLatin1String(microphone ? microphone_source_type : speaker_source_type));
    // The property keeps the id of the last real choice, which show_previous_choice needs after
    // "More Options" was clicked.
    const char* property = microphone ? "pre_com_mic_dev" : "pre_com_sound_dev";
    if (devices.isEmpty()) {
        record_box_look::add_own_entry(combo, "record_webcam_frame",
                                       microphone ? QT_TRANSLATE_NOOP("record_webcam_frame", "Without Microphone")
                                                  : QT_TRANSLATE_NOOP("record_webcam_frame", "Without Speaker"));
    } else {
        const QString default_name = microphone ? QStringLiteral("Default Device") : QStringLiteral("BlackHole 2ch");
        int default_row = -1;
        for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
            record_box_look::add_device_entry(combo, it.key(), it.value());
            if (it.key() == default_name)
                default_row = combo->count() - 1;
        }
        record_box_look::add_own_entry(combo, "record_webcam_frame",
                                       microphone ? QT_TRANSLATE_NOOP("record_webcam_frame", "Without Microphone")
                                                  : QT_TRANSLATE_NOOP("record_webcam_frame", "Without Sound"),
                                       QString());
        record_box_look::add_own_entry(combo, "record_webcam_frame", QT_TRANSLATE_NOOP("record_webcam_frame", "More Options"),
                                       more_options);
        // Signals are blocked, so the property has to be set by hand here; on_mic_chosen and
        // on_sound_chosen would otherwise do it. Without a default device the first row added
        // stays current.
        if (default_row >= 0) {
            combo->setCurrentIndex(default_row);
            setProperty(property, combo->itemData(default_row).toString());
        }
    }
    combo->setEnabled(!devices.isEmpty());
}

// ---- camera ----------------------------------------------------------------------------

void record_webcam_frame::open_webcam(QString name) {
    // The open camera is closed before the next one is opened. The size is read from
    // com_resolution, so that list must already show the new camera's sizes when this is called.
    record_road::current()->close_camera();
    const QString resolution = ui->com_resolution->currentText();
    int fps = 30;
    record_media_road* road = record_media_road::current();
    // Looks for the camera that has both this name and this size and takes its highest rate: 15,
    // 30 and 60 give 60. With no match or no listed rates it stays at 30.
    for (const stCameraInfo& camera : road->camera_list()) {
        if (camera.description != name || !camera.size_map.contains(resolution))
            continue;
        const QList<int> rates = camera.size_map.value(resolution);
        if (!rates.isEmpty())
            fps = *std::max_element(rates.begin(), rates.end());
        break;
    }
    road->open_camera(name, resolution, fps);
}

void record_webcam_frame::on_webcam_chosen(int index) {
    const QStringList sorted = sorted_by_width(ui->com_webcam->itemData(index, resolutions_role).toStringList());
    {
        // Without the block, clearing and refilling would call on_resolution_chosen with
        // half-filled lists and open the camera several times. The block ends before open_webcam,
        // which then runs once.
        const QSignalBlocker block(ui->com_resolution);
        ui->com_resolution->clear();
        ui->com_resolution->addItems(sorted);
        choose_middle_resolution(sorted);
    }
    open_webcam(ui->com_webcam->itemData(index, description_role).toString());
}

// The camera stays the same, so its stored name is used again; open_webcam reads the new size
// itself.
void record_webcam_frame::on_resolution_chosen(int) {
    open_webcam(ui->com_webcam->currentData(description_role).toString());
}

// Hands one frame to the page's preview and to the recording window, skipping whichever is hidden.
void record_webcam_frame::camera_data_callback(unsigned char* data, int width, int height) {
    // Runs under m_target's lock: neither display goes away meanwhile.
    if (!m_preview->isHidden())
        m_preview->input_data(data, width, height);
    // start_record replaces this pointer under the same lock, so it cannot change between the test
    // and the call.
    if (m_recording && !m_recording->isHidden())
        m_recording->input_data(data, width, height);
}

// ---- sound devices ---------------------------------------------------------------------

void record_webcam_frame::show_previous_choice(QComboBox* combo, const char* property_name) {
    // "More Options" is no choice of its own: the row of the last real one stays shown.
    const QSignalBlocker block(combo);
    // Row 0 is the fallback for an id that is no longer in the list. The signals stay blocked,
    // since the device in use has not changed.
    combo->setCurrentIndex(0);
    const int previous = row_of(combo, property(property_name).toString());
    if (previous >= 0)
        combo->setCurrentIndex(previous);
}

void record_webcam_frame::on_mic_chosen(int index) {
    const QString id = ui->com_mic->itemData(index).toString();
    if (id == more_options) {
        // The earlier row has to be back before the options open, because adido_advance_option
        // reads the current row as the present choice and would otherwise pass on the marker as a
        // device id.
        show_previous_choice(ui->com_mic, "pre_com_mic_dev");
        adido_advance_option();
        return;
    }
    setProperty("pre_com_mic_dev", id);
    record_box_engine* engine = record_box_engine::current();
    // An empty id is the row for no sound.
    if (id.isEmpty()) {
        engine->close_microphone();
    } else {
        engine->change_microphone(id);
        engine->set_microphone_volume(4096);
    }
}

// Follows the same steps as on_mic_chosen, with one difference: choosing no sound sets the speaker
// volume to 0 and does not close the device.
void record_webcam_frame::on_sound_chosen(int index) {
    const QString id = ui->com_sound->itemData(index).toString();
    if (id == more_options) {
        show_previous_choice(ui->com_sound, "pre_com_sound_dev");
        adido_advance_option();
        return;
    }
    setProperty("pre_com_sound_dev", id);
    record_box_engine* engine = record_box_engine::current();
    if (id.isEmpty()) {
        engine->set_speaker_volume(0);
    } else {
        engine->change_speaker(id);
        engine->set_speaker_volume(4096);
    }
}

// Opens the audio options with the devices the lists show now. What is chosen there comes back
// through the callback into show_audio_choice.
void record_webcam_frame::adido_advance_option() {
    record_page_kit::audio_choice current;
    current.microphone_id = ui->com_mic->currentData().toString();
    current.speaker_id = ui->com_sound->currentData().toString();
    current.microphone_volume = current.speaker_volume = 4096;
    record_page_kit::open_audio_options(this, ui->main_wgt, QStringLiteral("record_webcam_frame"), current,
                                        [this](const record_page_kit::audio_choice& choice) {
                                            show_audio_choice(choice.microphone_id, choice.speaker_id);
                                        });
}

void record_webcam_frame::show_audio_choice(const QString& microphone_id, const QString& speaker_id) {
    // The lists show the choice; the engine devices stay as they are.
    {
        // With the signals blocked, selecting a row does not run on_sound_chosen and so does not
        // switch the engine's device. The property is set here because that slot would normally do
        // it.
        const QSignalBlocker block(ui->com_sound);
        const int row = row_of(ui->com_sound, speaker_id);
        if (row >= 0)
            ui->com_sound->setCurrentIndex(row);
        setProperty("pre_com_sound_dev", speaker_id);
    }
    const QSignalBlocker block(ui->com_mic);
    setProperty("pre_com_mic_dev", microphone_id);
    const int row = row_of(ui->com_mic, microphone_id);
    if (row >= 0)
        ui->com_mic->setCurrentIndex(row);
}

// ---- folder, back and hotkeys ------------------------------------------------------

void record_webcam_frame::set_path_text(const QString& path) {
    // The label shows at most 280 px of the path. The tooltip keeps it whole, and on_choose_path
    // reads it from there as the folder to start in, so the two must be set together.
    ui->lab_path->setText(cwgt_utils::elided_text(path, ui->lab_path->font(), 280));
    ui->lab_path->setToolTip(path);
}

void record_webcam_frame::on_choose_path() {
    const QString dir = QFileDialog::getExistingDirectory(nullptr, tr("choose dir"), ui->lab_path->toolTip(),
                                                          QFileDialog::ShowDirsOnly);
    // An empty result means the folder dialog was cancelled; the old folder stays.
    if (dir.isEmpty())
        return;
    set_path_text(dir);
    record_config* config = record_config::instance();
    config->choose_record_path(dir);
    config->write_db_setting();
}

void record_webcam_frame::on_back() {
    // The callback is removed before the camera is closed, so no more frames are sent to a page
    // that is being left. The microphone is closed and the speaker muted before the home page
    // takes over.
    record_media_road::current()->register_camera_cb({});
    record_road::current()->close_camera();
    record_box_engine* engine = record_box_engine::current();
    engine->close_microphone();
    engine->set_speaker_volume(0);
    record_road::current()->change_wgt(home_frame);
}

// Takes or releases the global hotkeys for this page and notes the state. start_record releases
// them before its countdown.
void record_webcam_frame::enable_hotkeys(bool on) {
    m_hotkeys = on;
    if (on)
        record_page_kit::take_hotkeys(this, &record_webcam_frame::on_global_key_event);
    else
        record_page_kit::release_hotkeys();
}

// The start key runs the same function as the start button, which is why start_record checks for a
// camera itself: a disabled button does not stop a key.
void record_webcam_frame::on_global_key_event(const QString& event) {
    if (event == QLatin1String("hotkey_start_or_stop_record"))
        start_record();
    else if (event == QLatin1String("hotkey_screenshot"))
        record_media_road::current()->screenshot(this);
}

void record_webcam_frame::active_webcam_wgt() {
    // There is no recording window until the first start.
    if (!m_recording)
        return;
    m_recording->showNormal();
    m_recording->raise();
    m_recording->activateWindow();
}

// ---- recording ------------------------------------------------------------------------

void record_webcam_frame::start_record() {
    if (m_cameras.isEmpty()) {
        LOG(INFO) << "webcam page: no webcam, nothing to record";
        return;
    }
    // Asked before anything is changed, so returning here leaves the page and its hotkeys as they
    // were.
    if (record_media_road::current()->is_await_record_task(ui->main_wgt))
        return;
    // The countdown pumps events: a second start key meanwhile must not start another recording.
    enable_hotkeys(false);
    record_road* road = record_road::current();
    record_config* config = record_config::instance();
    hide();
    // Set before the countdown, so code that runs from its event loop already sees a recording
    // under way.
    config->record_is_running = true;
    cfile::open_record_animation_and_music();
    cfile::create_record_folder();
    // The time is taken after the countdown, so the file is named for the start of the recording
    // and not for the click. The format is lowered for the extension: "MP4" ends in ".mp4".
    const QString path = config->record_path + QStringLiteral("/video/") +
                         road->now().toString(QStringLiteral("yyyyMMdd_hhmmss")) + QLatin1Char('.') +
                         config->video_format.toLower();
    const video_quality level = record_desktop_frame::quality_level(config->video_quality);
    save_device_state();

    auto* window = new recording_webcam(nullptr);
    recording_webcam* previous = nullptr;
    {
        // The camera thread reads m_recording under this lock. The window is swapped inside it,
        // and the old one is given up for deletion only after no frame can reach it any more.
        QMutexLocker lock(&m_target->lock);
        previous = m_recording;
        m_recording = window;
    }
    if (previous)
        previous->deleteLater();
    window->set_record_path(path);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    // The screen's own corner is added because it need not be at 0, 0. A window 800 px wide on a
    // 1920 px screen starts (1920 - 800) / 2 = 560 px from its left edge.
    window->move(screen.x() + (screen.width() - window->width()) / 2,
                 screen.y() + (screen.height() - window->height()) / 2);
    window->show_wgt();

    const QStringList parts = ui->com_resolution->currentText().split(QLatin1Char('x'));
    // The recording gets the size chosen on the page: "1280x720" becomes 1280 and 720. Text that
    // does not split into two parts leaves the video size unchanged.
    if (parts.size() == 2)
        record_media_road::current()->reset_video(parts.at(0).toInt(), parts.at(1).toInt());
    road->open_audio_3a(true, true);
    // Comes last, once the folder, the path, the recording window and the video size are in place.
    road->start_record(level, 128, path);
}

void record_webcam_frame::save_device_state() {
    // Uses the same 4096 that the page sets as volume when it opens a device.
    record_page_kit::publish_device_state(true, 4096, true, 4096);
}

// ---- window ------------------------------------------------------------------------------

void record_webcam_frame::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The grip point inside the window, which mouseMoveEvent keeps under the pointer.
        m_press_point = event->pos();
    }
    base_wgt::mousePressEvent(event);
}

// Moves the window by the distance between the pointer and the grip point. With the window at 100,
// 100, a press at 20, 10 and the pointer now at 50, 15, it goes to 130, 105. Positions are
// relative to the window, so after the move the pointer is back on the grip point.
void record_webcam_frame::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        move(pos() + event->pos() - m_press_point);
    base_wgt::mouseMoveEvent(event);
}

void record_webcam_frame::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button does not end a drag made with the left one.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    base_wgt::mouseReleaseEvent(event);
}

void record_webcam_frame::showEvent(QShowEvent* event) {
    base_wgt::showEvent(event);
}

void record_webcam_frame::hideEvent(QHideEvent* event) {
    base_wgt::hideEvent(event);
}
