// Cutting, thumbnails and the filter path on clips the test makes.
#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

extern "C" {
#include <libavformat/avformat.h>
}

#include "media_cut.h"
#include "media_filter.h"
#include "probe.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {

// Checks media_cut and media_filter on real files: initTestCase encodes two clips into a temporary
// directory, the slots cut, filter or sample them, and the results are read back through probe,
// QImage or a directory listing. The two clips are shared inputs, while the cuts and filtered
// files get names of their own. Thumbnails are the exception: they go into the one directory that
// media_filter::picture_cache_dir() names, so these slots rely on a run clearing it first, and
// cleanupTestCase removes it at the end.
QStringList cache_pictures() {
    // The names are sorted as text, which matches number order only while they have one digit:
    // "10.jpg" would come before "2.jpg".
    return QDir(media_filter::picture_cache_dir()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
}

}  // namespace

class TestMediaCutFilter : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_clip5;   // 5 s, 160x120, a key picture every second, sound
    QString m_silent;  // 2 s, 320x240, no sound

private slots:
    void initTestCase() {
        testkit::ClipSpec five;
        five.seconds = 5;
        five.width = 160;
        five.height = 120;
        // "-g 25" allows at most 25 pictures between key pictures, one second at 25 pictures per
        // second. The cuts start at 1.0 s and copy packets without decoding, so they need a key
        // picture there.
        five.extra = QStringList{"-c:v", "libx264", "-g", "25", "-c:a", "aac"};
        m_clip5 = m_dir.filePath("five.mp4");
        // If this check fails, Qt Test runs none of the test slots, so they need not check that
        // the clips exist.
        QVERIFY(testkit::makeClip(m_clip5, five));
        testkit::ClipSpec silent;
        silent.audio = false;
        silent.extra = QStringList{"-c:v", "libx264"};
        m_silent = m_dir.filePath("silent.mp4");
        QVERIFY(testkit::makeClip(m_silent, silent));
    }

    void cutCopiesTheRangeFromZero_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("mp4") << "cut.mp4";
        QTest::newRow("mkv") << "cut.mkv";
    }
    void cutCopiesTheRangeFromZero() {
        QFETCH(QString, name);
        const QString out = m_dir.filePath(name);
        media_cut cut;
        cut.start_cut(m_clip5.toStdString(), out.toStdString(), 1.0, 3.0);
        const QJsonObject info = probe::info(out);
        const QJsonObject format = info["format"].toObject();
        const double duration = format["duration"].toString().toDouble();
        // 3.0 - 1.0 = 2.0 s. The 0.2 s of slack is five pictures at 25 per second, because copied
        // packets stay whole and need not end exactly at the range.
        QVERIFY2(std::abs(duration - 2.0) < 0.2, qPrintable(QString::number(duration)));
        // The timestamps have to be moved back to zero: a cut that kept those of the source would
        // start near 1.0.
        QVERIFY2(std::abs(format["start_time"].toString().toDouble()) < 0.1,
                 qPrintable(format["start_time"].toString()));
        // Copied, not re-encoded: both streams keep their codecs.
        QCOMPARE(probe::stream(info, "video")["codec_name"].toString(), QString("h264"));
        QCOMPARE(probe::stream(info, "audio")["codec_name"].toString(), QString("aac"));
    }

    // Reordered pictures keep their presentation offsets, or they would show out of order.
    void cutKeepsPictureOrder() {
        const QString out = m_dir.filePath("order.mp4");
        media_cut().start_cut(m_clip5.toStdString(), out.toStdString(), 1.0, 3.0);
        const QList<double> source = probe::video_pts_offsets(m_clip5);
        const QList<double> cut = probe::video_pts_offsets(out);
        // 2 s at 25 pictures per second is about 50 packets. Asking for 40 leaves room at the end
        // and makes sure the comparison below has 40 entries to look at.
        QVERIFY(cut.size() >= 40);
        // Without a positive offset somewhere, the clip would have no reordered pictures and the
        // comparison below would prove nothing.
        QVERIFY(std::any_of(cut.begin(), cut.end(), [](double d) { return d > 0; }));
        // The key picture at 1 s is packet 25 of the source.
        QCOMPARE(cut.mid(0, 40), source.mid(25, 40));
    }

    void cutOfMissingInputWritesNothing() {
        const QString out = m_dir.filePath("none.mp4");
        QCOMPARE(media_cut().open_input_file(m_dir.filePath("missing.mp4").toStdString()), -1);
        // A fresh object, so nothing carries over from the failed open above. The missing output
        // file is the evidence here, so the output must not be created before the input has
        // opened.
        media_cut().start_cut(m_dir.filePath("missing.mp4").toStdString(), out.toStdString(), 0, 1);
        QVERIFY(!QFile::exists(out));
    }

    void thumbnailsEveryInterval() {
        QDir().mkpath(media_filter::picture_cache_dir());
        // A run on this clip writes 1.jpg to 4.jpg, so 99.jpg can vanish only by being cleared,
        // not by being overwritten.
        QFile stale(media_filter::picture_cache_dir() + "/99.jpg");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        media_filter filter;
        QList<int> states;
        QList<int> indexes;
        int dir_changes = 0;
        connect(&filter, &media_filter::sig_cut_picture_state, this, [&](int s) { states << s; });
        connect(&filter, &media_filter::sig_thumbnail_index, this, [&](int i) { indexes << i; });
        connect(&filter, &media_filter::sig_dir_picture_change, this, [&] { ++dir_changes; });
        filter.cut_frame_to_picture(m_clip5, 1);
        // Checked before the event loop turns again, so the clearing has to happen inside
        // cut_frame_to_picture itself.
        QVERIFY(!QFile::exists(stale.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(1), 30000);
        // 0 opens a run and 1 closes it. The exact list also rules out a state sent twice or an
        // error state 2 in between.
        QCOMPARE(states, (QList<int>{0, 1}));

        // Pictures at 1, 2, 3 and 4 s of a 5 s clip, 120 pixels wide.
        QCOMPARE(cache_pictures(), (QStringList{"1.jpg", "2.jpg", "3.jpg", "4.jpg"}));
        const QImage first(media_filter::picture_cache_dir() + "/1.jpg");
        // 160x120 scaled to a width of 120 is a factor of 0.75, and 120 * 0.75 = 90.
        QCOMPARE(first.size(), QSize(120, 90));
        // Progress comes in whatever chunks ffmpeg writes; it only ever counts up to what was written.
        QVERIFY(!indexes.isEmpty());
        for (int i = 0; i < indexes.size(); ++i)
            QVERIFY(indexes[i] <= 4 && (i == 0 || indexes[i] >= indexes[i - 1]));
        QTRY_VERIFY(dir_changes > 0);
    }

    void thumbnailRunThatFailsSaysSo() {
        media_filter filter;
        QList<int> states;
        connect(&filter, &media_filter::sig_cut_picture_state, this, [&](int s) { states << s; });
        filter.cut_frame_to_picture(m_dir.filePath("missing.mp4"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(1), 30000);
        // State 1 follows a failure too, so a listener can wait for 1 in either case and tell
        // failure by the 2 before it.
        QCOMPARE(states, (QList<int>{0, 2, 1}));
        QVERIFY(cache_pictures().isEmpty());
    }

    void thumbnailArguments() {
        const QStringList args = media_filter::thumbnail_arguments("/videos/a.mp4", 5);
        QVERIFY(args.contains("-nostdin"));
        QVERIFY(args.contains("-y"));
        const int vf = args.indexOf("-vf");
        QVERIFY(vf > 0);
        // The first factor drops everything before 5 s. prev_selected_t is NaN until a picture was
        // taken, so isnan lets the first one through; after that, a picture must be at least 5 s
        // later than the last. The backslashes keep the commas from ending the filter.
        QCOMPARE(args.at(vf + 1),
                 QString("select=(gte(t\\,5))*(isnan(prev_selected_t)+gte(t-prev_selected_t\\,5)),scale=120:-1"));
        // The "file:" prefix makes ffmpeg take the rest as a path, so a colon in a file name is
        // not read as a protocol.
        QCOMPARE(args.at(args.indexOf("-i") + 1), QString("file:/videos/a.mp4"));
        QCOMPARE(args.last(), media_filter::picture_cache_dir() + "/%d.jpg");
    }

    void progressParser_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("expected");
        QTest::newRow("one line") << QByteArray("frame=   12 fps=0.0 q=-0.0 size=N/A time=00:00:02.00\n") << 12;
        QTest::newRow("last line counts")
            << QByteArray("frame=    2 fps=0.0 q=1\nframe=    3 fps=0.0 q=1\n\n") << 3;
        QTest::newRow("running reports end in carriage returns")
            << QByteArray("frame=    1 fps=0.0 q=1\rframe=    5 fps=0.0 q=1\r") << 5;
        // The last line that is not empty decides, even when an earlier one has a count. -1 means
        // no count there; a count that cannot be read as a number gives 0, as in a row below.
        QTest::newRow("last line without a count") << QByteArray("frame=  3 fps=1\nOutput #0, image2\n") << -1;
        // The length is passed because the constructor would otherwise stop at the zero byte
        // itself, and the parser would never see the 9 behind it.
        QTest::newRow("text after a zero byte is ignored") << QByteArray("frame=  7 fps=1\n\0frame= 9 fps", 28) << 7;
        QTest::newRow("count that is not a number") << QByteArray("frame=abc fps=1\n") << 0;
        QTest::newRow("nothing") << QByteArray() << -1;
    }
    void progressParser() {
        QFETCH(QByteArray, chunk);
        QFETCH(int, expected);
        QCOMPARE(media_filter::parse_progress(chunk), expected);
    }

    void filterReencodesRange_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QSize>("size");
        QTest::newRow("scale") << "scale=160:120" << QSize(160, 120);
        QTest::newRow("crop") << "crop=100:80:10:10" << QSize(100, 80);
        // Only the numbers of a caller's text reach the graph.
        QTest::newRow("extra filter text") << "crop=64:48:0:0[a];[a]negate" << QSize(64, 48);
    }
    void filterReencodesRange() {
        QFETCH(QString, filter);
        QFETCH(QSize, size);
        const QString out = m_dir.filePath(QString("filtered_%1.mp4").arg(QTest::currentDataTag()).replace(' ', '_'));
        media_filter f;
        QCOMPARE(f.open_video_filters(m_silent, out, filter, 0.0, 1.0), 0);
        const QJsonObject info = probe::info(out);
        const QJsonObject video = probe::stream(info, "video");
        QCOMPARE(video["codec_name"].toString(), QString("h264"));
        QCOMPARE(QSize(video["width"].toInt(), video["height"].toInt()), size);
        const double duration = info["format"].toObject()["duration"].toString().toDouble();
        QVERIFY2(duration > 0.8 && duration < 1.3, qPrintable(QString::number(duration)));
    }

    void filterOfMissingInputFails() {
        media_filter f;
        QCOMPARE(f.open_video_filters(m_dir.filePath("missing.mp4"), m_dir.filePath("x.mp4"), "scale=64:48", 0, 1), -1);
    }

    void seekFlag_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("flag");
        // The paths are made up, so the choice has to come from the name, and upper and lower case
        // must not matter.
        QTest::newRow("MP4") << "/a/b.MP4" << AVSEEK_FLAG_BACKWARD;
        QTest::newRow("mkv") << "/a/b.mkv" << AVSEEK_FLAG_BACKWARD;
        QTest::newRow("FLV") << "/a/b.FLV" << AVSEEK_FLAG_FRAME;
    }
    void seekFlag() {
        QFETCH(QString, path);
        QFETCH(int, flag);
        QCOMPARE(media_filter::seek_flag(path), flag);
    }

    void cleanupTestCase() { QDir(media_filter::picture_cache_dir()).removeRecursively(); }
};

REKORA_TEST_MAIN(TestMediaCutFilter)
#include "test_media_cut_filter.moc"
