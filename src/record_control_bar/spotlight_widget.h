#pragma once
// The spotlight over the recording region.
// Least body: the interface its owners call; it darkens nothing yet.

#include <QWidget>

class spotlight_widget : public QWidget {
    Q_OBJECT
public:
    explicit spotlight_widget(QWidget* parent = nullptr);

    void set_radius(int radius);
    void listen_mouse_event();
    void unlisten_mouse_event();
    int radius() const { return m_radius; }

public slots:
    void on_global_mouse_pos(long x, long y);

private:
    int m_radius = 100;
};
