#pragma once
// The dashed orange rectangle of a recording region; mouse events pass through it.

#include <QVector>
#include <QWidget>

class dotted_range_line : public QWidget {
    Q_OBJECT
public:
    dotted_range_line(bool tooltip, QWidget* parent = nullptr);

    // A negative top-left moves the whole rectangle to start at 0, keeping its size.
    void set_size(QPoint top_left, QPoint bottom_right);
    void set_size(QRect rect);
    QRect get_size() const { return m_rect; }
    // Whether the line should stay on screen: a hide with the flag set is undone.
    void set_visible_flag(bool visible) { m_visible = visible; }
    bool visible_flag() const { return m_visible; }

signals:
    void sig_resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVector<qreal> m_dashes;
    QRect m_rect;
    bool m_visible = true;
};
