// The sound page through the real program on the test display, driven as a
// user drives it with xdotool: the Audio tile of the home page, Start, a tone
// played into the null sink, the start/stop key; the MP3 file in "audio" with
// the tone in it and its library row, and the main window back. The start key
// pressed during the countdown of a Start-button start starts no second one.

#include <QJsonObject>

#include "capture_engine/engine_probe.h"
#include "record_desktop/recording_rig.h"
#include "record_music/program_rig.h"
#include "testkit/clipmaker.h"
#include "testkit/program_log.h"

using program_rig::program;
using program_rig::xdotool;

class test_music_end_to_end : public QObject {
    Q_OBJECT
    QProcess m_tone;
    program m_program;

    static QString audio_folder() { return testkit::sandboxHome() + "/.config/Rekora/audio"; }
    // The Audio tile, then the main window's Start button; what "audio" held before.
    QStringList start_from_the_audio_page() {
        program::click(m_program.main_window(), QPoint(641, 135));
        QTest::qWait(2000);  // PulseAudio's first delivery to the system-sound source
        const QStringList before = program_rig::files_in(audio_folder());
        program::click(m_program.main_window(), start_button);
        return before;
    }

private slots:
    void initTestCase() {
        QVERIFY(testkit::playTone(m_tone));
    }
    void cleanupTestCase() {
        m_tone.kill();
        m_tone.waitForFinished(3000);
    }
    void cleanup() { m_program.kill_all({m_tone.processId()}); }

    void sound_alone_from_the_audio_tile() {
        QVERIFY(m_program.start([](record_config* config) {
            config->record_end_open_view = false;
            config->audio_format = "MP3";
        }));
        testkit::recording_clock clock(program::logs(), m_program.pid);
        const QStringList before = start_from_the_audio_page();
        // Start sound, a one-second countdown, then the control bar without the main window.
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(QSize(570, 70)).isEmpty(), testkit::recording_start_ms);
        clock.bar_shown();
        QVERIFY(m_program.main_window().isEmpty());
        QTest::qWait(4500);
        clock.stop_key();
        xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(QSize(570, 70)).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.main_window().isEmpty(), 10000);

        const QString path = program_rig::added_file(audio_folder(), before);
        QVERIFY2(path.endsWith(".mp3"), qPrintable(program_rig::files_in(audio_folder()).join(',')));
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);
        const QJsonObject info = engine_probe::probe(path);
        QCOMPARE(engine_probe::stream(info, "audio")["codec_name"].toString(), QString("mp3"));
        QVERIFY(engine_probe::stream(info, "video").isEmpty());
        QString why;
        QVERIFY2(clock.read(&why), qPrintable(why));
        // The sound's first packet may come a little after the bar shows.
        const double seconds = engine_probe::duration(info), low = clock.least() - 0.7, high = clock.most() + 0.3;
        QVERIFY2(seconds > low && seconds < high,
                 qPrintable(QString("%1 s, expected between %2 and %3 s").arg(seconds).arg(low).arg(high)));
        QVERIFY2(engine_probe::mean_volume(path) > -50, "the tone is heard in the recording");
        const QJsonObject row = recording_rig::row_of(path);
        QCOMPARE(row["type"].toInt(), 1);
        QVERIFY(row["duration"].toInt() >= int(low));
        QVERIFY(m_program.quit());
    }

    // The start/stop key pressed during the countdown of a Start-button start starts nothing more.
    void start_key_during_the_countdown_starts_nothing_more() {
        QVERIFY(m_program.start([](record_config* config) {
            config->record_end_open_view = false;
            config->audio_format = "MP3";
            config->record_cutdown_time = 3;
        }));
        const QStringList before = start_from_the_audio_page();
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.window_of(countdown_size).isEmpty(), 10000);
        xdotool({"key", "F7"});
        // A second start would show a second countdown at once.
        int most = 0;
        QElapsedTimer clock;
        clock.start();
        while (m_program.window_of(QSize(570, 70)).isEmpty() &&
               !m_program.window_of(countdown_size).isEmpty() && clock.elapsed() < 15000)
            most = qMax(most, int(m_program.windows_of(countdown_size).size()));
        QString bar;
        QCOMPARE(most, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!(bar = m_program.window_of(QSize(570, 70))).isEmpty(), 15000);
        QTest::qWait(3000);
        // One bar, and its key stops the one recording.
        QCOMPARE(m_program.windows_of(QSize(570, 70)).size(), 1);
        xdotool({"key", "F7"});
        QTRY_VERIFY_WITH_TIMEOUT(m_program.window_of(QSize(570, 70)).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.main_window().isEmpty(), 10000);
        const QString path = program_rig::added_file(audio_folder(), before);
        QVERIFY2(!path.isEmpty(), qPrintable(program_rig::files_in(audio_folder()).join(',')));
        QTRY_VERIFY_WITH_TIMEOUT(!recording_rig::row_of(path).isEmpty(), 10000);
        const double seconds = engine_probe::duration(engine_probe::probe(path));
        QVERIFY2(seconds > 2.0 && seconds < 6.0, qPrintable(QString::number(seconds)));
        QVERIFY(m_program.quit());
    }

private:
    static constexpr QPoint start_button{849, 397};
    static constexpr QSize countdown_size{365, 365};
};

REKORA_PROGRAM_TEST_MAIN(test_music_end_to_end)
#include "test_music_end_to_end.moc"
