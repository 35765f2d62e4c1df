#pragma once
// Base of the update dialogs: a plain dialog that can put the shared panel
// shadow on its white panel. Drag to move comes with it.

#include <QDialog>

#include "marlo_widgets_global.h"
#include "ugwindowdrag.h"

class MARLO_WIDGETS_EXPORT ugBaseDialog : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool m_bNoUseMaskLayer MEMBER m_bNoUseMaskLayer NOTIFY myNoUseMaskLayerChanged)
public:
    explicit ugBaseDialog(QWidget* parent = nullptr);

    void setShadowEffect(QWidget* w);

    bool m_bNoUseMaskLayer = true;

signals:
    void myNoUseMaskLayerChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    UgWindowDrag m_drag;
};
