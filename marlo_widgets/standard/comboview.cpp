/*
 * Adjusts how the list lays out its items: the base class's options are kept except for alignment
 * and the decoration's side.
 */
#include "comboview.h"

ComboView::ComboView(QWidget* parent) : QListView(parent) {}

QStyleOptionViewItem ComboView::viewOptions() const {
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    return option;
}
