#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>

class QTimer;

// Software frame display: frames arrive from any thread, are fitted and scaled
// into one preallocated buffer under the mutex and painted on the main thread.
class video_display : public QWidget {
    Q_OBJECT
public:
    explicit video_display(QWidget* parent = nullptr);
    ~video_display() override;

    // Any thread. The caller's buffer may be reused once this returns.
    void input_data(uchar* data, int width, int height, bool rgba);
    void set_full_screen(bool full);
    // Returns once a frame swap or paint in progress has ended.
    void stop_render();

    static constexpr int scale_buffer_pixels = 12000000;

signals:
    void sig_is_visible_player_bar(bool visible);
    void sig_close_full_screen(bool dclick);
    void sig_click_playbtn();

public slots:
    void on_update();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Keeps a copy of the size for the frame thread, which must not read the
    // widget's geometry while the main thread changes it.
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage m_image;
    int m_fit_width = 0;
    int m_fit_height = 0;
    int m_x = 0;
    int m_y = 0;
    int m_widget_width = 0;
    int m_widget_height = 0;
    QMutex m_mutex;
    uchar* m_scale_buffer = nullptr;
    bool m_full_screen = false;
    QTimer* m_bar_timer = nullptr;
};
