/*
 * Runs the webcam card: it lists the engine's cameras, keeps the button, list and icon in step,
 * and reports choices through sig_open_webcam without opening a camera itself. A camera is
 * identified by its full description, kept under description_role, because the visible text may be
 * shortened. The constructor does not fill the list; reset_camera_list() must be called for that.
 */
#include "record_webcam_box.h"

#include <QEvent>

#include "record_box_engine.h"
#include "record_box_look.h"
#include "ui_record_webcam_box.h"

record_webcam_box::record_webcam_box(QWidget* parent) : base_wgt(parent), ui(new Ui::record_webcam_boxClass) {
    ui->setupUi(this);
    set_border(record_box_look::plain_border);
    record_box_look::use_plain_popup(ui->com_cam_dev);
    set_state_pixmap(true);
    ui->btn_open->setChecked(false);
    connect(ui->btn_open, &QPushButton::clicked, this, &record_webcam_box::on_button_clicked);
    connect(ui->com_cam_dev, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &record_webcam_box::on_camera_chosen);
}

record_webcam_box::~record_webcam_box() {
    delete ui;
}

void record_webcam_box::reset_camera_list() {
    // Clearing and refilling change the current index. Unblocked, that would run
    // on_camera_chosen() and report a camera as opened though nobody chose one.
    const QSignalBlocker block(ui->com_cam_dev);
    ui->com_cam_dev->clear();
    const QStringList cameras = record_box_engine::current()->enum_camera_list();
    if (cameras.isEmpty()) {
        record_box_look::add_own_entry(ui->com_cam_dev, "record_webcam_box", QT_TRANSLATE_NOOP("record_webcam_box", "Without Webcam"));
        ui->com_cam_dev->setEnabled(false);
    }
    for (const QString& description : cameras) {
        ui->com_cam_dev->addItem(record_box_look::elided_entry(ui->com_cam_dev, description));
        ui->com_cam_dev->setItemData(ui->com_cam_dev->count() - 1, description, description_role);
    }
    set_state_pixmap(!cameras.isEmpty());
    ui->btn_open->setEnabled(!cameras.isEmpty());
}

void record_webcam_box::open_webcam(bool on) {
    // setChecked() emits no clicked(), so on_button_clicked() does not run as well and the signal
    // goes out once.
    ui->btn_open->setChecked(on);
    ui->com_cam_dev->setEnabled(on);
    set_state_pixmap(on);
    emit sig_open_webcam(on, current_webcam_id());
}

bool record_webcam_box::is_open() const {
    return ui->btn_open->isChecked();
}

QString record_webcam_box::current_webcam_id() const {
    return ui->com_cam_dev->currentData(description_role).toString();
}

bool record_webcam_box::camera_is_exits(QString name) const {
    // Asks the engine afresh instead of searching the combo box, which may be out of date. The
    // whole description must match, including case.
    return record_box_engine::current()->enum_camera_list().contains(name);
}

void record_webcam_box::set_state_pixmap(bool open) {
    ui->lab_icon->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1)}")
                                    .arg(open ? QStringLiteral(":/image/icon_webcam_open.png")
                                              : QStringLiteral(":/image/icon_webcam_close.png")));
}

void record_webcam_box::set_current_check(bool check) {
    m_checked = check;
    set_border(check ? record_box_look::selected_border : record_box_look::plain_border);
}

void record_webcam_box::on_button_clicked(bool on) {
    ui->com_cam_dev->setEnabled(on);
    set_state_pixmap(on);
    const QString description = current_webcam_id();
    // Switching on is reported only if the camera is still present; otherwise the list is refilled
    // and no signal goes out. Switching off is reported in both cases, so a camera that has been
    // unplugged can still be closed.
    if (camera_is_exits(description)) {
        emit sig_open_webcam(on, description);
    } else if (on) {
        // The camera went away since the list was filled: show what is there now.
        reset_camera_list();
    } else {
        emit sig_open_webcam(false, description);
    }
}

void record_webcam_box::on_camera_chosen(int index) {
    emit sig_open_webcam(true, ui->com_cam_dev->itemData(index, description_role).toString());
    // Choosing a camera counts as switching the card on, so the button follows.
    ui->btn_open->setChecked(true);
}

void record_webcam_box::enterEvent(QEvent* event) {
    if (!m_checked)
        set_border(record_box_look::hover_border);
    base_wgt::enterEvent(event);
}

void record_webcam_box::leaveEvent(QEvent* event) {
    if (!m_checked)
        set_border(record_box_look::plain_border);
    base_wgt::leaveEvent(event);
}

void record_webcam_box::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Renews the "Without Webcam" entry, which the form does not know. Camera descriptions
        // come from the system and stay as they are.
        record_box_look::retranslate_entries(ui->com_cam_dev);
    }
    base_wgt::changeEvent(event);
}

void record_webcam_box::set_border(const char* color) {
    ui->main_wgt->setStyleSheet(record_box_look::card_style(QLatin1String(color)));
}
