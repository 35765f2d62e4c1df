#pragma once
// The dark panel under the countdown that names the start/stop and pause hotkeys.

#include <QWidget>

namespace Ui {
class cutdown_tip_widgetClass;
}

class cutdown_tip_widget : public QWidget {
    Q_OBJECT
public:
    explicit cutdown_tip_widget(QWidget* parent = nullptr);
    ~cutdown_tip_widget() override;

    void setKeywordText(QString start_stop_key, QString pause_key);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::cutdown_tip_widgetClass* ui;
};
