// The media reader's answers and the two audio converters, on clips the test makes.
#include <QApplication>
#include <QTemporaryDir>

#include "MediaConvertAudio.h"
#include "MediaInfoReader.h"
#include "mediaConverAudioByEncoder.h"
#include "probe.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

// Opens small generated clips with MediaInfoReader and compares its answers with what the clips
// were made to be, then runs the two converters and reads their output back through probe. The
// reader slots keep to one order of calls: open, ask, close; a duration of -1 stands for "not
// known", whether no file is open or the file states none. initTestCase makes the three shared
// clips, and other slots add files to the same temporary directory. Each converter is destroyed
// before its output is read, because its destructor waits for the work to finish.
class TestMediaReaderConvert : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_video;  // 2 s, 320x240, 25 fps, H.264 and AAC
    QString m_sound;  // 1 s wav
    QString m_red;    // solid red, 64x48

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        testkit::ClipSpec video;
        video.extra = QStringList{"-c:v", "libx264", "-c:a", "aac"};
        m_video = path("video.mp4");
        QVERIFY(testkit::makeClip(m_video, video));
        testkit::ClipSpec sound;
        sound.video = false;
        sound.seconds = 1;
        m_sound = path("sound.wav");
        QVERIFY(testkit::makeClip(m_sound, sound));
        testkit::ClipSpec red;
        red.width = 64;
        red.height = 48;
        red.seconds = 1;
        red.audio = false;
        red.color = "red";
        red.extra = QStringList{"-c:v", "libx264"};
        m_red = path("red.mp4");
        QVERIFY(testkit::makeClip(m_red, red));
    }

    void videoFacts() {
        MediaInfoReader reader;
        // The UTF-8 bytes live only until the end of this statement, so the pointer is good for
        // the call alone.
        QVERIFY(reader.openFileStream(m_video.toUtf8().constData()));
        QVERIFY(reader.hasVideoTrack());
        QVERIFY(reader.hasAudioTrack());
        QCOMPARE(reader.getTrackNum(), 2);
        int w = 0, h = 0;
        reader.getVideoSize(w, h);
        QCOMPARE(QSize(w, h), QSize(320, 240));
        // 2 s at 25 pictures per second.
        QCOMPARE(reader.getVideoFrameNumber(), 50);
        QCOMPARE(reader.getFileDuration(), 2);
        QVERIFY(reader.getFormatBitrate() > 0);
        // This is the long name FFmpeg gives the container, and it reads MP4 and MOV with the same
        // demuxer, hence the name for an .mp4 file.
        QCOMPARE(reader.getMediaFormatName(), std::string("QuickTime / MOV"));
        QVERIFY(QString::fromStdString(reader.getVideoCodecName()).contains("H.264"));
        QVERIFY(QString::fromStdString(reader.getAudioCodecName()).contains("AAC"));
        reader.closeFileStream();
        QCOMPARE(reader.getFileDuration(), -1);
        QCOMPARE(reader.getFormatBitrate(), -1);
        QCOMPARE(reader.getMediaFormatName(), std::string());
    }

    void soundFacts() {
        MediaInfoReader reader;
        QVERIFY(reader.openFileStream(m_sound.toUtf8().constData()));
        QVERIFY(!reader.hasVideoTrack());
        QVERIFY(reader.hasAudioTrack());
        QCOMPARE(reader.getTrackNum(), 1);
        // Starting at -1 shows that getVideoSize writes 0 and 0 when there is no picture track,
        // rather than leaving the arguments alone.
        int w = -1, h = -1;
        reader.getVideoSize(w, h);
        QCOMPARE(QSize(w, h), QSize(0, 0));
        int fw = 7, fh = 9;
        QVERIFY(reader.getFirstFrame(fw, fh) == nullptr);
        // Unlike getVideoSize, getFirstFrame leaves both arguments as they were when it has no
        // picture, so callers must test the pointer before they use the size.
        QCOMPARE(QSize(fw, fh), QSize(7, 9));
    }

    void durationIsTruncated() {
        const QString long_sound = path("long.wav");
        // 59.9 s tells the two roundings apart: cutting off the fraction gives 59, rounding to
        // nearest would give 60.
        QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "sine=sample_rate=8000:duration=59.9", long_sound}, long_sound));
        MediaInfoReader reader;
        QVERIFY(reader.openFileStream(long_sound.toUtf8().constData()));
        QCOMPARE(reader.getFileDuration(), 59);
    }

    void secondOpenIsRefusedUntilClosed() {
        MediaInfoReader reader;
        QVERIFY(reader.openFileStream(m_video.toUtf8().constData()));
        QVERIFY(!reader.openFileStream(m_sound.toUtf8().constData()));
        // The answers were reset, the first file stays open.
        QVERIFY(!reader.hasVideoTrack());
        // A WAV file would give another name, so the refused call has not replaced the open file.
        // After such a call the track answers and the format name no longer describe the same
        // state, until closeFileStream.
        QCOMPARE(reader.getMediaFormatName(), std::string("QuickTime / MOV"));
        reader.closeFileStream();
        QVERIFY(reader.openFileStream(m_sound.toUtf8().constData()));
        QVERIFY(reader.hasAudioTrack());
    }

    void missingFileIsRefused() {
        MediaInfoReader reader;
        QVERIFY(!reader.openFileStream(path("missing.mp4").toUtf8().constData()));
        QCOMPARE(reader.getFileDuration(), -1);
    }

    void firstFrameOfSolidClip() {
        MediaInfoReader reader;
        QVERIFY(reader.openFileStream(m_red.toUtf8().constData()));
        int w = 0, h = 0;
        // The slot does not free the pixels, and it reads them only while the reader is alive and
        // still open.
        const unsigned char* px = reader.getFirstFrame(w, h);
        QVERIFY(px != nullptr);
        QCOMPARE(QSize(w, h), QSize(64, 48));
        // First, middle and last pixel of packed RGBA rows.
        for (int i : {0, (h / 2 * w + w / 2), w * h - 1}) {
            // Four bytes to a pixel. At 64x48 the indexes are 0, 24 * 64 + 32 = 1568 and 3071; the
            // last pixel starts at byte 12284 and ends the 12288 byte picture.
            const unsigned char* p = px + i * 4;
            // The colour has been through lossy H.264 and a YUV conversion, so red, green and blue
            // get some slack; alpha has to be exactly 255.
            QVERIFY2(p[0] > 220 && p[1] < 40 && p[2] < 40 && p[3] == 255,
                     qPrintable(QString("%1: %2 %3 %4 %5").arg(i).arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3])));
        }
    }

    // Widths that are not a multiple of 16: the whole first frame arrives, nothing beyond it is written.
    void firstFrameOfOddWidths_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        // 1366 is 85 * 16 + 6. Decoders often pad rows to such multiples, so a copy that takes the
        // padded row length for the width would slant the picture.
        for (int w : {1366, 318, 600, 854})
            QTest::newRow(qPrintable(QString("mp4 %1").arg(w))) << QString("w%1.mp4").arg(w) << w;
        // Odd widths need PNG, since H.264 in yuv420p halves the colour planes and takes only even
        // sizes.
        for (int w : {259, 493})
            QTest::newRow(qPrintable(QString("png %1").arg(w))) << QString("w%1.png").arg(w) << w;
    }
    void firstFrameOfOddWidths() {
        QFETCH(QString, name);
        QFETCH(int, width);
        // Not a multiple of 16 either, so the last rows are tested along with the right edge.
        const int height = 18;
        const QString file = path(name);
        // A horizontal ramp, so the right edge has its own colour.
        QStringList args{"-f", "lavfi", "-i",
                         QString("color=c=black:s=%1x%2:d=1,geq=r='X*255/W':g='128':b='255-X*255/W'")
                             .arg(width)
                             .arg(height)};
        // "-update 1" lets the image writer use a plain file name instead of a numbered pattern.
        // In the other branch "-crf 0" keeps H.264 lossless, so what differences remain come from
        // colour conversion.
        if (name.endsWith(".png"))
            args << "-frames:v" << "1" << "-update" << "1";
        else
            args << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-crf" << "0";
        QVERIFY(testkit::runFfmpeg(args << file, file));

        // ffmpeg's own decode of the first frame, as packed RGBA.
        const QString raw = path(name + ".rgba");
        QVERIFY(testkit::runFfmpeg({"-i", file, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgba", raw}, raw));
        QFile raw_file(raw);
        QVERIFY(raw_file.open(QIODevice::ReadOnly));
        const QByteArray expected = raw_file.readAll();
        // The reference has no padding: at width 1366 it is 1366 * 18 * 4 = 98352 bytes.
        QCOMPARE(expected.size(), width * height * 4);

        MediaInfoReader reader;
        QVERIFY(reader.openFileStream(file.toUtf8().constData()));
        int w = 0, h = 0;
        const unsigned char* px = reader.getFirstFrame(w, h);
        QVERIFY(px != nullptr);
        QCOMPARE(QSize(w, h), QSize(width, height));
        // Averages one channel down a column. The index assumes rows of exactly w pixels, so
        // padding left in the reader's picture would shift the columns and show up against the
        // ramp.
        auto mean = [&](const unsigned char* data, int column, int channel) {
            double sum = 0;
            for (int y = 0; y < h; ++y)
                sum += data[(y * w + column) * 4 + channel];
            return sum / h;
        };
        const auto* want = reinterpret_cast<const unsigned char*>(expected.constData());
        for (int channel = 0; channel < 4; ++channel) {
            for (int column : {0, w / 2, w - 1}) {
                const double got = mean(px, column, channel);
                const double exp = mean(want, column, channel);
                // 6 steps out of 255 allow for two different colour conversions. The ramp runs
                // over nearly the whole range, so a lost or shifted edge is far outside that.
                QVERIFY2(std::abs(got - exp) < 6,
                         qPrintable(QString("column %1 channel %2: %3 vs %4").arg(column).arg(channel).arg(got).arg(exp)));
            }
        }
    }

    void noContainerDuration() {
        // A raw stream states no duration.
        const QString file = path("raw.h264");
        QVERIFY(testkit::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=64x48:d=1", "-c:v", "libx264", "-f", "h264", file},
                                   file));
        MediaInfoReader reader;
        QVERIFY(reader.openFileStream(file.toUtf8().constData()));
        // The open succeeded, so here -1 means an unknown duration, not a missing file.
        QCOMPARE(reader.getFileDuration(), -1);
    }

    // The converters below set the media libraries' log level for the whole process.
    void copyAudioIntoAnotherContainer_data() {
        QTest::addColumn<QString>("name");
        // In a bare .aac file every frame carries its own ADTS header, while MP4 keeps the decoder
        // setup once for the track. The three rows cover both ways of storing the same copied
        // packets.
        QTest::newRow("adts") << "copy.aac";
        QTest::newRow("m4a") << "copy.m4a";
        QTest::newRow("mkv") << "copy.mkv";
    }
    void copyAudioIntoAnotherContainer() {
        QFETCH(QString, name);
        const QString out = path(name);
        {
            MediaConvertAudio converter;
            converter.converFile(m_video, out);
        }  // the converter waits for its task before it goes
        const QJsonObject info = probe::info(out);
        QCOMPARE(probe::stream(info, "audio")["codec_name"].toString(), QString("aac"));
        // The input has pictures too, so an empty answer shows that the converter dropped them.
        QVERIFY(probe::stream(info, "video").isEmpty());
        const double seconds = info["format"].toObject()["duration"].toString().toDouble();
        QVERIFY2(std::abs(seconds - 2.0) < 0.1, qPrintable(QString::number(seconds)));
    }

    void reencodeAsMp3_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("seconds");
        // These are the names initTestCase gives its clips; renaming one there breaks the row.
        QTest::newRow("wav") << "sound.wav" << 1.0;
        QTest::newRow("aac in mp4") << "video.mp4" << 2.0;
    }
    void reencodeAsMp3() {
        QFETCH(QString, input);
        QFETCH(double, seconds);
        const QString out = path(input + ".mp3");
        {
            mediaConverAudioByEncoder converter;
            converter.converFile(path(input), out);
        }
        const QJsonObject info = probe::info(out);
        const QJsonObject audio = probe::stream(info, "audio");
        QCOMPARE(audio["codec_name"].toString(), QString("mp3"));
        // FFmpeg's JSON has the sample rate as a string and the channel count as a number, hence
        // the two ways of reading them.
        QCOMPARE(audio["sample_rate"].toString(), QString("44100"));
        QCOMPARE(audio["channels"].toInt(), 2);
        const double got = info["format"].toObject()["duration"].toString().toDouble();
        QVERIFY2(std::abs(got - seconds) < 0.1, qPrintable(QString::number(got)));
        // Every sample made it: the decoded length is not short by the queue's tail.
        const QString wav = out + ".wav";
        // Decoding to WAV counts the samples that are really there, where the duration of an MP3
        // can be an estimate.
        QVERIFY(testkit::runFfmpeg({"-i", out, wav}, wav));
        const double decoded = probe::duration(wav);
        // The 10 ms of slack is less than one MP3 frame (1152 samples, 26 ms at 44.1 kHz). There
        // is no upper limit, because an encoder pads the end.
        QVERIFY2(decoded >= seconds - 0.01, qPrintable(QString::number(decoded)));
    }
};

REKORA_TEST_MAIN(TestMediaReaderConvert)
#include "test_media_reader_convert.moc"
