/*
 * Fills a dialog from the shared record_task object, lets the user edit it and writes it back once
 * OK has passed its checks. The constructor fills the device lists first, selects the stored
 * values in them next and connects the signals last, so the filling triggers none of those slots.
 * The widgets hold the edits until on_save, except for a custom area, which on_capture_size puts
 * straight into record_task. While the region picker or a message box is up, the dialog hides
 * itself and comes back afterwards. The desktop's dotted frame is switched off by the constructor
 * and put back by the destructor.
 */
#include "record_task_setting.h"
#include "ui_record_task_setting.h"

#include <QEvent>
#include <QTimer>
#include <glog/logging.h>

#include "arrow_tip_wgt.h"
#include "capture_range_box.h"
#include "custom_question_dialog.h"
#include "cwgt_utils.h"
#include "mask_wgt.h"
#include "record_box_engine.h"
#include "record_box_look.h"
#include "record_road.h"
#include "record_task.h"
#include "record_task_road.h"

namespace {

// At most a day between start and stop.
constexpr qint64 longest_task_s = 86400;

// Set on main_wgt, from where Qt hands it down to the child widgets. Rules with # match object
// names and heading is a dynamic property, so renaming a widget or dropping the property loses its
// look without any error.
const char* const dialog_style =
    "#main_wgt{background: #FFFFFF; border: 1px solid #DFE5EA; border-radius: 8px;}"
    "QLabel{font-family: Poppins; font-size: 14px; color: #5C5C5C;}"
    "QLabel:disabled{color: #C5C5C5;}"
    "QLabel[heading=\"true\"]{color: #101417; font-weight: 500;}"
    "QLabel[heading=\"true\"]:disabled{color: #9C9C9C;}"
    "#label{font-size: 14px; font-weight: 500; color: #101417;}"
    "#label_2{background: #F1F4F8;}"
    "#label_9{border-image: url(:/image/icon_question_n.png);}"
    "#label_9:hover{border-image: url(:/image/icon_question_p.png);}"
    "#btn_close{border: none; border-image: url(:/image/icon_close_n.png);}"
    "#btn_close:hover{border-image: url(:/image/icon_close_h.png);}"
    "#btn_close:pressed{border-image: url(:/image/icon_close_p.png);}"
    "QCheckBox{font-family: Poppins; font-size: 14px; color: #101417; spacing: 8px;}"
    "QCheckBox::indicator{width: 16px; height: 16px;}"
    "QCheckBox::indicator:unchecked{image: url(:/image/icon_uncheck.png);}"
    "QCheckBox::indicator:checked{image: url(:/image/icon_check.png);}"
    "QRadioButton{font-family: Poppins; font-size: 14px; color: #5C5C5C; spacing: 8px;}"
    "QRadioButton:disabled{color: #C5C5C5;}"
    "QRadioButton::indicator{width: 20px; height: 20px;}"
    "QRadioButton::indicator:unchecked{image: url(:/image/icon_unradio.png);}"
    "QRadioButton::indicator:checked{image: url(:/image/icon_radio.png);}"
    "QRadioButton::indicator:checked:disabled{image: url(:/image/icon_radio_disable.png);}"
    "#btn_cancel{background: #FFFFFF; border: 1px solid #EFEFEF; border-radius: 20px; font-family: Poppins;"
    "font-size: 14px; font-weight: 500; color: #9C9C9C;}"
    "#btn_cancel:hover{border: 1px solid rgba(255, 125, 56, 0.20); background: rgba(255, 125, 56, 0.05);}"
    "#btn_cancel:pressed{border: 1px solid #FF7D38; color: #FF7D38;}"
    "#btn_ok{background: #FF7D38; border: none; border-radius: 20px; font-family: Poppins; font-size: 14px;"
    "font-weight: 500; color: #FFFFFF;}"
    "#btn_ok:hover{background: rgba(255, 125, 56, 0.8);}"
    "#btn_ok:pressed{background: #E46D2E;}";

// The step buttons are 12 px high each, one at the top and one at the bottom, so together they
// take 24 px of the field's height. The :off state belongs to an arrow that can step no further
// because the value is at the end of its range.
const char* const edit_style =
    "QAbstractSpinBox{background: #F1F4F8; border: none; border-radius: 2px; font-family: Poppins;"
    "font-size: 14px; color: #5C5C5C; padding-left: 6px;}"
    "QAbstractSpinBox:disabled{color: #C5C5C5;}"
    "QAbstractSpinBox::up-button{subcontrol-origin: border; subcontrol-position: top right; width: 20px;"
    "height: 12px; border: none; background: transparent;}"
    "QAbstractSpinBox::down-button{subcontrol-origin: border; subcontrol-position: bottom right; width: 20px;"
    "height: 12px; border: none; background: transparent;}"
    "QAbstractSpinBox::up-arrow{image: url(:/image/icon_spin_up.png); width: 8px; height: 8px;}"
    "QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off{image: url(:/image/icon_spin_up_d.png);}"
    "QAbstractSpinBox::down-arrow{image: url(:/image/icon_spin_down.png); width: 8px; height: 8px;}"
    "QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off"
    "{image: url(:/image/icon_spin_down_d.png);}";

// The :on state holds while the list is open: the frame turns orange and the arrow picture
// changes.
const char* const combo_style =
    "QComboBox{border: 1px solid #F1F4F8; background: #F1F4F8; border-radius: 2px; font-family: Poppins;"
    "font-size: 14px; color: #5C5C5C; padding-left: 8px;}"
    "QComboBox:hover{border: 1px solid #E0E6ED; background: #E0E6ED;}"
    "QComboBox:on{background: white; border: 1px solid #FF7D38;}"
    "QComboBox:disabled{color: #C5C5C5;}"
    "QComboBox::drop-down{border: none; width: 18px;}"
    "QComboBox::down-arrow{image: url(:/image/icon_setting_down_n.png); width: 10px; height: 10px;"
    "subcontrol-origin: padding; subcontrol-position: top right; top: 7px; right: 8px;}"
    "QComboBox::down-arrow:disabled{image: url(:/image/icon_setting_down_d.png);}"
    "QComboBox::down-arrow:on{image: url(:/image/icon_setting_down_p.png);}"
    "QComboBox QAbstractItemView{border: 1px solid #E5EAF0; background: white; outline: none;}"
    "QComboBox QAbstractItemView::item{height: 25px; padding-left: 8px; background: white; color: #9C9C9C;}"
    "QComboBox QAbstractItemView::item:hover{background: #F1F4F8;}"
    "QComboBox QAbstractItemView::item:selected{background: #F1F4F8;}";

// The system-sound device that carries what the speakers play.
const char* const loopback_name = "BlackHole 2ch";

// Index of the loopback device in a system-sound list; -1 when there is none. This OS
// lists only the monitors of its outputs as system sound, so the first entry stands in.
int loopback_index(const QComboBox* combo) {
    // A device with the loopback name wins wherever it stands in the list.
    const int named = combo->findText(QLatin1String(loopback_name), Qt::MatchExactly);
    if (named >= 0)
        return named;
    // The list ends with a "Without Sound" row that carries no id, so a count of 1 means no device
    // at all. One device plus that row gives a count of 2 and a filled id in row 0, and the answer
    // is 0.
    return combo->count() > 1 && !combo->itemData(0).toString().isEmpty() ? 0 : -1;
}

// Selects the row that carries this device id. An id that is not in the list, such as that of an
// unplugged device, leaves the current row as it is.
void select_data(QComboBox* combo, const QString& id) {
    const int index = combo->findData(id, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Turns a length into the clock value a time edit can show: 5400 seconds become 01:30:00. QTime
// counts within one day and wraps at midnight.
QTime as_time(qint64 seconds) {
    return QTime(0, 0).addSecs(int(seconds));
}

}  // namespace

// The order matters from init_combox_style down: the device lists must be filled before
// init_config_param can select stored ids in them, and enable_task_ctrl reads the check box that
// init_config_param has set. The connections come after that, so the stacked page and the enabled
// state are set directly there and not through signals.
record_task_setting::record_task_setting(QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::record_task_settingClass) {
    setObjectName(QStringLiteral("record_task_setting"));
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);
    ui->setupUi(m_mainFrame);
    ui->main_wgt->setStyleSheet(QLatin1String(dialog_style));
    useFrameSize();
    setBorderRadius(16);
    centerWindow(false);
    ui->timer_wgt->layout()->setSpacing(15);
    // Each edit gets its look itself: the stack's pages would not pass the dialog's on.
    for (QAbstractSpinBox* edit : {static_cast<QAbstractSpinBox*>(ui->start_time_edit),
                                   static_cast<QAbstractSpinBox*>(ui->end_time_edit),
                                   static_cast<QAbstractSpinBox*>(ui->duration_edit)})
        edit->setStyleSheet(QLatin1String(edit_style));
    ui->start_time_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->duration_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto* separator = new QLabel(ui->timer_wgt);
    // This name is what the #label_2 rule in dialog_style matches; without it the line would have
    // no colour of its own.
    separator->setObjectName(QStringLiteral("label_2"));
    separator->setGeometry(24, 0, 512, 1);
    // The QLabel[heading="true"] rules look at this property. It is set before the dialog is first
    // shown, because Qt does not restyle a widget when a dynamic property changes later.
    for (QLabel* heading : {ui->label_3, ui->label_6})
        heading->setProperty("heading", true);

    // The controls that mean something only while a task exists. The check box itself and the OK,
    // Cancel and close buttons are left out, so the user can still tick the box again or leave the
    // dialog.
    m_task_controls = {ui->label_3,         ui->label_4,      ui->label_5,       ui->label_6,    ui->label_7,
                       ui->label_8,         ui->label_10,     ui->label_11,      ui->start_time_edit,
                       ui->radio_duration,  ui->radio_stop,   ui->end_time_edit, ui->com_area,   ui->com_sound,
                       ui->com_microphone,  ui->com_option,   ui->duration_edit};

    init_combox_style();
    init_arrow_tip();
    reset_microphone();
    reset_sound();
    init_config_param();
    enable_task_ctrl();

    record_task_road* road = record_task_road::current();
    // The previous state is read before the frame is switched off, since the destructor needs it
    // to put the desktop back as it was.
    m_dotted_visible = road->desktop_dotted_is_visible();
    road->set_desktop_dotted_visible(false);

    // Page 0 of the stack holds the stop time and page 1 the duration; init_config_param and
    // read_config_param use the same numbering.
    connect(ui->radio_stop, &QRadioButton::toggled, this,
            [this](bool on) { ui->stackedWidget->setCurrentIndex(on ? 0 : 1); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so loading a
    // stored custom area does not open the picker. It also comes when the row already shown is
    // chosen again, which lets the user pick a new region.
    connect(ui->com_area, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index == 1)
            choose_record_rect_mac();
    });
    connect(ui->btn_ok, &QPushButton::clicked, this, &record_task_setting::on_save);
    connect(ui->check_task, &QCheckBox::stateChanged, this, &record_task_setting::enable_task_ctrl);
    // Cancel and close just report false. The edits in the widgets are dropped, as nothing but
    // on_save copies them into record_task.
    connect(ui->btn_cancel, &QPushButton::clicked, this, [this]() { emit clicked(false); });
    connect(ui->btn_close, &QPushButton::clicked, this, [this]() { emit clicked(false); });
    // Closed by the window manager or Esc's road: whoever waits for the answer stops waiting.
    connect(this, &QDialog::finished, this, [this](int result) { emit clicked(result == QDialog::Accepted); });
}

record_task_setting::~record_task_setting() {
    // The picker was made without a parent, so no widget tree deletes it. It goes through
    // deleteLater because one of its own signals may still be on the stack.
    if (m_picker)
        m_picker->deleteLater();
    record_task_road::current()->set_desktop_dotted_visible(m_dotted_visible);
    delete ui;
}

// ---- building ----------------------------------------------------------------------

void record_task_setting::init_combox_style() {
    for (QComboBox* combo : {ui->com_area, ui->com_sound, ui->com_microphone, ui->com_option}) {
        combo->setStyleSheet(QLatin1String(combo_style));
        record_box_look::use_plain_popup(combo);
    }
}

// The start position is worked out from the bubble's width, so it follows setText; retranslate
// repeats both steps in the same order. The event filter on label_9 is what shows and hides the
// bubble.
void record_task_setting::init_arrow_tip() {
    m_tip = new arrow_tip_wgt(this);
    m_tip->setColor(QColor("#5C5C5C"));
    m_tip->setText(tr("Note: the recording duration is up to 24 hours."), true, 0, 8, 4, 4, 2, false);
    m_tip->setStartPos(m_tip->width() / 2 + 3);
    m_tip->hide();
    ui->label_9->installEventFilter(this);
}

// Rebuilds the list with one row for each device and "Without Sound" last. That last position is a
// rule: init_config_param picks the row as count() - 1 and retranslate renames it there.
void record_task_setting::reset_microphone() {
    QComboBox* combo = ui->com_microphone;
    // Keeps the index changes caused by clearing and refilling from reaching a connected slot.
    const QSignalBlocker block(combo);
    combo->clear();
    const QMap<QString, QString> devices =
        record_box_engine::current()->enum_audio_device_list(QLatin1String(microphone_source_type));
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        record_box_look::add_device_entry(combo, it.key(), it.value());
    combo->addItem(tr("Without Sound"));
    // Recording without a microphone is the default until a stored id says otherwise. With no
    // devices the single row has already become current, as a combo box selects the first row
    // added to it when it is empty.
    if (!devices.isEmpty())
        combo->setCurrentIndex(combo->count() - 1);
}

// Works like reset_microphone, but prefers a device that carries system sound. Where
// loopback_index finds none, row 0 is taken, which is the "Without Sound" row when the list has no
// devices.
void record_task_setting::reset_sound() {
    QComboBox* combo = ui->com_sound;
    const QSignalBlocker block(combo);
    combo->clear();
    const QMap<QString, QString> devices =
        record_box_engine::current()->enum_audio_device_list(QLatin1String(speaker_source_type));
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        record_box_look::add_device_entry(combo, it.key(), it.value());
    combo->addItem(tr("Without Sound"));
    const int loopback = loopback_index(combo);
    combo->setCurrentIndex(loopback >= 0 ? loopback : 0);
}

// Loads the stored task and shows it. The ids are selected by data and not by row, since the order
// and number of devices can differ from one run to the next.
void record_task_setting::init_config_param() {
    record_task* task = record_task::instance();
    task->read_task_config();
    const QDateTime now = QDateTime::currentDateTime();
    // A task whose start has passed cannot run any more, so it counts as absent. The flag changes
    // in memory here; the stored configuration is rewritten when on_save runs.
    if (task->start_time < now)
        task->is_exist_task = false;
    ui->check_task->setChecked(task->is_exist_task);
    ui->stackedWidget->setCurrentIndex(task->is_duration ? 1 : 0);
    if (task->is_exist_task) {
        ui->start_time_edit->setDateTime(task->start_time);
        ui->duration_edit->setTime(as_time(task->start_time.secsTo(task->end_time)));
        ui->end_time_edit->setDateTime(task->end_time);
    } else {
        // The proposal starts in 10 minutes and lasts 10 minutes in either mode: the start is now
        // + 600 s, the stop is now + 1200 s, and the duration field says 00:10:00.
        ui->start_time_edit->setDateTime(now.addSecs(600));
        ui->duration_edit->setTime(QTime(0, 10, 0));
        ui->end_time_edit->setDateTime(now.addSecs(1200));
    }
    select_data(ui->com_sound, task->sound_id);
    select_data(ui->com_microphone, task->microphone_id);
    ui->com_area->setCurrentIndex(task->record_area_index);
    ui->com_option->setCurrentIndex(task->end_option);
    // The coordinates go into the label only when a region was really picked; a rectangle without
    // width or height leaves the plain text of the row.
    if (task->record_area_index == 1 && task->record_area_rect.width() != 0 && task->record_area_rect.height() != 0)
        set_custom_text(task->record_area_rect);
    ui->radio_duration->setChecked(task->is_duration);
    ui->radio_stop->setChecked(!task->is_duration);
    // Runs after the stored values were applied and replaces them, so a dialog without a task
    // opens with the full screen, no microphone and the first end option.
    if (!ui->check_task->isChecked()) {
        ui->com_area->setCurrentIndex(0);
        ui->com_sound->setCurrentIndex(loopback_index(ui->com_sound));
        ui->com_microphone->setCurrentIndex(ui->com_microphone->count() - 1);
        ui->com_option->setCurrentIndex(0);
    }
}

// Shows what record_task holds at the moment without reading the configuration again. Unlike
// init_config_param it skips values that are not set: invalid times and empty ids leave the fields
// as they are.
void record_task_setting::read_config_param() {
    record_task* task = record_task::instance();
    ui->stackedWidget->setCurrentIndex(task->is_duration ? 1 : 0);
    if (task->start_time.isValid() && task->end_time.isValid()) {
        ui->start_time_edit->setDateTime(task->start_time);
        if (task->is_duration)
            ui->duration_edit->setTime(as_time(task->start_time.secsTo(task->end_time)));
        else
            ui->end_time_edit->setDateTime(task->end_time);
    }
    if (!task->sound_id.isEmpty())
        select_data(ui->com_sound, task->sound_id);
    if (!task->microphone_id.isEmpty())
        select_data(ui->com_microphone, task->microphone_id);
}

// Called once by the constructor and then on each change of the check box. It reads the box
// itself, so the state passed by the signal is not needed.
void record_task_setting::enable_task_ctrl() {
    const bool on = ui->check_task->isChecked();
    for (QWidget* control : m_task_controls)
        control->setEnabled(on);
}

// ---- area --------------------------------------------------------------------------

void record_task_setting::set_custom_text(const QRect& area) {
    // Row 1 is the custom area. A region of 300 by 200 at 10, 20 reads "Custom (x:10, y:20,
    // 300x200)". The colon matters too: retranslate looks for it to tell whether the row carried
    // coordinates.
    ui->com_area->setItemText(1, tr("Custom (x:%1, y:%2, %3x%4)")
                                     .arg(area.x())
                                     .arg(area.y())
                                     .arg(area.width())
                                     .arg(area.height()));
}

void record_task_setting::choose_record_rect() {
    choose_record_rect_mac();
}

// Hides the dialog and the main window so that neither is in the picture the user selects from.
// Both come back in on_capture_size, so the picker has to send sig_capture_size for a cancelled
// selection as well.
void record_task_setting::choose_record_rect_mac() {
    hide();
    record_road::current()->set_main_visible(false);
    // The picker is made on first use and kept, which also means the connection is made once;
    // connecting on every call would run on_capture_size several times for one selection.
    if (!m_picker) {
        m_picker = new capture_range_box(nullptr);
        connect(m_picker, &capture_range_box::sig_capture_size, this, &record_task_setting::on_capture_size);
    }
    // Late enough that the frozen screen no longer shows this dialog.
    QTimer::singleShot(200, m_picker, &capture_range_box::restart_capture);
}

void record_task_setting::on_capture_size(QRect rect, bool is_capture) {
    // A cancelled selection keeps the earlier rectangle and label, but the windows below are
    // brought back in either case.
    if (is_capture) {
        record_task::instance()->record_area_rect = rect;
        set_custom_text(rect);
    }
    record_road::current()->set_main_visible(true);
    // The dotted frame stays off for as long as the dialog lives, also after a trip through the
    // picker.
    record_task_road::current()->set_desktop_dotted_visible(false);
    show();
}

// On a 1920 x 1080 screen a 1280 x 720 area lands at (1919 - 1279) / 2 = 320 and (1079 - 719) / 2
// = 180. The result is relative to the screen's own corner, as the x and y of the screen are not
// added. An area larger than the screen gets a negative corner.
QRect record_task_setting::centred(const QRect& screen, int width, int height) {
    const int left = ((screen.width() - 1) - (width - 1)) / 2;
    const int top = ((screen.height() - 1) - (height - 1)) / 2;
    return QRect(left, top, width, height);
}

void record_task_setting::get_record_rect() {
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    // A reference, so the assignments below change the shared task itself. on_save therefore calls
    // this before write_task_config, or the old area would be stored.
    QRect& area = record_task::instance()->record_area_rect;
    switch (ui->com_area->currentIndex()) {
    case 0:
        area = screen;
        break;
    case 2:
        area = centred(screen, 1280, 720);
        break;
    case 3:
        area = centred(screen, 854, 480);
        break;
    case 4:
        area = centred(screen, 640, 480);
        break;
    default:
        // Custom: what the picker chose.
        break;
    }
}

// Does nothing until the user has asked for a custom area, because there is no picker before that.
void record_task_setting::visible_child_control(bool visible) {
    if (m_picker)
        m_picker->setVisible(visible);
}

// ---- saving ------------------------------------------------------------------------

void record_task_setting::show_message(const QString& text) {
    m_last_message = text;
    hide();
    QWidget* inner = record_road::current()->main_inner_frame();
    // The mask covers the main window while the box is open. Without an inner frame there is no
    // mask, and deleting the null pointer afterwards is allowed.
    mask_wgt* mask = inner ? new mask_wgt({QStringLiteral("record_main_frame")}, inner) : nullptr;
    // Parented to the dialog's own parent, because the dialog is hidden while the box is up.
    custom_question_dialog message(text, parentWidget());
    message.setYesButtonText(tr("OK"));
    message.setNoButtonText(tr("Cancel"));
    message.setFixedHeight(200);
    message.setModal(true);
    message.exec();
    delete mask;
    show();
}

// Checks first, then stores: each refusal returns before record_task is touched. The times are
// checked only for a ticked task, so unticking the box and pressing OK works even with a start in
// the past.
void record_task_setting::on_save() {
    const qint64 start = ui->start_time_edit->dateTime().toSecsSinceEpoch();
    const qint64 end = ui->end_time_edit->dateTime().toSecsSinceEpoch();
    const bool ticked = ui->check_task->isChecked();
    const bool duration_mode = ui->radio_duration->isChecked();
    const QTime d = ui->duration_edit->time();
    // A duration of 00:30:00 gives 1800. A time of day ends at 23:59:59, which is 86399 s, so the
    // duration mode needs no check against longest_task_s.
    const qint64 duration = qint64(d.hour()) * 3600 + d.minute() * 60 + d.second();
    if (ticked) {
        // Equal counts as too late: the start has to lie at least one whole second ahead.
        if (start <= QDateTime::currentSecsSinceEpoch()) {
            show_message(tr("The start time must be later than the current time."));
            return;
        }
        if (duration_mode) {
            if (duration <= 1) {
                show_message(tr("Please ensure a recording duration of at least 2 seconds."));
                return;
            }
        } else if (end - start <= 1) {
            show_message(tr("Please ensure a recording duration of at least 2 seconds."));
            return;
        } else if (end - start > longest_task_s) {
            show_message(tr("Only tasks lasting less than 24 hours can be recorded."));
            return;
        }
    }
    m_last_message.clear();

    record_task* task = record_task::instance();
    task->start_time = ui->start_time_edit->dateTime();
    task->is_duration = duration_mode;
    // The start has to be stored first, since the stop is derived from it in duration mode: a
    // start at 10:00 and 1800 s give 10:30.
    task->end_time = ui->radio_stop->isChecked() ? ui->end_time_edit->dateTime() : task->start_time.addSecs(duration);
    get_record_rect();
    task->record_area_index = ui->com_area->currentIndex();
    task->microphone_id = ui->com_microphone->currentData().toString();
    task->sound_id = ui->com_sound->currentData().toString();
    task->end_option = ui->com_option->currentIndex();
    task->is_exist_task = ticked;
    task->write_task_config();
    if (ticked)
        task->start_record_task_timer();
    // The title's countdown is switched off when there is no task or its start is more than a day
    // away. A start 30 hours ahead is 108000 s, above 86400, so the signal goes out.
    if (!task->is_exist_task || start - QDateTime::currentSecsSinceEpoch() > longest_task_s)
        emit task->sig_visible_title_cutdown(false);
    LOG(INFO) << "scheduled recording saved, exists:" << ticked;
    // Comes last, so that whoever receives it finds the task complete and written.
    emit clicked(true);
}

// ---- events ------------------------------------------------------------------------

bool record_task_setting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->label_9 && m_tip) {
        if (event->type() == QEvent::Leave) {
            m_tip->hide();
        } else if (event->type() == QEvent::Enter) {
            // The bubble is a window of its own, so it is placed in screen coordinates: its
            // arrow (7 px right of its middle) over the icon's middle, its tip on the icon's top.
            const QPoint at = ui->label_9->mapToGlobal(QPoint(0, 0));
            // With the icon's corner at 500, 300 and a bubble of 200 x 40, the bubble goes to 400,
            // 260.
            m_tip->move(at.x() - m_tip->width() / 2, at.y() - m_tip->height());
            m_tip->show();
            m_tip->raise();
        }
    }
    return BaseDialog::eventFilter(watched, event);
}

void record_task_setting::hideEvent(QHideEvent* event) {
    BaseDialog::hideEvent(event);
}

void record_task_setting::retranslate() {
    // The custom label and the two indexes are read before retranslateUi, which writes the item
    // texts of the form anew and would lose the coordinates.
    const QString custom = ui->com_area->itemText(1);
    const int area = ui->com_area->currentIndex();
    const int option = ui->com_option->currentIndex();
    ui->retranslateUi(m_mainFrame);
    ui->com_area->setCurrentIndex(area);
    ui->com_option->setCurrentIndex(option);
    const QRect rect = record_task::instance()->record_area_rect;
    if (custom.contains(QLatin1Char(':')) && rect.width() && rect.height())
        set_custom_text(rect);
    record_box_look::retranslate_entries(ui->com_sound);
    record_box_look::retranslate_entries(ui->com_microphone);
    // The "Without Sound" row was added with plain addItem as the last one, so its text is renewed
    // here by position.
    const int last = ui->com_sound->count() - 1;
    if (last >= 0)
        ui->com_sound->setItemText(last, tr("Without Sound"));
    const int mic_last = ui->com_microphone->count() - 1;
    if (mic_last >= 0)
        ui->com_microphone->setItemText(mic_last, tr("Without Sound"));
    m_tip->setText(tr("Note: the recording duration is up to 24 hours."), true, 0, 8, 4, 4, 2, false);
    m_tip->setStartPos(m_tip->width() / 2 + 3);
    ui->check_task->adjustSize();
}

void record_task_setting::changeEvent(QEvent* event) {
    // m_tip is null until init_arrow_tip has run, and retranslate uses it without a check, so an
    // earlier language change is passed on without retranslating.
    if (event->type() == QEvent::LanguageChange && m_tip)
        retranslate();
    BaseDialog::changeEvent(event);
}
