#pragma once
// The picture of a pinned window, drawn scaled into the whole widget.

#include <QPixmap>
#include <QWidget>

class pin_pixmap : public QWidget {
public:
    pin_pixmap(QPixmap picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
