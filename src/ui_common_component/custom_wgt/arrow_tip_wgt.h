#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// Dark tooltip bubble with an optional arrow on its lower edge.
class arrow_tip_wgt : public QWidget {
    Q_OBJECT
public:
    explicit arrow_tip_wgt(QWidget* parent = nullptr, bool unused = false);

    void setText(QString text, bool with_arrow, int arrow_start, int arrow_width,
                 int arrow_height, int margin_x, int margin_y, bool top_margin);
    void setColor(QColor color);
    void setStartPos(int start);
    void setRadius(int radius);
    // Moves the bubble above target, the tip of its arrow on the middle of target's top edge.
    void point_at(const QWidget* target);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int m_arrow_start = 50;
    int m_arrow_width = 15;
    int m_arrow_height = 10;
    int m_radius = 5;
    QLabel* m_label = nullptr;
    bool m_with_arrow = true;
    QHBoxLayout* m_layout = nullptr;
    QColor m_color = QColor("#5C5C5C");
};
