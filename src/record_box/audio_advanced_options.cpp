/*
 * Lets the user pick both sound devices, their volumes and two processing switches. The caller
 * fills the dialog with reset_devices(), waits for sig_clicked and, when that says true, fetches
 * the choice with get_param(). The switches take another way: they are read from record_config on
 * construction and written back by on_ok(), so cancelling leaves the configuration alone.
 */
#include "audio_advanced_options.h"

#include <QEvent>
#include <QListView>

#include "record_box_engine.h"
#include "record_box_look.h"
#include "record_config.h"
#include "ui_audio_advanced_options.h"

namespace {

const char* const combo_style =
    "QComboBox{border: 1px solid #F1F4F8; background: #F1F4F8; border-radius: 2px; font-family: Poppins;"
    "font-size: 14px; line-height: 18px; color: #5C5C5C; padding-left: 8px;}"
    "QComboBox:hover{border: 1px solid #E0E6ED; background: #E0E6ED;}"
    "QComboBox:on{background: white; border: 1px solid #FF7D38;}"
    "QComboBox::drop-down{border: none; width: 18px;}"
    "QComboBox::down-arrow{image: url(:/image/icon_setting_down_n.png); width: 10px; height: 10px;"
    "subcontrol-origin: padding; subcontrol-position: top right; top: 7px; right: 8px;}"
    "QComboBox::down-arrow:on{image: url(:/image/icon_setting_down_p.png);}"
    "QComboBox QAbstractItemView{border: 1px solid #E5EAF0; background: white; outline: none;"
    "selection-background-color: lightblue;}"
    "QComboBox QAbstractItemView::item{height: 30px; padding-left: 6px; background: white; color: #5C5C5C;}"
    "QComboBox QAbstractItemView::item:hover{background: #F1F4F8;}"
    "QComboBox QAbstractItemView::item:selected{background: lightblue;}";

// Only marked for translation here; the text stays English until add_own_entry() gets it. The
// context named there must be the same as here, or the translation is not found.
const char* const without_sound = QT_TRANSLATE_NOOP("audio_advanced_options", "Without Sound");

}  // namespace

audio_advanced_options::audio_advanced_options(QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::audio_advanced_optionsClass) {
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(16);
    centerWindow(false);

    ui->widget->layout()->setSpacing(18);
    ui->widget_2->layout()->setSpacing(18);
    for (QComboBox* list : {ui->com_microphone, ui->com_sound}) {
        list->setStyleSheet(QLatin1String(combo_style));
        record_box_look::use_plain_popup(list);
    }
    ui->com_microphone->setProperty("combox", QStringLiteral("white"));

    const record_config* config = record_config::instance();
    ui->check_enhancement->setChecked(config->is_open_agc);
    ui->check_noise->setChecked(config->is_open_ans);

    // OK goes through on_ok(), which saves before it signals; the other two buttons only report
    // false.
    connect(ui->btn_ok, &QPushButton::clicked, this, &audio_advanced_options::on_ok);
    connect(ui->btn_close, &QPushButton::clicked, this, [this] { emit sig_clicked(false); });
    connect(ui->btn_cancel, &QPushButton::clicked, this, [this] { emit sig_clicked(false); });
}

audio_advanced_options::~audio_advanced_options() {
    delete ui;
}

void audio_advanced_options::reset_devices(QString mic_id, QString sound_id, float mic_volume, float sound_volume) {
    // The lists differ for an id that is no longer present: the microphone is left unselected, the
    // speaker falls to the first device.
    fill_list(ui->com_microphone, microphone_source_type, mic_id, false);
    fill_list(ui->com_sound, speaker_source_type, sound_id, true);
    // The sliders hold whole numbers, so the fraction is cut off: 62.9 shows as 62 and get_param()
    // returns 62.
    ui->slider_sound->setValue(int(sound_volume));
    ui->slider_microphone->setValue(int(mic_volume));
}

void audio_advanced_options::get_param(QString& mic_id, QString& sound_id, float& mic_volume,
                                       float& sound_volume) const {
    // With nothing selected currentData() is invalid, and the id comes back as an empty string.
    mic_id = ui->com_microphone->currentData().toString();
    sound_id = ui->com_sound->currentData().toString();
    mic_volume = float(ui->slider_microphone->value());
    sound_volume = float(ui->slider_sound->value());
}

void audio_advanced_options::fill_list(QComboBox* list, const char* source_type, const QString& selected_id,
                                       bool first_when_unknown) {
    // Clearing and refilling would otherwise send index changes for selections the user never
    // made.
    const QSignalBlocker block(list);
    list->clear();
    // Display names are the keys and device ids the values, so the entries come out sorted by
    // name.
    const QMap<QString, QString> devices = record_box_engine::current()->enum_audio_device_list(QLatin1String(source_type));
    if (devices.isEmpty()) {
        record_box_look::add_own_entry(list, "audio_advanced_options", without_sound);
        list->setEnabled(false);
        return;
    }
    // An earlier call that found no devices may have left the list disabled.
    list->setEnabled(true);
    int match = -1;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.value() == selected_id)
            match = list->count();
        record_box_look::add_device_entry(list, it.key(), it.value());
    }
    record_box_look::add_own_entry(list, "audio_advanced_options", without_sound);
    // An empty id stands for no sound, the entry added last: two devices give three entries, and
    // index 2 is chosen.
    if (selected_id.isEmpty())
        list->setCurrentIndex(list->count() - 1);
    else if (match >= 0)
        list->setCurrentIndex(match);
    else
        list->setCurrentIndex(first_when_unknown ? 0 : -1);
}

void audio_advanced_options::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(m_mainFrame);
        // The entries were added at run time, so retranslateUi() does not know them and they are
        // renewed separately.
        record_box_look::retranslate_entries(ui->com_microphone);
        record_box_look::retranslate_entries(ui->com_sound);
    }
    BaseDialog::changeEvent(event);
}

void audio_advanced_options::on_ok() {
    record_config* config = record_config::instance();
    config->is_open_ans = ui->check_noise->isChecked();
    config->is_open_agc = ui->check_enhancement->isChecked();
    config->write_db_setting();
    // Sent last, so whoever acts on it already finds the new switches in record_config.
    emit sig_clicked(true);
}
