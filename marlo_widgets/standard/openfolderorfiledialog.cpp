/*
 * Builds a notice around one file path and acts on the button chosen. The form is placed in the
 * base dialog's content frame, and the two choice buttons take their colours from the theme
 * current at construction. Either choice closes the dialog first and then passes the stored path
 * to the file helpers.
 */
#include "openfolderorfiledialog.h"

#include <QPushButton>

#include "marlo_file_utils.h"
#include "theme.h"
#include "thememanager.h"
#include "ui_openfolderorfiledialog.h"

namespace {
QString buttonSheet(const QString& normal, const QString& hover, const QString& pressed) {
    // A pressed button is normally hovered as well, and both rules have equal weight, so the
    // pressed rule must come last to win.
    return QStringLiteral("QPushButton {background-color: %1;} QPushButton:hover {background-color: %2;} "
                          "QPushButton:pressed {background-color: %3;}")
        .arg(normal, hover, pressed);
}
}  // namespace

OpenFolderOrFileDialog::OpenFolderOrFileDialog(const QString& filePath, QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::OpenFolderOrFileDialog), m_filePath(filePath) {
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);
    ui->setupUi(m_mainFrame);
    // Needs the form already set up in the frame, and must precede centerWindow, which depends on
    // the window's final size.
    useFrameSize();
    setBorderRadius(16);
    centerWindow(false);
    ui->closeBtn->raise();
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->folderBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_folderBtn_clicked);
    connect(ui->fileBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_fileBtn_clicked);

    Theme* theme = ThemeManager::instance()->currentTheme();
    ui->folderBtn->setStyleSheet(buttonSheet(theme->getSecondaryButtonBackgroundColor(),
                                             theme->getSecondaryButtonBackgroundColorHover(),
                                             theme->getSecondaryButtonBackgroundColorPressed()));
    ui->fileBtn->setStyleSheet(buttonSheet(theme->getThemeColor(), theme->getMainButtonBackgroundColorHover(),
                                           theme->getMainButtonBackgroundColorPressed()));
}

OpenFolderOrFileDialog::~OpenFolderOrFileDialog() {
    delete ui;
}

void OpenFolderOrFileDialog::setMessage(const QString& text) {
    ui->msgLabel->setText(text);
}

void OpenFolderOrFileDialog::on_folderBtn_clicked() {
    // Closing a visible QDialog rejects it, so exec() does not tell the caller that a choice was
    // made.
    close();
    open_file_folder_and_select_file(m_filePath);
}

void OpenFolderOrFileDialog::on_fileBtn_clicked() {
    close();
    if (!open_file(m_filePath))
        open_file_folder_and_select_file(m_filePath);
}
