/*
 * Plays one media at a time through libvlc and hands its pictures and events to two registered
 * callbacks. start_play builds the media and the player, hooks up the callbacks and starts; libvlc
 * then asks setup for the picture format and brackets each picture with lock and unlock, and
 * unlock delivers it. Events pass through handleVLCEvent to emit_event. The picture buffer and its
 * size are guarded by m_frame_mutex, the callbacks by m_cb_mutex. stop_play has to come before
 * deletion, since the destructor releases nothing.
 */
#include "vlc_player.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <glog/logging.h>
#include <vlc/vlc.h>

libvlc_instance_t* vlc_player::m_pVlcInst = nullptr;

namespace {

void vlc_log_callback(void*, int, const libvlc_log_t*, const char* format, va_list args) {
    char line[1024];
    std::vsnprintf(line, sizeof(line), format, args);
    LOG(INFO) << line;
}

// A type listed here reaches the owner only if _vlc_event_cb has a case for it; the length, time,
// audio volume and snapshot events end in its default branch.
constexpr libvlc_event_e attached_events[] = {
    libvlc_MediaPlayerSeekableChanged, libvlc_MediaPlayerEndReached,    libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerPlaying,         libvlc_MediaPlayerPaused,        libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerTimeChanged,     libvlc_MediaPlayerAudioVolume,   libvlc_MediaPlayerMuted,
    libvlc_MediaPlayerUnmuted,         libvlc_MediaPlayerSnapshotTaken, libvlc_MediaPlayerPositionChanged,
    // Without it an unplayable file would leave the owner waiting for ever.
    libvlc_MediaPlayerEncounteredError,
};

}  // namespace

vlc_player::vlc_player(QWidget*) : QObject(nullptr) {}

vlc_player::~vlc_player() = default;

void vlc_player::init_vlc() {
    qDebug() << "vlc version:" << libvlc_get_version();
    const QString plugins = QCoreApplication::applicationDirPath() + "/../Frameworks/plugins";
    qDebug() << "vlc path:" << plugins;
    // libvlc looks for its plugins while the instance is being created, so the variable has to be
    // set before libvlc_new.
    qputenv("VLC_PLUGIN_PATH", plugins.toUtf8());
    if (!m_pVlcInst) {
        m_pVlcInst = libvlc_new(0, nullptr);
        LOG(INFO) << (m_pVlcInst ? "libvlc init suc" : "libvlc init failed");
    }
    if (m_pVlcInst)
        libvlc_log_set(m_pVlcInst, vlc_log_callback, nullptr);
}

void vlc_player::uninit_vlc() {
    if (!m_pVlcInst)
        return;
    libvlc_log_unset(m_pVlcInst);
    libvlc_release(m_pVlcInst);
    // Null lets a later init_vlc create a new instance.
    m_pVlcInst = nullptr;
}

void vlc_player::register_video_cb(video_callback cb) {
    // Wrapped before locking, so the mutex covers just the pointer swap. An empty function becomes
    // a null pointer, which is what the delivery code tests for.
    auto next = cb ? std::make_shared<const video_callback>(std::move(cb)) : nullptr;
    QMutexLocker hold(&m_cb_mutex);
    m_video_cb = std::move(next);
}

void vlc_player::register_event_cb(event_callback cb) {
    auto next = cb ? std::make_shared<const event_callback>(std::move(cb)) : nullptr;
    QMutexLocker hold(&m_cb_mutex);
    m_event_cb = std::move(next);
}

void vlc_player::start_play(const QString& path) {
    stop_play();
    m_path = path;
    // Cleared for each media, because the end-of-media case uses it to tell an unreadable file
    // from one that played.
    m_frame_seen = false;
    // Start-up leaves the library for after the main window's first picture;
    // a player wanted sooner starts it.
    if (!m_pVlcInst)
        init_vlc();
    if (!m_pVlcInst)
        return;
    libvlc_media_t* media = libvlc_media_new_path(m_pVlcInst, path.toUtf8().constData());
    if (!media) {
        LOG(INFO) << "vlc_start_play, no media:" << path.toStdString();
        return;
    }
    m_player = libvlc_media_player_new_from_media(media);
    // Kept for the format callback, which must not ask the player itself:
    // that takes the lock stop_play holds while it waits for the video thread.
    m_media = media;
    if (!m_player)
        return;
    libvlc_audio_set_volume(m_player, 0);
    // Frame callbacks and events are attached before play, so the first format request and the
    // first events find them in place.
    libvlc_video_set_callbacks(m_player, &vlc_player::lock, &vlc_player::unlock, &vlc_player::display, this);
    libvlc_video_set_format_callbacks(m_player, &vlc_player::setup, nullptr);
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(m_player);
    for (libvlc_event_e e : attached_events)
        libvlc_event_attach(events, e, &vlc_player::handleVLCEvent, this);
    libvlc_media_player_play(m_player);
    LOG(INFO) << "vlc_start_play,path:" << path.toStdString();
}

// The player is stopped before the buffer is freed, because until then the video thread may be
// writing into it. Do not call this from a frame or event callback or with m_frame_mutex held: the
// stop waits for threads that would be waiting for the caller. With nothing playing it just clears
// the frame state, which start_play relies on.
void vlc_player::stop_play() {
    if (m_player) {
        // Returns once libvlc's threads have let go of this object.
        libvlc_media_player_stop(m_player);
        libvlc_media_player_release(m_player);
        m_player = nullptr;
    }
    if (m_media) {
        libvlc_media_release(m_media);
        m_media = nullptr;
    }
    QMutexLocker hold(&m_frame_mutex);
    m_buffer.reset();
    m_width = 0;
    m_height = 0;
    LOG(INFO) << "vlc_stop_play:";
}

void vlc_player::pause(bool pause) {
    if (!m_player)
        return;
    libvlc_media_player_set_pause(m_player, pause ? 1 : 0);
    LOG(INFO) << "pause---------------------------------------------" << (pause ? 1 : 0);
}

void vlc_player::set_seek(float position) {
    if (!m_player)
        return;
    libvlc_media_player_set_position(m_player, position);
    LOG(INFO) << "set_seek" << position;
}

void vlc_player::set_volume(int volume) {
    if (!m_player)
        return;
    libvlc_audio_set_volume(m_player, volume);
    LOG(INFO) << "set_volume" << volume;
}

void vlc_player::set_rate(float rate) {
    if (!m_player)
        return;
    libvlc_media_player_set_rate(m_player, rate);
    LOG(INFO) << "set_rate" << rate;
}

bool vlc_player::is_pause() {
    if (!m_player)
        return true;
    // Only the paused state counts: a media that is opening, stopped or ended gives false, while
    // having no player at all gives true.
    return libvlc_media_player_get_state(m_player) == libvlc_Paused;
}

qint64 vlc_player::duration() {
    if (!m_player)
        return 0;
    // libvlc shows a still picture for a set time and reports that as a length; pictures with
    // these suffixes count as having none.
    const QString suffix = QFileInfo(m_path).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("tiff"))
        return 0;
    return libvlc_media_player_get_length(m_player);
}

// Wraps the buffer without copying, so the caller must hold m_frame_mutex for as long as it uses
// the image. The row length matches the pitch given in setup: 640 pixels make 2560 bytes.
QImage vlc_player::current_frame() {
    if (!m_buffer || !m_width || !m_height)
        return QImage();
    return QImage(m_buffer.get(), int(m_width), int(m_height), int(m_width) * 4, QImage::Format_ARGB32);
}

void vlc_player::snapshot(const QString& path) {
    {
        // The image is encoded under the lock, since it points into the live buffer; the video
        // thread waits in lock meanwhile. Without a frame no file is written.
        QMutexLocker hold(&m_frame_mutex);
        const QImage frame = current_frame();
        if (!frame.isNull())
            frame.save(path);
    }
    LOG(INFO) << "snapshot" << path.toStdString();
}

void vlc_player::snapshotv2() {
    QImage copy;
    {
        QMutexLocker hold(&m_frame_mutex);
        // The deep copy lets the signal go out after the lock is released, so a directly connected
        // slot can call frame_size without deadlocking. Without a frame the signal carries a null
        // image.
        copy = current_frame().copy();
    }
    emit sig_snapshot(copy);
}

QSize vlc_player::frame_size() {
    QMutexLocker hold(&m_frame_mutex);
    return QSize(int(m_width), int(m_height));
}

// Takes the first video track whose width and height are both known. On false the two outputs are
// left as they were.
bool vlc_player::visible_size(unsigned& width, unsigned& height) {
    if (!m_media)
        return false;
    libvlc_media_track_t** tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(m_media, &tracks);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        const libvlc_media_track_t* t = tracks[i];
        if (t->i_type == libvlc_track_video && t->video && t->video->i_width && t->video->i_height) {
            width = t->video->i_width;
            height = t->video->i_height;
            found = true;
        }
    }
    libvlc_media_tracks_release(tracks, count);
    return found;
}

unsigned vlc_player::setup(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                           unsigned* lines) {
    auto* self = static_cast<vlc_player*>(*opaque);
    // libvlc offers the decoder's padded size (640x368 for 640x360); asking for
    // the visible size makes it scale the visible picture only, unstretched.
    unsigned vw = 0, vh = 0;
    // The size is only ever reduced: a track claiming more than libvlc offers leaves the offer as
    // it is.
    if (self->visible_size(vw, vh) && vw <= *width && vh <= *height) {
        *width = vw;
        *height = vh;
    }
    QMutexLocker hold(&self->m_frame_mutex);
    // Four bytes a pixel, as RV32 needs: 640 x 360 takes 921600 bytes. The cast comes first so the
    // product is not computed in 32 bits.
    const size_t bytes = size_t(*width) * *height * 4;
    if (*width != self->m_width || *height != self->m_height || !self->m_buffer) {
        self->m_width = *width;
        self->m_height = *height;
        self->m_buffer.reset(new unsigned char[bytes]);
    }
    // A buffer of unchanged size is reused, so it is blanked to keep the previous picture from
    // showing through.
    std::memset(self->m_buffer.get(), 0, bytes);
    std::memcpy(chroma, "RV32", 4);
    pitches[0] = *width * 4;
    lines[0] = *height;
    return 1;
}

void* vlc_player::lock(void* opaque, void** planes) {
    auto* self = static_cast<vlc_player*>(opaque);
    // Stays locked until unlock releases it, so a snapshot cannot catch a half-written picture.
    self->m_frame_mutex.lock();
    planes[0] = self->m_buffer.get();
    return nullptr;
}

void vlc_player::unlock(void* opaque, void*, void* const*) {
    auto* self = static_cast<vlc_player*>(opaque);
    // Holding a shared pointer keeps the callback alive for this call even if another is
    // registered meanwhile. It runs with m_frame_mutex held, which is not recursive, so it must
    // not call frame_size, snapshot or snapshotv2; the data pointer is good only until it returns.
    std::shared_ptr<const video_callback> cb;
    {
        QMutexLocker hold(&self->m_cb_mutex);
        cb = self->m_video_cb;
    }
    self->m_frame_seen = true;
    if (cb && self->m_buffer)
        (*cb)(self->m_buffer.get(), int(self->m_width), int(self->m_height));
    self->m_frame_mutex.unlock();
}

// The picture has already been delivered in unlock.
void vlc_player::display(void*, void*) {}

void vlc_player::handleVLCEvent(const libvlc_event_t* event, void* opaque) {
    static_cast<vlc_player*>(opaque)->_vlc_event_cb(event);
}

void vlc_player::emit_event(vlc_event event, float value) {
    std::shared_ptr<const event_callback> cb;
    {
        QMutexLocker hold(&m_cb_mutex);
        cb = m_event_cb;
    }
    // Called with the mutex released, so the callback may itself register another one.
    if (cb)
        (*cb)(event, value);
}

void vlc_player::_vlc_event_cb(const libvlc_event_t* event) {
    {
        // With no listener the event is dropped here, which also skips the slow ramp at the end of
        // media. emit_event looks again, as the callback can be removed in between.
        QMutexLocker hold(&m_cb_mutex);
        if (!m_event_cb)
            return;
    }
    switch (event->type) {
    case libvlc_MediaPlayerPlaying: {
        const float length = float(libvlc_media_player_get_length(m_player));
        LOG(INFO) << "vlc_playing,media duration" << length;
        emit_event(vlc_playing, length);
        break;
    }
    case libvlc_MediaPlayerPaused:
        LOG(INFO) << "vlc_pause";
        emit_event(vlc_paused, 0);
        break;
    case libvlc_MediaPlayerStopped:
        LOG(INFO) << "vlc_stop";
        emit_event(vlc_stopped, 0);
        break;
    case libvlc_MediaPlayerEndReached: {
        // libvlc "plays" a file it cannot read as one of no length and no
        // picture that ends at once; an owner reloading at the end would spin.
        if (!m_frame_seen && libvlc_media_player_get_length(m_player) <= 0) {
            LOG(INFO) << "vlc_error, nothing decoded:" << m_path.toStdString();
            emit_event(vlc_error, 0);
            break;
        }
        // Walks the position up to the end, so a slider reaches it even when
        // libvlc's last report came early.
        float position = m_last_position.load();
        // From 0.75 this sends 0.85, 0.95 and 1.0, so the end event follows about 300 ms later.
        // The sleep holds up libvlc's event thread; qMin makes the last step land exactly on 1.0,
        // which ends the loop.
        while (position < 1.0f) {
            position = float(qMin(1.0, double(position) + 0.1));
            m_last_position = position;
            emit_event(vlc_position, position);
            QThread::msleep(100);
        }
        LOG(INFO) << "vlc_paly_eof";
        emit_event(vlc_end_reached, 0);
        break;
    }
    case libvlc_MediaPlayerMuted:
        LOG(INFO) << "vlc_mute";
        emit_event(vlc_muted, 0);
        break;
    case libvlc_MediaPlayerUnmuted:
        LOG(INFO) << "vlc_unmuted";
        emit_event(vlc_unmuted, 0);
        break;
    case libvlc_MediaPlayerPositionChanged:
        // Stored before it is reported, as the ramp at the end of media starts from here.
        m_last_position = event->u.media_player_position_changed.new_position;
        emit_event(vlc_position, m_last_position.load());
        break;
    case libvlc_MediaPlayerSeekableChanged:
        emit_event(vlc_seekable_changed, 0);
        break;
    case libvlc_MediaPlayerEncounteredError:
        LOG(INFO) << "vlc_error," << m_path.toStdString();
        emit_event(vlc_error, 0);
        break;
    default:
        break;
    }
}
