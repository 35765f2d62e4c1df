// Recordings a killed run left behind, through the real program: the next
// start finishes each one the program wrote (the fragmented MP4 remuxed, the
// WAV given its sizes), files it once and says so in one notice; an entry
// naming any other file is dropped and that file is left exactly as it was.

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>

#include "rekora_process.h"
#include "testkit/clipmaker.h"
#include "testkit/db_lock.h"
#include "testkit/sandbox.h"

namespace {

const QString kRecovered = "told: A recording that was not finished when Rekora last ended has been recovered";

// The user's settings: MP4 pictures, WAV sound, no countdown, in `language`
// (and the record folder, when one is given).
QString settings_text(int language, const QString& record_path) {
    QJsonObject settings{{"video_format", "MP4"},
                               {"audio_format", "WAV"},
                               {"language", language},
                               {"record_is_cutdown", false},
                               {"record_end_open_view", false},
                               {"is_close_tip", false},
                               {"hotkeys", QJsonObject{{"hotkey_start_or_stop_record", "F7"}}}};
    if (!record_path.isEmpty())
        settings.insert("record_path", record_path);
    return QString::fromUtf8(QJsonDocument(settings).toJson());
}

// Runs statements on the program's database as another program would.
bool run_sql(const QString& db_path, const QStringList& statements, const QVariantList& values = {}) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "recovery_sql");
        db.setDatabaseName(db_path);
        ok = db.open();
        for (const QString& statement : statements) {
            QSqlQuery q(db);
            ok = ok && q.prepare(statement);
            for (int i = 0; ok && i < values.size(); ++i)
                if (statement.contains(QString(":v%1").arg(i)))
                    q.bindValue(QString(":v%1").arg(i), values[i]);
            ok = ok && q.exec();
        }
    }
    QSqlDatabase::removeDatabase("recovery_sql");
    return ok;
}

// The settings row the program keeps, written before its first start.
void seed_settings(const QString& db_path, int language, const QString& record_path = QString()) {
    QDir().mkpath(QFileInfo(db_path).path());
    QVERIFY(run_sql(db_path,
                    {"CREATE TABLE RECORD (USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, RESERVED TEXT, "
                     "TIMER_TASK TEXT, VERSION TEXT, EXTEND TEXT)",
                     "CREATE TABLE MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)",
                     "INSERT INTO RECORD VALUES ('admin', :v0, '', '', '', '')"},
                    {settings_text(language, record_path)}));
}

// How many library rows name the path (the test's own count: a map of rows would fold two into one).
int rows_naming(const QString& db_path, const QString& path) {
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "recovery_rows");
        db.setDatabaseName(db_path);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare("SELECT COUNT(*) FROM MEDIA WHERE PATH=:path");
            q.bindValue(":path", path);
            if (q.exec() && q.next())
                count = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("recovery_rows");
    return count;
}

// The top-level boxes of an MP4 file, in order.
QStringList top_boxes(const QString& path) {
    QStringList boxes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    qint64 at = 0;
    while (file.seek(at)) {
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            break;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        if (size == 1 && head.size() == 16)
            size = qFromBigEndian<quint64>(head.constData() + 8);
        boxes << QString::fromLatin1(head.mid(4, 4));
        if (size < 8)
            break;
        at += qint64(size);
    }
    return boxes;
}

struct wav_sizes {
    quint32 riff = 0, data = 0, byte_rate = 0;
    qint64 data_at = -1;  // where the data begins
};

wav_sizes wav_sizes_of(const QString& path) {
    wav_sizes out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = file.read(4096);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF"))
        return out;
    out.riff = qFromLittleEndian<quint32>(bytes.constData() + 4);
    for (int at = 12; at + 8 <= bytes.size();) {
        const quint32 chunk = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (bytes.mid(at, 4) == "fmt " && at + 20 <= bytes.size())
            out.byte_rate = qFromLittleEndian<quint32>(bytes.constData() + at + 16);
        if (bytes.mid(at, 4) == "data") {
            out.data = chunk;
            out.data_at = at + 8;
            break;
        }
        at += 8 + int(chunk) + int(chunk & 1);
    }
    return out;
}

QByteArray sha1_of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result().toHex();
}

// Killed as a crash kills it: no shutdown, nothing finished, the mouse-hook child too.
void kill_hard(QProcess* p) {
    QCOMPARE(p->state(), QProcess::Running);
    const QList<qint64> hook = rekora_process::children(p->processId());
    ::kill(pid_t(p->processId()), SIGKILL);
    QVERIFY(p->waitForFinished(10000));
    for (qint64 child : hook)
        ::kill(pid_t(child), SIGKILL);
}

QString audio_folder(const rekora_process& run) { return run.home() + "/.config/Rekora/audio"; }

// The one file in a folder, once it holds at least `bytes`.
QString file_with(const QString& folder, qint64 bytes, int timeout_ms = 40000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        if (files.size() == 1 && files.first().size() >= bytes)
            return files.first().filePath();
        QTest::qWait(200);
    }
    return QString();
}

// The one recording in a folder, once it reads for `seconds`, as it is written.
QString recording_in(const QString& folder, double seconds, int timeout_ms = 40000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (files.size() == 1 && rekora_process::seconds_of(folder + "/" + files.first()) >= seconds)
            return folder + "/" + files.first();
        QTest::qWait(250);
    }
    return QString();
}

// A screen recording of three seconds into `videos` (the default record
// folder's when empty), killed: its path (empty when it did not get there).
QString killed_screen_recording(rekora_process& run, const own_display& display, QString videos = QString()) {
    if (videos.isEmpty())
        videos = run.videos();
    QProcess* p = run.start(display.name());
    if (!run.start_screen_recording(p))
        return QString();
    const QString path = recording_in(videos, 3);
    if (path.isEmpty())
        return QString();
    kill_hard(p);
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList journal(const rekora_process& run) {
    return QDir(run.data_dir() + "/recordings-in-progress").entryList({"*.json"}, QDir::Files);
}

// A journal entry as another program (or a damaged disk) could leave it.
void plant_entry(const rekora_process& run, const QString& name, const QString& path, const QString& muxer,
                 const QStringList& files) {
    QJsonObject entry{{"path", path}, {"video", true}, {"muxer", muxer}, {"muxer_settings", ""}, {"run", "1:1"}};
    if (!files.isEmpty())
        entry.insert("files", QJsonArray::fromStringList(files));
    QFile file(run.data_dir() + "/recordings-in-progress/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(entry).toJson());
}

// "device:inode", as the program names a file it writes.
QString identity(const QString& path) {
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QString("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
}

}  // namespace

class test_recovery : public QObject {
    Q_OBJECT
private slots:
    // The fragmented MP4 a killed run leaves is remuxed into a finished file
    // (an index, no fragments) and filed once; later starts file nothing more.
    void killed_recording_is_finished_and_filed_once() {
        own_display display;
        rekora_process run;
        seed_settings(run.db_path(), 0);
        const QString path = killed_screen_recording(run, display);
        QVERIFY(!path.isEmpty());
        QVERIFY2(top_boxes(path).contains("moof"), qPrintable(top_boxes(path).join(' ')));
        QCOMPARE(rows_naming(run.db_path(), path), 0);

        QProcess* second = run.start(display.name());
        QVERIFY(run.wait_for_log(kRecovered, 60000));
        terminate_cleanly(second);
        const QStringList boxes = top_boxes(path);
        QVERIFY2(boxes.contains("moov") && !boxes.contains("moof") && !boxes.contains("mfra"),
                 qPrintable(boxes.join(' ')));
        QVERIFY(rekora_process::seconds_of(path) >= 3);
        QCOMPARE(rows_naming(run.db_path(), path), 1);
        QVERIFY(journal(run).isEmpty());

        QProcess* third = run.start(display.name());
        QVERIFY(run.wait_until_up());
        terminate_cleanly(third);
        QCOMPARE(run.log().count(kRecovered), 1);
        QCOMPARE(rows_naming(run.db_path(), path), 1);
    }

    // Filed already (the row went in, the run died before its entry went):
    // the recording is still finished, and its row stays the one row.
    void recording_in_the_library_is_not_filed_again() {
        own_display display;
        rekora_process run;
        seed_settings(run.db_path(), 0);
        const QString path = killed_screen_recording(run, display);
        QVERIFY(!path.isEmpty());
        QCOMPARE(journal(run).size(), 1);
        QVERIFY(run_sql(run.db_path(), {"INSERT INTO MEDIA (PATH, EXTEND) VALUES (:v0, :v1)"},
                        {path, "{\"type\": 0, \"name\": \"kept\"}"}));

        QProcess* second = run.start(display.name());
        QVERIFY(run.wait_for_log("recording(s) left unfinished by an earlier run", 60000));
        QTRY_VERIFY_WITH_TIMEOUT(journal(run).isEmpty(), 30000);
        terminate_cleanly(second);
        QCOMPARE(rows_naming(run.db_path(), path), 1);
        QVERIFY2(!top_boxes(path).contains("moof"), qPrintable(top_boxes(path).join(' ')));
        QCOMPARE(run.log().count(kRecovered), 0);
    }

    // Entries naming files outside the recording folders, or files there the
    // program did not write: each goes, with a line in the log, and its file
    // keeps every byte and stays out of the library. The program's own
    // recording beside them is recovered, and the notice names it alone.
    void entries_naming_other_files_are_dropped() {
        own_display display;
        rekora_process run;
        seed_settings(run.db_path(), 0);
        const QString documents = run.home() + "/Documents";
        QVERIFY(QDir().mkpath(documents));
        const QString fragmented = documents + "/mine.mp4", plain = documents + "/plain.mp4";
        testkit::ClipSpec in_fragments;
        in_fragments.extra = QStringList{"-movflags", "frag_keyframe+empty_moov+default_base_moof"};
        QVERIFY(testkit::makeClip(fragmented, in_fragments));
        QVERIFY(testkit::makeClip(plain));
        QVERIFY(top_boxes(fragmented).contains("moof"));

        const QString own = killed_screen_recording(run, display);
        QVERIFY(!own.isEmpty());
        const QString videos = run.videos();
        const QString users = videos + "/users.mp4", relinked = videos + "/link.mp4";
        QVERIFY(testkit::makeClip(users, in_fragments));
        QVERIFY(QFile::link(fragmented, relinked));

        struct planted {
            const char* why;
            QString path;
            QString file;  // what must stay as it is
            QStringList files;
        };
        const QList<planted> cases = {
            {"fragmented, outside, from an earlier version", fragmented, fragmented, {}},
            {"fragmented, outside, with its identity", fragmented, fragmented, {identity(fragmented)}},
            {"plain, outside", plain, plain, {identity(plain)}},
            {"through \"..\" out of the video folder", videos + "/../../../Documents/mine.mp4", fragmented,
             {identity(fragmented)}},
            {"a link in the video folder to a file outside", relinked, fragmented, {identity(fragmented)}},
            {"the user's file in the video folder, no identity", users, users, {}},
            {"the user's file in the video folder, another identity", users, users, {"1:1"}},
        };
        QMap<QString, QByteArray> before;
        for (int i = 0; i < cases.size(); ++i) {
            plant_entry(run, QString("planted-%1.json").arg(i), cases[i].path, "mp4", cases[i].files);
            before[cases[i].file] = sha1_of(cases[i].file);
        }

        QProcess* second = run.start(display.name());
        // Told once all of them are done with.
        QVERIFY(run.wait_for_log("told: ", 60000));
        terminate_cleanly(second);
        const QString log = run.log();
        for (const planted& c : cases) {
            QVERIFY2(sha1_of(c.file) == before[c.file], c.why);
            QVERIFY2(rows_naming(run.db_path(), c.path) == 0 && rows_naming(run.db_path(), c.file) == 0, c.why);
        }
        QCOMPARE(log.count(QRegularExpression("journal entry \\S+planted-\\d\\.json dropped")), cases.size());
        QVERIFY2(top_boxes(fragmented).contains("moof"), "the user's fragmented file stays in fragments");
        QVERIFY(QFileInfo(relinked).isSymLink());
        QVERIFY2(journal(run).isEmpty(), qPrintable(journal(run).join(", ")));
        // Nothing but the program's own recording is filed and named.
        QCOMPARE(run.library().keys(), QStringList{own});
        QCOMPARE(log.count("told: "), 1);
        const QString told = log.mid(log.indexOf("told: ")).section('\n', 0, 0);
        QVERIFY2(told.startsWith(kRecovered) && told.contains(own) && !told.contains("Documents") && !told.contains("users.mp4"),
                 qPrintable(told));
    }

    // While the database is locked at start, the stored settings, and so the
    // folders recordings go to, are not known: a recording left in the user's
    // own record folder waits, untouched, and is filed once the lock goes.
    void recording_in_the_users_folder_waits_for_a_locked_database() {
        own_display display;
        rekora_process run;
        const QString folder = run.home() + "/Videos/Rekora";
        seed_settings(run.db_path(), 0, folder);
        const QString path = killed_screen_recording(run, display, folder + "/video");
        QVERIFY(!path.isEmpty());
        const QByteArray left = sha1_of(path);

        testkit::db_lock lock(run.db_path());
        QVERIFY(lock.ok());
        QProcess* second = run.start(display.name());
        QVERIFY(run.wait_until_up());
        // Looked at: waiting for the settings, not dropped as outside the folders known so far.
        QTRY_VERIFY_WITH_TIMEOUT(run.log().contains("unfinished recordings wait until the stored settings") ||
                                     run.log().contains("journal entry "),
                                 30000);
        QCOMPARE(journal(run).size(), 1);
        QCOMPARE(sha1_of(path), left);

        lock.release();
        QVERIFY(run.wait_for_log(kRecovered, 60000));
        terminate_cleanly(second);
        QVERIFY2(!top_boxes(path).contains("moof"), qPrintable(top_boxes(path).join(' ')));
        QCOMPARE(rows_naming(run.db_path(), path), 1);
        QVERIFY(journal(run).isEmpty());
    }

    // A sound-only WAV recording, killed, says "unknown" in its sizes; the
    // next start gives it the sizes it has and files it. Recovered with a
    // recording that cannot be read back, the start says both in one notice,
    // in the user's language.
    void killed_wav_is_sealed_and_told_with_the_lost_one() {
        own_display display;
        rekora_process run;
        seed_settings(run.db_path(), 5);
        // A picture recording whose file is then spoilt, with its entry kept
        // aside while the sound one is made (that start would recover it).
        const QString spoilt = killed_screen_recording(run, display);
        QVERIFY(!spoilt.isEmpty());
        const QStringList entries = journal(run);
        QCOMPARE(entries.size(), 1);
        const QString folder = run.data_dir() + "/recordings-in-progress/";
        QVERIFY(QFile::rename(folder + entries.first(), run.home() + "/aside.json"));
        {
            QFile file(spoilt);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 size = file.size();
            QVERIFY(file.seek(0));
            file.write(QByteArray(int(size), 'x'));
        }

        QProcess* sound = run.start(display.name());
        QVERIFY(run.start_sound_recording(sound));
        // Over two seconds of 16-bit stereo at 48 kHz.
        const QString wav = file_with(audio_folder(run), 2 * 4 * 48000 + 4096);
        QVERIFY2(!wav.isEmpty(), qPrintable(QDir(audio_folder(run)).entryList(QDir::Files).join(", ")));
        kill_hard(sound);
        const wav_sizes left = wav_sizes_of(wav);
        QVERIFY(left.data_at > 0);
        QVERIFY2(qint64(left.riff) + 8 != QFileInfo(wav).size(), "the killed recording's sizes are unknown");
        QVERIFY(QFile::rename(run.home() + "/aside.json", folder + entries.first()));
        QCOMPARE(journal(run).size(), 2);

        QProcess* next = run.start(display.name());
        const QString recovered = "told: Eine Aufnahme, die beim letzten Beenden von Rekora nicht abgeschlossen war, "
                                  "wurde wiederhergestellt";
        QVERIFY(run.wait_for_log(recovered, 60000));
        terminate_cleanly(next);
        const qint64 size = QFileInfo(wav).size();
        const wav_sizes sealed = wav_sizes_of(wav);
        QCOMPARE(qint64(sealed.riff) + 8, size);
        QCOMPARE(sealed.data_at + qint64(sealed.data), size);
        // Read to its end: every second it holds.
        QVERIFY(sealed.byte_rate > 0);
        const double seconds = rekora_process::seconds_of(wav), held = double(sealed.data) / sealed.byte_rate;
        QVERIFY2(held >= 2 && qAbs(seconds - held) < 0.05, qPrintable(QString("%1 s of %2").arg(seconds).arg(held)));
        QCOMPARE(rows_naming(run.db_path(), wav), 1);
        QCOMPARE(run.library()[wav].value("type").toInt(), 1);
        QCOMPARE(rows_naming(run.db_path(), spoilt), 0);
        QVERIFY(QFileInfo(spoilt).isFile());
        // One notice, naming each file under what became of it.
        const QString log = run.log();
        QCOMPARE(log.count("told: "), 1);
        const QString told = log.mid(log.indexOf("told: ")).section("\n", 0, 1);
        const int lost_at = told.indexOf("konnte nicht wiederhergestellt werden; die Datei bleibt erhalten: " + spoilt);
        QVERIFY2(told.indexOf(wav) > 0 && lost_at > told.indexOf(wav), qPrintable(told));
    }
};

REKORA_TEST_MAIN(test_recovery)
#include "test_recovery.moc"
