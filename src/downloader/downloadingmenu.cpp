/*
 * Runs a popup menu whose four buttons each hide it, emit their signal and then close it. It takes
 * keyboard focus when built, because losing focus is what dismisses it when nothing is chosen.
 */
#include "downloadingmenu.h"

#include <QEvent>
#include <QFrame>

#include "ui_downloadingmenu.h"

DownloadingMenu::DownloadingMenu(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::DownloadingMenu) {
    setCaptionHeight(0);
    showCaption(false);
    ui->setupUi(m_mainFrame);
    setBorderRadius(6);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    connect(ui->btnEndDownload, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
    connect(ui->btnOpenLinkInBrowser, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
    connect(ui->btnCopyLink, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(ui->btnClearTask, &QPushButton::clicked, this, &DownloadingMenu::onClearTasksClicked);
}

DownloadingMenu::~DownloadingMenu() { delete ui; }

// The frame is 143 high with the End button and 96 without it. useFrameSize() comes last, after
// the frame has its new size.
void DownloadingMenu::showEndBtn(bool show) {
    ui->btnEndDownload->setVisible(show);
    m_mainFrame->setFixedSize(186, show ? 143 : 96);
    useFrameSize();
}

// Hiding comes before the signal because directly connected receivers run inside the emit; one
// that opens a dialog would otherwise leave the menu on screen behind it.
void DownloadingMenu::onEndBtnClick() {
    hide();
    emit sEndClicked();
    close();
}

void DownloadingMenu::onOpenLinkClicked() {
    hide();
    emit sOpenLink();
    close();
}

void DownloadingMenu::onCopyLinkClicked() {
    hide();
    emit sCopyLink();
    close();
}

void DownloadingMenu::onClearTasksClicked() {
    hide();
    emit sClearTasks();
    close();
}

void DownloadingMenu::focusOutEvent(QFocusEvent* event) {
    BaseDialog::focusOutEvent(event);
    close();
}

void DownloadingMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_mainFrame);
    BaseDialog::changeEvent(event);
}
