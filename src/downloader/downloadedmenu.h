/*
 * Declares a popup that offers five actions on one finished download and tells its opener which
 * was chosen, leaving the work to the receiver.
 */
#pragma once
// The popup menu of a finished download row.

#include "basedialog.h"

namespace Ui {
class DownloadedMenu;
}

class DownloadedMenu : public BaseDialog {
    Q_OBJECT
public:
    explicit DownloadedMenu(QWidget* parent = nullptr);
    ~DownloadedMenu() override;

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();
    void sClose();
    void sClearInvalidFiles();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onDeleteClicked();

protected:
    // Clicking elsewhere takes the focus away and so closes the menu.
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Hides the menu, emits, then closes it.
    void choose(void (DownloadedMenu::*signal)());

    // Owned here and deleted by the destructor.
    Ui::DownloadedMenu* ui;
};
