#pragma once
// The grey full-screen backdrop with a large music picture for sound files.

#include <QWidget>

class music_background : public QWidget {
    Q_OBJECT
public:
    explicit music_background(QWidget* parent = nullptr);
};
