#pragma once
// The screenshot overlay. A small stand-in until the real overlay joins: it
// shows a frozen grab of the primary screen; Return takes all of it, Escape cancels.

#include <QPixmap>
#include <QWidget>

class capture_screen : public QWidget {
    Q_OBJECT
public:
    explicit capture_screen(QWidget* parent = nullptr);

signals:
    // OK: the picture, pin false; Cancel: a null picture; Pin: the picture, pin true.
    void sig_capture_finish(QPixmap img, bool pin);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QPixmap m_grab;
};
