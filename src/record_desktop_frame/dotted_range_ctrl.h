#pragma once
// The recording-region frame: the dashed line, eight resize handles and the
// move handle, all top-level windows. The controller keeps the region, holds
// a minimum size while a handle is dragged, keeps the region on the primary
// screen while it is moved, and reports resizes. It owns none of the widgets.

#include <QList>
#include <QObject>
#include <QRect>

#include "EllipseWidget.h"

class CenterMove;
class dotted_range_line;

class dotted_range_ctrl : public QObject {
    Q_OBJECT
public:
    explicit dotted_range_ctrl(QObject* parent = nullptr);

    void create_dotted(QRect rect, QWidget* parent);
    void set_size(QPoint top_left, QPoint bottom_right);
    void set_size(QRect rect);
    void visible_dotted(bool visible);
    void visible_center_widget(bool visible);
    void visible_center_widget();
    void visible_ellipse_widget(bool visible);
    bool is_visible() const;
    QRect get_size() const;
    void destroy_dotted();
    // Above every window (while recording), or a mark on the desktop that the
    // program's windows opened after it lie above; above every window until set.
    void set_above_all(bool above);
    void reset_ellipse_pos(QRect rect, const QList<EllipseWidget*>& handles);
    // The minimum-size rule of a handle drag; false refuses the step.
    bool is_move_dotted_line(stretch_state state, EllipseWidget* handle, QPoint& point);

    // The stored region (which may differ from the line's rect by the line's shift).
    QRect region() const { return m_region; }
    const QList<EllipseWidget*>& handles() const { return m_handles; }
    CenterMove* center() const { return m_center; }

    // The handle rectangles of a region, in handle order.
    static QList<QRect> handle_rects(const QRect& region);
    // Where the move handle's top-left goes for a region.
    static QPoint center_pos(const QRect& region);

signals:
    void sig_size_or_place_change(QRect rect);

public slots:
    void on_ellipse_offest(stretch_state state, QPoint point);
    void on_center_move_widget_offest(QPoint point);

private:
    bool smaller_than_screen() const;
    void show_center_when_smaller();

    QRect m_region;
    dotted_range_line* m_line = nullptr;
    QList<QRect> m_handle_rects;
    QList<stretch_state> m_states;
    QList<EllipseWidget*> m_handles;
    CenterMove* m_center = nullptr;
    bool m_above_all = true;
};
