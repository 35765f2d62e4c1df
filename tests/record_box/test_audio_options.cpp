// The audio options dialog over an engine recorder and a real settings
// database: which devices it offers and selects, what it hands back, and that
// OK has saved both switches before it reports.

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "audio_advanced_options.h"
#include "engine_recorder.h"
#include "find_child.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {

// Reads the stored text back from the database rather than from record_config, so it shows what
// was really written. Text that does not parse gives an empty object, in which every switch reads
// as false.
QJsonObject saved_settings() {
    return QJsonDocument::fromJson(sqlite::instance()->read_setting("admin").toUtf8()).object();
}

}  // namespace

// init() runs before every test and every data row, so each starts with a fresh engine and the
// same devices. The database and record_config live on through the whole run, so the tests that
// depend on the two switches set and write them first.
class test_audio_options : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lists_select_the_given_devices_data();
    void lists_select_the_given_devices();
    void no_devices_leaves_only_without_sound();
    void long_names_are_elided_but_identifiers_kept();
    void ok_saves_both_switches_before_it_reports_data();
    void ok_saves_both_switches_before_it_reports();
    void cancel_and_close_leave_the_settings();

private:
    // Owns the recorder that is registered as the current engine. It has to outlive the dialogs,
    // which are locals of the tests.
    std::unique_ptr<engine_recorder> engine;
};

void test_audio_options::initTestCase() {
    QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
    QVERIFY(sqlite::instance()->create_default_table());
    // One font and pixel size for all tests, since the width of a name decides whether it gets
    // elided.
    QFont font("Poppins");
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void test_audio_options::init() {
    // The new recorder is built and registered before the assignment destroys the previous one.
    // The old destructor finds that it is no longer the current engine and leaves the new
    // registration alone.
    engine = std::make_unique<engine_recorder>();
    engine->microphones = {{"Default Device", "default"}, {"USB Mic", "usb-1"}};
    engine->speakers = {{"Monitor of virt", "virt.monitor"}, {"Monitor of hdmi", "hdmi.monitor"}};
}

// The two identifiers go into reset_devices(), the two indexes are the selection expected
// afterwards, and the last two columns are what get_param() must return. For example, "usb-1" is
// index 1 because "Default Device" sorts before "USB Mic".
void test_audio_options::lists_select_the_given_devices_data() {
    QTest::addColumn<QString>("mic_id");
    QTest::addColumn<QString>("sound_id");
    QTest::addColumn<int>("mic_index");
    QTest::addColumn<int>("sound_index");
    QTest::addColumn<QString>("mic_back");
    QTest::addColumn<QString>("sound_back");
    // Lists by display name: mic Default Device, USB Mic, Without Sound;
    // sound Monitor of hdmi, Monitor of virt, Without Sound.
    QTest::newRow("both known") << "usb-1" << "virt.monitor" << 1 << 1 << "usb-1" << "virt.monitor";
    QTest::newRow("empty selects Without Sound") << "" << "" << 2 << 2 << "" << "";
    // The lists treat an identifier they don't know differently. The microphone list selects
    // nothing, index -1, and hands back an empty identifier, while the sound list falls back to
    // index 0, which is hdmi.monitor.
    QTest::newRow("unknown: no microphone, first system sound") << "gone" << "gone" << -1 << 0 << ""
                                                                << "hdmi.monitor";
}

void test_audio_options::lists_select_the_given_devices() {
    QFETCH(QString, mic_id);
    QFETCH(QString, sound_id);
    QFETCH(int, mic_index);
    QFETCH(int, sound_index);
    QFETCH(QString, mic_back);
    QFETCH(QString, sound_back);

    audio_advanced_options dialog(nullptr);
    auto* mic = child<QComboBox>(&dialog, "com_microphone");
    auto* sound = child<QComboBox>(&dialog, "com_sound");
    QSignalSpy mic_changed(mic, QOverload<int>::of(&QComboBox::currentIndexChanged));
    dialog.reset_devices(mic_id, sound_id, 1234.9f, 4000.2f);
    QCOMPARE(mic_changed.count(), 0);  // filled with its signals blocked
    QCOMPARE(mic->count(), 3);
    QCOMPARE(mic->itemText(2), QString("Without Sound"));
    // The entry carries no identifier, which is how choosing it comes back as an empty string.
    QVERIFY(mic->itemData(2).isNull());
    // init() names the virt monitor first, yet hdmi leads here because the map is ordered by
    // display name.
    QCOMPARE(sound->itemData(0).toString(), QString("hdmi.monitor"));
    QCOMPARE(mic->currentIndex(), mic_index);
    QCOMPARE(sound->currentIndex(), sound_index);
    QVERIFY(mic->isEnabled() && sound->isEnabled());

    // The starting "x" shows that get_param() overwrites its arguments even when the result is an
    // empty string.
    QString got_mic = "x", got_sound = "x";
    float mic_volume = 0, sound_volume = 0;
    dialog.get_param(got_mic, got_sound, mic_volume, sound_volume);
    QCOMPARE(got_mic, mic_back);
    QCOMPARE(got_sound, sound_back);
    // The fraction is dropped, not rounded: 1234.9 comes back as 1234, not 1235.
    QCOMPARE(mic_volume, 1234.f);
    QCOMPARE(sound_volume, 4000.f);
    QVERIFY(engine->take().isEmpty());  // the dialog changes nothing in the engine
}

void test_audio_options::no_devices_leaves_only_without_sound() {
    engine->microphones.clear();
    engine->speakers.clear();
    audio_advanced_options dialog(nullptr);
    // Both identifiers were on offer in init() but are unknown now that the maps are empty. The
    // sound list's fallback to its first entry then lands on Without Sound, so an empty identifier
    // comes back.
    dialog.reset_devices("default", "virt.monitor", 100, 100);
    for (const char* name : {"com_microphone", "com_sound"}) {
        auto* list = child<QComboBox>(&dialog, name);
        QCOMPARE(list->count(), 1);
        QVERIFY(!list->isEnabled());
    }
    QString mic, sound;
    float mv = 0, sv = 0;
    dialog.get_param(mic, sound, mv, sv);
    QCOMPARE(mic, QString());
    QCOMPARE(sound, QString());
}

void test_audio_options::long_names_are_elided_but_identifiers_kept() {
    const QString wide = "Monitor of Built-in Audio Analog Stereo Output Number Two";
    engine->speakers = {{wide, "alsa_output.pci-0000_00_1f.3.analog-stereo.monitor"}};
    audio_advanced_options dialog(nullptr);
    dialog.reset_devices("", "alsa_output.pci-0000_00_1f.3.analog-stereo.monitor", 0, 0);
    auto* sound = child<QComboBox>(&dialog, "com_sound");
    // U+2026 is the ellipsis. The shown text no longer equals the device's name, so the identifier
    // has to come from the item's data and not from a lookup by text.
    QVERIFY(sound->itemText(0).endsWith(QChar(0x2026)));
    QString mic, id;
    float mv = 0, sv = 0;
    dialog.get_param(mic, id, mv, sv);
    QCOMPARE(id, QString("alsa_output.pci-0000_00_1f.3.analog-stereo.monitor"));
}

void test_audio_options::ok_saves_both_switches_before_it_reports_data() {
    QTest::addColumn<bool>("noise");
    QTest::addColumn<bool>("enhancement");
    QTest::newRow("both off") << false << false;
    QTest::newRow("noise only") << true << false;
    QTest::newRow("enhancement only") << false << true;
    QTest::newRow("both on") << true << true;
}

void test_audio_options::ok_saves_both_switches_before_it_reports() {
    QFETCH(bool, noise);
    QFETCH(bool, enhancement);
    record_config* config = record_config::instance();
    // Start from the opposite of what the user will choose.
    config->is_open_ans = !noise;
    config->is_open_agc = !enhancement;
    // The opposite values go into the database too. Otherwise an earlier row could have left the
    // wanted values there, and the test would pass without OK saving anything.
    config->write_db_setting();

    audio_advanced_options dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* check_noise = child<QCheckBox>(&dialog, "check_noise");
    auto* check_enhancement = child<QCheckBox>(&dialog, "check_enhancement");
    // The boxes must show the stored values first, so that the setChecked() calls below are real
    // changes.
    QCOMPARE(check_noise->isChecked(), !noise);
    QCOMPARE(check_enhancement->isChecked(), !enhancement);
    check_noise->setChecked(noise);
    check_enhancement->setChecked(enhancement);

    QJsonObject at_signal;
    int reports = 0;
    // The slot runs inside the emission, so it sees the database exactly as it is when the dialog
    // reports. A failed QVERIFY leaves only the lambda; reports then stays 0 and the comparison
    // after the click fails as well.
    connect(&dialog, &audio_advanced_options::sig_clicked, this, [&](bool ok) {
        QVERIFY(ok);
        ++reports;
        at_signal = saved_settings();
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "btn_ok"), Qt::LeftButton);
    QCOMPARE(reports, 1);
    QCOMPARE(at_signal.value("is_open_ans").toBool(), noise);
    QCOMPARE(at_signal.value("is_open_agc").toBool(), enhancement);
    QCOMPARE(config->is_open_ans, noise);
    QCOMPARE(config->is_open_agc, enhancement);
    QVERIFY(dialog.isVisible());  // the page releases it
}

void test_audio_options::cancel_and_close_leave_the_settings() {
    record_config* config = record_config::instance();
    config->is_open_ans = true;
    config->is_open_agc = false;
    config->write_db_setting();
    // The whole stored text is kept, so a change to any other setting would show up too.
    const QString before = sqlite::instance()->read_setting("admin");

    for (const char* button : {"btn_cancel", "btn_close"}) {
        audio_advanced_options dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both boxes are moved away from the stored values, true to false and false to true, so a
        // save of either one would be noticed.
        child<QCheckBox>(&dialog, "check_noise")->setChecked(false);
        child<QCheckBox>(&dialog, "check_enhancement")->setChecked(true);
        QSignalSpy clicked(&dialog, &audio_advanced_options::sig_clicked);
        QTest::mouseClick(child<QPushButton>(&dialog, button), Qt::LeftButton);
        // Each button must report exactly once, with false, and the dialog is built anew for each
        // so that the second starts from the stored settings.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toBool(), false);
        QVERIFY(config->is_open_ans && !config->is_open_agc);
        QCOMPARE(sqlite::instance()->read_setting("admin"), before);
    }
}

REKORA_TEST_MAIN(test_audio_options)
#include "test_audio_options.moc"
