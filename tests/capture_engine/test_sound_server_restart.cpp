// PulseAudio restarting under the engine: once it is back, the program's
// sound sources are made anew, so later recordings have sound and a recording
// running across the restart hears it again. The PulseAudio is this program's
// own (testkit::SoundServer), killed and started again on the same socket.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <obs.h>

#include "engine_probe.h"
#include "mac_system_device_manage.h"
#include "obs_manage.h"
#include "record_config.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"
#include "testkit/sound_server.h"

using namespace engine_probe;

namespace {

// The folder the sound server lives in: set before main starts the application.
QString g_server_folder;

// A weak reference to what the engine's system-sound channel holds now.
obs_weak_source_t* system_sound_now() {
    obs_source_t* source = obs_get_output_source(1);
    obs_weak_source_t* weak = source ? obs_source_get_weak_source(source) : nullptr;
    obs_source_release(source);
    return weak;
}

}  // namespace

class test_sound_server_restart : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testkit::SoundServer m_server{g_server_folder};
    QProcess m_tone;
    QString m_wav;
    obs_manage* m = nullptr;

    // A microphone that hears what plays into "virt".
    const QStringList m_modules{"module-remap-source master=virt.monitor source_name=test_mic"};

    // Kills the sound server, starts it again, plays the tone once more, and
    // waits until the engine's system sound is a source made since.
    void restart_server() {
        obs_weak_source_t* before = system_sound_now();
        QVERIFY(before);
        m_server.kill();
        m_tone.waitForFinished(5000);
        QVERIFY(m_server.start(m_modules));
        QVERIFY(m_server.play(m_tone, m_wav));
        QTRY_VERIFY_WITH_TIMEOUT(obs_weak_source_expired(before), 15000);
        obs_weak_source_release(before);
        obs_weak_source_t* after = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((after = system_sound_now()) != nullptr, 5000);
        obs_weak_source_release(after);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_wav = m_dir.filePath("tone.wav");
        testkit::ClipSpec tone;
        tone.video = false;
        tone.seconds = 300;
        tone.sampleRate = 48000;
        QVERIFY(testkit::makeClip(m_wav, tone));
        QVERIFY(m_server.start(m_modules));
        QVERIFY(m_server.play(m_tone, m_wav));
        record_config* config = record_config::instance();
        config->video_fps = "24fps";
        config->video_format = "MP4";
        config->audio_format = "MP3";
        config->audi_sample_rate = "48000";
        m = obs_manage::instance();
        m->init();
        QVERIFY(m->m_display_source);
        m->change_speaker("default");
        // The program watches the default output from start-up on; that watch sees the server come back.
        QVERIFY(mac_system_device_manage::instance()->listen_output_audio_device(true));
        QTest::qWait(2200);  // PulseAudio sources deliver sound about two seconds after they open
    }

    void cleanupTestCase() {
        mac_system_device_manage::instance()->listen_output_audio_device(false);
        m_tone.kill();
        m_tone.waitForFinished();
        obs_manage::instance()->uninit();
    }

    void later_recordings_have_sound() {
        restart_server();
        QTest::qWait(2200);
        const QString file = m_dir.filePath("after.mp3");
        QVERIFY(m->start_audio_record(file, 48000, 128));
        QTest::qWait(2000);
        m->stop_record();
        const double loudness = mean_volume(file);
        QVERIFY2(loudness > -40, qPrintable(QString("mean volume %1 dB").arg(loudness)));
    }

    void a_recording_across_a_restart_hears_it_again() {
        m->open_monitor(0, 0, QRect(0, 0, 640, 360));
        const QString file = m_dir.filePath("across.mp4");
        QVERIFY(m->start_record(quality_720p, 128, file));
        QTest::qWait(2000);
        restart_server();
        QTest::qWait(3500);
        m->stop_record();
        const double length = duration(probe(file));
        QVERIFY2(length > 6, qPrintable(QString::number(length)));
        const double first = mean_volume(file, 0.5, 1.0);
        const double last = mean_volume(file, length - 1.5, 1.0);
        QVERIFY2(first > -40 && last > -40, qPrintable(QString("%1 dB at the start, %2 dB at the end").arg(first).arg(last)));
    }

    // A source the user muted is made anew muted, and the one left on is
    // heard: both hear the tone (the microphone listens to the null sink), so
    // the recording is silent only with both muted.
    void muted_sources_stay_muted_data() {
        QTest::addColumn<bool>("microphone_muted");
        QTest::addColumn<bool>("speaker_muted");
        QTest::newRow("the microphone muted") << true << false;
        QTest::newRow("the system sound muted") << false << true;
        QTest::newRow("both muted") << true << true;
    }
    void muted_sources_stay_muted() {
        QFETCH(bool, microphone_muted);
        QFETCH(bool, speaker_muted);
        m->change_microphone("test_mic");
        m->set_microphone_volume(4096);
        m->mute_microphone(microphone_muted);
        m->mute_speaker(speaker_muted);
        QCOMPARE(m->is_mute_microphone(), microphone_muted);
        QCOMPARE(m->is_mute_speaker(), speaker_muted);
        obs_source_t* old_microphone = obs_get_output_source(3);
        QVERIFY(old_microphone);
        obs_weak_source_t* microphone_before = obs_source_get_weak_source(old_microphone);
        obs_source_release(old_microphone);
        restart_server();
        QTRY_VERIFY_WITH_TIMEOUT(obs_weak_source_expired(microphone_before), 5000);
        obs_weak_source_release(microphone_before);
        // Read once each: a reference kept would hold the engine's old sound connection.
        obs_source_t* microphone = obs_get_output_source(3);
        obs_source_t* speaker = obs_get_output_source(1);
        const bool made = microphone && speaker;
        const bool microphone_now = made && obs_source_muted(microphone), speaker_now = made && obs_source_muted(speaker);
        obs_source_release(microphone);
        obs_source_release(speaker);
        QVERIFY2(made, "the sources were not made anew");
        QCOMPARE(microphone_now, microphone_muted);
        QCOMPARE(speaker_now, speaker_muted);

        QTest::qWait(2200);  // a new source's first delivery
        const QString file = m_dir.filePath(QString("muted-%1.mp3").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(m->start_audio_record(file, 48000, 128));
        QTest::qWait(2000);
        m->stop_record();
        const double loudness = mean_volume(file);
        m->mute_microphone(false);
        m->mute_speaker(false);
        m->close_microphone();
        if (microphone_muted && speaker_muted)
            QVERIFY2(loudness < -70, qPrintable(QString("mean volume %1 dB with both muted").arg(loudness)));
        else
            QVERIFY2(loudness > -40, qPrintable(QString("mean volume %1 dB with one source on").arg(loudness)));
    }
};

int main(int argc, char* argv[]) {
    testkit::enterSandbox("test_sound_server_restart");
    g_server_folder = testkit::sandboxHome() + "/sound-server";
    // Everything in this process speaks to the server of its own.
    qputenv("PULSE_SERVER", testkit::SoundServer(g_server_folder).address().toUtf8());
    QApplication app(argc, argv);
    test_sound_server_restart tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_sound_server_restart.moc"
