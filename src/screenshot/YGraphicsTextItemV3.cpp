/*
 * Provides a text box that is edited in place and moved by dragging. A left press turns editing on
 * and remembers where the pointer and the item were; moves then shift the item by the pointer's
 * distance from there. Losing the focus turns editing off and ends the movable state. While the
 * box has the focus, a dashed red frame is painted around it.
 */
#include "YGraphicsTextItemV3.h"

#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCharFormat>
#include <QTextCursor>

#include "YImageDrawer.h"

namespace Y_Image_Drawer_GUI {

namespace {
const char* const text_font = "Poppins";
}

YGraphicsTextItemV3::YGraphicsTextItemV3(QGraphicsTextItem* parent, QColor, int size) : QGraphicsTextItem(parent) {
    m_item_type = 9;
    setFont(QFont(QString::fromLatin1(text_font), size));
    // Must come before setFocus: the interaction flags make the item focusable, and an item that
    // is not focusable ignores setFocus.
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setAcceptHoverEvents(true);
    setFocus(Qt::OtherFocusReason);
    setPlainText(QStringLiteral(" "));
}

void YGraphicsTextItemV3::setColors(QColor color) {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    // With nothing selected, this sets the format of the text typed next. setDefaultTextColor
    // below recolours only text that has no colour of its own.
    cursor.setCharFormat(format);
    setTextCursor(cursor);
    setDefaultTextColor(color);
}

void YGraphicsTextItemV3::setFonts(int size) {
    QTextCursor cursor = textCursor();
    QTextCharFormat format;
    format.setFont(QFont(QString::fromLatin1(text_font), size));
    // Merging changes the font and leaves the colour from setColors in place. It applies to the
    // selected text, or without a selection to what is typed next.
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void YGraphicsTextItemV3::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    QStyleOptionGraphicsItem plain(*option);
    // Hides the focus and selection state from Qt, which would otherwise draw its own frame as
    // well.
    plain.state = QStyle::State_None;
    QGraphicsTextItem::paint(painter, &plain, widget);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (!hasFocus())
        return;
    QPen frame(QColor(255, 0, 0), 1, Qt::DashLine);
    frame.setDashPattern({6, 6});
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    const QRect r = option->rect;
    // Drawn one unit inside the item's rectangle, so that the line is not cut off at the edge.
    painter->drawRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2);
}

void YGraphicsTextItemV3::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // focusOutEvent switched editing off, so it has to be on again before the base class
        // handles the click and places the cursor.
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus(Qt::OtherFocusReason);
        m_press_scene_pos = event->scenePos();
        m_press_item_pos = pos();
    }
    QGraphicsTextItem::mousePressEvent(event);
}

void YGraphicsTextItemV3::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_in_change_area)
        return;
    // With the item at (10, 10), a press at (12, 15) and the pointer now at (32, 25), the item
    // goes to (30, 20). The base class is not called, so a drag does not select text.
    setPos(m_press_item_pos + (event->scenePos() - m_press_scene_pos));
    update();
}

// Left empty to suppress the edit menu of QGraphicsTextItem.
void YGraphicsTextItemV3::contextMenuEvent(QGraphicsSceneContextMenuEvent*) {}

void YGraphicsTextItemV3::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QGraphicsTextItem::keyPressEvent(event);
        return;
    }
    // The new line goes to the end of the text, wherever the cursor was. setPlainText also resets
    // the cursor to the start, so it is moved to the end for further typing.
    setPlainText(toPlainText() + QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void YGraphicsTextItemV3::focusInEvent(QFocusEvent* event) { QGraphicsTextItem::focusInEvent(event); }

void YGraphicsTextItemV3::focusOutEvent(QFocusEvent* event) {
    setTextInteractionFlags(Qt::NoTextInteraction);
    m_in_change_area = false;
    set_scene_flag(scene(), "inMove", true);
    set_scene_flag(scene(), "inChangeArea", false);
    QGraphicsTextItem::focusOutEvent(event);
}

void YGraphicsTextItemV3::hoverMoveEvent(QGraphicsSceneHoverEvent*) { whole_item_hover(true); }

void YGraphicsTextItemV3::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    // While the text has the focus it stays movable after the pointer leaves; focusOutEvent clears
    // that state.
    if (!hasFocus())
        whole_item_hover(false);
}

}  // namespace Y_Image_Drawer_GUI
