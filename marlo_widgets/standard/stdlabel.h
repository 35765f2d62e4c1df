/*
 * Adds to QLabel an override for mouse release, not press, and a signal without arguments.
 */
#pragma once
// A label that reports clicks.

#include <QLabel>

#include "marlo_widgets_global.h"

class MARLO_WIDGETS_EXPORT StdLabel : public QLabel {
    Q_OBJECT
public:
    explicit StdLabel(QWidget* parent = nullptr);

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
