#pragma once

#include <QToolButton>

// Tool button painted as a dark rounded tag with white text.
class custom_toolbutton : public QToolButton {
    Q_OBJECT
public:
    explicit custom_toolbutton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
