// The recording journal and the recovery's check of what an entry names, on
// real files: a recording the stop has finished (remuxed beside itself and
// renamed over it) is still the program's own when the run dies before its
// library row; a file put in a recording's place, or named by an entry of an
// earlier version, never is, and stays exactly as it was.

#include <QtTest>

#include "fragmented_recording.h"
#include "recording_journal.h"
#include "recording_recovery.h"
#include "testkit/clipmaker.h"
#include "testkit/sandbox.h"

namespace {

QString videos() { return testkit::sandboxHome() + "/.config/Rekora/video"; }

// Every byte of a small clip.
QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A recording as the engine writes it: fragments, and its journal entry.
bool record_in_fragments(const QString& path) {
    testkit::ClipSpec clip;
    clip.extra = QStringList{"-movflags", "frag_keyframe+empty_moov+default_base_moof"};
    return testkit::makeClip(path, clip) && recording_recovery::is_fragmented(path) &&
           recording_journal::begin({path, true, "mp4", "movflags=faststart", {}, {}, {}});
}

recording_journal::entry entry_of(const QString& path) {
    for (const recording_journal::entry& e : recording_journal::entries())
        if (e.path == path)
            return e;
    return {};
}

}  // namespace

class test_recording_journal : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(QDir().mkpath(videos()));
        for (const recording_journal::entry& e : recording_journal::entries())
            recording_journal::drop(e);
    }

    // Killed after the stop's remux, before the row: the finished file is the recording.
    void finished_by_the_stop_is_still_the_recording() {
        const QString path = videos() + "/20260101_000000.mp4";
        QVERIFY(record_in_fragments(path));
        QString error;
        QVERIFY2(fragmented_recording::finish({path, "mp4", "movflags=faststart"}, &error), qPrintable(error));
        QVERIFY(!recording_recovery::is_fragmented(path));

        const recording_journal::entry left = entry_of(path);
        QCOMPARE(left.path, path);
        const recording_recovery::result r = recording_recovery::finish(left, recording_recovery::recording_folders());
        QVERIFY2(!r.foreign, qPrintable(r.reason));
        QVERIFY2(!r.extend.isEmpty(), qPrintable(r.reason));
    }

    // What the entry names is not the file the program wrote there: dropped, untouched.
    void other_files_are_left_alone_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("put in the recording's place") << "replaced.mp4";
        QTest::newRow("an entry of an earlier version") << "earlier.mp4";
    }
    void other_files_are_left_alone() {
        QFETCH(QString, name);
        const QString path = videos() + "/" + name;
        QVERIFY(record_in_fragments(path));
        recording_journal::entry e = entry_of(path);
        QCOMPARE(e.files.size(), 1);
        if (name == "replaced.mp4") {
            // Made while the recording is still there, so it cannot take the recording's inode.
            const QString other = videos() + "/other.mp4";
            testkit::ClipSpec clip;
            clip.extra = QStringList{"-movflags", "frag_keyframe+empty_moov"};
            QVERIFY(testkit::makeClip(other, clip));
            QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        } else {
            e.files.clear();
        }
        const QByteArray before = bytes_of(path);
        const recording_recovery::result r = recording_recovery::finish(e, recording_recovery::recording_folders());
        QVERIFY(r.foreign);
        QVERIFY(r.extend.isEmpty());
        QCOMPARE(bytes_of(path), before);
        QVERIFY(recording_recovery::is_fragmented(path));
    }
};

REKORA_TEST_MAIN(test_recording_journal)
#include "test_recording_journal.moc"
