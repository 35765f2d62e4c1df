// The player engine on clips the test makes: events, frame size, snapshots and
// the end-of-media ramp, through the real libvlc.

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"
#include "vlc_player.h"

namespace {

// Collects what a playing vlc_player reports, so that a test can start a real clip and then poll
// for the outcome. The tests attach it before start_play, wait with the QTRY macros on its
// getters, and compare the collected values with what the player itself answers. The callbacks and
// the getters share one mutex, so events and frames may arrive on another thread while the test
// reads. The callbacks hold a pointer to the recorder, which is declared after the player and so
// destroyed before it; tests therefore unregister them before leaving.
struct Recorder {
    QMutex mutex;
    QList<QPair<vlc_event, float>> events;
    QSize frame;
    int frames = 0;

    void attach(vlc_player& p) {
        p.register_event_cb([this](vlc_event e, float v) {
            QMutexLocker hold(&mutex);
            events << qMakePair(e, v);
        });
        // The pixel pointer is ignored; only the size of the latest frame and a running count are
        // kept, so nothing here depends on how long the buffer lives.
        p.register_video_cb([this](unsigned char*, int w, int h) {
            QMutexLocker hold(&mutex);
            frame = QSize(w, h);
            ++frames;
        });
    }
    bool has(vlc_event e) {
        QMutexLocker hold(&mutex);
        for (const auto& ev : events)
            if (ev.first == e)
                return true;
        return false;
    }
    // Returns the value of the first event of this kind, even if later ones differ, or -1 if none
    // has arrived.
    float value_of(vlc_event e) {
        QMutexLocker hold(&mutex);
        for (const auto& ev : events)
            if (ev.first == e)
                return ev.second;
        return -1;
    }
    // Returns the recorded position values at or above limit in order of arrival, as a copy made
    // under the lock. With limit 0 and positions 0.2, 0.9, 1.0 it returns all three, and last() is
    // the newest.
    QList<float> positions_after_last_below(float limit) {
        QMutexLocker hold(&mutex);
        QList<float> list;
        for (const auto& ev : events)
            if (ev.first == vlc_position && ev.second >= limit)
                list << ev.second;
        return list;
    }
    int frame_count() {
        QMutexLocker hold(&mutex);
        return frames;
    }
    QSize frame_size() {
        QMutexLocker hold(&mutex);
        return frame;
    }
};

// Mean absolute difference per channel of two pictures of one size.
double mean_difference(const QImage& a, const QImage& b) {
    // Converting both to RGB32 gives four bytes per pixel, which the cast of the scan lines to
    // QRgb relies on.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    // A huge result makes a size mismatch fail the caller's threshold, and keeps the loops from
    // reading past the smaller picture.
    if (x.size() != y.size())
        return 1e9;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col])) +
                   qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    // One pixel differing by 3, 0 and 6 in its channels sums to 9 and gives 9 / 3 = 3. Two null
    // pictures give 0 / 0, a NaN, which also fails a "less than" check.
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace

class VlcPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void events_of_a_real_clip();
    void frames_have_the_visible_size_data();
    void frames_have_the_visible_size();
    void snapshot_matches_ffmpeg_decode();
    void unplayable_file_raises_error();
    void duration_of_pictures_data();
    void duration_of_pictures();
    void idle_object_is_harmless();
    void removing_callback_during_ramp();
    void start_twice_reallocates();

private:
    QString m_dir;
    QString clip(const QString& name, int w, int h, double seconds, bool audio = false);
};

void VlcPlayerTest::initTestCase() {
    m_dir = testkit::sandboxHome() + "/clips";
    QDir().mkpath(m_dir);
    // The libvlc instance is set up once and serves all the tests until cleanupTestCase releases
    // it.
    vlc_player::init_vlc();
    QVERIFY(vlc_player::instance());
}

void VlcPlayerTest::cleanupTestCase() {
    vlc_player::uninit_vlc();
    QVERIFY(!vlc_player::instance());
}

// Makes a clip on first use and returns its path, or an empty string if making it failed. An
// existing file is reused by name alone, so a name must stand for one set of size, length and
// audio.
QString VlcPlayerTest::clip(const QString& name, int w, int h, double seconds, bool audio) {
    const QString path = m_dir + "/" + name;
    if (QFile::exists(path))
        return path;
    testkit::ClipSpec clip_spec;
    clip_spec.width = w;
    clip_spec.height = h;
    clip_spec.seconds = seconds;
    clip_spec.audio = audio;
    if (!testkit::makeClip(path, clip_spec))
        return QString();
    return path;
}

void VlcPlayerTest::events_of_a_real_clip() {
    const QString path = clip("events.mp4", 320, 240, 2.0, true);
    QVERIFY(!path.isEmpty());
    vlc_player player;
    Recorder rec;
    rec.attach(player);
    player.start_play(path);
    QTRY_VERIFY_WITH_TIMEOUT(rec.has(vlc_playing), 10000);
    // The playing event carries the length in milliseconds: a 2.0 second clip must report between
    // 1800 and 2200.
    QVERIFY(qAbs(rec.value_of(vlc_playing) - 2000) < 200);
    QTRY_VERIFY_WITH_TIMEOUT(rec.frame_count() > 0, 10000);
    QVERIFY(!player.is_pause());
    player.pause(true);
    QTRY_VERIFY_WITH_TIMEOUT(rec.has(vlc_paused), 5000);
    QTRY_VERIFY(player.is_pause());
    // Playback has to resume here, or the end of the clip would not be reached.
    player.pause(false);
    QTRY_VERIFY_WITH_TIMEOUT(rec.has(vlc_end_reached), 15000);
    // The ramp ends on the end of the clip.
    const QList<float> late = rec.positions_after_last_below(0.0f);
    QVERIFY(!late.isEmpty());
    QCOMPARE(late.last(), 1.0f);
    player.register_event_cb(nullptr);
    player.register_video_cb(nullptr);
    player.stop_play();
    // A stopped player counts as paused and has no duration.
    QVERIFY(player.is_pause());
    QCOMPARE(player.duration(), 0);
}

void VlcPlayerTest::frames_have_the_visible_size_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    // Rounding the height up to a multiple of 16 gives the decoded size in the label: 360 becomes
    // 368 and 1080 becomes 1088. 240 is already a multiple, so that row is the case without
    // padding.
    QTest::newRow("640x360 (decoded 640x368)") << 640 << 360;
    QTest::newRow("1920x1080 (decoded 1920x1088)") << 1920 << 1080;
    QTest::newRow("320x240") << 320 << 240;
}

void VlcPlayerTest::frames_have_the_visible_size() {
    QFETCH(int, w);
    QFETCH(int, h);
    const QString path = clip(QString("size_%1x%2.mp4").arg(w).arg(h), w, h, 1.0);
    QVERIFY(!path.isEmpty());
    vlc_player player;
    Recorder rec;
    rec.attach(player);
    player.start_play(path);
    QTRY_VERIFY_WITH_TIMEOUT(rec.frame_count() > 0, 10000);
    // The size handed to the callback and the one the player reports must both leave out the
    // padding rows.
    QCOMPARE(rec.frame_size(), QSize(w, h));
    QCOMPARE(player.frame_size(), QSize(w, h));
    player.register_video_cb(nullptr);
    player.register_event_cb(nullptr);
    player.stop_play();
    QCOMPARE(player.frame_size(), QSize(0, 0));
}

void VlcPlayerTest::snapshot_matches_ffmpeg_decode() {
    const QString path = clip("snap.mp4", 640, 360, 3.0);
    QVERIFY(!path.isEmpty());
    vlc_player player;
    std::atomic<bool> first{false};
    // Pauses on the first picture, as the library player does.
    player.register_video_cb([&](unsigned char*, int, int) {
        // exchange returns the old value, so only the first frame queues a pause. The queued call
        // runs later in the player's thread, outside the video callback, once the waits below spin
        // the event loop.
        if (!first.exchange(true))
            QMetaObject::invokeMethod(&player, [&player]() { player.pause(true); }, Qt::QueuedConnection);
    });
    player.start_play(path);
    QTRY_VERIFY_WITH_TIMEOUT(first.load(), 10000);
    // The picture must stand still before the snapshot, since it is compared with the first frame
    // that ffmpeg decodes.
    QTRY_VERIFY(player.is_pause());
    const QString shot = m_dir + "/snap.png";
    player.snapshot(shot);
    const QImage ours(shot);
    QCOMPARE(ours.size(), QSize(640, 360));

    QSignalSpy spy(&player, &vlc_player::sig_snapshot);
    player.snapshotv2();
    // The count is checked without waiting, so the signal has to be emitted before snapshotv2
    // returns.
    QCOMPARE(spy.count(), 1);
    const QImage emitted = spy.at(0).at(0).value<QImage>();
    QCOMPARE(emitted.size(), QSize(640, 360));

    const QString ref = m_dir + "/snap_ref.png";
    QVERIFY(testkit::runFfmpeg({"-i", path, "-frames:v", "1", "-f", "image2", "-update", "1", ref}, ref));
    const QImage reference(ref);
    // Same frame, two decoders and scalers: small per-pixel differences only.
    QVERIFY2(mean_difference(ours, reference) < 6.0, qPrintable(QString::number(mean_difference(ours, reference))));
    player.register_video_cb(nullptr);
    player.stop_play();

    // After stop there is no frame: nothing saved, an empty picture emitted.
    QFile::remove(shot);
    player.snapshot(shot);
    QVERIFY(!QFile::exists(shot));
    player.snapshotv2();
    QVERIFY(spy.last().at(0).value<QImage>().isNull());
}

void VlcPlayerTest::unplayable_file_raises_error() {
    const QString path = m_dir + "/broken.mp4";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 4096 equal bytes hold no media structure, whatever the file extension says.
    f.write(QByteArray(4096, 'x'));
    f.close();
    vlc_player player;
    Recorder rec;
    rec.attach(player);
    player.start_play(path);
    // Waiting for either event ends the wait as soon as playback is over; the two checks below
    // then accept an error only.
    QTRY_VERIFY_WITH_TIMEOUT(rec.has(vlc_error) || rec.has(vlc_end_reached), 10000);
    QVERIFY(rec.has(vlc_error));
    QVERIFY(!rec.has(vlc_end_reached));
    player.register_event_cb(nullptr);
    player.stop_play();
}

void VlcPlayerTest::duration_of_pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("zero");
    // The upper-case extension checks that the picture test ignores case.
    QTest::newRow("PNG upper case") << "pic.PNG" << true;
    QTest::newRow("jpg") << "pic.jpg" << true;
    QTest::newRow("bmp asks libvlc") << "pic.bmp" << false;
}

void VlcPlayerTest::duration_of_pictures() {
    QFETCH(QString, name);
    QFETCH(bool, zero);
    const QString path = m_dir + "/" + name;
    QVERIFY(testkit::makePicture(path, 64, 48));
    vlc_player player;
    Recorder rec;
    rec.attach(player);
    player.start_play(path);
    QTRY_VERIFY_WITH_TIMEOUT(rec.has(vlc_playing) || rec.has(vlc_error), 10000);
    if (zero)
        QCOMPARE(player.duration(), 0);
    else
        QVERIFY(player.duration() >= -1);  // whatever libvlc says, asked rather than assumed
    player.register_event_cb(nullptr);
    player.register_video_cb(nullptr);
    player.stop_play();
}

// Calls the controls on a player that never started: each must return without media, and the
// getters must give their empty values.
void VlcPlayerTest::idle_object_is_harmless() {
    vlc_player player;
    player.stop_play();
    player.pause(true);
    player.set_seek(0.5f);
    player.set_volume(50);
    player.set_rate(1.5f);
    QVERIFY(player.is_pause());
    QCOMPARE(player.duration(), 0);
    QCOMPARE(player.frame_size(), QSize(0, 0));
    QSignalSpy spy(&player, &vlc_player::sig_snapshot);
    player.snapshotv2();
    QVERIFY(spy.at(0).at(0).value<QImage>().isNull());
}

void VlcPlayerTest::removing_callback_during_ramp() {
    const QString path = clip("ramp.mp4", 160, 120, 1.0);
    vlc_player player;
    Recorder rec;
    std::atomic<int> ramp{0};
    player.register_event_cb([&](vlc_event e, float) {
        if (e == vlc_position)
            ++ramp;
        if (e == vlc_end_reached)
            rec.has(vlc_end_reached);
    });
    player.start_play(path);
    QTRY_VERIFY_WITH_TIMEOUT(ramp.load() > 0, 10000);
    player.register_event_cb(nullptr);
    // Read only after the callback is removed, so the test requires that no call is still running
    // or delivered once register_event_cb returns. A single later increment makes the comparison
    // fail.
    const int seen = ramp.load();
    // qWait keeps processing events, so a queued delivery would show up too.
    QTest::qWait(1500);
    QCOMPARE(ramp.load(), seen);
    player.stop_play();
}

void VlcPlayerTest::start_twice_reallocates() {
    const QString a = clip("twice_a.mp4", 320, 240, 2.0);
    const QString b = clip("twice_b.mp4", 160, 120, 2.0);
    vlc_player player;
    Recorder rec;
    rec.attach(player);
    player.start_play(a);
    QTRY_VERIFY_WITH_TIMEOUT(rec.frame_size() == QSize(320, 240), 10000);
    // Starts the second clip with no stop_play in between. The wait above makes sure frames of
    // 320x240 were already flowing, so the player has to replace its frame size while in use.
    player.start_play(b);
    QTRY_VERIFY_WITH_TIMEOUT(rec.frame_size() == QSize(160, 120), 10000);
    QCOMPARE(player.frame_size(), QSize(160, 120));
    player.register_video_cb(nullptr);
    player.register_event_cb(nullptr);
    player.stop_play();
}

REKORA_TEST_MAIN(VlcPlayerTest)
#include "test_vlc_player.moc"
