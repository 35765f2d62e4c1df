// Size, duration and cover picture of real clips made by ffmpeg; a cover on a
// disk that fills up (a small tmpfs in a mount namespace of this program's own:
// needs root).

#include <QDir>
#include <QImage>
#include <QtTest>

#include "cfile.h"
#include "testkit/clipmaker.h"
#include "testkit/disk.h"
#include "testkit/sandbox.h"

class MediaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void media_info();
    void cover_picture();
    void cover_on_a_full_disk();

private:
    QString m_dir;
};

void MediaTest::initTestCase() {
    m_dir = testkit::sandboxHome() + "/media";
    QDir().mkpath(m_dir);
}

void MediaTest::media_info() {
    const QString clip = m_dir + "/clip.mp4";
    testkit::ClipSpec clip_spec;
    clip_spec.seconds = 3.0;
    QVERIFY(testkit::makeClip(clip, clip_spec));
    QString size;
    int duration = -5;
    cfile::get_media_info(clip, size, duration);
    QCOMPARE(duration, 3);
    QCOMPARE(size, cfile::size_text(QFileInfo(clip).size()));

    // A missing file: size of nothing, duration untouched.
    duration = 42;
    cfile::get_media_info(m_dir + "/missing.mp4", size, duration);
    QCOMPARE(size, QString("0 bytes"));
    QCOMPARE(duration, 42);

    // A file the reader cannot open reports -1.
    const QString junk = m_dir + "/junk.mp4";
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a media file");
    file.close();
    cfile::get_media_info(junk, size, duration);
    QCOMPARE(duration, -1);
}

void MediaTest::cover_picture() {
    const QString clip = m_dir + "/red.mkv";
    testkit::ClipSpec clip_spec;
    clip_spec.seconds = 1.0;
    clip_spec.width = 160;
    clip_spec.height = 120;
    clip_spec.color = "red";
    clip_spec.audio = false;
    QVERIFY(testkit::makeClip(clip, clip_spec));
    const QString cover = m_dir + "/cover/red.mkv.png";
    QDir().mkpath(m_dir + "/cover");
    const QImage frame = cfile::get_background_cover(clip, cover);
    const QImage image(cover);
    QCOMPARE(image.size(), QSize(160, 120));
    // What was saved is what the caller gets to make its tile from.
    QCOMPARE(frame.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    const QColor middle = image.pixelColor(80, 60);
    QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() < 60, qPrintable(middle.name()));

    QVERIFY(cfile::get_background_cover(m_dir + "/missing.mkv", m_dir + "/cover/missing.png").isNull());
    QVERIFY(!QFile::exists(m_dir + "/cover/missing.png"));
}

// The disk fills up as the recording ends: the cover it could not write whole
// is not there at all (nor a part of it, nor its hidden name), so the library
// row names no torn picture, and no tile is made from it.
void MediaTest::cover_on_a_full_disk() {
    const QString clip = m_dir + "/pattern.mkv";
    testkit::ClipSpec clip_spec;
    clip_spec.seconds = 1.0;
    clip_spec.width = 640;
    clip_spec.height = 360;
    clip_spec.audio = false;
    QVERIFY(testkit::makeClip(clip, clip_spec));
    const QString folder = m_dir + "/full";
    testkit::SmallDisk disk(folder, 1024);
    QVERIFY(disk.isMounted());
    QVERIFY(QDir().mkpath(folder + "/cover"));
    // Room for the start of the cover, not for all of it.
    QVERIFY(disk.fill(16 * 1024));
    const QString cover = folder + "/cover/pattern.mkv.png";
    QVERIFY(cfile::get_background_cover(clip, cover).isNull());
    QCOMPARE(QDir(folder + "/cover").entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());

    // With room again, the same cover is written whole.
    QVERIFY(QFile::remove(folder + "/.filler"));
    const QImage frame = cfile::get_background_cover(clip, cover);
    QCOMPARE(frame.size(), QSize(640, 360));
    QCOMPARE(QImage(cover).convertToFormat(QImage::Format_RGB32), frame.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QDir(folder + "/cover").entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"pattern.mkv.png"});
}

int main(int argc, char* argv[]) {
    if (!testkit::enterPrivateMounts())
        return 1;
    testkit::enterSandbox("MediaTest");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    MediaTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "test_media.moc"
