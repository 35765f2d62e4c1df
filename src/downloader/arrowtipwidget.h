/*
 * Text, size and arrow measures arrive together through setText, painting reads them from the
 * fields, and a left press comes out as clicked.
 */
#pragma once
// A painted tooltip bubble with an optional arrow at its bottom edge.

#include <QColor>
#include <QWidget>

class QLabel;

class ArrowTipWidget : public QWidget {
    Q_OBJECT
public:
    explicit ArrowTipWidget(QWidget* parent = nullptr, bool unused = false);

    void setText(QString text, bool showArrow, int startPos, int arrowWidth, int arrowHeight, int hMargin,
                 int vMargin, bool topMargin);
    void setColor(QColor color);
    void setStartPos(int pos);
    void setRadius(int radius);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Left corner of the arrow's base in widget coordinates, not its tip.
    int m_startPos = 50;
    int m_arrowWidth = 15;
    int m_arrowHeight = 10;
    int m_radius = 4;
    bool m_showArrow = false;
    QColor m_color = QColor(92, 92, 92);
    // Child of this widget, which deletes it.
    QLabel* m_label;
};
