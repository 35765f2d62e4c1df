// The sound page on the real capture engine under the test display and
// PulseAudio: a tone plays into the null sink, the page records it from its
// start to the control bar's stop, and each format ends as a file that holds
// the tone, with its library row.

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "capture_engine/engine_probe.h"
#include "hotkey_mng.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_desktop/recording_rig.h"
#include "record_desktop/road_recorder.h"
#include "record_music/media_recorder.h"
#include "record_music_frame.h"
#include "testkit/sandbox.h"

// Plays each row through one page: the hotkey signal starts the recording, the same signal stops
// it four seconds later, and the result is checked as a file and as a library row. The two
// recorders pass calls on to the real objects and log them, and the logged start supplies the path
// that the later checks use. The rig must be started first, since it provides the tone and the
// database.
class test_music_recording : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_tone;

private slots:
    void initTestCase() { QVERIFY(recording_rig::start(m_dir, m_tone)); }
    void cleanupTestCase() { recording_rig::stop(m_tone); }

    void sound_alone_is_recorded_and_filed_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("codec");
        QTest::newRow("mp3 at the fresh-start settings") << "MP3" << "128K" << "48000" << "mp3";
        QTest::newRow("flac") << "FLAC" << "320K" << "44100" << "flac";
    }
    void sound_alone_is_recorded_and_filed() {
        QFETCH(QString, format);
        QFETCH(QString, bitrate);
        QFETCH(QString, rate);
        QFETCH(QString, codec);
        record_config* config = record_config::instance();
        config->audio_format = format;
        config->audio_bitrate = bitrate;
        config->audi_sample_rate = rate;
        // Both recorders are created before the page and so destroyed after it, which keeps them
        // in place for calls from the page's destructor.
        road_recorder road(record_road::real());
        media_recorder media(record_media_road::real());
        record_music_frame page;
        page.reset_logic(false);
        page.enable_hotkeys(true);
        // The system sound needs a moment before it delivers (PulseAudio).
        QTest::qWait(2000);

        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        // Read directly after the signal, so the start must be logged by the time the signal
        // returns.
        const QStringList starts = media.named("start_audio_record(");
        QCOMPARE(starts.size(), 1);
        // From "start_audio_record(/a/b.mp3,48000,128)" this takes "/a/b.mp3". A comma in the
        // folder name would cut the path short.
        const QString path = starts.first().section('(', 1).section(',', 0, 0);
        QVERIFY(path.endsWith("." + format.toLower()));
        QVERIFY(page.control_bar() && page.control_bar()->isVisible());
        QTest::qWait(4000);
        emit hotkey_mng::instance()->sig_global_key_event("hotkey_start_or_stop_record");
        // The file and its row are looked at only after the flag falls, because the recording is
        // still being finished until then.
        QTRY_VERIFY_WITH_TIMEOUT(!config->record_is_running, 20000);
        QVERIFY(road.calls.contains("set_main_visible(1)"));

        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QJsonObject info = engine_probe::probe(path);
        QVERIFY(engine_probe::stream(info, "video").isEmpty());
        const QJsonObject audio = engine_probe::stream(info, "audio");
        QCOMPARE(audio["codec_name"].toString(), codec);
        const double seconds = engine_probe::duration(info);
        // The four-second wait may lose up to a second to a late first packet and gain up to 1.5
        // seconds while stopping.
        QVERIFY2(seconds > 3.0 && seconds < 5.5, qPrintable(QString::number(seconds)));
        // A file of the right length could still be silent; the volume limit rules that out.
        QVERIFY2(engine_probe::mean_volume(path) > -60, "the tone is in the recording");

        const QJsonObject row = recording_rig::row_of(path);
        QCOMPARE(row["type"].toInt(), 1);
        // The row holds whole seconds, so the lower limit of 3.0 becomes at least 3.
        QVERIFY(row["duration"].toInt() >= 3);
        QVERIFY(!row["size"].toString().isEmpty());
    }
};

REKORA_TEST_MAIN(test_music_recording)
#include "test_music_recording.moc"
