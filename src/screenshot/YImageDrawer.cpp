/*
 * Turns mouse events on the drawing view into items of one scene and records them in lists for
 * undo, redo and clear-all. Tool choices come in through setDarwShapeOption or onDrawType, which
 * show one of the two views and then settle whether the mouse passes through. setGeometry_ has to
 * run first, since methods such as setViewtGeometry use its scene and view unchecked. An item
 * belongs to the scene while it is in it and to the lists otherwise. For a floating layer, scene
 * changes are gathered for a short while and then become the window's shape.
 */
#include "YImageDrawer.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSet>
#include <QWindow>
#include <glog/logging.h>

#include "YGraphicsArrowItem.h"
#include "YGraphicsChangeItem.h"
#include "YGraphicsEllipseItem.h"
#include "YGraphicsLineItem.h"
#include "YGraphicsMosaicItem.h"
#include "YGraphicsPenItem.h"
#include "YGraphicsRectItem.h"
#include "YGraphicsTextItemV3.h"
#include "YGraphicsTipItem.h"
#include "YGraphicsTipItemPanel.h"
#include "floating_window.h"
#include "input_catcher.h"
#include "window_shaper.h"

using namespace Y_Image_Drawer_GUI;

bool YImageDrawer::m_is_none = true;
int YImageDrawer::m_arrow_grade = 1;

namespace {
const char* const clear_marker_tip = "clear";

QPen stroke_pen(const QColor& color, int width) {
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The annotation classes inherit YGraphicsItem beside their Qt base, so a static cast cannot get
// from one base to the other. The result is null for scene items without that base, and callers
// have to check it.
YGraphicsItem* annotation(QGraphicsItem* item) { return dynamic_cast<YGraphicsItem*>(item); }

void hide_handles(QGraphicsItem* item) {
    if (YGraphicsItem* a = annotation(item))
        a->hideChange();
}

// Only wholly opaque pixels stay when the layer is cut to what it paints: a
// half-transparent edge would show its colour darkened toward black (a dark
// fringe) where nothing composites.
constexpr int shown_alpha = 255;

// The pixels of `image` (premultiplied) that are shown, as a region: one band
// per run of rows that show the same spans.
QRegion region_of_alpha(const QImage& image) {
    // Equal neighbouring rows share one band. If rows 0 and 1 both show pixels 1 and 2 and row 2
    // shows nothing, the band is {1, 3} from top 0, and row 2 closes it as QRect(1, 0, 2, 2). The
    // rectangles come out sorted by top, then left, without overlap, as setRects requires.
    QVector<QRect> rects;
    QVector<QPair<int, int>> band, row;
    int band_top = 0;
    auto close_band = [&](int bottom) {
        for (const auto& span : band)
            rects.append(QRect(span.first, band_top, span.second - span.first, bottom - band_top));
    };
    for (int y = 0; y < image.height(); ++y) {
        row.clear();
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(line[x]) < shown_alpha) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) >= shown_alpha)
                ++x;
            row.append({start, x});
        }
        if (row != band) {
            close_band(y);
            band = row;
            band_top = y;
        }
    }
    // No differing row follows the last band, so the image's height closes it; an empty band adds
    // nothing.
    close_band(image.height());
    QRegion region;
    if (!rects.isEmpty())
        region.setRects(rects.constData(), rects.size());
    return region;
}
}  // namespace

YImageDrawer::YImageDrawer(QWidget* parent, bool on_top) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (on_top) {
        m_floats = true;
        // A recording's layer floats over the screen, under the bars. Its own
        // window only shows the marks: the mouse reaches it through the input
        // catcher while a drawing tool is picked.
        setWindowFlags(Qt::WindowTransparentForInput);
        floating_window::make(this, floating_window::layer_drawing);
        m_shape_timer.setSingleShot(true);
        m_shape_timer.setInterval(15);
        connect(&m_shape_timer, &QTimer::timeout, this, &YImageDrawer::reshape_to_marks);
    } else if (!parent)
        setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // Over a parent (the screenshot overlay) the layer stays a child widget: X11
    // shows a translucent top-level window black unless a compositing manager
    // runs, while a child is composed over its parent by Qt itself.
}

YImageDrawer::~YImageDrawer() {
    // Items out of the scene belong to the layer; those in it go with the scene.
    QSet<QGraphicsItem*> unused;
    // A set, so that an item found in several lists is deleted once.
    for (const QList<QGraphicsItem*>* list : {&m_item_list, &m_undo_list, &m_clear_list, &m_park_item_list,
                                              &m_park_undo_list, &m_park_clear_list})
        for (QGraphicsItem* item : *list)
            if (item && !item->scene())
                unused.insert(item);
    m_item_list.clear();
    m_undo_list.clear();
    m_clear_list.clear();
    m_park_item_list.clear();
    m_park_undo_list.clear();
    m_park_clear_list.clear();
    qDeleteAll(unused);
    // The views go before the scene they show. Deleting a child also takes it off this widget's
    // child list, so QWidget's destructor does not delete it again.
    delete m_none_view;
    delete m_draw_view;
    delete m_scene;
}

void YImageDrawer::setGeometry_(QRect r) {
    m_view_origin = r.topLeft();
    setGeometry(r);
    m_scene = new QGraphicsScene(this);
    m_draw_view = new QGraphicsView(m_scene, this);
    m_draw_view->setStyleSheet(QStringLiteral("background:rgba(255,255,255,0.01);border:0px"));
    m_draw_view->setRenderHint(QPainter::Antialiasing);
    m_draw_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_draw_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_draw_view->viewport()->installEventFilter(this);
    const QPixmap cursor(QStringLiteral(":/image/wihte_board/icon_cusor.png"));
    m_draw_view->setCursor(QCursor(cursor, cursor.width() / 2, cursor.height() / 2));
    m_draw_view->setGeometry(0, 0, r.width(), r.height());
    m_scene->setProperty("inChangeArea", false);
    // The scene rectangle starts at (0, 0) and has the view's size, so scene coordinates equal
    // viewport pixels. eventFilter relies on this when it hands mouse positions straight to
    // createItem and rerect.
    m_scene->setSceneRect(0, 0, m_draw_view->width(), m_draw_view->height());
    m_draw_view->show();
    // The items keep their focus, editing frames and handles as in an active
    // window whether or not the layer holds the keyboard (a recording's seldom does).
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_scene, &activate);
    if (floats()) {
        // Nothing of the layer itself takes the mouse: no veil is needed.
        m_draw_view->setStyleSheet(QStringLiteral("background:transparent;border:0px"));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            m_catcher = new input_catcher(this, m_draw_view->viewport());
        connect(m_scene, &QGraphicsScene::changed, this, &YImageDrawer::marks_changed);
        // Cut before it is first shown, or it would show black for a moment.
        reshape_to_marks();
    }
    update_input_pass();
}

void YImageDrawer::setViewtGeometry(QRect r) {
    setGeometry(r);
    m_draw_view->setGeometry(0, 0, r.width(), r.height());
    m_scene->setSceneRect(0, 0, r.width(), r.height());
    // The items move against the layer. From origin (100, 100) to (120, 90) the shift is (-20,
    // 10): an item at (50, 50) goes to (30, 60) and stays at (150, 150) on the screen.
    const QPoint shift = m_view_origin - r.topLeft();
    for (QGraphicsItem* item : m_scene->items()) {
        // Children follow their parent; shifting them too would move them twice.
        if (item->parentItem())
            continue;
        item->moveBy(shift.x(), shift.y());
        // Points kept in scene coordinates move too, or an arrow's tip would
        // jump back at its next outline.
        if (YGraphicsItem* a = annotation(item)) {
            a->m_start_pos += shift;
            a->m_end_pos += shift;
        }
    }
    m_view_origin = r.topLeft();
}

void YImageDrawer::show_draw_view() {
    if (m_draw_view)
        m_draw_view->show();
    if (m_none_view)
        m_none_view->hide();
}

void YImageDrawer::select_draw_type(int type) {
    m_draw_type = type;
    show_draw_view();
    m_is_none = false;
    // Has to follow show_draw_view, because passes_input judges by which view is hidden.
    update_input_pass();
}

void YImageDrawer::setDarwShapeOption(shape_option option, QColor color, int size) {
    bool store = true;
    switch (option) {
    case shape_cursor:
    case shape_close: onDrawType(draw_none); break;
    case shape_pen: select_draw_type(draw_pen); break;
    case shape_highlight:
        select_draw_type(draw_highlighter);
        // The widened value is what gets stored below: picking 8 makes later strokes 14 wide.
        size += 6;
        break;
    case shape_line: select_draw_type(draw_line); break;
    case shape_arrow:
        // Other sizes leave the grade as it was.
        if (size == 3)
            m_arrow_grade = 1;
        else if (size == 8)
            m_arrow_grade = 2;
        else if (size == 16)
            m_arrow_grade = 3;
        select_draw_type(draw_arrow);
        break;
    case shape_rect: select_draw_type(draw_rect); break;
    case shape_ellipse: select_draw_type(draw_ellipse); break;
    case shape_numbering: select_draw_type(draw_badge); break;
    case shape_text: select_draw_type(draw_text); break;
    case shape_white_board:
        onDrawType(command_white_board);
        // The colour and size that come with a command are not taken over, so the current tool
        // keeps its own.
        store = false;
        break;
    case shape_undo:
    case shape_redo:
        show_draw_view();
        option == shape_undo ? undo() : redo();
        m_is_none = false;
        update_input_pass();
        store = false;
        break;
    case shape_clear:
        // Cleared badges stay alive for undo and so do not give their numbers back. Without the
        // reset, the next badge would count on from them instead of starting at 1. Undone badges
        // deleted by clearAllItem cannot push the counter below 0.
        YGraphicsTipItemPanel::count = 0;
        clearAllItem();
        store = false;
        break;
    default: break;  // pin, mosaic and unknown codes only store
    }
    if (store) {
        m_draw_size = size;
        m_draw_color = color;
    }
    // Once the layer takes the mouse for it (or lets it through).
    LOG(INFO) << "drawing layer: option " << int(option) << " picked";
}

void YImageDrawer::close_whiteboard() {
    if (m_white_board)
        onDrawType(command_white_board);
}

void YImageDrawer::onDrawType(int type) {
    // Commands leave the picked tool alone: a redo (12) while the pen (5) is picked keeps 5,
    // whereas draw_none (1) replaces it.
    if (type < command_undo || type > command_white_board)
        m_draw_type = type;
    if (type == command_white_board) {
        toggle_white_board();
        return;
    }
    if (type == command_clear) {
        YGraphicsTipItemPanel::count = 0;
        clearAllItem();
        return;
    }
    if (type == draw_none) {
        if (floats())
            floating_window::give_keyboard_back(this);
        // Built on first use and kept. It shares the scene with the drawing view, so changing
        // views moves no items.
        if (!m_none_view)
            m_none_view = new QGraphicsView(m_scene, this);
        m_none_view->setStyleSheet(QStringLiteral("border:0px"));
        m_none_view->viewport()->setAttribute(Qt::WA_TranslucentBackground);
        m_none_view->viewport()->setWindowFlags(m_none_view->viewport()->windowFlags() | Qt::FramelessWindowHint);
        m_none_view->setGeometry(m_draw_view->geometry());
        m_none_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_none_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_none_view->setRenderHint(QPainter::Antialiasing);
        m_none_view->setBackgroundBrush(m_white_board ? QBrush(Qt::white) : QBrush(Qt::transparent));
        m_none_view->show();
        m_draw_view->hide();
        m_is_none = true;
        update_input_pass();
        return;
    }
    show_draw_view();
    if (type == command_redo)
        redo();
    else if (type == command_undo)
        undo();
    m_is_none = false;
    update_input_pass();
}

void YImageDrawer::toggle_white_board() {
    m_white_board = !m_white_board;
    const QBrush brush = m_white_board ? QBrush(Qt::white) : QBrush(Qt::transparent);
    m_draw_view->setBackgroundBrush(brush);
    if (m_none_view)
        m_none_view->setBackgroundBrush(brush);
    // Only the item lists need moving, since undone and cleared items are already out of the
    // scene. With a and b drawn and c parked, the scene ends up with c alone, and a and b are
    // parked. Swapping all three pairs of lists gives each surface its own history.
    for (QGraphicsItem* item : qAsConst(m_item_list)) {
        hide_handles(item);
        m_scene->removeItem(item);
    }
    for (QGraphicsItem* item : qAsConst(m_park_item_list))
        m_scene->addItem(item);
    m_item_list.swap(m_park_item_list);
    m_undo_list.swap(m_park_undo_list);
    m_clear_list.swap(m_park_clear_list);
    emit_state();
    m_is_none = false;
    update_input_pass();
    // A new background brush is no change of the scene, so marks_changed would not report it.
    if (floats())
        reshape_to_marks();
}

bool YImageDrawer::scene_has_items() const { return m_scene && !m_scene->items().isEmpty(); }

void YImageDrawer::emit_state() {
    emit sig_undo_redo_state(!m_item_list.isEmpty(), !m_undo_list.isEmpty(), scene_has_items());
}

void YImageDrawer::release_if_unused(QGraphicsItem* item) {
    if (!item || item->scene())
        return;
    for (const QList<QGraphicsItem*>* list : {&m_item_list, &m_undo_list, &m_clear_list, &m_park_item_list,
                                              &m_park_undo_list, &m_park_clear_list})
        if (list->contains(item))
            return;
    // m_draw_item points at the other base class, so the item is converted before comparing.
    // Without the reset, the next mouse move would call rerect on a deleted item.
    if (annotation(item) == m_draw_item)
        m_draw_item = nullptr;
    delete item;
}

void YImageDrawer::release_all_unused(const QList<QGraphicsItem*>& items) {
    for (QGraphicsItem* item : items)
        release_if_unused(item);
}

void YImageDrawer::clearUndoItem() {
    // The list is emptied before its items are released: release_if_unused keeps whatever a list
    // still holds, so the other order would delete nothing.
    const QList<QGraphicsItem*> undone = m_undo_list;
    m_undo_list.clear();
    release_all_unused(undone);
}

void YImageDrawer::undo() {
    if (!m_clear_list.isEmpty()) {
        QGraphicsItem* last = m_clear_list.takeLast();
        // The marker on top with no current items means that nothing was drawn since clear-all, so
        // the whole cleared set returns in its old order. The marker itself has been taken off and
        // is deleted.
        if (last && last->toolTip() == QLatin1String(clear_marker_tip) && m_item_list.isEmpty()) {
            const QList<QGraphicsItem*> restored = m_clear_list;
            m_clear_list.clear();
            for (QGraphicsItem* item : restored) {
                m_scene->addItem(item);
                m_item_list.append(item);
            }
            release_if_unused(last);
            emit_state();
            return;
        }
        release_if_unused(last);
    }
    if (m_item_list.isEmpty())
        return;
    QGraphicsItem* item = m_item_list.takeLast();
    hide_handles(item);
    // removeItem hands ownership back to the layer; from here the undo list keeps the item for
    // redo.
    m_scene->removeItem(item);
    m_undo_list.append(item);
    emit_state();
}

void YImageDrawer::redo() {
    if (m_undo_list.isEmpty())
        return;
    QGraphicsItem* item = m_undo_list.takeLast();
    m_scene->addItem(item);
    m_item_list.append(item);
    emit_state();
}

void YImageDrawer::clearAllItem() {
    const QList<QGraphicsItem*> undone = m_undo_list;
    m_undo_list.clear();
    release_all_unused(undone);
    if (m_item_list.isEmpty())
        return;
    for (QGraphicsItem* item : qAsConst(m_item_list)) {
        hide_handles(item);
        m_scene->removeItem(item);
    }
    // The marker never enters the scene; its tool tip alone tells undo that a clear-all happened.
    // With a and b drawn, the clear list becomes a, b, marker and the item list is empty.
    auto* marker = new YGraphicsLineItem(QPointF(0, 0), QSize(0, 0));
    marker->setToolTip(QLatin1String(clear_marker_tip));
    m_item_list.append(marker);
    // Only the latest clear-all is kept. The earlier set is released after the lists have changed,
    // so that none of them still holds it.
    const QList<QGraphicsItem*> replaced = m_clear_list;
    m_clear_list = m_item_list;
    m_item_list.clear();
    release_all_unused(replaced);
    // emit_state would switch undo off, as the item list is now empty, yet the clear-all itself
    // can be undone.
    emit sig_undo_redo_state(true, false, scene_has_items());
}

void YImageDrawer::createItem(const QPoint& p) {
    // A new item ends the redo history.
    clearUndoItem();
    QGraphicsItem* item = nullptr;
    YGraphicsItem* drawn = nullptr;
    const QPen pen = stroke_pen(m_draw_color, m_draw_size);
    switch (m_draw_type) {
    case draw_rect: {
        auto* rect = new YGraphicsRectItem(p, QSizeF(2, 2));
        rect->setPen(pen);
        item = rect, drawn = rect;
        break;
    }
    case draw_ellipse: {
        auto* ellipse = new YGraphicsEllipseItem(p, QSizeF(2, 2));
        ellipse->setPen(pen);
        item = ellipse, drawn = ellipse;
        break;
    }
    case draw_arrow: {
        auto* arrow = new YGraphicsArrowItem(p, QSize(2, 2));
        // An arrow is filled, not stroked. The pen still carries the width, which thicknessChanged
        // alters before it rebuilds the path.
        QPen none(Qt::NoPen);
        none.setWidth(m_draw_size);
        arrow->setPen(none);
        arrow->setBrush(QBrush(m_draw_color));
        item = arrow, drawn = arrow;
        break;
    }
    case draw_pen:
    case draw_highlighter: {
        auto* stroke = new YGraphicsPenItem(p, QSize(2, 2));
        QColor color = m_draw_color;
        // Over the screen without a compositing manager a half-transparent stroke
        // would show darkened, not see-through: there it is drawn opaque.
        if (m_draw_type == draw_highlighter)
            color.setAlphaF(floats() && !window_shaper::compositor_running() ? 1.0 : 0.5);
        stroke->setPen(stroke_pen(color, m_draw_size));
        item = stroke, drawn = stroke;
        break;
    }
    case draw_line: {
        auto* line = new YGraphicsLineItem(p, QSize(0, 0));
        line->setPen(pen);
        item = line, drawn = line;
        break;
    }
    case draw_text: {
        auto* text = new YGraphicsTextItemV3(nullptr, m_draw_color, m_draw_size);
        text->setPos(p);
        text->setColors(m_draw_color);
        text->setFonts(m_draw_size);
        item = text, drawn = text;
        break;
    }
    case draw_badge: {
        auto* badge = new YGraphicsTipItem(m_draw_color, m_draw_size);
        badge->setPos(p);
        badge->update();
        // Centres the disc on the clicked point: size 8 gives a 48 by 48 panel, so a click at
        // (100, 100) puts its corner at (76, 76).
        badge->setPos(p - QPoint(badge->m_panel->width() / 2, badge->m_panel->height() / 2));
        item = badge, drawn = badge;
        break;
    }
    // A type without an item here, such as draw_none, leaves m_draw_item as it was, which is why
    // eventFilter tests it again after the call.
    default: return;
    }
    m_draw_item = drawn;
    drawn->m_start_pos = p;
    m_scene->addItem(item);
    // A new text takes the typing at once, also when another item had the focus.
    if (m_draw_type == draw_text)
        item->setFocus(Qt::OtherFocusReason);
    // A leftover flag would make the next release count as the end of a move and place nothing.
    m_scene->setProperty("inMove", false);
    m_item_list.append(item);
    emit sig_undo_redo_state(true, false, scene_has_items());
}

bool YImageDrawer::eventFilter(QObject* watched, QEvent* event) {
    if (!m_draw_view || watched != m_draw_view->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // While a badge's panel has the focus, a press starts no drawing, and the moves and
        // release after it are ignored too because m_pressed stays false.
        if (e->button() == Qt::LeftButton && !scene_flag(m_scene, "OccupyFocus")) {
            m_pressed = true;
            m_press_pos = QPoint(qRound(e->localPos().x()), qRound(e->localPos().y()));
        }
        // A floating layer takes the keyboard only to type: for a new text or
        // badge, or a press on a text.
        if (floats() && e->button() == Qt::LeftButton &&
            (m_draw_type == draw_text || m_draw_type == draw_badge ||
             dynamic_cast<QGraphicsTextItem*>(m_draw_view->itemAt(e->pos()))))
            floating_window::take_keyboard(this);
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at(qRound(e->localPos().x()), qRound(e->localPos().y()));
        // Texts, badges and the mosaic are not stretched by dragging; the first two are placed on
        // release.
        if (m_draw_type >= draw_text || m_draw_type == draw_mosaic)
            break;
        if (!m_pressed || scene_flag(m_scene, "inChangeArea"))
            break;
        if (!m_draw_item) {
            // The item is made at the first real movement, so a plain click leaves no stray shape.
            // Pressed at (10, 10), a move to (12, 10) creates it at (10, 10) and stretches it to
            // (12, 10).
            if (at == m_press_pos)
                break;
            createItem(m_press_pos);
            if (!m_draw_item)
                break;
        }
        m_draw_item->rerect(at);
        break;
    }
    case QEvent::MouseButtonRelease:
        // For texts and badges the release decides: over an item's drag area nothing is made,
        // after a move only the flag is cleared, and otherwise the item appears where the button
        // went down.
        if (m_pressed && m_draw_type >= draw_text && !scene_flag(m_scene, "inChangeArea")) {
            if (scene_flag(m_scene, "inMove"))
                m_scene->setProperty("inMove", false);
            else
                createItem(m_press_pos);
        }
        m_pressed = false;
        // The finished item is let go, so the next drag creates a new one.
        m_draw_item = nullptr;
        break;
    default: break;
    }
    // The events are only watched: the base returns false and the view still delivers them to the
    // items.
    return QWidget::eventFilter(watched, event);
}

bool YImageDrawer::passes_input() const {
    // isHidden tells whether a view itself was hidden. isVisible would be false for both views
    // while the layer is not shown, and would give the wrong answer before the first show. The
    // whiteboard covers what lies beneath, so it keeps the mouse.
    return m_none_view && !m_none_view->isHidden() && m_draw_view && m_draw_view->isHidden() && !m_white_board;
}

void YImageDrawer::update_input_pass() {
    const bool pass = passes_input();
    if (!floats()) {
        setAttribute(Qt::WA_TransparentForMouseEvents, pass);
        return;
    }
    // The catcher is the only part of a floating layer that takes the mouse.
    if (m_catcher)
        m_catcher->set_active(isVisible() && !pass);
}

void YImageDrawer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (floats())
        reshape_to_marks();
    update_input_pass();
}

void YImageDrawer::hideEvent(QHideEvent* event) {
    // The catcher has to stop with the layer, or it would go on taking the mouse for marks that
    // are no longer shown.
    if (m_catcher)
        m_catcher->set_active(false);
    if (floats())
        floating_window::give_keyboard_back(this);
    QWidget::hideEvent(event);
}

void YImageDrawer::moveEvent(QMoveEvent* event) {
    if (m_catcher)
        m_catcher->follow_target();
    QWidget::moveEvent(event);
}

void YImageDrawer::resizeEvent(QResizeEvent* event) {
    if (m_catcher)
        m_catcher->follow_target();
    if (floats() && m_scene)
        m_shape_timer.start();
    QWidget::resizeEvent(event);
}

void YImageDrawer::marks_changed(const QList<QRectF>& rects) {
    // Rounded out to whole pixels and widened by one to take in antialiased edges: (10.2, 5.5)
    // sized 4 by 3 becomes (10, 5) sized 5 by 4, then (9, 4) sized 7 by 6.
    for (const QRectF& r : rects)
        m_marks_dirty |= r.toAlignedRect().adjusted(-1, -1, 1, 1);
    // A running timer is not restarted, so steady drawing cannot put the cut off: it is due 15 ms
    // after the first change of a batch.
    if (!m_shape_timer.isActive())
        m_shape_timer.start();
}

void YImageDrawer::reshape_to_marks() {
    if (!floats() || !m_scene)
        return;
    if (window_shaper::compositor_running()) {
        if (m_shown_region != QRegion(rect()))
            floating_window::clear_shape(this);
        m_shown_region = QRegion(rect());
        // Dropping the picture makes the size test below fail if the compositing manager goes
        // away, which forces a full redraw and a new cut.
        m_marks = QImage();
        return;
    }
    if (m_marks.size() != size()) {
        m_marks = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        // The new image's pixels are undefined until painted, so all of it counts as changed.
        m_marks_dirty = rect();
        m_marks_region = QRegion();
    }
    // Only where the scene changed is drawn again.
    const QRect dirty = m_marks_dirty & rect();
    m_marks_dirty = QRect();
    if (!dirty.isEmpty()) {
        QPainter painter(&m_marks);
        // Source mode replaces the old pixels; painting transparent over them in the normal mode
        // would leave them in place.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(dirty, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        m_scene->render(&painter, QRectF(dirty), QRectF(dirty));
        painter.end();
        // The cut-out is scanned from its own (0, 0), so its region is moved back: with a dirty
        // area at (40, 20), its pixel (3, 2) is (43, 22) of the layer.
        m_marks_region = m_marks_region.subtracted(QRegion(dirty))
                             .united(region_of_alpha(m_marks.copy(dirty)).translated(dirty.topLeft()));
    }
    const QRegion shown = m_white_board ? QRegion(rect()) : m_marks_region;
    // After a full redraw the shape is set even when it looks unchanged. The very first cut of an
    // empty layer equals the empty initial m_shown_region and would otherwise be skipped.
    if (shown != m_shown_region || dirty == rect()) {
        m_shown_region = shown;
        floating_window::set_shape(this, shown);
    }
}

void YImageDrawer::mousePressEvent(QMouseEvent* event) { event->accept(); }

void YImageDrawer::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void YImageDrawer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void YImageDrawer::thicknessChanged(int w) {
    if (m_scene) {
        // Only the focused shape changes here; the width for new items is m_draw_size, which
        // setFont sets.
        if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(m_scene->focusItem())) {
            QPen pen = shape->pen();
            pen.setWidth(w);
            shape->setPen(pen);
            if (auto* arrow = dynamic_cast<YGraphicsArrowItem*>(shape))
                arrow->makePath();
            shape->update();
        }
    }
    if (m_mosaic_item)
        m_mosaic_item->m_mosaic_size = w;
    if (m_draw_type == draw_mosaic && m_draw_view)
        m_draw_view->setCursor(getMosaicCursor(w));
}

void YImageDrawer::colorChanged(QColor c) {
    if (!m_scene)
        return;
    auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(m_scene->focusItem());
    if (!shape)
        return;
    // An arrow has its colour in the brush, the other shapes in the pen, as createItem sets them
    // up.
    if (dynamic_cast<YGraphicsArrowItem*>(shape)) {
        shape->setBrush(QBrush(c));
    } else {
        QPen pen = shape->pen();
        pen.setColor(c);
        shape->setPen(pen);
    }
    shape->update();
}

void YImageDrawer::fontChanged(const QFont&) {}

void YImageDrawer::vagueChanged(int v) {
    if (!m_mosaic_item)
        return;
    const int cell = int(v * 0.3);
    m_mosaic_item->m_cell_size = cell < 4 ? 3 : cell;
    m_mosaic_item->makeMosaic();
    m_mosaic_item->update();
}

void YImageDrawer::setColor(QColor color) { m_draw_color = color; }

void YImageDrawer::setFont(int size) { m_draw_size = size; }

void YImageDrawer::setViewCursor(const QCursor& cursor) {
    static const QCursor first = cursor;
    if (m_draw_view)
        m_draw_view->setCursor(first);
}

void YImageDrawer::setViewSize(QRect r) {
    // Unlike in setViewtGeometry, no item is shifted: the marks keep their places within the layer
    // and move with it on the screen.
    m_scene->setSceneRect(QRectF(m_scene->sceneRect().topLeft(), QSizeF(r.size())));
    setGeometry(r);
    m_draw_view->setGeometry(0, 0, r.width(), r.height());
}

void YImageDrawer::set_view_color(QGraphicsView* view, QColor color) {
    if (view)
        view->setBackgroundBrush(QBrush(color));
}

QPixmap YImageDrawer::render_items() const {
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    if (!m_scene)
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white comes from the views' background brush, which rendering the scene does not
    // include.
    if (m_white_board)
        painter.fillRect(picture.rect(), Qt::white);
    // The handles are no part of the picture.
    QList<QGraphicsItem*> hidden;
    // Only handles visible now are hidden and remembered, so those already hidden are not switched
    // on afterwards.
    for (QGraphicsItem* item : m_scene->items())
        if (item->isVisible() && dynamic_cast<YGraphicsChangeItem*>(item)) {
            item->setVisible(false);
            hidden.append(item);
        }
    m_scene->render(&painter, QRectF(picture.rect()), m_scene->sceneRect());
    for (QGraphicsItem* item : hidden)
        item->setVisible(true);
    return picture;
}

QCursor getMosaicCursor(int n) {
    // Built at the first call rather than at program start, because a QPixmap needs the
    // application object to exist.
    static const QCursor small(QPixmap(QStringLiteral(":/min.png")), 9, 9);
    static const QCursor middle(QPixmap(QStringLiteral(":/middle.png")), 19, 19);
    static const QCursor large(QPixmap(QStringLiteral(":/max.png")), 29, 29);
    return n == 1 ? small : n == 2 ? middle : large;
}
