#pragma once
// One timeline cell: a spinner until its picture arrives, then the picture
// (or, for sound files, a small picture in its middle).

#include <QFrame>
#include <QImage>

class QTimer;

class crop_thumbnail : public QFrame {
    Q_OBJECT
public:
    explicit crop_thumbnail(QWidget* parent = nullptr);
    void set_image(const QImage& image, bool small);
    bool is_waiting() const { return m_waiting; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_angle = 0;
    QImage m_spinner;
    QTimer* m_timer = nullptr;
    bool m_waiting = true;
    bool m_small = false;
    QImage m_image;
};
