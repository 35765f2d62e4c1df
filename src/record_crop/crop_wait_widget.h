#pragma once
// The modal progress box of an export: spinner, percentage, Cancel.

#include "basedialog.h"

namespace Ui {
class crop_wait_widgetClass;
}
class QMovie;

class crop_wait_widget : public BaseDialog {
    Q_OBJECT
public:
    explicit crop_wait_widget(QWidget* parent = nullptr);
    ~crop_wait_widget() override;

signals:
    void sig_cancel_crop();

public slots:
    void on_set_progress(int progress);

private:
    Ui::crop_wait_widgetClass* ui;
    QMovie* m_movie = nullptr;
};
