/*
 * Collects a file name and a folder and emits both when the export button is clicked. The folder
 * comes from set_save_dir(), called from outside or by the folder dialog, while the name is read
 * from the field at the click.
 */
#include "crop_export_options.h"
#include "ui_crop_export_options.h"

#include <QFileDialog>
#include <QRegularExpressionValidator>

#include "cwgt_utils.h"

namespace {
constexpr int shown_path_width = 268;
}

crop_export_options::crop_export_options(QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::crop_export_optionsClass) {
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(365);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(16);
    centerWindow(false);
    // Limits typing only: set_filename() uses setText(), which the validator does not check. The
    // pattern accepts an empty field, so the handler below disables the button for it.
    ui->lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[a-zA-Z0-9_-]*"), ui->lineEdit));
    connect(ui->btn_close, &QPushButton::clicked, this, &crop_export_options::sig_close);
    connect(ui->btn_export, &QPushButton::clicked, this,
            [this]() { emit sig_export_file(ui->lineEdit->text(), save_dir_path); });
    connect(ui->lineEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { ui->btn_export->setEnabled(!text.isEmpty()); });
    connect(ui->btn_choose_file, &QPushButton::clicked, this, &crop_export_options::choose_dir);
    ui->lineEdit->installEventFilter(this);
}

crop_export_options::~crop_export_options() {
    delete ui;
}

void crop_export_options::set_filename(const QString& name) {
    ui->lineEdit->setText(name);
}

// The label gets a shortened text; the full path is kept apart because that is what the export
// signal carries.
void crop_export_options::set_save_dir(const QString& dir) {
    save_dir_path = dir;
    ui->lab_record_path->setText(cwgt_utils::elided_text(dir, ui->lab_record_path->font(), shown_path_width));
}

void crop_export_options::choose_dir() {
    const QString start = save_dir_path.isEmpty() ? ui->lab_record_path->text() : save_dir_path;
    const QString dir = QFileDialog::getExistingDirectory(nullptr, "choose dir", start, QFileDialog::ShowDirsOnly);
    // A dismissed dialog returns an empty string, and the previous folder stays.
    if (!dir.isEmpty())
        set_save_dir(dir);
}

// Disables the pen label while the name is being edited; the event itself still goes on to the
// base class.
bool crop_export_options::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui->lineEdit) {
        if (e->type() == QEvent::FocusIn)
            ui->lab_pen->setEnabled(false);
        else if (e->type() == QEvent::FocusOut)
            ui->lab_pen->setEnabled(true);
    }
    return BaseDialog::eventFilter(obj, e);
}
