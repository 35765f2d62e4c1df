#pragma once
// Rounded frameless windows draw their corners and shadows in transparent
// pixels, which only a compositing manager shows as transparent; without one
// they are black. The shaper cuts such windows to what they paint instead.

#include <QObject>
#include <QSet>

class QWidget;

class window_shaper : public QObject {
    Q_OBJECT
public:
    // Watches every top-level window of the program from now on.
    static void install();
    // Marks a translucent window of any kind to be cut like the rounded ones.
    static void shape_to_paint(QWidget* window);

    // Whether a compositing manager runs on the display (X11); elsewhere assumed.
    // Asked of the X server at most once a second.
    static bool compositor_running();
    // Cuts one window to its painted pixels, or removes the cut when a compositor runs.
    static void shape(QWidget* window);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    explicit window_shaper(QObject* parent);
    void schedule(QWidget* window);

    QSet<QWidget*> m_pending;
};
