// The audio cards and the device panel on the real capture engine under the
// test rig's PulseAudio: what the user picks on the cards is what the
// engine's sources capture.

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <cmath>

#include <obs.h>

#include "device_config.h"
#include "obs_manage.h"
#include "output_device_setting.h"
#include "record_desktop_box.h"
#include "record_microphone_box.h"
#include "record_sound_box.h"
#include "record_webcam_box.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {

constexpr int speaker_channel = 1;
constexpr int microphone_channel = 3;

QString device_of_channel(int channel) {
    obs_source_t* source = obs_get_output_source(channel);
    if (!source)
        return QString();
    obs_data_t* settings = obs_source_get_settings(source);
    const QString id = QString::fromUtf8(obs_data_get_string(settings, "device_id"));
    obs_data_release(settings);
    obs_source_release(source);
    return id;
}

float volume_of_channel(int channel) {
    obs_source_t* source = obs_get_output_source(channel);
    const float v = source ? obs_source_get_volume(source) : -1.f;
    obs_source_release(source);
    return v;
}

// Highest level a meter reported, in dB, from the engine's audio thread.
struct level_watch {
    std::atomic<float> peak{-1000.f};
    void seen(float db) {
        float old = peak.load();
        while (std::isfinite(db) && db > old && !peak.compare_exchange_weak(old, db)) {
        }
    }
};

}  // namespace

class test_cards_engine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chosen_devices_feed_the_engine();
    void screen_and_camera_lists_come_from_the_engine();

private:
    QProcess tone;
    QString mic_module;
};

void test_cards_engine::initTestCase() {
    obs_manage::instance()->init();
    QVERIFY(obs_initialized());
    // The rig has no microphone: give it one that hears the null sink.
    QProcess pactl;
    pactl.start("pactl", {"load-module", "module-remap-source", "master=virt.monitor", "source_name=rig_mic",
                          "source_properties=device.description=Rig_Microphone"});
    QVERIFY(pactl.waitForFinished(10000));
    QCOMPARE(pactl.exitCode(), 0);
    mic_module = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
}

void test_cards_engine::cleanupTestCase() {
    if (!mic_module.isEmpty())
        QProcess::execute("pactl", {"unload-module", mic_module});
    if (tone.state() != QProcess::NotRunning) {
        tone.kill();
        tone.waitForFinished(3000);
    }
    obs_manage::instance()->uninit();
}

void test_cards_engine::chosen_devices_feed_the_engine() {
    level_watch speaker_level, mic_level;
    obs_manage::instance()->register_speaker_volume_cb([&](float db) { speaker_level.seen(db); });
    obs_manage::instance()->register_microphone_volume_cb([&](float db) { mic_level.seen(db); });

    // System sound: the rig's default sink "virt", heard through its monitor.
    record_sound_box sound;
    auto* sound_list = sound.findChild<QComboBox*>("com_sound_dev");
    QVERIFY(sound_list->isEnabled());
    const int loopback = sound_list->findData(QStringLiteral("default"));
    QVERIFY2(loopback >= 0, "the engine offers the default sink's monitor");
    sound.open_sound(true);
    QCOMPARE(device_of_channel(speaker_channel), QString("default"));
    QCOMPARE(device_config::instance()->speaker_id, QString("default"));

    // Microphone: chosen in the list like a user does.
    record_microphone_box mic;
    mic.reset_microphone_list();
    auto* mic_list = mic.findChild<QComboBox*>("com_mic_dev");
    const int rig_mic = mic_list->findData(QStringLiteral("rig_mic"));
    QVERIFY2(rig_mic >= 0, "the engine lists the rig's microphone");
    mic_list->setCurrentIndex(rig_mic);
    QVERIFY(mic.is_open());
    QCOMPARE(device_of_channel(microphone_channel), QString("rig_mic"));
    QCOMPARE(device_config::instance()->microphone_id, QString("rig_mic"));

    // Both sources hear a tone played into the sink.
    QVERIFY(testkit::playTone(tone));
    QTRY_VERIFY_WITH_TIMEOUT(speaker_level.peak.load() > -60.f, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(mic_level.peak.load() > -60.f, 10000);
    tone.kill();
    tone.waitForFinished(3000);

    // The card's slider is the source's volume.
    mic.set_current_devid_and_volume("rig_mic", 2048);
    QCOMPARE(device_config::instance()->microphone_volume, 2048.f);

    // The control bar's panel: closing the microphone silences it and records 0.
    device_config* dev = device_config::instance();
    dev->microphone_present = dev->microphone_open = true;
    dev->speaker_present = dev->speaker_open = true;
    dev->speaker_volume = 4096;
    {
        output_device_setting panel(nullptr);
        panel.update_device_setting(desktop_frame);
        panel.findChild<QPushButton*>("btn_mic")->click();
        QCOMPARE(dev->microphone_volume, 0.f);
        QCOMPARE(volume_of_channel(microphone_channel), 0.f);
        panel.findChild<QPushButton*>("btn_speaker")->click();
        QCOMPARE(volume_of_channel(speaker_channel), 0.f);
        panel.findChild<QPushButton*>("btn_speaker")->click();
        QVERIFY(volume_of_channel(speaker_channel) > 0.99f);
    }

    // Switching the microphone card off ends the engine's microphone source.
    mic.open_microphone(false);
    QCOMPARE(device_of_channel(microphone_channel), QString());
    QCOMPARE(dev->microphone_id, QString());

    obs_manage::instance()->register_speaker_volume_cb({});
    obs_manage::instance()->register_microphone_volume_cb({});
}

void test_cards_engine::screen_and_camera_lists_come_from_the_engine() {
    record_desktop_box desktop;
    auto* screens = desktop.findChild<QComboBox*>("com_desktop");
    QVERIFY(screens->count() >= 1);  // the test display's screen
    QCOMPARE(screens->itemText(0), QString("screen 1"));
    QCOMPARE(desktop.get_screen_index(), 0);

    // The rig has no camera.
    record_webcam_box webcam;
    webcam.reset_camera_list();
    QCOMPARE(webcam.current_webcam_id(), QString());
    QVERIFY(!webcam.findChild<QPushButton*>("btn_open")->isEnabled());
}

REKORA_TEST_MAIN(test_cards_engine)
#include "test_cards_engine.moc"
