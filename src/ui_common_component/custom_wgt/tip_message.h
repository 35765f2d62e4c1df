#pragma once

#include <QSize>
#include <QWidget>

// Hint labels that fade out by themselves.
class tip_message : public QWidget {
    Q_OBJECT
public:
    // Centres w on ref (the default screen when ref is null), shifted by dx, dy.
    static void widgetCenter(QWidget* w, int dx, int dy, QWidget* ref);
    static void showHintLabel(QWidget* parent, QString text, QString font_size, QString color,
                              QString background, int dx, int dy, int duration_ms,
                              QSize padding);
    static void showHintLabelV2(QWidget* parent, QString text, QString font_size, QString color,
                                QString background, int dx, int dy, int duration_ms);
    static void showHintLabelV3(QWidget* parent, QString text, QString font_size, QString color,
                                QString background, int dx, int dy, int duration_ms);

private:
    tip_message() = delete;
};
