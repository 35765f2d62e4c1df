#pragma once
// The right-click menu of an active download row.

#include "basedialog.h"

namespace Ui {
class DownloadingMenu;
}

class DownloadingMenu : public BaseDialog {
    Q_OBJECT
public:
    explicit DownloadingMenu(QWidget* parent = nullptr);
    ~DownloadingMenu() override;

    // "End Download" is offered for live streams only.
    void showEndBtn(bool show);

signals:
    void sEndClicked();
    void sOpenLink();
    void sCopyLink();
    void sClearTasks();

public slots:
    void onEndBtnClick();
    void onOpenLinkClicked();
    void onCopyLinkClicked();
    void onClearTasksClicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::DownloadingMenu* ui;
};
