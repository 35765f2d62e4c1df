// The capture engine for real: libobs on the test display and PulseAudio,
// every recording checked with ffprobe. Recordings run one after another.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

#include <obs.h>
#include <media-io/video-frame.h>
#include <media-io/video-io.h>
#include <util/platform.h>

#include "device_config.h"
#include "engine_platform.h"
#include "engine_probe.h"
#include "obs_manage.h"
#include "obs_record_handle.h"
#include "record_config.h"
#include "record_file_check.h"
#include "camera_feed.h"
#include "screen_feed.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"
#include "window_feed.h"

using namespace engine_probe;

namespace {

// Pushes frames of one picture into the webcam source from a thread of its
// own, as the webcam capture does.
class frame_pusher {
public:
    explicit frame_pusher(QImage picture) : m_picture(picture.convertToFormat(QImage::Format_RGBA8888)) {
        m_thread = std::thread([this] {
            while (!m_stop) {
                QImage copy = m_picture;
                obs_manage::instance()->camera_data_callback(copy.bits(), copy.width(), copy.height());
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
        });
    }
    ~frame_pusher() {
        m_stop = true;
        m_thread.join();
    }

private:
    QImage m_picture;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

bool near_colour(QRgb a, QColor b, int tolerance = 40) {
    return std::abs(qRed(a) - b.red()) < tolerance && std::abs(qGreen(a) - b.green()) < tolerance &&
           std::abs(qBlue(a) - b.blue()) < tolerance;
}

bool no_screenshot_preview() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "engine_screenshot_preview") return false;
    return true;
}

int count_filters(obs_source_t* source, const char* type) {
    struct ctx {
        const char* type;
        int n;
    } c{type, 0};
    obs_source_enum_filters(
        source,
        [](obs_source_t*, obs_source_t* filter, void* p) {
            auto* c = static_cast<ctx*>(p);
            if (!strcmp(obs_source_get_id(filter), c->type)) ++c->n;
        },
        &c);
    return c.n;
}

// A feed whose first picture takes long to make, as setting up a grab does.
class slow_first_feed : public picture_feed {
public:
    explicit slow_first_feed(std::chrono::milliseconds first) : m_first(first), m_pixels(64 * 64 * 4, 0x80) {
        start("slow-first feed", QSize(64, 64), 30, 1);
    }
    ~slow_first_feed() override { stop(); }

protected:
    picture take() override {
        if (m_takes++ == 0) std::this_thread::sleep_for(m_first);
        return picture{m_pixels.data(), 64 * 4, false};
    }

private:
    std::chrono::milliseconds m_first;
    std::vector<uint8_t> m_pixels;
    int m_takes = 0;
};

}  // namespace

class test_capture_engine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_tone;
    QString m_mic_module;
    obs_manage* m = nullptr;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Records for about `seconds` once the engine reports the output active;
    // returns the time that was recorded as the test saw it (the start's return
    // to the stop's call). *most, when given: the engine's whole span, from the
    // start's call to the stop's return; the output begins inside the start (a
    // loaded disk makes the start's own bookkeeping slow) and ends inside the stop.
    double record(const QString& file, video_quality level, double seconds, bool audio_only = false,
                  double* most = nullptr) {
        QElapsedTimer whole, clock;
        whole.start();
        if (audio_only)
            m->start_audio_record(file, 48000, 128);
        else
            m->start_record(level, 128, file);
        clock.start();
        while (!m->is_recording() && clock.elapsed() < 5000) QTest::qWait(5);
        if (!m->is_recording()) return -1;
        clock.restart();
        QTest::qWait(int(seconds * 1000));
        const double recorded = clock.elapsed() / 1000.0;
        m->stop_record();
        if (most)
            *most = whole.elapsed() / 1000.0;
        return recorded;
    }
    // Whether a file of `duration` holds what was recorded: at least what the
    // test saw recording, at most the engine's whole span, each give or take
    // `tolerance` (a frame, the encoder's start).
    static bool lasts_as_recorded(double duration, double recorded, double most, double tolerance, QString* why) {
        *why = QString("file %1 s, recorded %2 s (at most %3 s)").arg(duration).arg(recorded).arg(most);
        return duration >= recorded - tolerance && duration <= most + tolerance;
    }

    // Waits until the sound source of that output channel (1 the system
    // sound, 3 the microphone) delivers the tone: PulseAudio's sources start
    // delivering about two seconds after they open, later on a loaded machine.
    static void on_sound(void* param, obs_source_t*, const audio_data* audio, bool) {
        const auto* samples = reinterpret_cast<const float*>(audio->data[0]);
        for (uint32_t i = 0; samples && i < audio->frames; ++i)
            if (std::fabs(samples[i]) > 0.01f) {  // above -40 dBFS
                static_cast<std::atomic<bool>*>(param)->store(true);
                return;
            }
    }
    static bool sound_heard(int channel) {
        obs_source_t* source = obs_get_output_source(uint32_t(channel));
        if (!source)
            return false;
        std::atomic<bool> heard{false};
        obs_source_add_audio_capture_callback(source, on_sound, &heard);
        QElapsedTimer clock;
        clock.start();
        while (!heard && clock.elapsed() < 30000)
            QTest::qWait(20);
        obs_source_remove_audio_capture_callback(source, on_sound, &heard);
        obs_source_release(source);
        return heard;
    }
    // The sound sources as the pages open them: the system sound and a
    // microphone that hears the tone, both delivering it.
    static bool sound_sources_open() {
        for (int channel : {1, 3}) {
            obs_source_t* source = obs_get_output_source(uint32_t(channel));
            if (!source && channel == 1)
                obs_manage::instance()->change_speaker("default");
            else if (!source)
                obs_manage::instance()->change_microphone("engine_test_mic");
            obs_source_release(source);
        }
        return sound_heard(1) && sound_heard(3);
    }

    void show_colour_window(QWidget& w, const QRect& geometry, const QColor& colour) {
        w.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        w.setAutoFillBackground(true);
        QPalette pal = w.palette();
        pal.setColor(QPalette::Window, colour);
        w.setPalette(pal);
        w.setGeometry(geometry);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(300);
    }

    // Records 1 s, pauses 1.5 s, records 1 s more (`recording` runs once it
    // records): the file is 2 s long, its picture without a gap.
    void record_with_a_pause(const QString& file, video_quality level, const std::function<void()>& recording = {}) {
        m->start_record(level, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        if (recording)
            recording();
        QTest::qWait(1000);
        m->pause_record(true);
        QTest::qWait(1500);
        m->pause_record(false);
        QTest::qWait(1000);
        m->stop_record();
        const QJsonObject info = probe(file);
        QVERIFY2(std::abs(duration(info) - 2.0) <= 0.4, qPrintable(QString::number(duration(info))));
        QVERIFY2(largest_video_gap(file) < 0.2, qPrintable(QString::number(largest_video_gap(file))));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(sqlite::instance()->connect_db(path("record.db")));
        record_config* config = record_config::instance();
        config->video_fps = "24fps";
        config->video_format = "MP4";
        config->audi_sample_rate = "48000";

        // A microphone that hears what the null sink plays.
        QProcess pactl;
        pactl.start("pactl", {"load-module", "module-remap-source", "master=virt.monitor",
                              "source_name=engine_test_mic", "source_properties=device.description=EngineTestMic"});
        QVERIFY(pactl.waitForFinished(10000));
        m_mic_module = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();

        QVERIFY(testkit::playTone(m_tone));

        m = obs_manage::instance();
        m->init();
        QVERIFY(m->m_display_source);
    }

    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished();
        if (!m_mic_module.isEmpty()) QProcess::execute("pactl", {"unload-module", m_mic_module});
        // The engine's threads must be gone before the program's statics are.
        obs_manage::instance()->uninit();
        QVERIFY(!obs_initialized());
    }

    // First of all, while the engine has no video yet: the screen source is
    // made and set before it (as the screen page sets it when it opens); the
    // video starts with a recording through the renderer, and the screen is
    // in it. The window source needs the graphics from its start: it can be
    // made now.
    void sources_set_before_the_video_have_pictures_once_it_starts() {
        obs_video_info engine = {};
        QVERIFY(!obs_get_video_info(&engine));
        QWidget colour;
        show_colour_window(colour, QRect(0, 0, 640, 360), QColor(40, 180, 90));
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        QVERIFY(!obs_get_video_info(&engine));
        m->allow_picture_feeds(false);
        const QString file = path("first_video.mp4");
        QVERIFY(record(file, quality_360p, 1.5) > 0);
        m->allow_picture_feeds(true);
        const QImage frame = frame_at(file, 1.0);
        QCOMPARE(frame.size(), QSize(640, 360));
        QVERIFY2(near_colour(frame.pixel(320, 180), QColor(40, 180, 90)),
                 qPrintable(QColor(frame.pixel(320, 180)).name()));
        m->close_monitor();
        QVERIFY(m->window_source());
    }

    void mediafeed_module_is_loaded() {
        obs_module_t* module = obs_get_module("mediafeed");
        QVERIFY(module);
        void* lib = obs_get_module_lib(module);
        QVERIFY(lib);
        auto ver = reinterpret_cast<uint32_t (*)()>(dlsym(lib, "obs_module_ver"));
        auto text = reinterpret_cast<const char* (*)(const char*)>(dlsym(lib, "obs_module_text"));
        auto description = reinterpret_cast<const char* (*)()>(dlsym(lib, "obs_module_description"));
        QVERIFY(ver && text && description);
        QCOMPARE(ver(), 0x1B020004u);
        QCOMPARE(QString(text("AnyKey")), QString("AnyKey"));
        QCOMPARE(QString(description()), QString("mediafeed source"));
        QCOMPARE(obs_get_source_output_flags("mediafeed"), uint32_t(0x85));

        obs_source_t* feed = obs_get_source_by_name("camera-test");
        QVERIFY(feed);
        QCOMPARE(QString(obs_source_get_id(feed)), QString("mediafeed"));
        obs_properties_t* props = obs_source_properties(feed);
        QVERIFY(props);
        QVERIFY(!obs_properties_first(props));
        obs_properties_destroy(props);
        obs_data_t* defaults = obs_get_source_defaults("mediafeed");
        QVERIFY(!obs_data_first(defaults));
        obs_data_release(defaults);
        obs_source_release(feed);
    }

    // Once the engine is up, a freed block of a frame's size does not make the
    // allocator keep the next ones in its heaps (where recordings fragment
    // them and resident memory grows with each recording): they are mapped,
    // and go back to the system when freed.
    void frame_sized_blocks_are_mapped() {
        // Called through pointers the compiler cannot see through, so the
        // pairs are not optimised away.
        void* (*volatile allocate)(size_t) = std::malloc;
        void (*volatile release)(void*) = std::free;
        void* frame = allocate(8 << 20);
        std::memset(frame, 1, 8 << 20);
        release(frame);
        const size_t size = 1 << 20;
        void* next = allocate(size);
        // A mapped block is rounded up to whole pages, a heap block to 16 bytes.
        const size_t spare = malloc_usable_size(next) - size;
        release(next);
        QVERIFY2(spare > 1024, qPrintable(QString("%1 bytes spare: served from the heap").arg(spare)));
    }

    void device_lists() {
        QMap<QString, QString> speakers;
        m->enum_audio_device_list("coreaudio_output_capture", speakers);
        QCOMPARE(speakers.size(), 1);
        QCOMPARE(speakers.value("Default Device"), QString("default"));

        QMap<QString, QString> mics;
        m->enum_audio_device_list("coreaudio_input_capture", mics);
        QCOMPARE(mics.value("EngineTestMic"), QString("engine_test_mic"));
        QCOMPARE(mics.value("Default Device"), QString("default"));

        stMonitor monitors;
        m->enum_monitor_list(monitors);
        QCOMPARE(monitors.screen_map.value("screen0", -1), 0);

        QWidget visible, own;
        visible.setWindowTitle("engine list probe");
        own.setWindowTitle("Rekora settings");
        visible.show();
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&visible));
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        QTest::qWait(300);
        stWindowCapture windows;
        m->enum_window_list(windows);
        QCOMPARE(windows.window_map.value("engine list probe"), QString::number(visible.winId()));
        QVERIFY(!windows.window_map.contains("Rekora settings"));
        QCOMPARE(windows.handle_map.value("engine list probe"), nullptr);
    }

    // The sound device lists the start-up's windows get before the engine
    // starts, asked of PulseAudio, are the engine's own item for item, in its
    // order, whatever devices PulseAudio has.
    void device_lists_before_the_engine_starts_data() {
        QTest::addColumn<bool>("without_rig_microphone");
        QTest::addColumn<QStringList>("modules");
        QTest::newRow("the rig's devices") << false << QStringList();
        QTest::newRow("no microphone") << true << QStringList();
        QTest::newRow("a second microphone and output")
            << false
            << QStringList{"module-null-sink sink_name=second_out sink_properties=device.description=Headphones",
                           "module-remap-source master=second_out.monitor source_name=second_mic "
                           "source_properties=device.description=Second"};
        QTest::newRow("two microphones of one name")
            << false
            << QStringList{"module-remap-source master=virt.monitor source_name=twin_mic "
                           "source_properties=device.description=EngineTestMic"};
        QTest::newRow("a microphone named Default")
            << false
            << QStringList{"module-remap-source master=virt.monitor source_name=named_default "
                           "source_properties=device.description=Default"};
    }
    void device_lists_before_the_engine_starts() {
        QFETCH(bool, without_rig_microphone);
        QFETCH(QStringList, modules);
        // pactl's answer (a loaded module's number), or empty when it failed.
        const auto pactl = [](const QStringList& args) {
            QProcess p;
            p.start("pactl", args);
            const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            return ok ? (out.isEmpty() ? QStringLiteral("done") : out) : QString();
        };
        QStringList loaded;
        auto unload = qScopeGuard([&] {
            for (const QString& module : loaded) pactl({"unload-module", module});
            if (without_rig_microphone)
                m_mic_module = pactl({"load-module", "module-remap-source", "master=virt.monitor",
                                      "source_name=engine_test_mic",
                                      "source_properties=device.description=EngineTestMic"});
        });
        if (without_rig_microphone) QVERIFY(!pactl({"unload-module", m_mic_module}).isEmpty());
        for (const QString& module : modules) {
            const QString id = pactl(QStringList{"load-module"} + module.split(' '));
            QVERIFY2(!id.isEmpty(), qPrintable(module));
            loaded << id;
        }
        // The engine's own list, as its sound source's properties carry it.
        const auto engine_items = [](const char* type) {
            QList<QPair<QString, QString>> items;
            obs_properties_t* props = obs_get_source_properties(engine_platform::source_type(type));
            if (obs_property_t* p = props ? obs_properties_get(props, "device_id") : nullptr)
                for (size_t i = 0; i < obs_property_list_item_count(p); ++i)
                    items << qMakePair(QString::fromUtf8(obs_property_list_item_name(p, i)),
                                       QString::fromUtf8(obs_property_list_item_string(p, i)));
            obs_properties_destroy(props);
            return items;
        };
        for (const char* type : {"coreaudio_input_capture", "coreaudio_output_capture"}) {
            QList<QPair<QString, QString>> asked;
            QVERIFY(engine_platform::sound_device_items(type, asked));
            const QList<QPair<QString, QString>> engine = engine_items(type);
            QVERIFY2(asked == engine, qPrintable(QString("%1: asked %2 items, the engine has %3")
                                                     .arg(type)
                                                     .arg(asked.size())
                                                     .arg(engine.size())));
        }
    }

    void output_settings_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");  // key=value; pairs, "-key" for an absent key
        QTest::newRow("mkv high") << "MKV" << 2 << false << "/r/a.mkv"
                                  << "format_name=MP4;format_mime_type=;video_encoder=libx264;video_encoder_id=27;"
                                     "video_settings=profile=high bf=0 crf=20;-video_bitrate;gop_size=24";
        QTest::newRow("720p hardware") << "MP4" << 3 << true << "/r/a.mp4"
                                       << "video_settings=profile=main bf=0;video_bitrate=3000;"
                                          "video_encoder=h264_videotoolbox;format_mime_type=video/mp4";
        QTest::newRow("360p hardware") << "MP4" << 5 << true << "/r/a.mp4" << "video_settings=;video_bitrate=2500";
        QTest::newRow("4K hardware") << "MP4" << 0 << true << "/r/a.mp4"
                                     << "video_settings=profile=high bf=0;video_bitrate=30000";
        QTest::newRow("2K hardware") << "MP4" << 1 << true << "/r/a.mp4"
                                     << "video_settings=profile=high bf=0;video_bitrate=20000";
        QTest::newRow("1080p hardware") << "MP4" << 2 << true << "/r/a.mp4" << "video_bitrate=8000";
        QTest::newRow("webm") << "WEBM" << 1 << true << "/r/a.webm"
                              << "video_encoder=libvpx-vp9;video_encoder_id=167;audio_encoder=libopus;"
                                 "audio_encoder_id=86076";
        QTest::newRow("lower case") << "mp4" << 0 << false << "/r/a.mp4"
                                    << "format_name=mp4;format_mime_type=;video_encoder_id=27;audio_encoder=aac;"
                                       "audio_encoder_id=86018;muxer_settings=movflags=faststart";
        QTest::newRow("avi") << "AVI" << 4 << false << "/r/a.avi"
                             << "format_name=AVI;video_encoder_id=12;video_settings=profile=baseline bf=0 crf=26";
    }

    void output_settings() {
        QFETCH(QString, format);
        QFETCH(int, level);
        QFETCH(bool, hardware);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        record_options o;
        o.video_format = format;
        o.video_fps = "24fps";
        o.hardware = hardware;
        obs_data_t* s = obs_record_handle::video_settings(o, video_quality(level), 128, path, 1280, 720);
        QCOMPARE(QString(obs_data_get_string(s, "url")), path);
        QCOMPARE(obs_data_get_int(s, "scale_width"), 1280);
        for (const QString& pair : expected.split(';')) {
            if (pair.startsWith('-')) {
                QVERIFY2(!obs_data_has_user_value(s, pair.mid(1).toUtf8()), qPrintable(pair));
                continue;
            }
            const QString key = pair.section('=', 0, 0), value = pair.section('=', 1);
            obs_data_item_t* item = obs_data_item_byname(s, key.toUtf8());
            QVERIFY2(item, qPrintable(key));
            const QString got = obs_data_item_gettype(item) == OBS_DATA_NUMBER
                                    ? QString::number(obs_data_item_get_int(item))
                                    : QString(obs_data_item_get_string(item));
            obs_data_item_release(&item);
            QCOMPARE(got, value);
        }
        obs_data_release(s);
    }

    void audio_table_and_rates() {
        QCOMPARE(obs_record_handle::audio_format("OGG").format_name, QString("opus"));
        QCOMPARE(obs_record_handle::audio_format("OGG").encoder, QString("libopus"));
        QCOMPARE(obs_record_handle::audio_format("WMA").format_name, QString("asf"));
        QCOMPARE(obs_record_handle::audio_format("WMA").encoder, QString());
        QCOMPARE(obs_record_handle::audio_format("WMA").encoder_id, 86024);
        QCOMPARE(obs_record_handle::audio_format("XYZ").encoder_id, 0);
        QCOMPARE(obs_record_handle::frame_rate("30fps"), 30);
        QCOMPARE(obs_record_handle::frame_rate("24"), 24);
        QCOMPARE(obs_record_handle::frame_rate(""), 24);
        QCOMPARE(obs_record_handle::frame_rate("fast"), 24);
        QCOMPARE(obs_record_handle::frame_rate("0fps"), 24);
        QCOMPARE(obs_record_handle::get_crf(20, 1920, 1080), 20);
        QCOMPARE(obs_record_handle::get_crf(20, 1280, 720), 18);
    }

    void sound_sources_and_filters() {
        m->change_speaker("default");
        QCOMPARE(device_config::instance()->speaker_id, QString("default"));
        m->change_microphone("engine_test_mic");
        QCOMPARE(device_config::instance()->microphone_id, QString("engine_test_mic"));
        m->set_microphone_volume(4096);
        m->set_speaker_volume(4096);
        QCOMPARE(device_config::instance()->microphone_volume, 4096.0f);

        record_config::instance()->is_open_agc = true;
        record_config::instance()->is_open_ans = true;
        m->open_audio_3a(true, true);
        // The next recording's start replaces the filters and lets the old ones go.
        obs_weak_source_t* first_gain = nullptr;
        {
            obs_source_t* speaker = obs_get_output_source(1);
            obs_source_t* gain = obs_source_get_filter_by_name(speaker, "gain");
            first_gain = obs_source_get_weak_source(gain);
            obs_source_release(gain);
            obs_source_release(speaker);
        }
        m->open_audio_3a(true, true);
        QVERIFY(obs_weak_source_expired(first_gain));
        obs_weak_source_release(first_gain);
        obs_source_t* mic = obs_get_output_source(3);
        obs_source_t* speaker = obs_get_output_source(1);
        QVERIFY(mic && speaker);
        QCOMPARE(count_filters(mic, "gain_filter"), 1);
        QCOMPARE(count_filters(mic, "noise_suppress_filter"), 1);
        QCOMPARE(count_filters(speaker, "gain_filter"), 1);
        QCOMPARE(count_filters(speaker, "noise_suppress_filter"), 0);
        obs_source_t* gain = obs_source_get_filter_by_name(speaker, "gain");
        obs_data_t* gs = obs_source_get_settings(gain);
        QCOMPARE(obs_data_get_int(gs, "db"), 3);
        obs_data_release(gs);
        obs_source_release(gain);
        obs_source_release(mic);
        obs_source_release(speaker);
        record_config::instance()->is_open_agc = false;
        record_config::instance()->is_open_ans = false;
        QVERIFY2(sound_heard(1) && sound_heard(3), "the sound sources deliver no sound");
    }

    void records_screen_and_sound_into_mp4() {
        QVERIFY2(sound_sources_open(), "the sound sources deliver no sound");
        m->open_monitor(0, 0, QRect(0, 0, 1920, 1080));
        const QString file = path("screen.mp4");
        double most = 0;
        const double recorded = record(file, quality_1080p, 3.0, false, &most);
        QVERIFY(recorded > 0);
        QVERIFY(!m->is_recording());
        // The stopped output is released, not left with the engine.
        QCOMPARE(engine_probe::live_outputs(), 0);
        // Complete as soon as stop returns: the library row is written next.
        const QJsonObject info = probe(file);
        QCOMPARE(stream(info, "video").value("codec_name").toString(), QString("h264"));
        QCOMPARE(stream(info, "video").value("width").toInt(), 1920);
        QCOMPARE(stream(info, "video").value("height").toInt(), 1080);
        QCOMPARE(stream(info, "audio").value("codec_name").toString(), QString("aac"));
        QString why;
        QVERIFY2(lasts_as_recorded(duration(info), recorded, most, 0.3, &why), qPrintable(why));
        const double loudness = mean_volume(file);
        QVERIFY2(loudness > -40, qPrintable(QString("mean volume %1 dB").arg(loudness)));
    }

    // A picture that lags far behind (the renderer of a starved machine)
    // brings frames taken before the start after it: the file begins with the
    // first frame taken after the start.
    // The sound enhancement's gain, heard in the recording: +6 dB on a
    // microphone recorded alone, +4 dB on the system sound alone (the other
    // source silent), and with both 6 and 3 dB in the filters (the two hear
    // the same tone, so their sum says little of each).
    void enhancement_gains_data() {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("speaker");
        QTest::addColumn<int>("microphone_db");  // -1: no gain filter
        QTest::addColumn<int>("speaker_db");
        QTest::newRow("the microphone alone") << true << false << 6 << -1;
        QTest::newRow("the system sound alone") << false << true << -1 << 4;
        QTest::newRow("both") << true << true << 6 << 3;
    }
    void enhancement_gains() {
        QFETCH(bool, microphone);
        QFETCH(bool, speaker);
        QFETCH(int, microphone_db);
        QFETCH(int, speaker_db);
        record_config* config = record_config::instance();
        config->is_open_ans = false;
        m->change_microphone("engine_test_mic");
        m->change_speaker("default");
        for (bool is_mic : {true, false}) {
            m->remove_audio_agc(is_mic);
            m->remove_noise_suppression(is_mic);
        }
        m->set_microphone_volume(microphone ? 4096 : 0);
        m->set_speaker_volume(speaker ? 4096 : 0);
        const bool alone = microphone != speaker;
        if (alone)
            QVERIFY2(sound_heard(microphone ? 3 : 1), "the source opened now delivers no sound");
        auto level = [&](const QString& name) {
            const QString file = path(QString("%1-%2.mp3").arg(name, QTest::currentDataTag()).replace(' ', '-'));
            return record(file, quality_720p, 2.0, true) > 0 ? engine_probe::mean_volume(file, 0.5, 1.2) : -999.0;
        };
        const double plain = alone ? level("plain") : 0;
        config->is_open_agc = true;
        m->open_audio_3a(microphone, speaker);
        config->is_open_agc = false;
        auto gain_db = [](int channel) {
            obs_source_t* source = obs_get_output_source(channel);
            obs_source_t* gain = source ? obs_source_get_filter_by_name(source, "gain") : nullptr;
            int db = -1;
            if (gain) {
                obs_data_t* settings = obs_source_get_settings(gain);
                db = int(obs_data_get_int(settings, "db"));
                obs_data_release(settings);
            }
            obs_source_release(gain);
            obs_source_release(source);
            return db;
        };
        const int microphone_now = gain_db(3), speaker_now = gain_db(1);
        const double enhanced = alone ? level("enhanced") : 0;
        for (bool is_mic : {true, false})
            m->remove_audio_agc(is_mic);
        m->set_microphone_volume(4096);
        m->set_speaker_volume(4096);
        QCOMPARE(microphone_now, microphone_db);
        QCOMPARE(speaker_now, speaker_db);
        if (alone) {
            const int expected = microphone ? microphone_db : speaker_db;
            qInfo("%.2f dB plain, %.2f dB enhanced", plain, enhanced);
            QVERIFY2(plain > -40 && qAbs(enhanced - plain - expected) < 1.0,
                     qPrintable(QString("%1 dB plain, %2 dB enhanced: %3 dB, not %4")
                                    .arg(plain).arg(enhanced).arg(enhanced - plain).arg(expected)));
        }
    }

    void frames_taken_before_the_start_are_left_out() {
        video_output_info info = {};
        info.name = "lagging picture";
        info.format = VIDEO_FORMAT_NV12;
        info.fps_num = 24;
        info.fps_den = 1;
        info.width = 64;
        info.height = 64;
        info.cache_size = 128;
        info.colorspace = VIDEO_CS_709;
        info.range = VIDEO_RANGE_PARTIAL;
        video_t* video = nullptr;
        QCOMPARE(video_output_open(&video, &info), VIDEO_OUTPUT_SUCCESS);
        const uint64_t interval = video_output_get_frame_time(video);
        auto push = [video](uint64_t at) {
            video_frame frame;
            if (!video_output_lock_frame(video, &frame, 1, at))
                return;
            std::memset(frame.data[0], 16, size_t(frame.linesize[0]) * 64);
            std::memset(frame.data[1], 128, size_t(frame.linesize[1]) * 32);
            video_output_unlock_frame(video);
        };
        const QString file = path("lagging.mp4");
        auto handle = std::make_unique<obs_record_handle>(record_options::from_config());
        const uint64_t asked = os_gettime_ns();
        handle->start_record(quality_720p, 128, file, video);
        QVERIFY(handle->is_recording());
        // Three seconds taken before the start, then frames as they are taken.
        for (uint64_t at = asked - 3000000000ull; at < asked; at += interval)
            push(at);
        std::atomic<bool> done{false};
        std::atomic<int> live_frames{0};
        std::thread live([&] {
            for (uint64_t at = os_gettime_ns(); !done; at += interval) {
                push(at);
                ++live_frames;
                std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(at + interval)));
            }
        });
        QTest::qWait(1500);
        const int before_stop = live_frames;
        handle->stop_record();
        done = true;
        live.join();
        handle.reset();
        video_output_close(video);
        // What was taken from the start to the stop, and nothing before.
        const decoded_track picture = decode(file, "video");
        QVERIFY2(picture.frames >= before_stop - 2 && picture.frames <= live_frames,
                 qPrintable(QString("%1 frames in the file, %2 taken until the stop, %3 until it was done")
                                .arg(picture.frames).arg(before_stop).arg(int(live_frames))));
    }

    void pause_leaves_no_gap() {
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        record_with_a_pause(path("paused.mp4"), quality_720p);
    }

    void video_formats_and_levels_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("muxer");  // part of ffprobe's format_name
        QTest::addColumn<QString>("codec");
        QTest::newRow("WEBM 360P") << "WEBM" << 5 << "webm" << "vp9";
        QTest::newRow("MOV 4K") << "MOV" << 0 << "mov" << "h264";
        QTest::newRow("MKV 2K") << "MKV" << 1 << "mp4" << "h264";
        QTest::newRow("WMV 1080P") << "WMV" << 2 << "mp4" << "h264";
        QTest::newRow("FLV 720P") << "FLV" << 3 << "flv" << "h264";
        QTest::newRow("AVI 480P") << "AVI" << 4 << "avi" << "h264";
    }

    // A region of the screen, at each quality level: the picture is the region
    // and the level changes only the encoder's options.
    void video_formats_and_levels() {
        QFETCH(QString, format);
        QFETCH(int, level);
        QFETCH(QString, muxer);
        QFETCH(QString, codec);
        QWidget red;
        show_colour_window(red, QRect(300, 200, 640, 360), Qt::red);
        m->open_monitor(0, 0, QRect(300, 200, 640, 360));
        record_config::instance()->video_format = format;
        const QString file = path("region." + format.toLower());
        double most = 0;
        const double recorded = record(file, video_quality(level), 1.5, false, &most);
        record_config::instance()->video_format = "MP4";
        QVERIFY(recorded > 0);
        const QJsonObject info = probe(file);
        QVERIFY2(info.value("format").toObject().value("format_name").toString().contains(muxer),
                 qPrintable(info.value("format").toObject().value("format_name").toString()));
        QCOMPARE(stream(info, "video").value("codec_name").toString(), codec);
        if (muxer == "mov" || muxer == "mp4") {
            // Recorded in fragments, finished at stop with the index first.
            const QStringList boxes = top_level_boxes(file);
            QVERIFY2(boxes.indexOf("moov") >= 0 && boxes.indexOf("moov") < boxes.indexOf("mdat") &&
                         !boxes.contains("moof"),
                     qPrintable(boxes.join(' ')));
        }
        QCOMPARE(stream(info, "video").value("width").toInt(), 640);
        QCOMPARE(stream(info, "video").value("height").toInt(), 360);
        QVERIFY(!stream(info, "audio").isEmpty());
        QString why;
        QVERIFY2(record_file_check::reads(file, &why), qPrintable(why));
        QVERIFY2(lasts_as_recorded(duration(info), recorded, most, 0.35, &why), qPrintable(why));
        const QImage frame = frame_at(file, 0.8);
        QVERIFY2(!frame.isNull(), qPrintable(QJsonDocument(info).toJson()));
        QVERIFY(near_colour(frame.pixel(320, 180), Qt::red));
        QVERIFY(near_colour(frame.pixel(5, 5), Qt::red));
        QVERIFY(near_colour(frame.pixel(634, 354), Qt::red));
    }

    // The screen alone is recorded straight from the X server: the picture is
    // what the screen shows where it shows it, the cursor only when asked,
    // black off the screen; the engine's own screen capture rests meanwhile, a
    // screenshot comes from the same picture and the canvas is the region again
    // after. Through the renderer the screen source grabs the region alone.
    void screen_feed_records_the_screen_data() {
        QTest::addColumn<bool>("cursor");
        QTest::addColumn<bool>("feed");
        QTest::newRow("with the cursor") << true << true;
        QTest::newRow("without the cursor") << false << true;
        QTest::newRow("through the renderer") << true << false;
    }

    void screen_feed_records_the_screen() {
        QFETCH(bool, cursor);
        QFETCH(bool, feed);
        const QRect region(300, 200, 640, 360);
        QWidget quadrants[4];
        const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
        for (int i = 0; i < 4; ++i)
            show_colour_window(quadrants[i],
                               QRect(region.topLeft() + QPoint(i % 2 * 320, i / 2 * 180), QSize(320, 180)),
                               colours[i]);
        // The pointer in the middle of the white quarter.
        const QPoint pointer = region.topLeft() + QPoint(480, 270);
        QCursor::setPos(pointer);
        QTest::qWait(200);
        record_config::instance()->mouse_is_show = cursor;
        m->open_monitor(0, 0, region);
        record_config::instance()->mouse_is_show = true;

        const QString file = path(QString("feed-%1-%2.mp4").arg(cursor).arg(feed));
        const QString shot = path(QString("feed-%1-%2.png").arg(cursor).arg(feed));
        m->allow_picture_feeds(feed);
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        if (feed) {
            QVERIFY(m->current_screen_feed());
            QCOMPARE(m->current_screen_feed()->rect(), region);
            QVERIFY(!obs_source_showing(m->m_display_source));
        } else {
            QVERIFY(!m->current_feed());
            QCOMPARE(QSize(int(obs_source_get_width(m->m_display_source)),
                           int(obs_source_get_height(m->m_display_source))),
                     region.size());
        }
        QTest::qWait(800);
        m->screenshot(shot);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(shot), 5000);
        QTest::qWait(700);
        m->stop_record();
        m->allow_picture_feeds(true);
        QVERIFY(!m->current_screen_feed());
        QVERIFY(!m->engine_renders());
        obs_video_info ovi = {};
        QVERIFY(m->get_obs_video_info(ovi));
        QCOMPARE(QSize(int(ovi.base_width), int(ovi.base_height)), region.size());

        const QJsonObject info = probe(file);
        QCOMPARE(stream(info, "video").value("width").toInt(), 640);
        QCOMPARE(stream(info, "video").value("color_space").toString(), QString("bt709"));
        QVERIFY(!stream(info, "audio").isEmpty());
        const QImage frame = frame_at(file, 1.0);
        const QImage picture(shot);
        QVERIFY(!frame.isNull());
        QCOMPARE(picture.size(), region.size());
        const QPoint centres[4] = {{160, 90}, {480, 90}, {160, 270}, {560, 320}};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(near_colour(frame.pixel(centres[i]), colours[i], 16),
                     qPrintable(QString("quarter %1: #%2").arg(i).arg(frame.pixel(centres[i]), 0, 16)));
            QVERIFY(near_colour(picture.pixel(centres[i]), colours[i], 2));
        }
        // The cursor's picture starts at the pointer and reaches down and right.
        auto dark_near_pointer = [&](const QImage& image) {
            const QPoint at = pointer - region.topLeft();
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x)
                    if (qGray(image.pixel(at + QPoint(x, y))) < 128) return true;
            return false;
        };
        QCOMPARE(dark_near_pointer(frame), cursor);
        QCOMPARE(dark_near_pointer(picture), cursor);
    }

    // A region the user drew is seldom a multiple of four wide: it is
    // recorded from the X server all the same, cut at its right and bottom
    // edges to what the encoder takes, not squeezed by the renderer.
    void a_region_of_any_size_takes_the_screen_feed() {
        const QRect region(300, 200, 643, 363);
        QWidget red, blue;
        show_colour_window(red, QRect(region.topLeft(), QSize(320, 363)), Qt::red);
        show_colour_window(blue, QRect(region.topLeft() + QPoint(320, 0), QSize(323, 363)), Qt::blue);
        QCursor::setPos(10, 10);
        m->open_monitor(0, 0, region);
        const QString file = path("odd-region.mp4");
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QVERIFY(m->current_screen_feed());
        QCOMPARE(m->current_screen_feed()->rect(), QRect(region.topLeft(), QSize(640, 362)));
        QTest::qWait(1200);
        m->stop_record();
        const QJsonObject info = probe(file);
        QCOMPARE(stream(info, "video").value("width").toInt(), 640);
        QCOMPARE(stream(info, "video").value("height").toInt(), 362);
        const QImage frame = frame_at(file, 0.6);
        QVERIFY(!frame.isNull());
        // Cut, not scaled: the colours meet where they meet on the screen.
        QVERIFY(near_colour(frame.pixel(317, 180), Qt::red, 16));
        QVERIFY(near_colour(frame.pixel(322, 180), Qt::blue, 16));
        QVERIFY(near_colour(frame.pixel(638, 360), Qt::blue, 16));
    }

    void screen_feed_off_the_screen_is_black() {
        // The last screenshot's preview stands in that corner for a moment.
        QTRY_VERIFY_WITH_TIMEOUT(no_screenshot_preview(), 5000);
        QWidget red;
        show_colour_window(red, QRect(1600, 900, 320, 180), Qt::red);
        QCursor::setPos(10, 10);
        m->open_monitor(0, 0, QRect(1600, 900, 640, 360));
        const QString file = path("off-screen.mp4");
        QVERIFY(record(file, quality_720p, 1.5) > 0);
        const QImage frame = frame_at(file, 0.8);
        QVERIFY(!frame.isNull());
        QVERIFY(near_colour(frame.pixel(160, 90), Qt::red, 16));
        QVERIFY(near_colour(frame.pixel(480, 90), Qt::black, 16));
        QVERIFY(near_colour(frame.pixel(160, 270), Qt::black, 16));
    }

    // While nothing records, the engine's hotkey thread (whose hotkeys the
    // program does not use) sends the X server nothing: it would otherwise
    // ask for the keyboard 160 times a second, on a connection of its own.
    void the_resting_engine_leaves_the_x_server_alone() {
        QString io;
        for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm("/proc/self/task/" + task + "/comm");
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("libobs: hotkey"))
                io = "/proc/self/task/" + task + "/io";
        }
        QVERIFY2(!io.isEmpty(), "the engine has no hotkey thread");
        // Its writes to the X server's socket.
        auto writes = [&io] {
            QFile f(io);
            if (!f.open(QIODevice::ReadOnly)) return -1LL;
            for (const QByteArray& line : f.readAll().split('\n'))
                if (line.startsWith("syscw:")) return line.mid(6).trimmed().toLongLong();
            return -1LL;
        };
        const long long before = writes();
        QVERIFY(before >= 0);
        QTest::qWait(1000);
        const long long sent = writes() - before;
        QVERIFY2(sent < 20, qPrintable(QString("%1 writes in a second of rest").arg(sent)));
    }

    // The first picture's set-up comes before the clock starts: a recording
    // does not begin with frames standing in for it.
    void feed_set_up_makes_no_late_frames() {
        slow_first_feed feed(std::chrono::milliseconds(1000));
        QTRY_VERIFY_WITH_TIMEOUT(feed.tick_timing().ticks >= 10, 8000);
        // Taken into the clock, the set-up would have stood for 30 ticks; a
        // loaded machine may hold the thread for a few.
        QVERIFY2(feed.lagged_frames() < 15, qPrintable(QString("%1 frames stood in for").arg(feed.lagged_frames())));
    }

    // A grab that comes late (the X server held by another client) stands for
    // every tick it missed: the file is as long as the time recorded.
    void screen_feed_late_frames_keep_the_time() {
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        const QString file = path("feed-late.mp4");
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QVERIFY(m->current_screen_feed());
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        {
            xcb_connection_t* other = xcb_connect(nullptr, nullptr);
            xcb_grab_server(other);
            std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            xcb_disconnect(other);  // lets go of the server
        }
        QTest::qWait(1000);
        const double recorded = clock.elapsed() / 1000.0;
        const uint64_t lagged = m->current_screen_feed()->lagged_frames();
        m->stop_record();
        QVERIFY2(lagged >= 24, qPrintable(QString("%1 frames stood in for").arg(lagged)));
        const decoded_track picture = decode(file, "video");
        QVERIFY2(std::abs(picture.frames - recorded * 24) <= 8 && std::abs(picture.end - recorded) <= 0.35,
                 qPrintable(QString("%1 frames to %2 s, recorded %3 s").arg(picture.frames).arg(picture.end)
                                .arg(recorded)));
    }

    // A cursor across the recorded rectangle's right edge is cut there, not
    // drawn on into the start of the next row.
    void screen_feed_cuts_the_cursor_at_the_edge() {
        const QRect region(300, 200, 640, 360);
        QWidget white;
        show_colour_window(white, region.adjusted(-60, -60, 60, 60), Qt::white);
        QPixmap block(16, 16);
        block.fill(Qt::red);
        white.setCursor(QCursor(block, 0, 0));
        // Half the cursor inside the rectangle's last columns, half beyond.
        const QPoint pointer = region.topLeft() + QPoint(region.width() - 8, 100);
        QCursor::setPos(pointer);
        QTest::qWait(300);
        m->open_monitor(0, 0, region);
        m->start_record(quality_720p, 128, path("feed-edge.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QVERIFY(m->current_screen_feed());
        std::mutex lock;
        QImage frame;
        m->current_screen_feed()->grab_next([&](QImage image) {
            std::lock_guard<std::mutex> hold(lock);
            frame = image;
        });
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            std::lock_guard<std::mutex> hold(lock);
            return !frame.isNull();
        }(), 5000);
        m->stop_record();
        QCOMPARE(frame.size(), region.size());
        for (int y = 100; y < 116; ++y) {
            QCOMPARE(QColor(frame.pixel(region.width() - 1, y)), QColor(Qt::red));
            QVERIFY2(QColor(frame.pixel(0, y + 1)) == QColor(Qt::white),
                     qPrintable(QString("row %1 starts #%2").arg(y + 1).arg(frame.pixel(0, y + 1), 0, 16)));
        }
    }

    // A window of another program, covered by one of ours: the recording of
    // that window shows the window itself, from its own picture.
    void window_feed_records_a_covered_window() {
        const QString ffplay = QStandardPaths::findExecutable("ffplay");
        QVERIFY2(!ffplay.isEmpty(), "ffplay comes with ffmpeg");
        QProcess player;
        player.start(ffplay, {"-v", "quiet", "-an", "-noborder", "-left", "200", "-top", "150", "-window_title",
                              "covered_window", "-f", "lavfi", "-i", "color=c=0x20C040:size=320x240:rate=10"});
        QVERIFY(player.waitForStarted(5000));
        QString id;
        QTRY_VERIFY_WITH_TIMEOUT(!(id = testkit::xdotool({"search", "--name", "^covered_window$"})).isEmpty(), 10000);
        id = id.section('\n', 0, 0);
        QTest::qWait(500);
        QWidget cover;
        show_colour_window(cover, QRect(100, 100, 600, 400), Qt::red);
        m->close_monitor();
        m->reset_window_source();
        m->open_window("covered_window", id.toInt(), false);
        const auto closed = qScopeGuard([this] { m->close_window(); });
        QTRY_COMPARE_WITH_TIMEOUT(m->window_picture_size(), QSize(320, 240), 5000);
        QCOMPARE(m->reset_video(320, 240), 0);
        const QString file = path("covered-window.mp4");
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QVERIFY(dynamic_cast<window_feed*>(m->current_feed()));
        QVERIFY(!m->engine_renders());
        QTest::qWait(1500);
        m->stop_record();
        player.kill();
        player.waitForFinished(5000);
        const QImage frame = frame_at(file, 0.8);
        QCOMPARE(frame.size(), QSize(320, 240));
        for (const QPoint at : {QPoint(160, 120), QPoint(10, 10), QPoint(310, 230)})
            QVERIFY2(near_colour(frame.pixel(at), QColor(0x20, 0xC0, 0x40), 16),
                     qPrintable(QColor(frame.pixel(at)).name()));
    }

    // The encoder looks ahead (macroblock tree, a key frame a second as the
    // settings ask) and its held-back frames reach the file at the stop: the
    // picture of the last moments before the stop is the file's last.
    void last_moments_reach_the_file() {
        const QRect region(300, 200, 640, 360);
        QWidget picture;
        show_colour_window(picture, region, Qt::red);
        QCursor::setPos(10, 10);
        m->open_monitor(0, 0, region);
        const QString file = path("last-moments.mp4");
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1500);
        QPalette blue = picture.palette();
        blue.setColor(QPalette::Window, Qt::blue);
        picture.setPalette(blue);
        picture.repaint();
        QTest::qWait(600);
        const double recorded = clock.elapsed() / 1000.0;
        m->stop_record();
        const decoded_track video = decode(file, "video");
        QVERIFY2(video.end >= recorded - 0.2, qPrintable(QString("video ends at %1 s of %2 s").arg(video.end).arg(recorded)));
        const QImage last = frame_at(file, video.end - 0.05);
        QVERIFY2(near_colour(last.pixel(320, 180), Qt::blue, 24), qPrintable(QColor(last.pixel(320, 180)).name()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(1 << 20);
        const int at = head.indexOf("x264 - core");
        QVERIFY(at >= 0);
        const QString options = QString::fromLatin1(head.mid(at, head.indexOf('\0', at) - at));
        for (const char* option : {"mbtree=1", "bframes=0", "keyint=24", "crf=23.0"})
            QVERIFY2(options.contains(option), qPrintable(options));
    }

    void audio_formats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::newRow("MP3") << "MP3" << "mp3";
        QTest::newRow("AAC") << "AAC" << "aac";
        QTest::newRow("OPUS") << "OPUS" << "opus";
        QTest::newRow("OGG") << "OGG" << "opus";
        QTest::newRow("WAV") << "WAV" << "pcm_s16le";
        QTest::newRow("FLAC") << "FLAC" << "flac";
        QTest::newRow("WMA") << "WMA" << "wmav2";
    }

    void audio_formats() {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QVERIFY2(sound_sources_open(), "the sound sources deliver no sound");
        m->close_monitor();
        record_config::instance()->audio_format = format;
        const QString file = path("sound." + format.toLower());
        double most = 0;
        const double recorded = record(file, quality_1080p, 1.5, true, &most);
        QVERIFY(recorded > 0);
        const QJsonObject info = probe(file);
        QVERIFY(stream(info, "video").isEmpty());
        QCOMPARE(stream(info, "audio").value("codec_name").toString(), codec);
        QString why;
        QVERIFY2(lasts_as_recorded(duration(info), recorded, most, 0.3, &why), qPrintable(why));
        QVERIFY2(mean_volume(file) > -40, qPrintable(QString::number(mean_volume(file))));
        QVERIFY2(record_file_check::reads(file, &why), qPrintable(why));
    }

    // Every format the settings offer, recorded as the program records it
    // (the screen with its sound; the sound alone at each rate a user can
    // choose), decodes without a complaint; a sound-only file is written at
    // the chosen rate exactly when the settings offer that rate for its format.
    void offered_files_decode_cleanly_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("rate");  // 0: the screen and its sound
        for (const char* f : {"MP4", "FLV", "MOV", "AVI", "MKV", "WMV"}) QTest::newRow(f) << QString(f) << 0;
        for (const char* f : {"MP3", "AAC", "OPUS", "OGG", "WMA", "WAV"})
            for (const int rate : {44100, 48000})
                QTest::newRow(qPrintable(QString("%1 %2").arg(f).arg(rate))) << QString(f) << rate;
    }

    void offered_files_decode_cleanly() {
        QFETCH(QString, format);
        QFETCH(int, rate);
        const bool sound_only = rate > 0;
        record_config* config = record_config::instance();
        const QString file =
            path(QString("offered-%1.%2").arg(sound_only ? QString::number(rate) : "screen", format.toLower()));
        if (sound_only) {
            m->close_monitor();
            config->audio_format = format;
            config->audi_sample_rate = QString::number(rate);
        } else {
            m->open_monitor(0, 0, QRect(300, 200, 640, 360));
            config->video_format = format;
        }
        const double recorded = record(file, quality_720p, 1.2, sound_only);
        config->video_format = "MP4";
        config->audi_sample_rate = "48000";
        QVERIFY(recorded > 0);
        const QString errors = decode_errors(file);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.left(2000)));
        const QJsonObject info = probe(file);
        QVERIFY(!stream(info, "audio").isEmpty());
        QCOMPARE(stream(info, "video").isEmpty(), sound_only);
        if (sound_only) {
            const bool offered = obs_record_handle::sample_rates(format).contains(QString::number(rate));
            const int written = stream(info, "audio").value("sample_rate").toString().toInt();
            QVERIFY2((written == rate) == offered,
                     qPrintable(QString("%1 Hz written, %2 Hz chosen, %3").arg(written).arg(rate)
                                    .arg(offered ? "offered" : "not offered")));
        }
    }

    void audio_pause_leaves_no_gap() {
        record_config::instance()->audio_format = "WAV";
        const QString file = path("paused.wav");
        m->start_audio_record(file, 48000, 128);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QTest::qWait(1000);
        m->pause_record(true);
        QTest::qWait(1000);
        m->pause_record(false);
        QTest::qWait(1000);
        m->stop_record();
        QVERIFY2(std::abs(duration(probe(file)) - 2.0) <= 0.3, qPrintable(QString::number(duration(probe(file)))));
    }

    void webcam_frames_reach_the_recording_data() {
        QTest::addColumn<bool>("feed");
        QTest::newRow("the webcam's own frames") << true;
        QTest::newRow("through the renderer") << false;
    }

    // The webcam alone: its frames, stretched over the canvas as the scene
    // stretches its item, with the colours they had; recorded from the frames
    // themselves while the engine rests, or through the renderer.
    void webcam_frames_reach_the_recording() {
        QFETCH(bool, feed);
        m->close_monitor();
        m->open_camera("no such camera", "640x360", 24);
        QImage pattern(320, 180, QImage::Format_RGBA8888);
        const QColor left(40, 200, 60), right(210, 40, 190);
        pattern.fill(left);
        for (int y = 0; y < 180; ++y)
            for (int x = 160; x < 320; ++x) pattern.setPixelColor(x, y, right);
        std::atomic<int> previews{0};
        m->register_camera_cb([&](unsigned char*, int w, int h) {
            if (w == 320 && h == 180) ++previews;
        });
        m->allow_picture_feeds(feed);
        {
            frame_pusher pusher(pattern);
            const QString file = path(QString("webcam-%1.mp4").arg(feed));
            m->start_record(quality_720p, 128, file);
            QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
            QCOMPARE(dynamic_cast<camera_feed*>(m->current_feed()) != nullptr, feed);
            QCOMPARE(m->engine_renders(), !feed);
            QTest::qWait(2000);
            m->stop_record();
            m->allow_picture_feeds(true);
            QVERIFY(!m->engine_renders());
            const QImage frame = frame_at(file, 1.0);
            QCOMPARE(frame.size(), QSize(640, 360));
            QVERIFY2(near_colour(frame.pixel(100, 180), left, 12), qPrintable(QColor(frame.pixel(100, 180)).name()));
            QVERIFY2(near_colour(frame.pixel(540, 180), right, 12), qPrintable(QColor(frame.pixel(540, 180)).name()));
        }
        m->register_camera_cb(nullptr);
        QVERIFY(previews > 10);
    }

    void screenshot_of_solid_scene() {
        QImage blue(64, 64, QImage::Format_RGBA8888);
        blue.fill(QColor(20, 60, 220));
        frame_pusher pusher(blue);
        // The engine has taken a pushed frame once the source has its size.
        obs_source_t* camera = obs_get_source_by_name("camera-test");
        QVERIFY(camera);
        QTRY_COMPARE_WITH_TIMEOUT(obs_source_get_width(camera), 64u, 10000);
        obs_source_release(camera);
        const QString file = path("shot.png");
        m->screenshot(file);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 5000);
        QLabel* preview = nullptr;
        QTRY_VERIFY((preview = qApp->findChild<QLabel*>()) || [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "engine_screenshot_preview") preview = qobject_cast<QLabel*>(w);
            return preview != nullptr;
        }());
        QCOMPARE(preview->geometry(), QRect(1920 - 270, 1080 - 174, 220, 124));
        const QImage shot(file);
        QCOMPARE(shot.size(), QSize(640, 360));
        QVERIFY(near_colour(shot.pixel(320, 180), QColor(20, 60, 220)));
        QStringList paths, extends;
        QVERIFY(sqlite::instance()->output_media_table(paths, extends));
        QCOMPARE(paths.value(0), file);
        const QJsonObject row = QJsonDocument::fromJson(extends.value(0).toUtf8()).object();
        QCOMPARE(row.value("type").toInt(), 2);
        QVERIFY(!row.value("size").toString().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(no_screenshot_preview(), 5000);
        m->close_camera();
    }

    // Nothing takes the engine's picture while nothing records: it rests on a
    // tiny canvas at a few frames a second, and the canvas asked for is what
    // it renders again for a recording through it.
    void engine_rests_while_nothing_takes_its_picture() {
        m->open_monitor(0, 0, QRect(0, 0, 1280, 720));
        obs_video_info engine = {}, asked = {};
        QVERIFY(obs_get_video_info(&engine));
        QVERIFY(m->get_obs_video_info(asked));
        QVERIFY(!m->engine_renders());
        QVERIFY(engine.base_width < 128 && engine.fps_num < 10);
        // Nothing shows the screen source: it does not grab.
        QTRY_VERIFY(!obs_source_showing(m->m_display_source));
        QCOMPARE(QSize(int(asked.base_width), int(asked.base_height)), QSize(1280, 720));
        m->allow_picture_feeds(false);
        const QString file = path("renderer.mp4");
        m->start_record(quality_720p, 128, file);
        QTRY_VERIFY_WITH_TIMEOUT(m->is_recording(), 5000);
        QVERIFY(m->engine_renders());
        QVERIFY(obs_source_showing(m->m_display_source));
        QVERIFY(obs_get_video_info(&engine));
        QCOMPARE(QSize(int(engine.base_width), int(engine.base_height)), QSize(1280, 720));
        QCOMPARE(engine.fps_num, asked.fps_num);
        QTest::qWait(1000);
        m->stop_record();
        m->allow_picture_feeds(true);
        QVERIFY(!m->engine_renders());
        QVERIFY(obs_get_video_info(&engine));
        QVERIFY(engine.base_width < 128);
        QCOMPARE(stream(probe(file), "video").value("width").toInt(), 1280);
        m->close_monitor();
    }

    // While a page that records is open the engine is kept ready: its video
    // made and resting, but at the recording's frame rate, so a recording of
    // the screen through the feed starts and stops on that same video (the
    // reset it made before took up to half a second on a loaded machine), and
    // its pause is still timed on the recording's own frames. Once the page
    // closes the engine rests at its few frames a second again.
    void a_page_keeps_the_engine_ready_to_record() {
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        obs_video_info engine = {}, asked = {};
        QVERIFY(m->get_obs_video_info(asked));
        QVERIFY(obs_get_video_info(&engine));
        QVERIFY(engine.fps_num < 10);
        m->keep_video_ready(true);
        QTRY_VERIFY_WITH_TIMEOUT(obs_get_video_info(&engine) && engine.fps_num == asked.fps_num, 5000);
        QVERIFY(engine.base_width < 128);
        QVERIFY(!m->engine_renders());
        bool fed = false;
        obs_video_info recording = {};
        record_with_a_pause(path("ready.mp4"), quality_360p, [&] {
            fed = m->current_screen_feed() != nullptr;
            obs_get_video_info(&recording);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fed);
        QCOMPARE(recording.fps_num, asked.fps_num);
        QVERIFY(recording.base_width < 128);
        QVERIFY(obs_get_video_info(&engine));
        QCOMPARE(engine.fps_num, asked.fps_num);
        m->keep_video_ready(false);
        QVERIFY(obs_get_video_info(&engine));
        QVERIFY(engine.fps_num < 10);
        m->close_monitor();
    }

    // A canvas wider than the graphics take a texture fails its reset, which
    // leaves the engine with no video at all. Asking for the canvas it had
    // before makes that video again, and the screen is recorded through it.
    void a_failed_video_reset_is_not_taken_for_the_video_before() {
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        m->hold_engine_picture(true);
        obs_video_info engine = {};
        QVERIFY(obs_get_video_info(&engine));
        QCOMPARE(QSize(int(engine.base_width), int(engine.base_height)), QSize(640, 360));
        QVERIFY(m->reset_video(20000, 2) != OBS_VIDEO_SUCCESS);
        // Held by this thread, the graphics would stop the engine's render thread at its start.
        QVERIFY(!gs_get_context());
        QCOMPARE(m->reset_video(640, 360), OBS_VIDEO_SUCCESS);
        QVERIFY(obs_get_video_info(&engine));
        QCOMPARE(QSize(int(engine.base_width), int(engine.base_height)), QSize(640, 360));
        m->hold_engine_picture(false);

        QWidget colour;
        show_colour_window(colour, QRect(0, 0, 640, 360), QColor(200, 30, 160));
        m->allow_picture_feeds(false);
        const QString file = path("after_failed_reset.mp4");
        QVERIFY(record(file, quality_360p, 1.5) > 0);
        m->allow_picture_feeds(true);
        const QImage frame = frame_at(file, 1.0);
        QCOMPARE(frame.size(), QSize(640, 360));
        QVERIFY2(near_colour(frame.pixel(320, 180), QColor(200, 30, 160)),
                 qPrintable(QColor(frame.pixel(320, 180)).name()));
        m->close_monitor();
    }

    void stop_without_recording_does_nothing() {
        m->stop_record();
        m->pause_record(true);
        QVERIFY(!m->is_recording());
        obs_video_info before{};
        QVERIFY(m->get_obs_video_info(before));
        m->open_camera("x", "1280", 30);  // a size without "x" opens nothing and keeps the canvas
        obs_video_info after{};
        QVERIFY(m->get_obs_video_info(after));
        QCOMPARE(QSize(int(after.base_width), int(after.base_height)),
                 QSize(int(before.base_width), int(before.base_height)));
        m->close_microphone();
        m->close_microphone();
        QVERIFY(device_config::instance()->microphone_id.isEmpty());
    }
};

REKORA_TEST_MAIN(test_capture_engine)
#include "test_capture_engine.moc"
