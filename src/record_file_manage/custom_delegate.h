#pragma once
// Row delegate of the library list: every row has one size and the view paints
// nothing of its own, so only the entry widgets are seen.

#include <QSize>
#include <QStyledItemDelegate>

class custom_delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    custom_delegate(QSize size, QObject* parent = nullptr) : QStyledItemDelegate(parent), m_size(size) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_size; }
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    QSize m_size;
};
