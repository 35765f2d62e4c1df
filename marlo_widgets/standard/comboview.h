#pragma once
// The list of a StdIconDropdown: text on the left, item icons on the right.

#include <QListView>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT ComboView : public QListView {
public:
    explicit ComboView(QWidget* parent = nullptr);

protected:
    QStyleOptionViewItem viewOptions() const override;
};
