#pragma once

#include <QPushButton>

// On/off switch drawn with two pictures; counts at most one press per
// calendar second so a burst of clicks cannot make it flicker.
class switch_btn : public QPushButton {
    Q_OBJECT
public:
    explicit switch_btn(QWidget* parent = nullptr);

    void loadPixmap(QString on_picture, QString off_picture);
    void setSwitchStatu(bool on);
    bool getSwitchStatu() const;
    void setDisableIcon(QString picture);

signals:
    void switchBtnStatu(bool bOn);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void show_state();

    bool m_on = true;
    bool m_pressed = false;
    qint64 m_last_press = 0;
    QString m_on_picture;
    QString m_off_picture;
};
