// The save half of the stop on real files: the library document of each page
// kind with its cover, the FLAC re-encode through the application folder's
// ffmpeg (also beside a stale temporary file, and when ffmpeg fails), and a
// library insert that fails.

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "cjson.h"
#include "media_services/probe.h"
#include "record_config.h"
#include "record_control_bar.h"
#include "record_desktop/road_recorder.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {

QJsonObject row_of(const QString& path) {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    const int i = paths.lastIndexOf(path);
    return i < 0 ? QJsonObject() : cjson::string_to_json(extends.at(i));
}

// Stops a bar of `page` that recorded into path; how long the stop took.
qint64 stop(record_frame page, const QString& path) {
    road_recorder road;
    record_control_bar bar(false);
    bar.set_record_frame(page);
    bar.set_record_path(path);
    QElapsedTimer clock;
    clock.start();
    bar.on_stop_record(false);
    return clock.elapsed();
}

}  // namespace

class test_stop_save : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_video;

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(m_dir.filePath("record.db")));
        record_config::instance()->read_db_settting();
        record_config::instance()->record_path = m_dir.filePath("rec");
        for (const char* sub : {"video", "audio", "picture", "cover"})
            QVERIFY(QDir().mkpath(m_dir.filePath(QString("rec/") + sub)));
        m_video = m_dir.filePath("rec/video/20240101_101500.mp4");
        testkit::ClipSpec clip;
        clip.seconds = 2;
        clip.width = 318;  // not a multiple of 8: the cover reader must still be exact
        clip.height = 240;
        QVERIFY(testkit::makeClip(m_video, clip));
    }

    void library_document_per_page_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("type");
        const QStringList video = {"cover", "duration", "size", "type"};
        QTest::newRow("screen") << int(desktop_frame) << video << 0;
        QTest::newRow("window") << int(window_frame) << video << 0;
        QTest::newRow("webcam") << int(webcam_frame) << video << 0;
        QTest::newRow("sound only") << int(music_frame) << QStringList({"duration", "size", "type"}) << 1;
        QTest::newRow("home") << int(home_frame) << QStringList() << -1;
    }
    void library_document_per_page() {
        QFETCH(int, page);
        QFETCH(QStringList, keys);
        QFETCH(int, type);
        const QJsonObject doc = cjson::string_to_json(
            record_control_bar::media_extend(record_frame(page), m_video, record_config::instance()->record_path));
        QCOMPARE(doc.keys(), keys);
        if (type < 0)
            return;
        QCOMPARE(doc["type"].toInt(), type);
        QCOMPARE(doc["duration"].toInt(), 2);
        QVERIFY(doc["size"].toString().endsWith("KB"));
        if (keys.contains("cover")) {
            const QString cover = doc["cover"].toString();
            QCOMPARE(cover, m_dir.filePath("rec/cover/20240101_101500.mp4.png"));
            QCOMPARE(QImage(cover).size(), QSize(318, 240));
        }
    }

    // A recording that does not read back (gone, cut short, garbage) is kept and
    // never filed as a good recording; the user is told.
    void an_unreadable_recording_is_not_filed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("keep_bytes");
        QTest::newRow("gone") << "gone.mp4" << -1;
        QTest::newRow("cut short after the stop") << "cut.mp4" << 3000;
        // Its first picture still decodes, so a cover is begun before the end is found missing.
        QTest::newRow("its start plays, its end is cut") << "cut.mkv" << 30000;
    }
    void an_unreadable_recording_is_not_filed() {
        QFETCH(QString, name);
        QFETCH(int, keep_bytes);
        const QString path = m_dir.filePath("rec/video/" + name);
        if (name.endsWith(".mkv")) {
            // Matroska names its length at the front: the cut file claims the whole.
            QCOMPARE(QProcess::execute("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-i", m_video, "-c", "copy",
                                                  path}),
                     0);
            QVERIFY(QFileInfo(path).size() > 2 * keep_bytes);
            QFile cut(path);
            QVERIFY(cut.resize(keep_bytes));
        } else if (keep_bytes >= 0) {
            QVERIFY(QFile::copy(m_video, path));
            QFile cut(path);
            QVERIFY(cut.resize(keep_bytes));
        }
        road_recorder road;
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        bar.set_record_path(path);
        bar.on_stop_record(false);
        QCOMPARE(reported.count(), 1);
        QVERIFY(row_of(path).isEmpty());
        QCOMPARE(QFileInfo(path).exists() ? QFileInfo(path).size() : -1, qint64(keep_bytes));
        // Nor is a cover kept for it, once what the stop began on other threads is done.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!QFile::exists(record_control_bar::cover_path(path, record_config::instance()->record_path)));
        bool told = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            for (QLabel* label : w->findChildren<QLabel*>())
                told |= w->isVisible() && label->text().contains("could not be read back") && label->text().contains(name);
        QVERIFY(told);
    }

    void flac_is_re_encoded_in_place() {
        const QString flac = m_dir.filePath("rec/audio/a.b.flac");
        testkit::ClipSpec clip;
        clip.video = false;
        clip.seconds = 1;
        clip.extra = QStringList{"-c:a", "pcm_s16le", "-f", "wav"};  // not really FLAC inside: the re-encode makes it so
        QVERIFY(testkit::makeClip(flac, clip));
        // A temporary file left by an earlier run is neither overwritten nor waited on.
        const QString stale = m_dir.filePath("rec/audio/a_tmp.flac");
        QFile file(stale);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("stale");
        file.close();

        QVERIFY(stop(music_frame, flac) < 20000);
        QCOMPARE(probe::info(flac)["format"].toObject()["format_name"].toString(), QString("flac"));
        QCOMPARE(row_of(flac)["type"].toInt(), 1);
        QFile kept(stale);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("stale"));
        // No temporary file of this run is left.
        QCOMPARE(QDir(m_dir.filePath("rec/audio")).entryList({"a_tmp_*"}, QDir::Files), QStringList());
    }

    void failed_re_encode_keeps_the_recording() {
        const QString flac = m_dir.filePath("rec/audio/broken.flac");
        QFile file(flac);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not sound");
        file.close();
        stop(music_frame, flac);
        QFile kept(flac);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("this is not sound"));
        // It stays as recorded, and what does not play is not filed.
        QVERIFY(row_of(flac).isEmpty());
        QCOMPARE(QDir(m_dir.filePath("rec/audio")).entryList({"broken_tmp_*"}, QDir::Files), QStringList());
    }

    void failed_insert_keeps_the_file() {
        QSqlDatabase db = QSqlDatabase::database("record_database");
        QVERIFY(QSqlQuery(db).exec("ALTER TABLE MEDIA RENAME TO MEDIA_AWAY"));
        road_recorder road;
        record_control_bar bar(false);
        QSignalSpy reported(&bar, &record_control_bar::sig_ctrl_operator_type);
        bar.set_record_frame(desktop_frame);
        bar.set_record_path(m_video);
        bar.on_stop_record(false);
        QVERIFY(QSqlQuery(db).exec("ALTER TABLE MEDIA_AWAY RENAME TO MEDIA"));
        QVERIFY(QFileInfo::exists(m_video));
        QCOMPARE(reported.count(), 1);
        // The user is told; the notice is a top-level tip.
        bool told = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            for (QLabel* label : w->findChildren<QLabel*>())
                told |= w->isVisible() && label->text().contains("could not be added to the library");
        QVERIFY(told);
    }
};

REKORA_TEST_MAIN(test_stop_save)
#include "test_stop_save.moc"
