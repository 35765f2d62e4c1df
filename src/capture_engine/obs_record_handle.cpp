/*
 * Turns recording settings into an engine output, starts it, and later brings it and its file to
 * rest. Static tables map a format or quality level to container and encoder choices, the settings
 * builders pack these into an obs_data_t, and start_output hands that to the engine. The engine's
 * start and stop signals meet the calling thread through atomic flags and two semaphores. A handle
 * serves one recording: m_stop, m_began and the stored failure are not reset.
 */
#include "obs_record_handle.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtConcurrent>
#include <QDebug>

#include <glog/logging.h>

#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine_platform.h"
#include "ff_audio_track.h"
#include "obs_manage.h"
#include "record_config.h"
#include "recording_journal.h"

record_options record_options::from_config() {
    record_config* config = record_config::instance();
    record_options o;
    o.video_format = config->video_format;
    o.audio_format = config->audio_format;
    o.video_fps = config->video_fps;
    o.audi_sample_rate = config->audi_sample_rate;
    o.hardware = config->is_hwrdware;
    return o;
}

// A software encoder is steered by the crf in the options and a hardware one by the bitrate, so a
// row carries both and video_settings picks. A level not listed gets empty options and 2500.
obs_record_handle::quality_row obs_record_handle::quality(int level) {
    switch (level) {
        case quality_4k: return {"profile=high bf=0 crf=20", 30000};
        case quality_2k: return {"profile=high bf=0 crf=20", 20000};
        case quality_1080p: return {"profile=high bf=0 crf=20", 8000};
        case quality_720p: return {"profile=main bf=0 crf=23", 3000};
        case quality_480p: return {"profile=baseline bf=0 crf=26", 1000};
        default: return {QString(), 2500};
    }
}

// The container is not in every case the one asked for: MKV and WMV are written as MP4. WEBM has
// the same encoder in both columns because WebM does not take H.264. A name not listed passes
// through as the container name.
obs_record_handle::video_format_row obs_record_handle::video_format(const QString& f) {
    if (f == "MP4") return {"MP4", "video/mp4", "libx264", "h264_videotoolbox", 27};
    if (f == "MOV") return {"MOV", "", "libx264", "h264_videotoolbox", 27};
    if (f == "MKV" || f == "WMV") return {"MP4", "", "libx264", "h264_videotoolbox", 27};
    if (f == "FLV") return {"FLV", "video/x-flv", "libx264", "h264_videotoolbox", 21};
    if (f == "AVI") return {"AVI", "video/x-msvideo", "libx264", "h264_videotoolbox", 12};
    if (f == "WEBM") return {"WEBM", "video/webm", "libvpx-vp9", "libvpx-vp9", 167};
    return {f, "", "libx264", "h264_videotoolbox", 27};
}

obs_record_handle::audio_format_row obs_record_handle::audio_format(const QString& f) {
    if (f == "MP3") return {"mp3", "audio/mpeg", "libmp3lame", 86017};
    if (f == "AAC") return {"adts", "audio/aac", "aac", 86018};
    if (f == "OPUS" || f == "OGG") return {"opus", "audio/ogg", "libopus", 86076};
    if (f == "WAV") return {"wav", "audio/x-wav", "pcm_s16le", 65536};
    if (f == "FLAC") return {"flac", "audio/x-flac", "flac", 86028};
    // FFmpeg has no "wma" muxer: WMA files are ASF containers.
    if (f == "WMA") return {"asf", "", "", 86024};
    return {"", "", "", 0};
}

QStringList obs_record_handle::sample_rates(const QString& f) {
    const audio_format_row a = audio_format(f);
    const QByteArray name = a.format_name.toUtf8(), encoder = a.encoder.toUtf8();
    // The same encoder the audio file output takes: by name, by id, else the container's own.
    const AVOutputFormat* muxer = name.isEmpty() ? nullptr : av_guess_format(name.constData(), nullptr, nullptr);
    const AVCodec* codec = ff_audio_track::find_encoder(encoder.constData(), a.encoder_id,
                                                        muxer ? muxer->audio_codec : AV_CODEC_ID_NONE);
    QStringList rates;
    for (const int rate : {44100, 48000})
        if (ff_audio_track::written_rate(codec, rate) == rate) rates << QString::number(rate);
    return rates;
}

// "30fps" loses its suffix and reads as 30. What remains must be a whole number and the removal
// minds case, so "29.97fps" and "30FPS" both give 24.
int obs_record_handle::frame_rate(const QString& video_fps) {
    bool ok = false;
    int fps = QString(video_fps).remove("fps").trimmed().toInt(&ok);
    if (!ok || fps <= 0) {
        // An unreadable rate must not reach the engine as 0.
        return 24;
    }
    return fps;
}

// Lowers the crf, meaning better quality, as the diagonal shrinks below 2000 pixels. With base 23,
// 1280x720 has a diagonal of about 1469, so d is 0.734 and floor(2.66) takes off 2, giving 21. At
// 1920x1080 the diagonal of about 2203 is capped and the base stays; without the cap the crf would
// rise.
int obs_record_handle::get_crf(int base, int width, int height) {
    double d = std::sqrt(double(width) * width + double(height) * height);
    d = std::min(d, 2000.0) / 2000.0;
    return base - int(std::floor((1.0 - d) * 10.0));
}

obs_data_t* obs_record_handle::video_settings(const record_options& o, video_quality level, int audio_bitrate,
                                              const QString& path, int width, int height) {
    const quality_row q = quality(level);
    const video_format_row v = video_format(o.video_format);
    QString options = q.settings;
    // Hardware encoders get a bitrate below instead of a crf: "profile=high bf=0 crf=20" becomes
    // "profile=high bf=0". The cut runs to the end of the text, so an option placed after crf in
    // the table would be lost too.
    if (o.hardware) {
        int crf = options.indexOf(" crf=");
        if (crf >= 0) options.truncate(crf);
    }
    const bool webm = QFileInfo(path).suffix().toLower() == "webm";

    obs_data_t* s = obs_data_create();
    obs_data_set_string(s, "url", path.toUtf8().constData());
    obs_data_set_string(s, "format_name", v.format_name.toUtf8().constData());
    obs_data_set_string(s, "format_mime_type", v.mime_type.toUtf8().constData());
    obs_data_set_string(s, "video_encoder", (o.hardware ? v.encoder_hard : v.encoder_soft).toUtf8().constData());
    obs_data_set_int(s, "video_encoder_id", v.encoder_id);
    obs_data_set_string(s, "muxer_settings", "movflags=faststart");
    // Keyframes are at most one second's worth of frames apart: 30 at "30fps".
    obs_data_set_int(s, "gop_size", frame_rate(o.video_fps));
    obs_data_set_string(s, "video_settings", options.toUtf8().constData());
    if (o.hardware) obs_data_set_int(s, "video_bitrate", q.bitrate);
    obs_data_set_int(s, "audio_bitrate", audio_bitrate);
    obs_data_set_string(s, "audio_encoder", webm ? "libopus" : "aac");
    obs_data_set_int(s, "audio_encoder_id", webm ? 86076 : 86018);
    obs_data_set_string(s, "audio_settings", "");
    obs_data_set_int(s, "scale_width", width);
    obs_data_set_int(s, "scale_height", height);
    return s;
}

obs_data_t* obs_record_handle::audio_settings(const record_options& o, int audio_bitrate, const QString& path) {
    const audio_format_row a = audio_format(o.audio_format);
    obs_data_t* s = obs_data_create();
    obs_data_set_string(s, "url", path.toUtf8().constData());
    obs_data_set_string(s, "format_name", a.format_name.toUtf8().constData());
    obs_data_set_string(s, "format_mime_type", a.mime_type.toUtf8().constData());
    obs_data_set_int(s, "audio_bitrate", audio_bitrate);
    obs_data_set_string(s, "audio_encoder", a.encoder.toUtf8().constData());
    obs_data_set_int(s, "audio_encoder_id", a.encoder_id);
    obs_data_set_int(s, "audio_out_sample_rate", o.audi_sample_rate.toInt());
    obs_data_set_int(s, "only_record_audio", 1);
    obs_data_set_string(s, "audio_settings", "");
    return s;
}

obs_record_handle::obs_record_handle(const record_options& options) : m_options(options) {}

obs_record_handle::~obs_record_handle() {
    // Set first so that the size task leaves its loop. The task reads m_output and emits from this
    // object, so it has to be over before anything is taken down.
    m_stop = true;
    m_size_task.waitForFinished();
    if (m_output) {
        // The handlers hold this object as a bare pointer, so they are disconnected even from an
        // output that is still active and may signal later.
        signal_handler_t* sh = obs_output_get_signal_handler(m_output);
        signal_handler_disconnect(sh, "start", on_output_start, this);
        signal_handler_disconnect(sh, "stop", on_output_stop, this);
        // A stopped output is the engine's no more; one still writing stays with it.
        if (!obs_output_active(m_output)) obs_output_release(m_output);
    }
    // Gives back the hold start_record took, also after a failed start.
    if (m_holds_picture) obs_manage::instance()->hold_engine_picture(false);
}

QString obs_record_handle::format_mime_type(bool video) const {
    return video ? video_format(m_options.video_format).mime_type : audio_format(m_options.audio_format).mime_type;
}
QString obs_record_handle::video_encoder() const {
    const auto v = video_format(m_options.video_format);
    return m_options.hardware ? v.encoder_hard : v.encoder_soft;
}
int obs_record_handle::video_encoder_id() const { return video_format(m_options.video_format).encoder_id; }
QString obs_record_handle::audio_format_name() const { return audio_format(m_options.audio_format).format_name; }
QString obs_record_handle::audio_encoder() const { return audio_format(m_options.audio_format).encoder; }
int obs_record_handle::audio_encoder_id() const { return audio_format(m_options.audio_format).encoder_id; }

void obs_record_handle::on_output_start(void* param, calldata_t*) {
    auto* self = static_cast<obs_record_handle*>(param);
    // Set before the semaphore is released, so a thread woken by it already sees that writing
    // began. The exchange lets just one of the two handlers release, so one start leaves one
    // permit.
    self->m_began = true;
    if (self->m_starting.exchange(false)) self->m_started_sem.release();
}

void obs_record_handle::on_output_stop(void* param, calldata_t* cd) {
    auto* self = static_cast<obs_record_handle*>(param);
    const long long code = calldata_int(cd, "code");
    if (code != OBS_OUTPUT_SUCCESS) {
        const char* err = self->m_output ? obs_output_get_last_error(self->m_output) : nullptr;
        LOG(INFO) << "recording output stopped with code " << code << ": " << (err ? err : "");
        // A stop the recording asked for is no failure, whatever its code.
        if (!self->m_stop) self->output_failed(code);
    }
    // An output that gives up before its start signal wakes start_output here. The failure is
    // stored by then, so the wake-up is not taken for a success.
    if (self->m_starting.exchange(false)) self->m_started_sem.release();
    if (!self->m_stopped.exchange(true)) self->m_stopped_sem.release();
}

void obs_record_handle::output_failed(long long code) {
    // The engine names a full disk; anything else, the folder may explain.
    write_failure why = code == OBS_OUTPUT_NO_SPACE ? write_failure::disk_full : disk_write::of_folder(m_path);
    if (why == write_failure::none) why = write_failure::other;
    // The reason and whether writing had begun, published together.
    const bool began = m_began;
    int none = int(write_failure::none);
    // The exchange succeeds just when nothing is stored, so a later failure neither overwrites the
    // first nor emits the signal again.
    if (!m_failure.compare_exchange_strong(none, int(why) | (began ? failed_while_writing : 0))) return;
    LOG(INFO) << "recording output failed (" << int(why) << ") " << (began ? "while writing " : "before writing ")
              << m_path.toStdString();
    // The queued call emits on this object's own thread, and Qt drops it if the object is deleted
    // first.
    QMetaObject::invokeMethod(
        this, [this] { emit sig_output_failed(); }, Qt::QueuedConnection);
}

record_failure obs_record_handle::failure() const {
    // One load, so reason and flag belong to the same failure. A stored 0x102 splits into reason 2
    // and started true; this needs reasons to stay below 0x100.
    const int failure = m_failure;
    record_failure f;
    f.why = write_failure(failure & ~failed_while_writing);
    f.started = failure & failed_while_writing;
    return f;
}

bool obs_record_handle::start_output(obs_data_t* settings, const char* banner, const QString& path, bool video) {
    m_path = path;
    // The order matters: prepare works on the translated settings, and the output's type and
    // update below see the result of both. The job it returns is kept for finish_file.
    engine_platform::translate_output_settings(settings);
    m_finish = fragmented_recording::prepare(settings);
    m_output = obs_output_create(engine_platform::output_type("ffmpeg_output", settings), "adv_ffmpeg_output",
                                 nullptr, nullptr);
    if (!m_output) {
        LOG(INFO) << "obs_output_create failed";
        return false;
    }
    signal_handler_t* sh = obs_output_get_signal_handler(m_output);
    signal_handler_connect(sh, "start", on_output_start, this);
    signal_handler_connect(sh, "stop", on_output_stop, this);

    obs_output_set_mixer(m_output, 1);
    obs_output_set_media(m_output, m_video ? m_video : obs_get_video(), obs_get_audio());
    obs_output_update(m_output, settings);

    LOG(INFO) << banner;
    // Held until the function returns, so it covers the start and the wait for it. A picture that
    // does not come in time is logged and the start goes on.
    std::unique_ptr<engine_platform::video_warm_up> warm_up;
    if (video && !m_video) {
        warm_up = std::make_unique<engine_platform::video_warm_up>();
        if (!warm_up->wait(2000)) LOG(INFO) << "no picture from the engine within 2000 ms";
    }
    // Both flags are set before the start. Set afterwards, m_starting could overwrite the false of
    // a handler that had already run, and the wait below would last its full 10000 ms.
    m_starting = true;
    m_stopped = false;
    if (!obs_output_start(m_output)) {
        m_starting = false;
        const char* err = obs_output_get_last_error(m_output);
        if (video)
            LOG(INFO) << "obs_output_start failed" << (err ? err : "");
        else
            LOG(INFO) << (err ? err : "");
        // The writer tells a file that found no room, where the folder may show plenty.
        calldata_t cd = {};
        long long code = OBS_OUTPUT_ERROR;
        if (proc_handler_call(obs_output_get_proc_handler(m_output), "failure_code", &cd))
            code = calldata_int(&cd, "code");
        calldata_free(&cd);
        output_failed(code);
        return false;
    }
    // Word of it outside the process, so a run cut short still gets it filed at the next start.
    const recording_journal::entry noted{path, video, m_finish.muxer, m_finish.muxer_settings, {}, {}, {}};
    // The file may not exist yet, as it is opened on another thread; a false here leads to a
    // second try after the wait.
    const bool named = recording_journal::begin(noted);
    LOG(INFO) << "filename:" << path.toStdString() << ",setting:" << obs_data_get_string(settings, "video_settings");
    LOG(INFO) << std::string(64, '-');
    // The file output opens its file on a thread of its own: a folder that
    // refuses it shows only then.
    if (m_starting && !m_started_sem.tryAcquire(1, start_wait_ms))
        LOG(INFO) << "recording output did not begin within " << start_wait_ms << " ms";
    // Only a file the entry names by its identity is recovered as this recording.
    if (!named && !failure() && !recording_journal::begin(noted))
        LOG(INFO) << "the recording " << path.toStdString() << " is not on disk to be noted by its identity";
    // A start that ran out of time without a failure counts as started: m_starting stays true, and
    // stop_record waits for the signal again.
    return !failure();
}

bool obs_record_handle::start_record(video_quality quality_level, int audio_bitrate, QString path, video_t* video) {
    obs_manage::instance()->support_hardware_type();
    m_video = video;
    if (!video && !m_holds_picture) {
        m_holds_picture = true;
        obs_manage::instance()->hold_engine_picture(true);
    }
    obs_video_info ovi = {};
    obs_get_video_info(&ovi);
    int width = int(ovi.output_width), height = int(ovi.output_height);
    // The size has to be that of the picture recorded: with an engine output of 1920x1080 and a
    // 1280x720 video passed in, the settings say 1280x720.
    if (const video_output_info* info = video ? video_output_get_info(video) : nullptr) {
        width = int(info->width);
        height = int(info->height);
    }
    obs_data_t* settings = video_settings(m_options, quality_level, audio_bitrate, path, width, height);
    const bool started =
        start_output(settings, "------------------------ start video record --------------------------", path, true);
    obs_data_release(settings);
    return started;
}

bool obs_record_handle::start_audio_record(int audio_bitrate, QString path) {
    obs_data_t* settings = audio_settings(m_options, audio_bitrate, path);
    const bool started =
        start_output(settings, "------------------------ start audio record --------------------------", path, false);
    obs_data_release(settings);
    return started;
}

void obs_record_handle::stop_record() {
    // Set before anything is stopped, so that on_output_stop takes an error code as part of the
    // stop asked for.
    m_stop = true;
    if (!m_output) return;
    // A failure before writing leaves nothing to stop or finish. m_began is asked again because
    // the stored failure knows just what was true when it was noted, and a file that did begin
    // must stay.
    if (failure() && !failure().started) {
        // Nothing was recorded: a file the failed start may have begun is no recording.
        if (!m_began && QFileInfo::exists(m_path) && QFile::remove(m_path))
            LOG(INFO) << "removed what the failed start left: " << m_path.toStdString();
        m_finish = {};
        return;
    }
    // The file output connects on a thread of its own; a stop before it is
    // connected would be lost and leave it writing.
    if (m_starting && !m_started_sem.tryAcquire(1, stop_wait_ms))
        LOG(INFO) << "recording output did not finish starting within " << stop_wait_ms << " ms";
    // Neither active nor stopped by signal, so waiting for a stop signal could use up the whole
    // limit. Setting m_stopped keeps a late signal from leaving a permit.
    if (!obs_output_active(m_output) && !m_stopped) {
        m_stopped = true;
        finish_file();
        return;
    }
    // One clock covers the wait for the signal and the polling after it: a signal after 4000 ms
    // leaves about 6000 ms for the output to become inactive.
    QElapsedTimer clock;
    clock.start();
    // An output that gave up has stopped by itself: nothing comes to rest anymore.
    if (!m_stopped) {
        engine_platform::quiesce_output(m_output);
        obs_output_stop(m_output);
    }
    if (!m_stopped_sem.tryAcquire(1, stop_wait_ms)) {
        LOG(INFO) << "recording output did not stop within " << stop_wait_ms << " ms, forcing it";
        obs_output_force_stop(m_output);
    } else {
        // The stop signal may come before the output has finished its own stop.
        while (obs_output_active(m_output) && clock.elapsed() < stop_wait_ms) QThread::msleep(5);
        LOG(INFO) << "recording output stopped after " << clock.elapsed() << " ms";
    }
    finish_file();
}

void obs_record_handle::finish_file() {
    if (!m_finish.needed()) return;
    // A file still being written is left as it is: it plays up to its last fragment.
    if (obs_output_active(m_output)) {
        LOG(INFO) << "recording output still active: " << m_finish.path.toStdString() << " stays fragmented";
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Runs on the caller's thread, so stop_record returns after this work is done.
    fragmented_recording::finish(m_finish);
    m_finish_ms = clock.elapsed();
    m_finish = {};
}

void obs_record_handle::pause_record(bool pause) {
    if (m_output && !engine_platform::pause_output(m_output, pause))
        LOG(INFO) << "recording output did not " << (pause ? "pause" : "resume");
}

bool obs_record_handle::is_recording() { return m_output && obs_output_active(m_output); }

// One task at a time reports from a pool thread until m_stop is set. Receivers living in another
// thread get the signal queued under Qt's default connection type.
void obs_record_handle::start_post_video_size() {
    if (m_size_task.isRunning()) return;
    m_size_task = QtConcurrent::run([this] {
        while (!m_stop) {
            const qint64 bytes = m_output ? qint64(obs_output_get_total_bytes(m_output)) : 0;
            emit sig_record_file_size(QString(), bytes / 1024);
            qDebug() << "record size:" << bytes;
            // About a second between reports, slept in 100 steps of 10 ms so that the destructor
            // is not kept waiting for all of it.
            for (int i = 0; i < 100 && !m_stop; ++i) QThread::msleep(10);
        }
    });
}
