// The sound recorder fed as the engine feeds it: blocks of float planar stereo.
#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <obs.h>

#include <cmath>
#include <vector>

#include "aac_encoder.h"
#include "audio_record.h"
#include "log_capture.h"
#include "probe.h"
#include "testkit/sandbox.h"

namespace {

// Hands `seconds` of a 440 Hz tone to the recorder in the engine's 1024-frame blocks.
void feed_tone(audio_record& rec, double seconds, int rate = 48000) {
    // For one second at 48000 Hz the loop sends 46 full blocks and a last one of 48000 - 47104 =
    // 896 frames, so the length is exact and not rounded up to whole blocks.
    const int total = static_cast<int>(seconds * rate);
    std::vector<float> left(1024), right(1024);
    for (int done = 0; done < total;) {
        const int n = std::min(1024, total - done);
        for (int i = 0; i < n; ++i) {
            // The phase counts from the start of the tone and not of the block, so the sine runs
            // on without a jump between blocks.
            left[i] = right[i] = 0.5f * std::sin(2 * M_PI * 440 * (done + i) / rate);
        }
        audio_data block{};
        // Planar sound has one buffer per channel. Both buffers are filled again for the next
        // block, so the recorder has to take its own copy during the call.
        block.data[0] = reinterpret_cast<uint8_t*>(left.data());
        block.data[1] = reinterpret_cast<uint8_t*>(right.data());
        block.frames = static_cast<uint32_t>(n);
        rec.input_audio_data(&block);
        done += n;
    }
}

}  // namespace

class TestAudioRecord : public QObject {
    Q_OBJECT
private slots:
    void oneSecondOfSoundGivesOneSecondFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("codec");
        QTest::newRow("aac") << "rec.aac" << "aac";
        QTest::newRow("mp3") << "rec.mp3" << "mp3";
        QTest::newRow("wav") << "rec.wav" << "pcm_s16le";
        QTest::newRow("ogg") << "rec.ogg" << "vorbis";
        QTest::newRow("opus") << "rec.opus" << "opus";
        QTest::newRow("wma") << "rec.wma" << "wmav2";
        // The suffix table is case-sensitive; the encoder still gets a format it takes.
        QTest::newRow("AAC upper case") << "rec.AAC" << "aac";
    }
    void oneSecondOfSoundGivesOneSecondFile() {
        QFETCH(QString, name);
        QFETCH(QString, codec);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        LogCapture log;
        audio_record rec;
        // is_recording() answers true while the recorder is idle and false while a recording runs.
        // The checks in this file follow that sense.
        QVERIFY(rec.is_recording());
        rec.start_record(path.toStdString(), 48000, 128, 1);
        // start_record() returns before the recorder is ready, and sound fed too early would be
        // dropped, so the test waits for the state to change.
        QTRY_VERIFY_WITH_TIMEOUT(!rec.is_recording(), 5000);
        feed_tone(rec, 1.0);
        // Stopping right away: what is still queued belongs to the file.
        rec.stop_record();
        // stop_record() returns only when the file is complete: the log lines and the file itself
        // are checked right after it, without waiting.
        QVERIFY(rec.is_recording());
        QVERIFY(log.contains("flush encoder finish"));
        QVERIFY(log.contains("write_audio_tailr clear finish"));

        const QJsonObject info = probe::info(path);
        QCOMPARE(probe::stream(info, "audio")["codec_name"].toString(), codec);
        const double seconds = info["format"].toObject()["duration"].toString().toDouble();
        // Coded formats store whole frames and may add padding, so the length can differ a little
        // from the second that was fed.
        QVERIFY2(std::abs(seconds - 1.0) < 0.15, qPrintable(QString::number(seconds)));
    }

    // The suffix table itself is case-sensitive: "AAC" is not "aac".
    void suffixTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("frame");
        QTest::newRow("aac") << "rec.aac" << int(AV_SAMPLE_FMT_FLTP) << 1024;
        // A suffix the table does not know gets 16-bit interleaved samples in frames of 960, the
        // same pair as wav.
        QTest::newRow("AAC") << "rec.AAC" << int(AV_SAMPLE_FMT_S16) << 960;
        QTest::newRow("mp3") << "rec.mp3" << int(AV_SAMPLE_FMT_S16P) << 1152;
        QTest::newRow("wav") << "rec.wav" << int(AV_SAMPLE_FMT_S16) << 960;
    }
    void suffixTable() {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(int, frame);
        int size = 0;
        // The sample format is the return value and the frame size comes back through the pointer,
        // so one call checks both.
        QCOMPARE(int(audio_record::sample_format_for(name.toStdString(), &size)), format);
        QCOMPARE(size, frame);
    }

    void soundOutsideTheRecordingIsDropped() {
        QTemporaryDir dir;
        const QString path = dir.filePath("part.wav");
        audio_record rec;
        // Of the 2.5 seconds fed in this test, only the 0.5 between start and stop may reach the
        // file.
        feed_tone(rec, 1.0);  // before the recording runs
        rec.start_record(path.toStdString(), 48000, 128, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!rec.is_recording(), 5000);
        feed_tone(rec, 0.5);
        rec.stop_record();
        feed_tone(rec, 1.0);  // after the stop
        const double seconds = probe::duration(path);
        // 0.5 seconds are 24000 frames, exactly 25 blocks of 960, so wav needs no padding and the
        // tolerance can be tight. An unreadable file gives a duration of -1 and fails here too.
        QVERIFY2(std::abs(seconds - 0.5) < 0.05, qPrintable(QString::number(seconds)));
    }

    void unknownContainerRecordsNothing() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("rec.none").toStdString();
        LogCapture log;
        audio_record rec;
        rec.start_record(path, 48000, 128, 1);
        // The start itself reports no error to the caller, so the log is where the failure shows,
        // and it may come a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QString::fromStdString("av_guess_format failed:" + path)), 5000);
        feed_tone(rec, 0.2);
        // Feeding and stopping after a failed start must still work and bring the recorder back to
        // its idle state.
        rec.stop_record();
        QVERIFY(rec.is_recording());
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
        QVERIFY(log.contains("write_audio_tailr clear finish"));
    }

    void sizeTaskReportsAndEndsWithTheRecording() {
        QTemporaryDir dir;
        // The recorder is on the heap so that the test can delete it and keep the event loop
        // running afterwards.
        auto* rec = new audio_record;
        QSignalSpy spy(rec, &audio_record::sig_record_file_size);
        rec->start_record(dir.filePath("size.aac").toStdString(), 48000, 128, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!rec->is_recording(), 5000);
        rec->post_audio_file_size();
        feed_tone(*rec, 2.0);
        // Two signals are needed to show that the size is reported repeatedly and not just once.
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 5000);
        QCOMPARE(spy.last().at(0).toString(), QString());
        QVERIFY(spy.last().at(1).toLongLong() > 0);
        // The task must not outlive its recorder.
        rec->stop_record();
        delete rec;
        // A task still pending would run during this wait and touch the deleted recorder.
        QTest::qWait(50);
    }

    void closestBitrate_data() {
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        const QList<int> table{64, 96, 128, 160};
        // The next entry upwards wins even when a lower one is nearer: 100 gives 128, although 96
        // is only 4 away. Above the largest entry the largest is used.
        QTest::newRow("between goes up") << table << 100 << 128;
        QTest::newRow("above all goes to largest") << table << 200 << 160;
        QTest::newRow("exact") << table << 96 << 96;
        QTest::newRow("far above") << table << 20000 << 160;
        QTest::newRow("below all") << table << 8 << 64;
        // 12000 would be the next entry above 11000, but entries of that size are passed over,
        // which leaves 64. With no entries at all the answer is 192.
        QTest::newRow("entries from 10000 do not count") << QList<int>{64, 12000} << 11000 << 64;
        QTest::newRow("empty") << QList<int>{} << 128 << 192;
    }
    void closestBitrate() {
        QFETCH(QList<int>, entries);
        QFETCH(int, asked);
        QFETCH(int, expected);
        std::map<int, const char*> map;
        for (int b : entries)
            map[b] = "ffmpeg_aac";
        QCOMPARE(closest_aac_bitrate(map, asked), expected);
    }
};

REKORA_TEST_MAIN(TestAudioRecord)
#include "test_audio_record.moc"
