#pragma once
// One click ripple: a disc of the given radius that hollows out from its middle
// in 350 ms, then reports sig_close. Created without parent, deletes itself when closed.

#include <QColor>
#include <QVariant>
#include <QWidget>

class QVariantAnimation;

class WaterDrop : public QWidget {
    Q_OBJECT
public:
    explicit WaterDrop(int radius, QWidget* parent = nullptr);

    void setColor(QColor color);
    // Places the ripple's centre at centre (logical pixels).
    void move(const QPoint& centre);
    // Shows the ripple and starts its animation.
    void show();

    int radius() const { return m_radius; }
    int inner_radius() const { return m_inner_radius; }
    QColor color() const { return m_color; }

    static constexpr int duration_ms = 350;

signals:
    void sig_close();

public slots:
    void onRaduisChanged(QVariant value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reshape();

    QVariantAnimation* m_animation = nullptr;
    int m_inner_radius = 0;
    QColor m_color{255, 120, 0, 150};
    int m_radius = 0;
};
