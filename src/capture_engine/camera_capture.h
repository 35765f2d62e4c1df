#pragma once
// Webcam capture through the media libraries: the camera list with its sizes
// and rates, and one camera read on a thread of its own into RGBA frames.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

class QCameraViewfinderSettings;
struct AVFrame;
struct AVPacket;

struct stCameraInfo {
    QString description;
    QMap<QString, QList<int> > size_map;  // "1280x720" -> {max frame rate}
};

// The cameras the program offers, the same in every list that shows them: the
// system's cameras in its order, then the virtual camera when one is set. The
// device name is the system's (the virtual camera's: its source).
struct camera_entry {
    QString description;
    QString device_name;
};
QList<camera_entry> camera_entries();

QList<stCameraInfo> get_camera_list();

// The size map of one camera from its viewfinder settings, in the order given:
// sizes above 1920x1080 are left out, a later setting of a size replaces an
// earlier one, rates are rounded half away from zero.
QMap<QString, QList<int> > camera_size_map(const QList<QCameraViewfinderSettings>& settings);

struct camera_session;

// Runs the capture loop over the session it shares with its capture, so a
// thread that outlives a timed-out close() still has what it reads.
class camera_thread : public QThread {
    Q_OBJECT
public:
    camera_thread(std::shared_ptr<camera_session> session, QObject* parent);

protected:
    void run() override;

private:
    std::shared_ptr<camera_session> m_session;
};

class camera_capture : public QObject {
    Q_OBJECT
public:
    using video_cb = std::function<void(unsigned char* pixels, int width, int height)>;

    explicit camera_capture(QObject* parent = nullptr);
    ~camera_capture() override;

    void register_video_cb(video_cb cb);

    // Where frames come from. By default the camera named in open() is looked
    // up among the system's cameras and read through "video4linux2"; another
    // input format and device text replace that (other inputs, tests).
    void set_input_device(const QString& format, const QString& device);

    void open(const QString& name, QString size, int fps);
    void close();
    void loop_capture();

    void frame_to_rgba(AVFrame* picture, AVFrame* rgba);
    static void enum_camera_list(QStringList& names);

    // How long close() waits for a capture thread whose read does not return.
    static constexpr int close_wait_ms = 2000;

private:
    friend class camera_thread;
    static void loop(camera_session& s);
    static void video_decode(camera_session& s, AVPacket* packet);
    static bool to_rgba(camera_session& s, AVFrame* picture, AVFrame* rgba);
    QString device_for(const QString& name) const;

    QString m_name;
    QString m_input_format;
    QString m_input_device;
    video_cb m_cb;
    std::shared_ptr<camera_session> m_session;
    camera_thread* m_thread = nullptr;
    bool m_closed = false;
};
