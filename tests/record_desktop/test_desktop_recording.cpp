// The screen page on the real capture engine under the test display and
// PulseAudio: a region and the full screen are recorded from the page's start
// to the control bar's stop, and each ends as a playable file with its cover
// and its library row.

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

#include "capture_engine/engine_probe.h"
#include "record_desktop/recording_rig.h"
#include "cjson.h"
#include "full_screen_ontop_hint.h"
#include "hotkey_mng.h"
#include "obs_manage.h"
#include "record_config.h"
#include "record_desktop_frame.h"
#include "record_desktop/road_recorder.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

class test_desktop_recording : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_tone;

    // Records through the page for about `seconds`, stopping with the start/stop hotkey; the file's path.
    // The recording lasts at least from the page's start's return to the stop
    // key and at most from its call (the countdown and the engine's start take
    // their time on a loaded machine): `least` and `most` are those.
    QString record(record_desktop_frame& page, road_recorder& road, int seconds, double* least = nullptr,
                   double* most = nullptr) {
        road.calls.clear();
        QElapsedTimer since_call;
        since_call.start();
        page.start_record();
        QElapsedTimer since_return;
        since_return.start();
        const QStringList starts = road.named("start_record(");
        if (starts.size() != 1)
            return QString();
        const QString path = starts.first().section(',', 2).chopped(1);
        if (!page.overlay_host() || !page.overlay_host()->record_ctrl_bar())
            return QString();
        QTest::qWait(seconds * 1000);
        if (least)
            *least = since_return.elapsed() / 1000.0;
        if (most)
            *most = since_call.elapsed() / 1000.0;
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(recording_rig::start(m_dir, m_tone)); }
    void cleanupTestCase() { recording_rig::stop(m_tone); }

    void region_recording_is_filed_with_cover_and_row() {
        road_recorder road(record_road::real());
        record_desktop_frame page;
        page.reset_logic(false);
        page.on_custom_select_area(true, 640, 480);
        // The system sound needs a moment before it delivers (PulseAudio).
        QTest::qWait(2000);

        double least = 0, most = 0;
        const QString path = record(page, road, 3, &least, &most);
        QVERIFY2(!path.isEmpty(), qPrintable(road.calls.join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 20000);
        QVERIFY(road.named("set_main_visible(1)").size() == 1);

        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QJsonObject info = engine_probe::probe(path);
        const QJsonObject video = engine_probe::stream(info, "video");
        // The frame is 641 x 481 on screen; the capture lies 2 px inside it (637 x 477),
        // and the encoder keeps even sizes.
        QCOMPARE(video["width"].toInt(), 636);
        QCOMPARE(video["height"].toInt(), 476);
        QVERIFY(road.named("open_monitor(0,0,642,302,637,477)").size() == 1);
        QVERIFY(!engine_probe::stream(info, "audio").isEmpty());
        const double seconds = engine_probe::duration(info);
        QVERIFY2(seconds > least - 0.7 && seconds < most + 0.3,
                 qPrintable(QString("%1 s, recorded between %2 and %3 s").arg(seconds).arg(least).arg(most)));
        QVERIFY2(engine_probe::mean_volume(path) > -60, "the tone is in the recording");

        const QJsonObject row = recording_rig::row_of(path);
        QCOMPARE(row["type"].toInt(), 0);
        QVERIFY(row["duration"].toInt() >= 2);
        QVERIFY(!row["size"].toString().isEmpty());
        const QString cover = row["cover"].toString();
        QCOMPARE(cover, record_config::instance()->record_path + "/cover/" + QFileInfo(path).fileName() + ".png");
        QVERIFY(!QImage(cover).isNull());
    }

    void full_screen_recording_is_the_whole_screen() {
        road_recorder road(record_road::real());
        record_desktop_frame page;
        page.reset_logic(false);
        page.on_click_record_type(true);
        QTest::qWait(500);
        const QString path = record(page, road, 2);
        QVERIFY2(!path.isEmpty(), qPrintable(road.calls.join('\n')));
        QVERIFY(road.named("open_monitor(0,0,0,0,1920,1080)").size() == 1);
        QVERIFY(page.is_full_record());
        QTRY_VERIFY_WITH_TIMEOUT(!record_config::instance()->record_is_running, 20000);
        const QJsonObject video = engine_probe::stream(engine_probe::probe(path), "video");
        QCOMPARE(video["width"].toInt(), 1920);
        QCOMPARE(video["height"].toInt(), 1080);
        QVERIFY(!recording_rig::row_of(path).isEmpty());
    }
};

REKORA_TEST_MAIN(test_desktop_recording)
#include "test_desktop_recording.moc"
