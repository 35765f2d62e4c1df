#pragma once
// The move handle in the middle of the recording-region frame.

#include <QImage>
#include <QWidget>

class CenterMove : public QWidget {
    Q_OBJECT
public:
    explicit CenterMove(QWidget* parent = nullptr);

signals:
    // The handle's wanted new top-left, in screen coordinates.
    void sig_offset_pos(QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_image;
    QPoint m_press_point;
    bool m_pressing = false;
};
