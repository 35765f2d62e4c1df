// What a recording page publishes of its two sound cards before the engine
// starts (the control bar's device popup shows it): each device's presence
// from its own list, each card's own state and volume. The cards are real,
// over an engine recorder that hands out the device lists.

#include <QtTest>
#include <memory>

#include "device_config.h"
#include "engine_recorder.h"
#include "record_microphone_box.h"
#include "record_page_kit.h"
#include "record_sound_box.h"
#include "testkit/sandbox.h"

class test_page_kit : public QObject {
    Q_OBJECT

private slots:
    // Volumes that differ and one device present alone, so that neither
    // side can stand for the other unnoticed.
    void publishes_each_card_as_its_own_data() {
        QTest::addColumn<bool>("microphones");
        QTest::addColumn<bool>("speakers");
        QTest::addColumn<bool>("microphone_on");
        QTest::addColumn<bool>("speaker_on");
        QTest::newRow("both present and on") << true << true << true << true;
        QTest::newRow("a microphone alone") << true << false << true << false;
        QTest::newRow("the system sound alone") << false << true << false << true;
        QTest::newRow("both present, the microphone off") << true << true << false << true;
        QTest::newRow("both present, the system sound off") << true << true << true << false;
    }
    void publishes_each_card_as_its_own() {
        QFETCH(bool, microphones);
        QFETCH(bool, speakers);
        QFETCH(bool, microphone_on);
        QFETCH(bool, speaker_on);
        engine_recorder engine;
        if (microphones)
            engine.microphones = {{"Default Device", "default"}, {"USB Mic", "usb-1"}};
        if (speakers)
            engine.speakers = {{"Default Device", "virt.monitor"}};
        record_microphone_box microphone;
        record_sound_box speaker;
        microphone.reset_microphone_list();
        speaker.reset_sound_list();
        microphone.set_current_devid_and_volume("usb-1", 1111);
        speaker.set_current_devid_and_volume("virt.monitor", 3333);
        microphone.open_microphone(microphone_on);
        speaker.open_sound(speaker_on);
        QCOMPARE(microphone.is_open(), microphone_on);
        QCOMPARE(speaker.is_open(), speaker_on);

        device_config* devices = device_config::instance();
        devices->microphone_present = !microphones;
        devices->speaker_present = !speakers;
        record_page_kit::publish_device_state(&microphone, &speaker);
        QCOMPARE(devices->microphone_present, microphones);
        QCOMPARE(devices->speaker_present, speakers);
        QCOMPARE(devices->microphone_open, microphone_on);
        QCOMPARE(devices->speaker_open, speaker_on);
        QCOMPARE(devices->microphone_volume, 1111.f);
        QCOMPARE(devices->speaker_volume, 3333.f);
    }
};

REKORA_TEST_MAIN(test_page_kit)
#include "test_page_kit.moc"
