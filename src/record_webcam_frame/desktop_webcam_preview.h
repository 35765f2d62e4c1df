#pragma once
// The screen page's live webcam overlay: the floating webcam display fed by a
// capture of its own, the bubble above it that asks the user to move it into
// the recorded range, and the bubble's five-minute timer. Because the screen
// is captured, the display becomes part of a screen recording where it stands.

#include <QObject>
#include <QPointer>

#include "camera_capture.h"

class QTimer;
class QWidget;
class arrow_tip_wgt;
class camera_capture;
class webcam_display;

class desktop_webcam_preview : public QObject {
    Q_OBJECT
public:
    explicit desktop_webcam_preview(QObject* parent);
    ~desktop_webcam_preview() override;

    // The card switched, or another camera chosen while it is on.
    void switch_webcam(bool open, const QString& name);
    // A screen recording starts, or the page goes home: the bubble goes, the preview stays.
    void delete_hint();
    void retranslate();

    // Capture thread: the frame (4 bytes a pixel) goes to the display.
    void webcam_video_callback(unsigned char* data, int width, int height);

    // The preview's size: the widest not wider than 1280, else the narrowest;
    // fps becomes the highest rate of that size when it lists any.
    static void middle_resolution(const QList<stCameraInfo>& cameras, const QString& name, QString& resolution,
                                  int& fps);
    // Tells the user that a webcam-only start has no size to record with.
    static void refuse_without_resolution(QWidget* parent);

    static constexpr int hint_ms = 300000;

    webcam_display* display() const { return m_display; }
    arrow_tip_wgt* hint() const;
    QTimer* hint_timer() const;
    camera_capture* capture() const { return m_capture; }

private:
    void close_capture();
    void set_hint_text();
    void on_display_offset(QPoint offset);

    webcam_display* m_display = nullptr;  // kept for the page's life: the capture thread reads it
    camera_capture* m_capture = nullptr;
    QPointer<arrow_tip_wgt> m_hint;
    QPointer<QTimer> m_timer;
    bool m_first = true;
};
