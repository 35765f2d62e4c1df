#pragma once
// Gives every row of the window chooser the row widget's fixed size.

#include <QStyledItemDelegate>

class item_delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
