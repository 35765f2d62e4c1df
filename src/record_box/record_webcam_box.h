#pragma once
// Webcam card: lists the cameras, switches the webcam overlay and picks a
// camera; every choice is reported by sig_open_webcam, the page opens the camera.

#include "base_wgt.h"

namespace Ui {
class record_webcam_boxClass;
}

class record_webcam_box : public base_wgt {
    Q_OBJECT
public:
    // Item-data role that holds a camera's full description.
    static constexpr int description_role = 1003;

    explicit record_webcam_box(QWidget* parent = nullptr);
    ~record_webcam_box() override;

    void reset_camera_list();
    void open_webcam(bool on);
    bool is_open() const;
    QString current_webcam_id() const;
    bool camera_is_exits(QString name) const;
    void set_state_pixmap(bool open);
    void set_current_check(bool check);

signals:
    void sig_open_webcam(bool open, QString webcam);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_button_clicked(bool on);
    void on_camera_chosen(int index);
    void set_border(const char* color);

    Ui::record_webcam_boxClass* ui;
    bool m_checked = false;
};
