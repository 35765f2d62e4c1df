/*
 * Shows the stored settings in a dialog and writes changes back as they are made: a widget's
 * signal sets a record_config field, then save() writes the config. init_ui builds the page once
 * and fills the lists before connecting them. show_wgt reads the stored values again and
 * update_config puts them into the widgets, with signals blocked where loading would overwrite
 * another stored value. The tab buttons and the scroll bar drive each other through nav_stops, and
 * eventFilter serves the reset button and the tip icons.
 */
#include "record_setting.h"

#include <QFileDialog>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>

#include <glog/logging.h>

#include "arrow_tip_wgt.h"
#include "cfile.h"
#include "custom_question_dialog.h"
#include "cwgt_utils.h"
#include "downloaderstoragepath.h"
#include "ganalytics.h"
#include "hotkey_mng.h"
#include "obs_record_handle.h"
#include "qss_settings.h"
#include "record_config.h"
#include "record_gmain.h"
#include "ui_record_setting.h"

namespace {

// The :on rules hold while the list is open. They stand after the :hover rules because, of two
// rules with equal weight, the later one wins.
const char* const combo_style =
    "QComboBox{background:#F1F4F8;border:1px solid #F1F4F8;border-radius:2px;font-family:Poppins;font-size:12px;"
    "color:#797979;padding-left:8px;}"
    "QComboBox:hover{background:#E0E6ED;border:1px solid #E0E6ED;}"
    "QComboBox:on{background:#FFFFFF;border:1px solid #FF7D38;}"
    "QComboBox::drop-down{border:none;width:28px;}"
    "QComboBox::down-arrow{image:url(:/image/icon_setting_down_n.png);width:10px;height:10px;}"
    "QComboBox::down-arrow:on{image:url(:/image/icon_setting_down_p.png);}"
    "QComboBox QAbstractItemView{background:#FFFFFF;border:none;outline:none;color:#9C9C9C;}"
    "QComboBox QAbstractItemView::item{height:25px;padding-left:8px;}"
    "QComboBox QAbstractItemView::item:hover{background:#F1F4F8;color:#9C9C9C;}";

// Appended to the scroll widget's own sheet, from where it reaches the check boxes, radio buttons
// and spin boxes inside.
const char* const page_style =
    "QCheckBox{font-family:Poppins;font-size:14px;color:#5C5C5C;spacing:8px;}"
    "QCheckBox::indicator{width:16px;height:16px;}"
    "QCheckBox::indicator:checked{image:url(:/image/icon_check.png);}"
    "QCheckBox::indicator:unchecked{image:url(:/image/icon_uncheck.png);}"
    "QRadioButton{font-family:Poppins;font-size:14px;color:#5C5C5C;spacing:8px;}"
    "QRadioButton::indicator{width:20px;height:20px;}"
    "QRadioButton::indicator:checked{image:url(:/image/icon_radio.png);}"
    "QRadioButton::indicator:unchecked{image:url(:/image/icon_unradio.png);}"
    "QSpinBox{background:#F1F4F8;border:none;border-radius:4px;font-family:Poppins;font-size:12px;color:#5C5C5C;}"
    "QSpinBox::up-button,QSpinBox::down-button{border:none;width:10px;}"
    "QSpinBox::up-arrow{image:url(:/image/icon_spin_up.png);width:8px;height:6px;}"
    "QSpinBox::down-arrow{image:url(:/image/icon_spin_down.png);width:8px;height:6px;}";

// Near the top of the page the Output block is in view; further down, until
// the Recording block, the highlight stays as it was.
constexpr int output_in_view = 100;

// Takes no field name, so the caller sets the config first.
void save() { record_config::instance()->write_db_setting(); }

// Sets a combo to an entry by its text; a text that is none of its entries leaves it as it is.
void select_text(QComboBox* combo, const QString& text) {
    // findText matches the whole text and its case, so "mp4" does not find "MP4". It returns -1
    // for no match, and setting index -1 would blank the combo.
    const int i = combo->findText(text);
    if (i >= 0) combo->setCurrentIndex(i);
}

// The rates the format's files are written at, and no other.
void offer_sample_rates(QComboBox* rates, const QString& format) {
    // Clearing and refilling changes the current text, first to empty and then to the first rate.
    // Both callers block the combo's signals so that neither is stored.
    rates->clear();
    rates->addItems(obs_record_handle::sample_rates(format));
}

}  // namespace

record_setting::record_setting(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::record_setting) {
    const QString tab = QStringLiteral(
        "QPushButton{font-family:Poppins;font-size:14px;font-weight:400;line-height:21px;text-align:left;"
        "padding-left:8px;border:none;border-radius:4px;%1}");
    // Both styles have to exist before init_ui, which highlights the first tab with them.
    selected_tab_style = tab.arg("color:#FFFFFF;background:#FF7D38;");
    // The inserted text closes the plain rule and opens a hover rule, which the template's own
    // last brace then closes.
    normal_tab_style = tab.arg("color:#5C5C5C;background:#FFFFFF;}QPushButton:hover{color:#FFFFFF;background:#FF7D38;");
    init_ui();
    for (QPushButton* b : {ui->btn_output, ui->btn_record, ui->btn_hotkeys, ui->btn_mouse, ui->btn_other})
        connect(b, &QPushButton::clicked, this, &record_setting::on_click_tabpage);
    // Closing only hides the dialog; its widgets keep their state until show_wgt loads them again.
    connect(ui->btn_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btn_path, &QPushButton::clicked, this, &record_setting::on_select_record_dir);
}

record_setting::~record_setting() {
    record_gmain::instance()->reset_record_path();
    delete ui;
}

// The order is shared with the stored array in update_config, which pairs keys with rows by index.
// The rows hold pointers from ui, so this can be called only after setupUi.
QList<record_setting::hotkey_row> record_setting::hotkey_rows() const {
    return {{ui->edit_start, ui->lab_record_tip, "hotkey_start_or_stop_record"},
            {ui->edit_pause, ui->lab_pause_tip, "hotkey_pause_record"},
            {ui->edit_screenshot, ui->lab_screenshot_tip, "hotkey_screenshot"},
            {ui->edit_webcam, ui->lab_webcam_tip, "hotkey_webcam"},
            {ui->edit_draw, ui->lab_draw_tip, "hotkey_drawing"},
            {ui->edit_spotlight, ui->lab_spotlight_tip, "hotkey_spotlight"}};
}

void record_setting::init_ui() {
    showCaption(false);
    // The page is built inside the base dialog's frame, which is why changeEvent passes the same
    // frame to retranslateUi.
    ui->setupUi(m_mainFrame);
    useFrameSize();
    centerWindow(false);
    setBorderRadius(2);
    ui->scroll_wgt->setStyleSheet(ui->scroll_wgt->styleSheet() + QLatin1String(page_style));
    ui->spin_cutdown->setFixedSize(36, 22);
    ui->wgt_recording->setFixedHeight(230);
    ui->spin_cutdown->setAttribute(Qt::WA_MacShowFocusRect, false);
    for (const hotkey_row& row : hotkey_rows()) {
        row.edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        row.tip->hide();
    }
    // Hidden but still in use: update_config loads the stored values into the check boxes and
    // radio_none. The casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(ui->check_hide_desk_icon), static_cast<QWidget*>(ui->check_hide_taskbar),
                       static_cast<QWidget*>(ui->check_hardware), static_cast<QWidget*>(ui->lab_hardware_tip),
                       static_cast<QWidget*>(ui->radio_none)})
        w->hide();
    ui->btn_path->setToolTips(tr("Change File Location"));
    ui->wgt_mouse_setting->set_mask_parent_widget(this);
    ui->lab_hotkey_tip->installEventFilter(this);
    ui->lab_hardware_tip->installEventFilter(this);
    // Needed before the on_click_tabpage and on_vertical_scroll_bar_changed slots can run, as both
    // use it.
    vertical_bar = ui->scrollArea->verticalScrollBar();
    connect(vertical_bar, &QScrollBar::valueChanged, this, &record_setting::on_vertical_scroll_bar_changed);
    init_combobox_list();
    ui->wgt_mouse_setting->reset_setting();
    qss_settings::setScrollBarQss(vertical_bar, "white", "#D9D9D9", "#D9D9D9", "#D9D9D9", 8, 4, 8);
    on_click_tabpage();
    for (const hotkey_row& row : hotkey_rows()) row.edit->set_hotkey_event(row.event);
    set_reset_look(false);
    ui->btn_reset->installEventFilter(this);
    // Set before connect_handlers: a form value outside 1 to 10 is moved into the range here, and
    // with the handler connected that would be stored as a choice.
    ui->spin_cutdown->setRange(1, 10);
    connect_handlers();
    // Until now changeEvent leaves the page alone, because change events can arrive while the ui
    // pointers are still unset.
    m_ready = true;
}

void record_setting::init_combobox_list() {
    const struct {
        QComboBox* combo;
        QStringList entries;
    } lists[] = {
        {ui->cobox_video_format, {"MP4", "FLV", "MOV", "AVI", "MKV", "WMV"}},
        {ui->cobox_video_quality, {"360P", "480P", "720P", "1080P", "2K", "4K"}},
        {ui->cobox_video_rate, {"15fps", "20fps", "24fps", "25fps", "30fps", "60fps"}},
        {ui->cobox_audio_format, {"MP3", "AAC", "OPUS", "OGG", "WMA", "WAV"}},
        {ui->cobox_audio_bitrate, {"64K", "128K", "196K", "256K"}},
        {ui->cobox_audio_sample_rate, {"44100", "48000"}},
        {ui->cobox_screen_shot, {"PNG", "JPG", "TIFF", "BMP"}},
    };
    for (const auto& l : lists) {
        // With a plain QListView as its popup, the combo follows the item rules of combo_style,
        // such as the 25 pixel height, which the default popup does not do in every style.
        l.combo->setView(new QListView(l.combo));
        // The view's window is the popup container; the flags take away its frame and shadow.
        l.combo->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        l.combo->setStyleSheet(QLatin1String(combo_style));
        l.combo->clear();
        l.combo->addItems(l.entries);
    }
    // Entry 1 is "128K", shown until update_config selects the stored rate. The connections are
    // made below, so filling the lists stores nothing.
    ui->cobox_audio_bitrate->setCurrentIndex(1);

    // The pointer to member is captured by value, since the connection outlives this function.
    // With the combo as context, the connection ends with the combo.
    const auto store = [](QComboBox* combo, QString record_config::*field) {
        connect(combo, &QComboBox::currentTextChanged, combo, [field](const QString& text) {
            record_config::instance()->*field = text;
            save();
        });
    };
    store(ui->cobox_video_format, &record_config::video_format);
    // Quality and audio format get slots of their own: a quality can be refused, and a format also
    // changes the sample rates on offer.
    connect(ui->cobox_video_quality, &QComboBox::currentTextChanged, this, &record_setting::on_quality);
    store(ui->cobox_video_rate, &record_config::video_fps);
    connect(ui->cobox_audio_format, &QComboBox::currentTextChanged, this, &record_setting::on_audio_format);
    store(ui->cobox_audio_bitrate, &record_config::audio_bitrate);
    store(ui->cobox_audio_sample_rate, &record_config::audi_sample_rate);
    store(ui->cobox_screen_shot, &record_config::screenshot_format);
}

void record_setting::connect_handlers() {
    // toggled also fires when update_config changes a box by code. The field then receives the
    // value it already holds and is saved once more.
    const auto store = [this](QAbstractButton* box, bool record_config::*field) {
        connect(box, &QAbstractButton::toggled, this, [field](bool on) {
            record_config::instance()->*field = on;
            save();
        });
    };
    store(ui->check_cutdow_time, &record_config::record_is_cutdown);
    store(ui->check_beep, &record_config::record_is_beep);
    store(ui->check_hide_desk_icon, &record_config::record_is_desk_icon);
    store(ui->check_hide_taskbar, &record_config::record_is_taskbar);
    store(ui->check_screenshot_hide_main, &record_config::screenshot_is_hide);
    store(ui->check_end_open_view, &record_config::record_end_open_view);
    store(ui->check_hardware, &record_config::is_hwrdware);
    // Loading a stored state that differs from the box runs this as well, so the system's start-up
    // entry is set again then.
    connect(ui->check_os_open, &QAbstractButton::toggled, this, [](bool on) {
        record_config::instance()->os_open_is_runnig = on;
        cfile::set_os_start_up(on);
        save();
    });
    connect(ui->spin_cutdown, qOverload<int>(&QSpinBox::valueChanged), this, [](int seconds) {
        record_config::instance()->record_cutdown_time = seconds;
        save();
    });
    const auto close_choice = [this](QAbstractButton* radio, int state) {
        connect(radio, &QAbstractButton::toggled, this, [state](bool on) {
            // A change of choice toggles two buttons. Going from tray to quit, the tray button
            // reports off and is skipped, and the quit button stores 2.
            if (!on) return;
            record_config::instance()->click_close_state = state;
            save();
        });
    };
    close_choice(ui->radio_min_tray, 1);
    close_choice(ui->radio_quit, 2);
    for (const hotkey_row& row : hotkey_rows()) {
        QLabel* tip = row.tip;
        // The tip shows exactly while the last reported registration of its key failed.
        connect(row.edit, &hotkey_edit::sig_register_hotkey_result, tip, [tip](bool ok) { tip->setVisible(!ok); });
    }
}

// Lower is finer: "4K" gives 0 and "1080P" gives 2. An unknown text counts as the coarsest, 5,
// like "360P". The numbers have to match the class indices of screen_quality_class.
int record_setting::quality_level(const QString& quality) {
    static const QStringList levels = {"4K", "2K", "1080P", "720P", "480P", "360P"};
    const int i = levels.indexOf(quality);
    return i < 0 ? 5 : i;
}

int record_setting::screen_quality_class(int width, int height) {
    static const QSize classes[] = {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1280, 720}, {852, 480}};
    // The first class that fits in both directions wins. 2560x1080 is wide enough for class 1 but
    // not high enough, so it gives 2; an upright 1080x1920 fails on width down to 852x480 and
    // gives 4. Anything smaller gives 5.
    for (int i = 0; i < 5; ++i)
        if (width >= classes[i].width() && height >= classes[i].height()) return i;
    return 5;
}

void record_setting::on_quality(const QString& quality) {
    GAnalytics::instance()->sendEvent("setting_output_quality_" + quality);
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    // A lower level than the screen's class means more pixels than it has. On a 1920x1080 screen,
    // class 2, "2K" with level 1 is refused, while "1080P" and "720P" with levels 2 and 3 pass.
    if (quality_level(quality) < screen_quality_class(screen.width(), screen.height())) {
        {
            // Puts the stored quality back in the list. Without the blocker the change would call
            // this slot again from within itself.
            const QSignalBlocker block(ui->cobox_video_quality);
            select_text(ui->cobox_video_quality, record_config::instance()->video_quality);
        }
        custom_question_dialog notice(tr("Monitor doesn't meet the chosen resolution. Select a different quality instead."),
                                      window());
        notice.setYesButtonText2(tr("OK"));
        notice.setFixedHeight(200);
        notice.setBorderRadius(16);
        notice.exec();
        return;
    }
    record_config::instance()->video_quality = quality;
    save();
}

void record_setting::on_audio_format(const QString& format) {
    {
        // Blocked so that the refill does not store passing values; the final rate is stored below
        // together with the format, in one save.
        const QSignalBlocker block(ui->cobox_audio_sample_rate);
        offer_sample_rates(ui->cobox_audio_sample_rate, format);
        // 48000 is preferred. For a format that does not offer it, the first rate of the list
        // stays selected.
        select_text(ui->cobox_audio_sample_rate, QStringLiteral("48000"));
    }
    LOG(INFO) << "sample rate: " << ui->cobox_audio_sample_rate->currentText().toStdString();
    record_config* config = record_config::instance();
    config->audi_sample_rate = ui->cobox_audio_sample_rate->currentText();
    config->audio_format = format;
    save();
}

// The text is shortened to the width the caller gives, so the tool tip carries the full path.
void record_setting::show_path(const QString& path, int width) {
    ui->lab_path->setText(cwgt_utils::elided_text(path, ui->lab_path->font(), width));
    ui->lab_path->setToolTip(path);
}

void record_setting::on_select_record_dir() {
    const QString dir = QFileDialog::getExistingDirectory(nullptr, "choose dir", record_config::instance()->record_path,
                                                          QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and the old folder stays.
    if (dir.isEmpty()) return;
    show_path(dir, ui->lab_path->width());
    record_config::instance()->choose_record_path(dir);
    save();
    // The download folder follows the recording folder, here and on a reset.
    DownloaderStoragePath::setStoragePath(dir);
}

// Reading comes first, since update_config shows whatever the config holds in memory. Making the
// dialog visible is left to the caller.
void record_setting::show_wgt() {
    record_config::instance()->read_db_settting();
    update_config();
}

void record_setting::update_config() {
    record_config* config = record_config::instance();
    show_path(config->record_path, 240);
    select_text(ui->cobox_video_format, config->video_format);
    select_text(ui->cobox_video_quality, config->video_quality);
    select_text(ui->cobox_video_rate, config->video_fps);
    {
        // Unblocked, on_audio_format would set the stored sample rate to 48000 before it is read
        // below, and a stored 44100 would be lost.
        const QSignalBlocker block(ui->cobox_audio_format);
        select_text(ui->cobox_audio_format, config->audio_format);
    }
    select_text(ui->cobox_audio_bitrate, config->audio_bitrate);
    {
        // Loading stores nothing: the list is the shown format's, the stored rate chosen when it is one of them.
        const QSignalBlocker block(ui->cobox_audio_sample_rate);
        offer_sample_rates(ui->cobox_audio_sample_rate, ui->cobox_audio_format->currentText());
        select_text(ui->cobox_audio_sample_rate, config->audi_sample_rate);
    }
    select_text(ui->cobox_screen_shot, config->screenshot_format);
    ui->check_screenshot_hide_main->setChecked(config->screenshot_is_hide);
    ui->check_end_open_view->setChecked(config->record_end_open_view);

    // In the order of hotkey_rows and just as long: the loops below run to the number of rows, so
    // a new row needs its entry here at the same position.
    const QString stored[] = {config->hotkey_start_or_stop_record, config->hotkey_pause, config->hotkey_screenshot,
                              config->hotkey_webcam, config->hotkey_draw, config->hotkey_spotlight};
    const QList<hotkey_row> rows = hotkey_rows();
    for (int i = 0; i < rows.size(); ++i) rows[i].edit->setText(stored[i]);
    // A key that cannot be registered keeps its text in the edit, and its tip appears beside it.
    for (int i = 0; i < rows.size(); ++i)
        if (!hotkey_mng::instance()->register_hotkey(rows[i].event, stored[i])) rows[i].tip->show();

    ui->check_os_open->setChecked(config->os_open_is_runnig);
    ui->check_cutdow_time->setChecked(config->record_is_cutdown);
    ui->check_hardware->setChecked(config->is_hwrdware);
    ui->check_beep->setChecked(config->record_is_beep);
    ui->check_hide_desk_icon->setChecked(config->record_is_desk_icon);
    ui->check_hide_taskbar->setChecked(config->record_is_taskbar);
    ui->spin_cutdown->setValue(config->record_cutdown_time);
    // State 0 checks the hidden button, so neither visible choice is marked. 1 is the tray, and
    // any other value, known or not, selects quit.
    if (config->click_close_state == 0) ui->radio_none->setChecked(true);
    else if (config->click_close_state == 1) ui->radio_min_tray->setChecked(true);
    else ui->radio_quit->setChecked(true);
    ui->wgt_mouse_setting->reset_setting();
}

void record_setting::highlight(QWidget* button) {
    // All five buttons are restyled each time, so the earlier highlight needs no record; a button
    // outside the list would leave none highlighted.
    for (QPushButton* b : {ui->btn_output, ui->btn_record, ui->btn_hotkeys, ui->btn_mouse, ui->btn_other})
        b->setStyleSheet(b == button ? selected_tab_style : normal_tab_style);
}

void record_setting::on_click_tabpage() {
    auto* button = qobject_cast<QPushButton*>(sender());
    // The direct call from init_ui has no sender: it marks Output and leaves the scroll bar where
    // it is.
    if (!button) {
        highlight(ui->btn_output);
        return;
    }
    highlight(button);
    // setValue keeps the jump within the bar's range. If the value changes,
    // on_vertical_scroll_bar_changed runs and chooses the highlight anew.
    for (const nav_stop& stop : nav_stops())
        if (stop.button == button) vertical_bar->setValue(stop.jump);
}

QList<record_setting::nav_stop> record_setting::nav_stops() const {
    // Each entry lands with its block's heading where the page's first heading
    // sits at the top: the page's top margin below the view's edge. The blocks'
    // heights follow the language's texts, so their places are read, not fixed.
    const int margin = ui->scroll_wgt->layout()->contentsMargins().top();
    // With a top margin of 20, a block at y = 420 gives a jump of 400; a block above the margin
    // gives 0. The positions are valid only once the layout has placed the blocks.
    const auto jump = [&](QWidget* block) { return qMax(0, block->y() - margin); };
    // Listed from top to bottom. on_vertical_scroll_bar_changed relies on that, taking the last
    // stop reached, and on Recording being the second.
    return {{ui->btn_output, 0},
            {ui->btn_record, jump(ui->wgt_recording)},
            {ui->btn_hotkeys, jump(ui->wgt_hotkeys)},
            {ui->btn_mouse, jump(ui->wgt_mouse)},
            {ui->btn_other, jump(ui->wgt_mouse_2)}};
}

void record_setting::on_vertical_scroll_bar_changed(int val) {
    LOG(INFO) << "scroll bar val: " << val;
    const QList<nav_stop> stops = nav_stops();
    // A block counts as the one in view once its heading is near the top:
    // within the view's top quarter, which is less than any block is high.
    const int near_top = ui->scrollArea->viewport()->height() / 4;
    const auto reached = [&](const nav_stop& stop) {
        // With a viewport 400 high near_top is 100. A jump of 600 on a bar that ends at 550 is cut
        // to 550 and counts from 450 on. Output has jump 0 and no allowance, so it is reached at
        // any scroll value.
        return val >= qMin(stop.jump, vertical_bar->maximum()) - (stop.jump > 0 ? near_top : 0);
    };
    // If Recording counts from 360, values from 100 to 359 return here with the highlight
    // unchanged, and values below 100 go on and mark Output.
    if (val >= output_in_view && !reached(stops.at(1))) return;
    // The last block also counts when the page ends before its heading comes near the top.
    QWidget* chosen = stops.first().button;
    // Later stops overwrite earlier ones, so the lowest block reached is chosen.
    for (const nav_stop& stop : stops)
        if (reached(stop)) chosen = stop.button;
    highlight(chosen);
}

void record_setting::set_reset_look(bool hover) {
    const QString colour = hover ? "#FF7D38" : "#E5EAF0";
    // The id selector keeps the border on the button itself; a rule for plain QWidget would also
    // frame the labels inside it.
    ui->btn_reset->setStyleSheet(QStringLiteral("QWidget#btn_reset{border:1px solid %1;border-radius:12px;}").arg(colour));
    ui->lab_icon->setStyleSheet(QStringLiteral("border:none;border-image:url(:/image/icon_reset_%1.png);")
                                    .arg(hover ? "p" : "n"));
    ui->lab_text->setStyleSheet(QStringLiteral("border:none;font-family:Poppins;font-size:12px;color:%1;")
                                    .arg(hover ? "#FF7D38" : "#9C9C9C"));
}

// Returns false in every case, so the button still receives its own events after this.
bool record_setting::reset_all_setting(QObject* watched, QEvent* event) {
    if (watched != ui->btn_reset) return false;
    switch (event->type()) {
    case QEvent::Enter: set_reset_look(true); break;
    case QEvent::Leave: set_reset_look(false); break;
    case QEvent::MouseButtonPress:
        // update_config shows the tip of a key that fails but hides none itself, so the old tips
        // go first.
        for (const hotkey_row& row : hotkey_rows()) row.tip->hide();
        record_config::instance()->set_default_config();
        // Follows set_default_config because it passes on the folder just restored; update_config
        // comes last to show the defaults.
        DownloaderStoragePath::setStoragePath(record_config::instance()->record_path);
        update_config();
        break;
    default: break;
    }
    return false;
}

bool record_setting::hover_arrow_tip_messagebox(QObject* watched, QEvent* event) {
    const bool hotkeys = watched == ui->lab_hotkey_tip;
    if (!hotkeys && watched != ui->lab_hardware_tip) return false;
    // A reference to the member pointer, so the bubble made on the first hover is kept in the
    // right member and used again. The dialog is its parent and deletes it.
    arrow_tip_wgt*& bubble = hotkeys ? hotkey_tip_bubble : hardware_tip_bubble;
    auto* icon = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter) {
        if (!bubble) {
            bubble = new arrow_tip_wgt(this);
            if (hotkeys)
                bubble->setText(tr("Tweak your shortcuts via keyboard and they'll be autosaved."), true, 206, 8, 4, 4, 2,
                                false);
            else
                bubble->setText(tr("If your device lacks hardware acceleration support,\n this option won't be available."),
                                true, 145, 8, 4, 4, 2, false);
        }
        // The arrow keeps to the bubble's right end (its text's width follows the
        // language) and points at the icon.
        bubble->setStartPos(qMin(hotkeys ? 206 : 145, bubble->width() - 12));
        bubble->point_at(icon);
        // Leaving the icon only hides the bubble, so a later hover positions it again and shows
        // it.
        bubble->show();
    } else if (event->type() == QEvent::Leave && bubble) {
        bubble->hide();
    }
    return false;
}

bool record_setting::eventFilter(QObject* watched, QEvent* event) {
    // Both helpers check the watched object themselves and their results are not used, so the base
    // class sees every event.
    reset_all_setting(watched, event);
    hover_arrow_tip_messagebox(watched, event);
    return BaseDialog::eventFilter(watched, event);
}

void record_setting::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        is_dragging = true;
        // Kept in the dialog's own coordinates, which is what the step in mouseMoveEvent is
        // measured against.
        press_pos = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void record_setting::mouseMoveEvent(QMouseEvent* event) {
    // Pressed at (50,20) and now at (57,24), a dialog at (300,200) moves to (307,204). The cursor
    // is then at (50,20) inside it again, so press_pos needs no update.
    if (is_dragging) move(pos() + event->pos() - press_pos);
    QWidget::mouseMoveEvent(event);
}

void record_setting::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button does not end a drag.
    if (event->button() == Qt::LeftButton) is_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void record_setting::changeEvent(QEvent* event) {
    const bool language = event->type() == QEvent::LanguageChange;
    // The page is translated again should the language change while it is open.
    if (language && m_ready) ui->retranslateUi(m_mainFrame);
    // Reset's button fits its label, also the label of a language switched to later.
    if ((is_first_change || language) && m_ready) {
        // The first change event after construction sizes the button once, and later only a
        // language change does. The text is measured after retranslateUi has replaced it: a label
        // 40 pixels wide gives a button of 79.
        is_first_change = false;
        ui->btn_reset->setFixedWidth(ui->lab_text->fontMetrics().horizontalAdvance(ui->lab_text->text()) + 39);
    }
    BaseDialog::changeEvent(event);
}
