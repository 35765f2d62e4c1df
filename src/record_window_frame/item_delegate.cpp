/*
 * Reports 512 by 37 for every row, whatever its style or index.
 */
#include "item_delegate.h"

QSize item_delegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(512, 37);
}
