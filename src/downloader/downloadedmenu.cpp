/*
 * Turns a click in the popup into one signal. Each button's slot hands its signal to choose, which
 * also closes the menu; losing the focus closes it too, without reporting a choice. The form lives
 * inside the base dialog's m_mainFrame.
 */
#include "downloadedmenu.h"

#include <QEvent>
#include <QFrame>

#include "ui_downloadedmenu.h"

DownloadedMenu::DownloadedMenu(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::DownloadedMenu) {
    setCaptionHeight(0);
    showCaption(false);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(6);
    // focusOutEvent can only close the menu if it has held the focus.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    connect(ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &DownloadedMenu::onPlayClicked);
    connect(ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &DownloadedMenu::onFileLocationClicked);
    connect(ui->downloadedMenuCopyLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onCopyLinkClicked);
    connect(ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkClicked);
    connect(ui->downloadedMenuDeleteBtn, &QPushButton::clicked, this, &DownloadedMenu::onDeleteClicked);
}

DownloadedMenu::~DownloadedMenu() { delete ui; }

// Gives the five slots one order: hide first, so a handler that opens a dialog does not run beside
// a visible menu, and close last, since the menu may be set to delete itself on closing.
void DownloadedMenu::choose(void (DownloadedMenu::*signal)()) {
    hide();
    emit(this->*signal)();
    close();
}

void DownloadedMenu::onPlayClicked() { choose(&DownloadedMenu::sPlay); }
void DownloadedMenu::onFileLocationClicked() { choose(&DownloadedMenu::sFileLocation); }
void DownloadedMenu::onCopyLinkClicked() { choose(&DownloadedMenu::sCopyLink); }
void DownloadedMenu::onOpenLinkClicked() { choose(&DownloadedMenu::sOpenLink); }
void DownloadedMenu::onDeleteClicked() { choose(&DownloadedMenu::sDelete); }

void DownloadedMenu::focusOutEvent(QFocusEvent* event) {
    BaseDialog::focusOutEvent(event);
    close();
}

void DownloadedMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_mainFrame);
    BaseDialog::changeEvent(event);
}
