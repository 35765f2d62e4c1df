// The webcam path without a webcam: lavfi sources and raw picture files go
// through the same open, read, decode and RGBA conversion as a camera.
#include <QApplication>
#include <QCameraViewfinderSettings>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "camera_capture.h"
#include "log_capture.h"
#include "testkit/sandbox.h"

namespace {

// One solid red 4:2:0 picture (BT.601 studio range).
QByteArray red_yuv420p(int w, int h) {
    // The three planes follow each other: full-size brightness, then two colour planes of a
    // quarter each, w * h * 3 / 2 bytes in all. For 64x48 that is 3072 + 768 + 768 = 4608 bytes.
    // Width and height have to be even.
    QByteArray frame;
    frame.append(QByteArray(w * h, char(81)));
    frame.append(QByteArray(w * h / 4, char(90)));
    frame.append(QByteArray(w * h / 4, char(240)));
    return frame;
}

// Filled on the capture thread and read by the test. The plain fields are guarded by the lock,
// while count is atomic so that a test can poll it without locking. The callback keeps a pointer
// to this object, which therefore has to outlive the capture.
struct FrameLog {
    std::mutex lock;
    std::atomic<int> count{0};
    QThread* thread = nullptr;
    int width = 0;
    int height = 0;
    QByteArray first_pixel;
    bool packed_ok = true;

    camera_capture::video_cb callback() {
        return [this](unsigned char* pixels, int w, int h) {
            std::lock_guard<std::mutex> lk(lock);
            thread = QThread::currentThread();
            width = w;
            height = h;
            // Every pixel of a solid picture must be the same: a wrong stride shows here.
            const QByteArray px(reinterpret_cast<const char*>(pixels), 4);
            // The last pixel starts at byte (w * h - 1) * 4, which is 76796 for 160x120. Extra
            // bytes at the end of each row would move other data to that place.
            const QByteArray last(reinterpret_cast<const char*>(pixels) + (w * h - 1) * 4, 4);
            if (last != px)
                packed_ok = false;
            if (first_pixel.isEmpty())
                first_pixel = px;
            // Counted after the fields are set, so a test that has seen the count rise finds them
            // filled.
            ++count;
        };
    }
};

}  // namespace

class TestCameraCapture : public QObject {
    Q_OBJECT
private slots:
    void framesReachCallbackOnCaptureThread_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QSize>("expected");
        // An empty size and a rate of 0 go with a source that names its own picture size and rate.
        QTest::newRow("lavfi source") << "lavfi" << "color=c=red:size=160x120:rate=25" << "" << 0 << QSize(160, 120);
        // rawvideo takes its picture size from the open options, as a camera does.
        QTest::newRow("size and rate options") << "rawvideo" << "@raw" << "64x48" << 25 << QSize(64, 48);
    }
    void framesReachCallbackOnCaptureThread() {
        QFETCH(QString, format);
        QFETCH(QString, device);
        QFETCH(QString, size);
        QFETCH(int, fps);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        // The temporary folder exists only while the test runs, so the row holds a marker that is
        // replaced here by the path of a real file.
        if (device == "@raw") {
            device = dir.filePath("frames.yuv");
            QFile f(device);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < 10; ++i)
                f.write(red_yuv420p(expected.width(), expected.height()));
        }

        LogCapture log;
        FrameLog frames;
        camera_capture capture;
        // The callback and the replacement input are set before open(), which starts the reading.
        capture.register_video_cb(frames.callback());
        capture.set_input_device(format, device);
        capture.open("Test Camera", size, fps);
        QVERIFY(log.contains(QString("open webcam name:Test Camera ,resolution:%1,framerate:%2").arg(size).arg(fps)));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count >= 3, 10000);
        capture.close();
        const int after_close = frames.count;
        QTest::qWait(100);
        // Once close() has returned, the callback must not run again. The 100 ms leave time for a
        // late frame to show up.
        QCOMPARE(int(frames.count), after_close);
        QVERIFY(log.contains("close webcam name:Test Camera"));

        std::lock_guard<std::mutex> lk(frames.lock);
        QVERIFY(frames.thread != nullptr);
        QVERIFY(frames.thread != QThread::currentThread());
        QCOMPARE(QSize(frames.width, frames.height), expected);
        QVERIFY(frames.packed_ok);
        const auto* px = reinterpret_cast<const unsigned char*>(frames.first_pixel.constData());
        // The conversion from YUV may miss pure red by a little, so the colours get some room.
        // Alpha has no such rounding and has to be exactly 255.
        QVERIFY2(px[0] > 220 && px[1] < 40 && px[2] < 40 && px[3] == 255,
                 qPrintable(QString("rgba %1 %2 %3 %4").arg(px[0]).arg(px[1]).arg(px[2]).arg(px[3])));
    }

    void failedOpenLogsStepAndStartsNoThread_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("text");
        // No override: the name is looked up among the system's cameras and read as a device.
        QTest::newRow("unknown camera") << "" << "" << "avformat_open_input error";
        // A sine source opens well but carries only sound, so this row gets past the opening step
        // and fails in the search for a video stream.
        QTest::newRow("no picture in the input") << "lavfi" << "sine=frequency=440" << "m_video_index < 0";
    }
    void failedOpenLogsStepAndStartsNoThread() {
        QFETCH(QString, format);
        QFETCH(QString, device);
        QFETCH(QString, text);
        LogCapture log;
        std::atomic<int> count{0};
        camera_capture capture;
        capture.register_video_cb([&count](unsigned char*, int, int) { ++count; });
        if (!format.isEmpty())
            capture.set_input_device(format, device);
        capture.open("No Such Camera", "640x480", 30);
        // The name and the failed step are joined in the log without a space, and the whole line
        // has to match.
        QVERIFY2(log.contains("open webcam name:No Such Camera" + text), qPrintable(log.lines().join('\n')));
        // The capture thread would be a child of the capture object, so finding no QThread below
        // it shows that none was started.
        QVERIFY(capture.findChildren<QThread*>().isEmpty());
        capture.close();
        QVERIFY(log.contains("close webcam name:No Such Camera"));
        QCOMPARE(int(count), 0);
    }

    // A camera that stops delivering leaves the read waiting: close must still return.
    void closeIsBoundedWhenReadBlocks() {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath("camera.fifo"));
        // A FIFO whose writer stays silent keeps a read waiting, just like a camera that has
        // stalled.
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        std::atomic<bool> release{false};
        // Opening a FIFO for writing waits until someone opens it for reading. The writer
        // therefore needs a thread of its own, since the reader only comes with capture->open()
        // further down.
        std::thread writer([&] {
            const int fd = ::open(fifo.constData(), O_WRONLY);
            const QByteArray frame = red_yuv420p(32, 24);
            for (int i = 0; i < 40; ++i) {
                if (::write(fd, frame.constData(), frame.size()) != frame.size())
                    break;
            }
            // The writing end stays open on purpose. Closing it now would give the reader an end
            // of file, and nothing would block.
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::close(fd);
        });

        FrameLog frames;
        // On the heap, so that the capture can be deleted while its read is still waiting.
        auto* capture = new camera_capture;
        capture->register_video_cb(frames.callback());
        capture->set_input_device("rawvideo", QString::fromUtf8(fifo));
        capture->open("Stalled Camera", "32x24", 25);
        // All 40 pictures have arrived, so the next read finds no data and blocks.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count >= 40, 10000);

        QElapsedTimer t;
        t.start();
        capture->close();
        // close() may wait up to close_wait_ms for the thread; the extra 1500 ms allow for a slow
        // machine.
        QVERIFY2(t.elapsed() < camera_capture::close_wait_ms + 1500, qPrintable(QString::number(t.elapsed())));
        delete capture;

        // The reader wakes up after its owner is gone and must end without harm.
        release = true;
        // The writer closes its end before it finishes, which wakes the blocked read with an end
        // of file.
        writer.join();
        QTest::qWait(200);
        // The reader that woke up late must not have delivered anything more to the callback.
        QCOMPARE(int(frames.count), 40);
    }

    void sizeMapFromViewfinderSettings_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<qreal>>("rates");
        QTest::addColumn<QStringList>("expected");  // "WxH:rate"
        // 29.97 becomes 30 and 7.5 becomes 8. The map's key is the size as text, and its value is
        // a list with a single rate.
        QTest::newRow("rates round half away from zero")
            << QList<QSize>{{1280, 720}, {640, 480}} << QList<qreal>{29.97, 7.5}
            << QStringList{"1280x720:30", "640x480:8"};
        QTest::newRow("later setting of a size wins")
            << QList<QSize>{{1280, 720}, {1280, 720}} << QList<qreal>{60, 15} << QStringList{"1280x720:15"};
        // Both sides are limited: 1920x1200 is no wider than full HD, but it is dropped for its
        // height.
        QTest::newRow("full hd stays, larger goes")
            << QList<QSize>{{1920, 1080}, {2560, 1440}, {1920, 1200}} << QList<qreal>{30, 30, 30}
            << QStringList{"1920x1080:30"};
        QTest::newRow("only large sizes") << QList<QSize>{{3840, 2160}} << QList<qreal>{30} << QStringList{};
    }
    void sizeMapFromViewfinderSettings() {
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<qreal>, rates);
        QFETCH(QStringList, expected);
        QList<QCameraViewfinderSettings> settings;
        // Sizes and rates are matched by position, so each row needs as many rates as sizes.
        for (int i = 0; i < sizes.size(); ++i) {
            QCameraViewfinderSettings s;
            s.setResolution(sizes[i]);
            s.setMaximumFrameRate(rates[i]);
            settings.append(s);
        }
        const auto map = camera_size_map(settings);
        QStringList got;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            QCOMPARE(it.value().size(), 1);
            got << QString("%1:%2").arg(it.key()).arg(it.value().first());
        }
        // The map is read in key order, which is text order: "1280x720" comes before "640x480".
        // Sorting the expected list lets the rows be written in any order.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(got, expected);
    }

    void noCameraNoEntries() {
        // This machine has no camera; the list and the names must be empty, not fail.
        QStringList names;
        // The names come back through the argument, so a list that goes in empty has to stay
        // empty.
        camera_capture::enum_camera_list(names);
        QCOMPARE(names, QStringList());
        QVERIFY(get_camera_list().isEmpty());
    }
};

REKORA_TEST_MAIN(TestCameraCapture)
#include "test_camera_capture.moc"
