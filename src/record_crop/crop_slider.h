#pragma once
// A timeline handle: reports how far the pointer moved while the left button holds it.

#include <QFrame>
#include <QPoint>

class crop_slider : public QFrame {
    Q_OBJECT
public:
    explicit crop_slider(QWidget* parent = nullptr);
    void set_bg_image(const QString& path);

signals:
    void sig_pos_offset(QPoint offset);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool m_pressed = false;
    QPoint m_press;
};
