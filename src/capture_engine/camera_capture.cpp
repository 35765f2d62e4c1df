/*
 * Lists cameras and captures one of them through FFmpeg, handing each decoded picture to a
 * registered callback as RGBA bytes. open() builds a shared session holding the demuxer, decoder,
 * callback and stop flag, then starts a thread that reads packets, decodes them, converts the
 * pictures and calls back on that same thread. The callback has to be registered and a fixed input
 * device set before open(), which reads both. close() raises the stop flag, waits a bounded time
 * and drops its share of the session. Listing goes through Qt, with an optional virtual camera
 * added from an environment variable.
 */
#include "camera_capture.h"

#include <QCamera>
#include <QCameraInfo>
#include <QCameraViewfinderSettings>
#include <QDateTime>
#include <QDebug>

#include <glog/logging.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

// The device choice belongs to the engine wrapper; when it is part of the
// build the opened camera's name is recorded there.
#if __has_include("device_config.h")
#include "device_config.h"
#define REKORA_HAVE_DEVICE_CONFIG 1
#endif

namespace {

std::once_flag g_register_once;

#ifdef REKORA_HAVE_DEVICE_CONFIG
// The two overloads accept an instance() that returns either a pointer or a reference, and
// assign_text takes either string type for the field, so open() compiles against any of these
// forms of the configuration class.
template <typename T>
T& as_ref(T* p) { return *p; }
template <typename T>
T& as_ref(T& r) { return r; }
inline void assign_text(QString& field, const QString& v) { field = v; }
inline void assign_text(std::string& field, const QString& v) { field = v.toStdString(); }
#endif

// A machine without a camera (the test rig has none, and no kernel modules for
// a loopback one) can be given one: REKORA_VIRTUAL_CAMERA names an FFmpeg lavfi
// source ("testsrc2", "color=c=green"), listed as this camera and read at a
// camera's pace.
const char* const virtual_camera_name = "Virtual Camera";

// An unset variable gives an empty string, which the callers take as no virtual camera. It is read
// anew on each call.
QString virtual_camera_source() {
    return qEnvironmentVariable("REKORA_VIRTUAL_CAMERA");
}

// The lavfi graph of the virtual camera at that size and rate.
QString virtual_camera_graph(const QString& source, const QString& size, int fps) {
    // The separator depends on whether the source already has options: "testsrc2" at 640x480 and
    // 30 gives "testsrc2=size=640x480:rate=30,realtime", while "color=c=green" gives
    // "color=c=green:size=640x480:rate=30,realtime". The realtime filter holds the graph to the
    // clock; without it frames would come as fast as they can be generated. A rate of zero or less
    // becomes 30.
    return QStringLiteral("%1%2size=%3:rate=%4,realtime")
        .arg(source, source.contains(QLatin1Char('=')) ? QStringLiteral(":") : QStringLiteral("="), size)
        .arg(fps > 0 ? fps : 30);
}

}  // namespace

// Everything the capture thread touches. close() frees it only after the thread
// ended; a thread still blocked in a read after the bounded wait keeps it alive.
struct camera_session {
    AVFormatContext* input = nullptr;
    AVCodecContext* decoder = nullptr;
    AVFrame* decoded = nullptr;
    AVFrame* rgba = nullptr;
    SwsContext* scaler = nullptr;
    int video_index = -1;
    // Set by close() on the caller's thread and polled by the capture loop, the input's interrupt
    // callback and the check before each picture callback, hence atomic.
    std::atomic<bool> stop{false};
    qint64 window_start = 0;
    camera_capture::video_cb cb;

    ~camera_session() {
        sws_freeContext(scaler);
        av_frame_free(&decoded);
        // The pixels come from av_image_alloc and are not reference-counted, so av_frame_free
        // alone would leak them; they are released first.
        if (rgba) {
            av_freep(&rgba->data[0]);
            av_frame_free(&rgba);
        }
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }
};

// Keys are "WIDTHxHEIGHT" and the value holds one rounded rate, so 29.97 becomes 30. insert()
// replaces, so a size listed more than once keeps the rate of its last entry.
QMap<QString, QList<int> > camera_size_map(const QList<QCameraViewfinderSettings>& settings) {
    QMap<QString, QList<int> > map;
    for (const QCameraViewfinderSettings& s : settings) {
        const int rate = static_cast<int>(std::round(s.maximumFrameRate()));
        const QSize size = s.resolution();
        // Either side over its limit drops the mode: 1080x1920 is left out because its height
        // exceeds 1080.
        if (size.width() > 1920 || size.height() > 1080)
            continue;
        map.insert(QString("%1x%2").arg(size.width()).arg(size.height()), QList<int>{rate});
    }
    return map;
}

QList<camera_entry> camera_entries() {
    QList<camera_entry> list;
    for (const QCameraInfo& info : QCameraInfo::availableCameras())
        list.append({info.description(), info.deviceName()});
    const QString source = virtual_camera_source();
    if (!source.isEmpty())
        list.append({QLatin1String(virtual_camera_name), source});
    return list;
}

QList<stCameraInfo> get_camera_list() {
    QList<stCameraInfo> list;
    const QString virtual_source = virtual_camera_source();
    for (const camera_entry& entry : camera_entries()) {
        stCameraInfo record;
        record.description = entry.description;
        // Both the description and the source must match, so a real camera that happens to have
        // the same description is still queried.
        if (!virtual_source.isEmpty() && entry.description == QLatin1String(virtual_camera_name) &&
            entry.device_name == virtual_source) {
            record.size_map = {{QStringLiteral("640x480"), {30}}, {QStringLiteral("1280x720"), {30}}};
        } else {
            // Qt reports viewfinder settings only for a loaded camera, so the device is started
            // for the query and stopped again afterwards.
            QCamera camera(QCameraInfo(entry.device_name.toUtf8()));
            camera.start();
            record.size_map = camera_size_map(camera.supportedViewfinderSettings(QCameraViewfinderSettings()));
            camera.stop();
        }
        list.append(record);
    }
    return list;
}

camera_thread::camera_thread(std::shared_ptr<camera_session> session, QObject* parent)
    : QThread(parent), m_session(std::move(session)) {}

void camera_thread::run() {
    // The loop is static and works on the session alone, so a thread that outlasts close() does
    // not touch the camera_capture object.
    camera_capture::loop(*m_session);
}

camera_capture::camera_capture(QObject* parent) : QObject(parent), m_input_format("video4linux2") {
    // FFmpeg finds device formats such as video4linux2 and lavfi by name only after this
    // registration; once per process is enough.
    std::call_once(g_register_once, [] { avdevice_register_all(); });
}

camera_capture::~camera_capture() {
    if (m_thread || m_session)
        close();
}

void camera_capture::register_video_cb(video_cb cb) {
    m_cb = std::move(cb);
}

void camera_capture::set_input_device(const QString& format, const QString& device) {
    m_input_format = format;
    m_input_device = device;
}

// A device set through set_input_device wins over the name. Otherwise the name is matched against
// Qt's descriptions, and one that matches nothing is used as the device itself, so a path such as
// /dev/video0 works too.
QString camera_capture::device_for(const QString& name) const {
    if (!m_input_device.isEmpty())
        return m_input_device;
    const QList<QCameraInfo> cameras = QCameraInfo::availableCameras();
    for (const QCameraInfo& info : cameras) {
        if (info.description() == name)
            return info.deviceName();
    }
    return name;
}

void camera_capture::open(const QString& name, QString size, int fps) {
    // A failed attempt keeps its session, and close() sets m_closed, so a second call after either
    // returns here. Trying again takes a new object.
    if (m_session || m_closed)
        return;
    auto s = std::make_shared<camera_session>();
    m_session = s;
    m_name = name;
    // The session gets its own copy, so a callback registered after this point does not reach the
    // running capture.
    s->cb = m_cb;
    s->decoded = av_frame_alloc();

    AVDictionary* options = nullptr;
    if (!size.isEmpty())
        av_dict_set(&options, "video_size", size.toUtf8().constData(), 0);
    if (fps != 0)
        av_dict_set(&options, "framerate", std::to_string(fps).c_str(), 0);

    const std::string prefix = "open webcam name:" + name.toStdString();
    LOG(INFO) << prefix << " ,resolution:" << size.toStdString() << ",framerate:" << fps;

    QString input_format = m_input_format;
    QString input_device = device_for(name);
    const QString virtual_source = virtual_camera_source();
    // A device set explicitly takes precedence even when the virtual camera's name is asked for.
    if (m_input_device.isEmpty() && !virtual_source.isEmpty() && name == QLatin1String(virtual_camera_name)) {
        input_format = QStringLiteral("lavfi");
        input_device = virtual_camera_graph(virtual_source, size, fps);
    }
    const AVInputFormat* format = av_find_input_format(input_format.toUtf8().constData());
    const QByteArray device = input_device.toUtf8();
    // Allocated here rather than by avformat_open_input so that the interrupt callback is in place
    // before the first call that may block.
    s->input = avformat_alloc_context();
    // Lets a read that waits on the device give up once close() asked to stop.
    s->input->interrupt_callback.callback = [](void* opaque) -> int {
        return static_cast<camera_session*>(opaque)->stop.load() ? 1 : 0;
    };
    s->input->interrupt_callback.opaque = s.get();
    // On failure avformat_open_input frees the context and nulls s->input, so the session's
    // destructor has nothing left to close. An unknown format skips the call and takes the same
    // error path.
    const int rc = format ? avformat_open_input(&s->input, device.constData(), format, &options) : -1;
    // Entries the demuxer did not recognise are still in the dictionary after the call and are
    // freed with it.
    av_dict_free(&options);
    if (rc < 0) {
        LOG(INFO) << prefix << "avformat_open_input error";
        return;
    }
    if (avformat_find_stream_info(s->input, nullptr) < 0) {
        LOG(INFO) << prefix << "AVFormat Find Stream Info Error!";
        return;
    }
    for (unsigned i = 0; i < s->input->nb_streams; ++i) {
        if (s->input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            s->video_index = static_cast<int>(i);
            break;
        }
    }
    if (s->video_index < 0) {
        LOG(INFO) << prefix << "m_video_index < 0";
        return;
    }
    const AVCodecParameters* par = s->input->streams[s->video_index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) {
        LOG(INFO) << prefix << "avcodec find decoder failed";
        return;
    }
    s->decoder = avcodec_alloc_context3(codec);
    if (!s->decoder || avcodec_parameters_to_context(s->decoder, par) < 0 ||
        avcodec_open2(s->decoder, codec, nullptr) < 0) {
        LOG(INFO) << prefix << "open avcodec failed";
        return;
    }

#ifdef REKORA_HAVE_DEVICE_CONFIG
    assign_text(as_ref(device_config::instance()).webcam_name, name);
#endif
    loop_capture();
}

void camera_capture::loop_capture() {
    if (!m_session || !m_session->decoder || m_thread)
        return;
    // The thread object shares ownership of the session and is a child of this object, which is
    // why close() must either delete or detach it.
    m_thread = new camera_thread(m_session, this);
    m_thread->start(QThread::InheritPriority);
}

void camera_capture::close() {
    // Raised before the wait, since both the loop and a blocked read look at this flag to end.
    if (m_session)
        m_session->stop = true;
    if (m_thread) {
        if (m_thread->wait(close_wait_ms)) {
            delete m_thread;
        } else {
            // The read does not return (a camera that stopped delivering): leave
            // the thread its share of the session; it ends at its next check.
            LOG(INFO) << "close webcam name:" << m_name.toStdString()
                      << " capture thread still blocked in a read after " << close_wait_ms << " ms";
            // Without this, destroying the parent would delete a QThread that is still running,
            // which Qt treats as fatal.
            m_thread->setParent(nullptr);
            connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
            // The thread may have ended between the timed-out wait and the connect, in which case
            // the finished signal was missed. Asking for deletion twice does no harm.
            if (m_thread->isFinished())
                m_thread->deleteLater();
        }
        m_thread = nullptr;
    }
    m_session.reset();
    m_closed = true;
    LOG(INFO) << "close webcam name:" << m_name.toStdString();
}

void camera_capture::frame_to_rgba(AVFrame* picture, AVFrame* rgba) {
    if (m_session)
        to_rgba(*m_session, picture, rgba);
}

// The caller provides rgba with buffers for the picture's own size, as only the pixel format
// changes. Returns false, with rgba untouched, when no scaler can be made for the format.
bool camera_capture::to_rgba(camera_session& s, AVFrame* picture, AVFrame* rgba) {
    const AVPixelFormat fmt = picture->format >= 0 ? static_cast<AVPixelFormat>(picture->format)
                                                   : (s.decoder ? s.decoder->pix_fmt : AV_PIX_FMT_NONE);
    // A camera that changes its size mid-capture gets a matching scaler.
    s.scaler = sws_getCachedContext(s.scaler, picture->width, picture->height, fmt, picture->width,
                                    picture->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler)
        return false;
    sws_scale(s.scaler, picture->data, picture->linesize, 0, picture->height, rgba->data, rgba->linesize);
    return true;
}

void camera_capture::enum_camera_list(QStringList& names) {
    for (const camera_entry& entry : camera_entries())
        names.append(entry.description);
}

void camera_capture::loop(camera_session& s) {
    s.window_start = QDateTime::currentSecsSinceEpoch();
    int count = 0;
    AVPacket* packet = av_packet_alloc();
    while (!s.stop.load()) {
        // A failed read does not end the capture; it is retried after a millisecond until stop is
        // set.
        if (av_read_frame(s.input, packet) < 0) {
            QThread::msleep(1);
            continue;
        }
        if (packet->stream_index != s.video_index) {
            av_packet_unref(packet);
            continue;
        }
        video_decode(s, packet);
        av_packet_unref(packet);
        QThread::msleep(1);
        // Counts video packets read, not pictures delivered, for a log line about every ten
        // seconds.
        ++count;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (now - s.window_start >= 10) {
            qDebug() << "camera_capture frame cnt:" << count;
            s.window_start = now;
            count = 0;
        }
    }
    av_packet_free(&packet);
}

void camera_capture::video_decode(camera_session& s, AVPacket* packet) {
    if (avcodec_send_packet(s.decoder, packet) < 0) {
        fprintf(stdout, "Error sending a packet for decoding\n");
        fflush(stdout);
        return;
    }
    // One packet may yield no picture or several, so the decoder is drained until it asks for more
    // input. This also leaves it ready to accept the next packet.
    for (;;) {
        const int rc = avcodec_receive_frame(s.decoder, s.decoded);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return;
        if (rc < 0) {
            fprintf(stdout, "Error during decoding\n");
            fflush(stdout);
            return;
        }
        AVFrame* pic = s.decoded;
        // The buffer is reused from picture to picture and replaced only when the size changes.
        if (s.rgba && (s.rgba->width != pic->width || s.rgba->height != pic->height)) {
            av_freep(&s.rgba->data[0]);
            av_frame_free(&s.rgba);
        }
        if (!s.rgba) {
            s.rgba = av_frame_alloc();
            s.rgba->format = AV_PIX_FMT_RGBA;
            s.rgba->width = pic->width;
            s.rgba->height = pic->height;
            // Packed rows (stride = width * 4), which is what receivers expect.
            if (av_image_alloc(s.rgba->data, s.rgba->linesize, pic->width, pic->height, AV_PIX_FMT_RGBA, 1) < 0) {
                // Leaves s.rgba null, so the next picture tries the allocation again.
                av_frame_free(&s.rgba);
                av_frame_unref(pic);
                return;
            }
        }
        // The pixels belong to the session and are overwritten by the next picture, so a receiver
        // that needs them after returning must copy them. The callback also holds up reading while
        // it runs.
        if (to_rgba(s, pic, s.rgba) && s.cb && !s.stop.load())
            s.cb(s.rgba->data[0], pic->width, pic->height);
        av_frame_unref(pic);
    }
}
