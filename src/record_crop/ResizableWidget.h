#pragma once
// The crop rectangle over the editor's preview: moved and resized by the
// mouse and the arrow keys, it paints its frame, handles and the dimming
// around it onto its parent.

#include <QPoint>
#include <QWidget>

class ResizableWidget : public QWidget {
    Q_OBJECT
public:
    enum mode { none = 0, move_mode, top_left, top, top_right, right, bottom_right, bottom, bottom_left, left };
    static constexpr int min_side = 101;

    ResizableWidget(QWidget* parent, QPoint position, QWidget* child = nullptr);

    int resize_mode() const { return m_mode; }

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(QRect rect);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void setCursorShape(const QPoint& p);
    void paint_on_parent();

    int m_mode = none;
    QPoint m_offset;
};
