// The whole recording road on the test display with the real capture engine,
// the real global hotkeys and PulseAudio: the screen page, F7 pressed with
// xdotool, a tone played into the null sink, F7 again; the file, its sound,
// its cover and its library row. Full screen with the start sound and the
// countdown, a 640 x 480 region, and a recording with a pause.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "capture_engine/engine_probe.h"
#include "record_desktop/recording_rig.h"
#include "cjson.h"
#include "full_screen_ontop_hint.h"
#include "hotkey_mng.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_desktop/road_recorder.h"
#include "record_desktop_frame.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {

void press(const char* key) {
    QCOMPARE(QProcess::execute("xdotool", {"key", key}), 0);
}

}  // namespace

class test_recording_road : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_tone;
    road_recorder* m_road = nullptr;
    record_desktop_frame* m_page = nullptr;

    // How long the last recording must last, in seconds: at least from the
    // control bar's showing to the stop key, at most from the engine's start
    // to its stop, both less the time the engine was paused.
    double m_least = 0, m_most = 0, m_paused = 0;

    // F7, the recording runs until `run` returns, F7; the recording's path.
    template <typename F>
    void record(F run, QString& path) {
        m_road->calls.clear();
        m_road->start_ms.clear();
        m_road->pause_ms.clear();
        m_road->stop_ms.clear();
        press("F7");
        // The start sound and the countdown run first; then the bar is up.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->overlay_host() && m_page->overlay_host()->record_ctrl_bar(), 30000);
        const qint64 shown = m_road->since.elapsed();
        const QStringList starts = m_road->named("start_record(");
        QCOMPARE(starts.size(), 1);
        path = starts.first().section(',', 2).chopped(1);
        run();
        const qint64 stop_key = m_road->since.elapsed();
        press("F7");
        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 20000);
        QCOMPARE(m_road->stop_ms.size(), 1);
        QVERIFY(m_road->pause_ms.size() % 2 == 0);
        qint64 paused = 0;
        for (int i = 0; i + 1 < m_road->pause_ms.size(); i += 2)
            paused += m_road->pause_ms[i + 1] - m_road->pause_ms[i];
        m_paused = paused / 1000.0;
        m_least = (stop_key - shown - paused) / 1000.0;
        m_most = (m_road->stop_ms[0] - m_road->start_ms[0] - paused) / 1000.0;
    }

    // The engine's first frame may come a little after the bar shows, and
    // the container's end a little after the last frame.
    void check_length(const QString& path) {
        const double seconds = engine_probe::duration(engine_probe::probe(path));
        const double low = m_least - 0.7, high = m_most + 0.3;
        QVERIFY2(seconds > low && seconds < high,
                 qPrintable(QString("%1 s, expected between %2 and %3 s").arg(seconds).arg(low).arg(high)));
    }

    void check_filed(const QString& path) {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY2(engine_probe::mean_volume(path) > -50, "the tone is heard in the recording");
        const QJsonObject row = recording_rig::row_of(path);
        QCOMPARE(row["type"].toInt(), 0);
        QVERIFY(!QImage(row["cover"].toString()).isNull());
    }

private slots:
    void initTestCase() {
        QVERIFY(recording_rig::start(m_dir, m_tone));
        hotkey_mng* keys = hotkey_mng::instance();
        QVERIFY(keys->register_hotkey("hotkey_start_or_stop_record", "F7"));
        QVERIFY(keys->register_hotkey("hotkey_pause_record", "F8"));

        m_road = new road_recorder(record_road::real());
        m_page = new record_desktop_frame;
        m_page->reset_logic(false);
        m_page->enable_hotkeys(true);
        QTest::qWait(2000);  // PulseAudio's first delivery
    }

    void cleanupTestCase() {
        delete m_page;
        delete m_road;
        recording_rig::stop(m_tone);
    }

    void full_screen_with_start_sound_and_countdown() {
        record_config* config = record_config::instance();
        config->record_is_beep = true;
        config->record_is_cutdown = true;
        config->record_cutdown_time = 1;
        config->record_end_open_view = true;
        m_page->on_click_record_type(true);
        QString path;
        record([] { QTest::qWait(5000); }, path);
        config->record_is_beep = config->record_is_cutdown = false;
        QVERIFY(!path.isEmpty());
        const QJsonObject info = engine_probe::probe(path);
        check_length(path);
        QCOMPARE(engine_probe::stream(info, "video")["width"].toInt(), 1920);
        check_filed(path);
        // The library opens; the page takes its hotkeys back when the main window shows it again.
        QVERIFY(m_road->calls.contains("change_wgt(6)"));
        QVERIFY(!m_road->calls.contains("set_main_visible(1)"));
        config->record_end_open_view = false;
        m_page->reset_logic(false);
        m_page->enable_hotkeys(true);
    }

    void region_640_by_480() {
        m_page->on_custom_select_area(true, 640, 480);
        QString path;
        record([] { QTest::qWait(5000); }, path);
        QVERIFY(!path.isEmpty());
        const QJsonObject video = engine_probe::stream(engine_probe::probe(path), "video");
        // 2 px inside the 641 x 481 frame, even sizes for the encoder.
        QCOMPARE(video["width"].toInt(), 636);
        QCOMPARE(video["height"].toInt(), 476);
        check_length(path);
        check_filed(path);
        QVERIFY(m_road->calls.contains("set_main_visible(1)"));
    }

    void pause_is_not_in_the_file() {
        m_page->on_custom_select_area(true, 640, 480);
        qint64 elapsed = -1;
        QString path;
        record([this, &elapsed] {
            QTest::qWait(2500);  // hotkeys rest for 2 s after a start
            press("F8");
            QTest::qWait(3000);
            press("F8");
            QTest::qWait(2000);
            elapsed = m_page->overlay_host()->record_ctrl_bar()->elapsed_seconds();
        }, path);
        QVERIFY(!path.isEmpty());
        QVERIFY2(elapsed >= 3 && elapsed <= 5, qPrintable(QString::number(elapsed)));
        QCOMPARE(m_road->named("pause_record(").size(), 2);
        QVERIFY2(m_paused > 2.0, qPrintable(QString("paused %1 s").arg(m_paused)));
        check_length(path);
        check_filed(path);
    }
};

REKORA_TEST_MAIN(test_recording_road)
#include "test_recording_road.moc"
