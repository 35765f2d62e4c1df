#pragma once
// The spotlight overlay: darkens its whole rectangle except a clear circle
// around the global pointer position from mouse_history. The owner sets its
// geometry to the recording region and its radius from the size popup's ratio.

#include <QPoint>
#include <QTimer>
#include <QWidget>

class spotlight_widget : public QWidget {
    Q_OBJECT
public:
    explicit spotlight_widget(QWidget* parent = nullptr);
    ~spotlight_widget() override;

    // Radius of the clear circle in logical pixels.
    void set_radius(int radius);
    // Follows the hub's positions (queued); the connection exists at most once.
    void listen_mouse_event();
    void unlisten_mouse_event();

    int radius() const { return m_radius; }
    QPoint centre() const { return m_centre; }

    // The radius for a size ratio of the popup on an overlay of that logical height.
    static int radius_for(int height, float ratio) { return int(float(height) * ratio); }

    static constexpr int shade_alpha = 200;
    // Width of the band that stands for the shade where nothing composites.
    static constexpr int outline_width = 8;

public slots:
    void on_global_mouse_pos(long x, long y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reshape();
    // Centres the circle on where the pointer is now; with `moved_only`, only
    // when it is elsewhere than at the last look (the hook's moves stand).
    void follow_pointer(bool moved_only);
    // The clear circle's square, grown by `grow` on every side.
    QRect clear_rect(int grow) const;

    int m_radius = 100;
    QPoint m_centre;
    bool m_listening = false;
    // The hook reports motion only: a pointer that jumps (warped, or a tablet)
    // and stops is found by asking where it is, a few times a second while shown.
    QTimer m_position_check;
    QPoint m_looked_at;  // global, where the pointer was at the last look
};
