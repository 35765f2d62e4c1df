#pragma once
// The player's small vertical volume popup, 0 to 125.

#include <QWidget>

namespace Ui {
class play_volumeClass;
}

class play_volume : public QWidget {
    Q_OBJECT
public:
    explicit play_volume(QWidget* parent = nullptr);
    ~play_volume() override;

    void set_value(int value);
    int value() const;

signals:
    void sig_hide();  // "hide" would hide QWidget::hide()
    void sig_volume_change(int val);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    Ui::play_volumeClass* ui;
};
