#pragma once
// The annotation layer: a translucent widget over a screenshot selection or a
// recorded region, with one scene of annotation items and two views of it:
// the drawing view turns drags and clicks into items, the pass-through view
// shows the items and leaves the mouse to what lies beneath. It keeps the
// undo, redo and clear-all history of two item sets (screen and whiteboard).

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "shape_option.h"

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class input_catcher;

namespace Y_Image_Drawer_GUI {
class YGraphicsItem;
class YGraphicsMosaicItem;
}  // namespace Y_Image_Drawer_GUI

class YImageDrawer : public QWidget {
    Q_OBJECT
public:
    enum DrawType {
        draw_none = 1,
        draw_rect = 2,
        draw_ellipse = 3,
        draw_arrow = 4,
        draw_pen = 5,
        draw_line = 6,
        draw_highlighter = 7,
        draw_mosaic = 8,
        draw_text = 9,
        draw_badge = 10,
        command_undo = 11,
        command_redo = 12,
        command_clear = 13,
        command_white_board = 14,
    };

    YImageDrawer(QWidget* parent, bool on_top);
    ~YImageDrawer() override;

    // Places the layer and builds its scene and drawing view; once, before anything else.
    void setGeometry_(QRect r);
    // Moves the layer; the items keep their places on the screen.
    void setViewtGeometry(QRect r);
    // One emission of the drawing tool bar.
    void setDarwShapeOption(shape_option option, QColor color, int size);
    // Switches the whiteboard off when it is on.
    void close_whiteboard();
    // Creates one item of the current draw type at p (scene coordinates).
    void createItem(const QPoint& p);

    void setType(int type) { m_draw_type = type; }
    void setViewCursor(const QCursor& cursor);
    void setViewSize(QRect r);
    void set_view_color(QGraphicsView* view, QColor color);

    // The items of the active set drawn on a transparent picture of the layer's size.
    QPixmap render_items() const;

    QGraphicsScene* scene() const { return m_scene; }
    QGraphicsView* draw_view() const { return m_draw_view; }
    QGraphicsView* none_view() const { return m_none_view; }
    int draw_type() const { return m_draw_type; }
    int draw_size() const { return m_draw_size; }
    QColor draw_color() const { return m_draw_color; }
    bool white_board() const { return m_white_board; }
    const QList<QGraphicsItem*>& item_list() const { return m_item_list; }
    const QList<QGraphicsItem*>& undo_list() const { return m_undo_list; }
    const QList<QGraphicsItem*>& clear_list() const { return m_clear_list; }
    // Whether clicks currently go through the layer to what lies beneath.
    bool passes_input() const;
    // A layer of its own over the screen (a recording's) rather than a child of an overlay.
    bool floats() const { return m_floats; }
    // What of a floating layer is on the screen without a compositing manager:
    // its marks (the whiteboard's white included); the whole layer with one.
    QRegion shown_region() const { return m_shown_region; }
    // The window that takes a floating layer's mouse while a drawing tool is picked.
    input_catcher* catcher() const { return m_catcher; }

    // Shared by every layer of the process.
    static bool m_is_none;
    static int m_arrow_grade;

signals:
    void sig_undo_redo_state(bool undo_enable, bool redo_enable, bool clear_enable);

public slots:
    void thicknessChanged(int w);
    void colorChanged(QColor c);
    void fontChanged(const QFont& font);
    void vagueChanged(int v);
    void undo();
    void redo();
    void onDrawType(int type);
    void setColor(QColor color);
    void setFont(int size);
    void clearUndoItem();
    void clearAllItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What the drawing view leaves unhandled stops here: over the layer the
    // mouse belongs to it, not to the window beneath.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void select_draw_type(int type);
    void show_draw_view();
    void toggle_white_board();
    void emit_state();
    bool scene_has_items() const;
    // Deletes an item that is neither in the scene nor in any list.
    void release_if_unused(QGraphicsItem* item);
    void release_all_unused(const QList<QGraphicsItem*>& items);
    void update_input_pass();
    // A floating layer without a compositing manager is cut to its marks.
    void marks_changed(const QList<QRectF>& rects);
    void reshape_to_marks();

    bool m_white_board = false;
    int m_draw_size = 3;
    QColor m_draw_color{"#F14B48"};
    QGraphicsView* m_none_view = nullptr;
    QGraphicsView* m_draw_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    int m_draw_type = draw_pen;
    Y_Image_Drawer_GUI::YGraphicsItem* m_draw_item = nullptr;
    bool m_pressed = false;
    QPoint m_press_pos;
    QList<QGraphicsItem*> m_item_list;
    QList<QGraphicsItem*> m_undo_list;
    QList<QGraphicsItem*> m_clear_list;
    QList<QGraphicsItem*> m_park_item_list;
    QList<QGraphicsItem*> m_park_undo_list;
    QList<QGraphicsItem*> m_park_clear_list;
    QPoint m_view_origin;
    Y_Image_Drawer_GUI::YGraphicsMosaicItem* m_mosaic_item = nullptr;
    bool m_floats = false;
    input_catcher* m_catcher = nullptr;
    // The marks as drawn, where they changed since the last cut, and the cut.
    QImage m_marks;
    QRect m_marks_dirty;
    QRegion m_marks_region;
    QRegion m_shown_region;
    QTimer m_shape_timer;
};

// The mosaic tool's cursor for a size 1, 2 or other.
QCursor getMosaicCursor(int n);
