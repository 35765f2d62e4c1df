#pragma once
// A running indicator: a ring of dots turning clockwise, or a rotating picture.

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QVector>
#include <QWidget>

class StdLoading : public QWidget {
    Q_OBJECT
public:
    struct Location {
        float x = 0;
        float y = 0;
    };

    explicit StdLoading(QWidget* parent = nullptr);

    void setDotColor(const QColor& color);
    void setDotCount(int count);
    void setMaxDiameter(float diameter);
    void setMinDiameter(float diameter);
    void start();
    void stop();
    void setPaintByPng();
    bool isRunning() const { return m_timer.isActive(); }
    // Layout of the last resize, for the curious (tests).
    QVector<Location> centres() const { return m_centres; }
    QVector<float> radii() const { return m_radii; }
    float orbitRadius() const { return m_orbit; }
    int frame() const { return m_frame; }
    // The radius dot i is drawn with at the current frame.
    float radiusOfDot(int i) const;

public slots:
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Computes the dots' centres and radii from the widget's size.
    void caculate();
    void paintDot(class QPainter& p);
    void paintPng(class QPainter& p);

    int m_frame = 0;
    QColor m_color = QColor("#FF7D38");
    int m_count = 12;
    float m_minDiameter = 3.0f;
    float m_maxDiameter = 8.0f;
    int m_interval = 50;
    QTimer m_timer;
    float m_side = 0;
    float m_orbit = 0;
    QVector<float> m_radii;
    QVector<Location> m_centres;
    QPixmap m_picture;
    bool m_png = false;
};
