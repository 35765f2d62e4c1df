// The control bar's device panel over an engine recorder: its pictures for
// each present/open state, its toggles and sliders, and what it leaves in
// device_config when it goes.

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "device_config.h"
#include "engine_recorder.h"
#include "find_child.h"
#include "output_device_setting.h"
#include "testkit/sandbox.h"

namespace {

// The picture a panel button shows, as its file name.
QString picture(QWidget* panel, const char* button) {
    // Cuts out the text between the last slash and the closing bracket after it: a style ending in
    // "url(:/a/icon_mic_n.png)" gives "icon_mic_n.png". If a style names several pictures, the
    // last one counts.
    const QString style = child<QPushButton>(panel, button)->styleSheet();
    const int from = style.lastIndexOf('/') + 1;
    return style.mid(from, style.indexOf(')', from) - from);
}

// Sets only the four audio flags in the shared device_config. Volumes, identifiers and the webcam
// fields stay as they are.
void set_devices(bool speaker_present, bool speaker_open, bool mic_present, bool mic_open) {
    device_config* dev = device_config::instance();
    dev->speaker_present = speaker_present;
    dev->speaker_open = speaker_open;
    dev->microphone_present = mic_present;
    dev->microphone_open = mic_open;
}

}  // namespace

// The tests share one device_config, which a panel changes while it lives and clears when it is
// destroyed. That is why init() fills in the flags, the volumes and the webcam name again before
// each test and data row. Panels are locals of the tests, so they are gone before cleanup()
// removes the engine.
class test_output_device : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void audio_pictures_follow_present_and_open_data();
    void audio_pictures_follow_present_and_open();
    void webcam_button_by_page_data();
    void webcam_button_by_page();
    void webcam_toggle_asks_for_the_webcam();
    void microphone_toggle_and_slider();
    void speaker_toggle_keeps_its_volume();
    void destruction_clears_flags_and_volumes();

private:
    std::unique_ptr<engine_recorder> engine;
};

void test_output_device::init() {
    // The recorder registers itself as the current engine when it is built, so it has to exist
    // before a test creates a panel.
    engine = std::make_unique<engine_recorder>();
    device_config* dev = device_config::instance();
    dev->webcam_name = "Front Camera";
    // The webcam starts absent and closed; tests that need another state set it themselves.
    dev->webcam_present = dev->webcam_open = false;
    set_devices(true, true, true, true);
    // The two volumes differ so that a mix-up of the speaker and microphone sliders would show.
    dev->speaker_volume = 3000;
    dev->microphone_volume = 2000;
}

void test_output_device::cleanup() {
    engine.reset();
}

// The button depends on the device being present, the slider on it being present and open. A
// closed device therefore keeps its button, with which the user can open it again, while its
// slider is locked.
void test_output_device::audio_pictures_follow_present_and_open_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("mic");
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("slider");
    QTest::newRow("present and open") << true << true << "icon_speaker_n.png" << "icon_mic_n.png" << true << true;
    QTest::newRow("present, closed") << true << false << "icon_speaker_close.png" << "icon_mic_close.png" << true
                                     << false;
    // An open flag left over from a device that is gone must not enable anything.
    QTest::newRow("absent though open") << false << true << "icon_speaker_d.png" << "icon_mic_d.png" << false
                                        << false;
    QTest::newRow("absent") << false << false << "icon_speaker_d.png" << "icon_mic_d.png" << false << false;
}

void test_output_device::audio_pictures_follow_present_and_open() {
    QFETCH(bool, present);
    QFETCH(bool, open);
    QFETCH(QString, speaker);
    QFETCH(QString, mic);
    QFETCH(bool, button);
    QFETCH(bool, slider);
    // Both devices get the same flags, so each row checks the speaker and the microphone side
    // together.
    set_devices(present, open, present, open);
    output_device_setting panel(nullptr);
    panel.update_device_setting(desktop_frame);
    QCOMPARE(picture(&panel, "btn_speaker"), speaker);
    QCOMPARE(picture(&panel, "btn_mic"), mic);
    QCOMPARE(child<QPushButton>(&panel, "btn_speaker")->isEnabled(), button);
    QCOMPARE(child<QPushButton>(&panel, "btn_mic")->isEnabled(), button);
    QCOMPARE(child<QSlider>(&panel, "speaker_slider")->isEnabled(), slider);
    QCOMPARE(child<QSlider>(&panel, "mic_slider")->isEnabled(), slider);
}

// The page is the number of a record_frame and cameras is the count the engine reports. The two
// present columns hold device_config's flag before and after the refresh, because the refresh may
// rewrite it.
void test_output_device::webcam_button_by_page_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<bool>("present_before");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("present_after");
    QTest::newRow("webcam page, whatever the config says") << 3 << 1 << true << true << "icon_cam_d.png" << false;
    QTest::newRow("screen page, camera, closed") << 1 << 1 << false << false << "icon_cam_close.png" << true;
    // Two cameras count as present just as one does, and the flag goes from false to true.
    QTest::newRow("screen page, camera, open") << 1 << 2 << false << true << "icon_cam_open.png" << true;
    // The flags claim an open camera, but the engine counts none, so the refresh has to clear the
    // present flag.
    QTest::newRow("screen page, no camera") << 1 << 0 << true << true << "icon_cam_d.png" << false;
    // On this page the camera count is not consulted for the flag: it stays true here, and in the
    // next row it stays false although there is one camera.
    QTest::newRow("window page keeps the flag") << 2 << 1 << true << false << "icon_cam_d.png" << true;
    QTest::newRow("sound page keeps the flag") << 4 << 1 << false << false << "icon_cam_d.png" << false;
}

void test_output_device::webcam_button_by_page() {
    QFETCH(int, page);
    QFETCH(int, cameras);
    QFETCH(bool, present_before);
    QFETCH(bool, open);
    QFETCH(QString, shown);
    QFETCH(bool, present_after);
    engine->system_cameras = cameras;
    device_config* dev = device_config::instance();
    dev->webcam_present = present_before;
    dev->webcam_open = open;
    output_device_setting panel(nullptr);
    panel.update_device_setting(record_frame(page));
    QCOMPARE(picture(&panel, "btn_webcam"), shown);
    QCOMPARE(dev->webcam_present, present_after);
    // The button follows the flag and not the picture. On the window page it shows icon_cam_d.png
    // and is still enabled, because the flag was kept as true.
    QCOMPARE(child<QPushButton>(&panel, "btn_webcam")->isEnabled(), present_after);
}

void test_output_device::webcam_toggle_asks_for_the_webcam() {
    // init() marks the webcam absent. The refresh on the screen page finds this one camera and
    // sets the flag, without which the button would be disabled and ignore the clicks.
    engine->system_cameras = 1;
    output_device_setting panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.update_device_setting(desktop_frame);
    // The spy is attached after the refresh, so it counts only what the clicks send.
    QSignalSpy webcam(device_config::instance(), &device_config::sig_open_webcam);
    auto* button = child<QPushButton>(&panel, "btn_webcam");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(picture(&panel, "btn_webcam"), QString("icon_cam_open.png"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(picture(&panel, "btn_webcam"), QString("icon_cam_close.png"));
    QCOMPARE(webcam.count(), 2);
    // The signal carries the wanted state and the name from device_config, first to open and then
    // to close.
    QCOMPARE(webcam[0], (QList<QVariant>{true, QString("Front Camera")}));
    QCOMPARE(webcam[1], (QList<QVariant>{false, QString("Front Camera")}));
    // The panel only asks by signal; opening the camera is up to whoever listens, and no recorded
    // engine call may come from here.
    QVERIFY(engine->take().isEmpty());
}

void test_output_device::microphone_toggle_and_slider() {
    output_device_setting panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.update_device_setting(desktop_frame);
    auto* slider = child<QSlider>(&panel, "mic_slider");
    QCOMPARE(slider->value(), 2000);
    QVERIFY(engine->take().isEmpty());  // refreshing never reaches the engine

    QTest::mouseClick(child<QPushButton>(&panel, "btn_mic"), Qt::LeftButton);
    QVERIFY(!device_config::instance()->microphone_open);
    // take() empties the record, so each comparison covers only the calls since the one before.
    // Here closing must send a single volume of 0.
    QCOMPARE(engine->take(), QStringList{"set_microphone_volume(0)"});
    QCOMPARE(picture(&panel, "btn_mic"), QString("icon_mic_close.png"));
    QVERIFY(!slider->isEnabled());

    QTest::mouseClick(child<QPushButton>(&panel, "btn_mic"), Qt::LeftButton);
    // Opening again brings back 2000 in the engine and in device_config, although the engine last
    // heard 0.
    QCOMPARE(engine->take(), QStringList{"set_microphone_volume(2000)"});
    QCOMPARE(device_config::instance()->microphone_volume, 2000.f);

    slider->setValue(1500);
    QCOMPARE(engine->take(), QStringList{"set_microphone_volume(1500)"});
}

void test_output_device::speaker_toggle_keeps_its_volume() {
    device_config* dev = device_config::instance();
    // The fraction tells the stored volume apart from one written back from the slider, which
    // holds whole numbers: 3600.9 is shown as 3600.
    dev->speaker_volume = 3600.9f;
    output_device_setting panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.update_device_setting(desktop_frame);
    auto* slider = child<QSlider>(&panel, "speaker_slider");
    QCOMPARE(slider->value(), 3600);
    QVERIFY(engine->take().isEmpty());

    slider->setValue(1000);  // the engine follows, the stored volume does not
    QCOMPARE(engine->take(), QStringList{"set_speaker_volume(1000)"});
    QCOMPARE(dev->speaker_volume, 3600.9f);
    // A refresh takes the slider back from 1000 to the stored volume.
    panel.update_device_setting(desktop_frame);
    QCOMPARE(slider->value(), 3600);

    QTest::mouseClick(child<QPushButton>(&panel, "btn_speaker"), Qt::LeftButton);
    QCOMPARE(engine->take(), QStringList{"set_speaker_volume(0)"});
    // Closing the speaker silences the engine but leaves the stored volume alone, fraction
    // included.
    QCOMPARE(dev->speaker_volume, 3600.9f);
    QVERIFY(!dev->speaker_open);
    // With its signals blocked the slider moves without telling the engine. The 2222 that arrives
    // after the click must then have been read from the slider by the toggle.
    slider->blockSignals(true);
    slider->setValue(2222);
    slider->blockSignals(false);
    QTest::mouseClick(child<QPushButton>(&panel, "btn_speaker"), Qt::LeftButton);
    QCOMPARE(engine->take(), QStringList{"set_speaker_volume(2222)"});
    // Opening is the step that stores the slider's value, replacing 3600.9 with 2222.
    QCOMPARE(dev->speaker_volume, 2222.f);
    QCOMPARE(picture(&panel, "btn_speaker"), QString("icon_speaker_n.png"));
}

void test_output_device::destruction_clears_flags_and_volumes() {
    device_config* dev = device_config::instance();
    dev->webcam_present = dev->webcam_open = true;
    dev->speaker_id = "virt.monitor";
    dev->microphone_id = "mic-1";
    {
        // The inner block ends the panel's life, so its destructor has run before the checks
        // below.
        output_device_setting panel(nullptr);
        panel.update_device_setting(desktop_frame);
    }
    QVERIFY(!dev->webcam_present && !dev->webcam_open);
    QVERIFY(!dev->microphone_present && !dev->microphone_open);
    QVERIFY(!dev->speaker_present && !dev->speaker_open);
    QCOMPARE(dev->microphone_volume, 0.f);
    QCOMPARE(dev->speaker_volume, 0.f);
    // Only states and volumes are cleared. The webcam's name and the two identifiers stay, so the
    // choice of devices outlives the panel.
    QCOMPARE(dev->webcam_name, QString("Front Camera"));
    QCOMPARE(dev->speaker_id, QString("virt.monitor"));
    QCOMPARE(dev->microphone_id, QString("mic-1"));
}

REKORA_TEST_MAIN(test_output_device)
#include "test_output_device.moc"
