#pragma once
// The countdown before a recording: a round window with the number, and an
// orange sector sweeping once around per number.

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

class QTimer;

class cutdown_animation : public QWidget {
    Q_OBJECT
public:
    explicit cutdown_animation(QWidget* parent = nullptr);

    // Counts down from count and shows the window.
    void start_timer(int count);
    int count() const { return m_count; }
    // The sweep of the current number, in tenths of a degree (0..3600).
    int angle_tenths() const { return m_angle; }

    // The pre-recording countdown with its hotkey panel; returns when it has finished.
    static void run_countdown(int count, const QString& start_stop_key, const QString& pause_key);

signals:
    void sig_cutdown_finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void on_tick();

    QPixmap m_background;
    QPixmap m_ring;
    QPixmap m_cross;
    int m_angle = 0;
    int m_count = 3;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_number_clock;  // since the current number began
};
