// The real program over stores found damaged, unreadable or locked at start:
// it keeps the damaged file as it was, goes on with what can be read, tells
// the user once, in their language, and files later recordings where and as
// the user chose.

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>

#include "rekora_process.h"
#include "testkit/db_lock.h"
#include "testkit/sandbox.h"
#include "testkit/tied_process.h"

namespace {

// The user's settings: German, MKV, their own folder.
QJsonObject user_settings(const QString& record_path) {
    return QJsonObject{{"record_path", record_path},
                       {"video_format", "MKV"},
                       {"video_quality", "720P"},
                       {"video_fps", "30fps"},
                       {"language", 5},
                       {"record_is_cutdown", false},
                       {"record_end_open_view", false},
                       {"is_close_tip", false},
                       {"hotkeys", QJsonObject{{"hotkey_start_or_stop_record", "F7"}, {"hotkey_pause", "F8"}}}};
}

// A library file as the program keeps it: the user's settings and `rows` library rows.
void seed_library(const QString& path, const QJsonObject& settings, int rows) {
    seed_record_db(path, QString::fromUtf8(QJsonDocument(settings).toJson()), QString(), rows);
}

// Overwrites one leaf page of the library table, in the middle of the file, with garbage.
void damage_a_page(const QString& path) {
    int page_size = 0, page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA page_size") && q.next());
        page_size = q.value(0).toInt();
        QList<int> leaves;
        QVERIFY(q.exec("SELECT pageno FROM dbstat WHERE name='MEDIA' AND pagetype='leaf' ORDER BY pageno"));
        while (q.next())
            leaves << q.value(0).toInt();
        page = leaves.value(leaves.size() / 2);
    }
    QSqlDatabase::removeDatabase("peek");
    QVERIFY(page > 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.seek(qint64(page - 1) * page_size);
    f.write(QByteArray(page_size, '\x5a'));
}

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The notice as it is on the screen: waits until the toast's dark strip is
// drawn over the main window (a row of it darker than anything the window
// paints), then keeps the screen under `name` in $REKORA_NOTICE_SHOTS (when
// set) for a person to read.
bool notice_on_screen(const rekora_process& run, QProcess* p, const QString& name) {
    const QString png = QDir::tempPath() + QString("/rekora-notice-%1.png").arg(QCoreApplication::applicationPid());
    const QString dir = qEnvironmentVariable("REKORA_NOTICE_SHOTS");
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        const QString window = run.main_window(p->processId());
        if (window.isEmpty()) {
            QTest::qWait(200);
            continue;
        }
        QMap<QString, int> v;
        for (const QString& line : run.xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
            const QStringList kv = line.split('=');
            if (kv.size() == 2)
                v[kv[0]] = kv[1].toInt();
        }
        const QRect at(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
        QFile::remove(png);
        testkit::run_tied("import", {"-display", run.display(), "-window", "root", png}, 20000);
        const QImage screen(png);
        int strip_rows = 0;
        for (int y = at.top(); y <= at.bottom(); ++y) {
            int run_length = 0, longest = 0;
            for (int x = at.left(); x <= at.right(); ++x) {
                run_length = screen.valid(x, y) && qGray(screen.pixel(x, y)) < 70 ? run_length + 1 : 0;
                longest = std::max(longest, run_length);
            }
            if (longest >= 300)
                ++strip_rows;
        }
        if (strip_rows >= 20) {
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                QFile::remove(dir + "/" + name + ".png");
                QFile::copy(png, dir + "/" + name + ".png");
            }
            QFile::remove(png);
            return true;
        }
        QTest::qWait(200);
    }
    if (!dir.isEmpty())
        QFile::copy(png, dir + "/" + name + "-missing.png");
    QFile::remove(png);
    return false;
}

// One recording of two seconds by the start hotkey, stopped by it again.
bool record_two_seconds(rekora_process& run, QProcess* p, const QString& folder) {
    if (!run.start_screen_recording(p))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 40000) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (!files.isEmpty() && rekora_process::seconds_of(folder + "/" + files.last()) >= 2)
            break;
        QTest::qWait(250);
    }
    run.xdotool({"key", "F7"});
    return run.wait_for_log("on stop record end", 30000);
}

}  // namespace

class test_damaged_stores : public QObject {
    Q_OBJECT
private slots:
    // A garbage page in the library: the damaged file is kept beside as it
    // was, the rows that read and the settings go on in a new file, the user
    // is told once in German, and the next recording is filed.
    void damaged_library_is_salvaged_and_told() {
        own_display display;
        QVERIFY(!display.name().isEmpty());
        rekora_process run;
        seed_library(run.db_path(), user_settings(run.home() + "/.config/Rekora"), 400);
        damage_a_page(run.db_path());
        const QByteArray damaged = bytes_of(run.db_path());

        QProcess* p = run.start(display.name());
        const QString told = "told: Die Bibliotheksdatei war beschädigt, daher hat Rekora eine neue angelegt. Ihre "
                             "Einstellungen wurden übernommen. Übernommene Bibliothekseinträge: ";
        QVERIFY2(run.wait_for_log(told, 60000), qPrintable(run.log().right(3000)));
        QVERIFY(notice_on_screen(run, p, "damaged-library-de"));
        const QStringList copies = QDir(run.data_dir()).entryList({"record.db.corrupt-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        const QString copy = run.data_dir() + "/" + copies.first();
        QVERIFY(bytes_of(copy) == damaged);
        const QString log = run.log();
        const int kept = log.mid(log.indexOf(told) + told.size()).section('.', 0, 0).toInt();
        QVERIFY2(kept >= 350 && kept < 400, qPrintable(QString::number(kept)));
        QVERIFY(log.contains("Die beschädigte Datei liegt unter " + copy));

        QVERIFY(record_two_seconds(run, p, run.videos()));
        QTRY_VERIFY_WITH_TIMEOUT(run.library().size() == kept + 1, 20000);
        QVERIFY(!run.log().contains("could not be added to the library"));
        terminate_cleanly(p);
        const QStringList files = run.recordings();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(".mkv"));
        QVERIFY(run.library().contains(run.videos() + "/" + files.first()));

        // Once: the next start finds a sound file and says nothing of it.
        QProcess* again = run.start(display.name());
        QVERIFY(run.wait_until_up());
        terminate_cleanly(again);
        QCOMPARE(run.log().count("told: Die Bibliotheksdatei"), 1);
        QCOMPARE(QDir(run.data_dir()).entryList({"record.db.corrupt-*"}).size(), 1);
        QCOMPARE(run.library().size(), kept + 1);
    }

    // A garbage header and no settings to be read: a fresh library, the
    // default settings, and the notice says so (in English: no language could be read).
    void unreadable_library_without_settings_is_told() {
        own_display display;
        rekora_process run;
        QDir().mkpath(run.data_dir());
        const QByteArray garbage(16384, '\x5a');
        QFile f(run.db_path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
        f.close();
        QProcess* p = run.start(display.name());
        QVERIFY(run.wait_for_log("told: The library file was damaged, so Rekora started a new one. Your settings "
                                 "could not be read and are back to the defaults. Library entries kept: 0. The "
                                 "damaged file is kept as " + run.data_dir() + "/record.db.corrupt-",
                                 60000));
        QVERIFY(notice_on_screen(run, p, "damaged-library-en"));
        terminate_cleanly(p);
        const QStringList copies = QDir(run.data_dir()).entryList({"record.db.corrupt-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(bytes_of(run.data_dir() + "/" + copies.first()) == garbage);
        QVERIFY(!stored_setting(run.db_path()).isEmpty());
    }

    // Locked at start: the recording goes to the user's folder in the user's
    // format, from the settings last saved beside the database.
    void locked_library_records_with_the_settings_last_saved() {
        own_display display;
        rekora_process run;
        const QString mine = run.home() + "/My Videos";
        seed_library(run.db_path(), user_settings(mine), 3);
        // A run that read them, as every run before the lock did.
        QProcess* first = run.start(display.name());
        QVERIFY(run.wait_until_up());
        terminate_cleanly(first);

        testkit::db_lock lock(run.db_path());
        QVERIFY(lock.ok());
        QProcess* p = run.start(display.name());
        QVERIFY(record_two_seconds(run, p, mine + "/video"));
        QVERIFY(!run.log().contains("told: "));
        const QStringList files = QDir(mine + "/video").entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().endsWith(".mkv"), qPrintable(files.first()));
        QVERIFY(run.recordings().isEmpty());
        QVERIFY(rekora_process::seconds_of(mine + "/video/" + files.first()) >= 2);
        QVERIFY(run.log().contains("this run uses the settings last saved, kept beside the database,"));
        // Filed once the lock goes, and the stored settings are the user's still.
        lock.release();
        QVERIFY(run.wait_for_log("kept library change(s) are written"));
        terminate_cleanly(p);
        QVERIFY(run.library().contains(mine + "/video/" + files.first()));
        const QJsonObject now = QJsonDocument::fromJson(stored_setting(run.db_path()).toUtf8()).object();
        QCOMPARE(now.value("record_path").toString(), mine);
        QCOMPARE(now.value("video_format").toString(), QString("MKV"));
    }

    // Locked at start with nothing of the settings readable: the user is told,
    // before recording, that the default settings are used this time.
    void locked_library_without_copy_tells_the_defaults() {
        own_display display;
        rekora_process run;
        seed_library(run.db_path(), user_settings(run.home() + "/My Videos"), 3);
        testkit::db_lock lock(run.db_path());
        QVERIFY(lock.ok());
        QProcess* p = run.start(display.name());
        const QString told = "told: Your settings cannot be read now (the library file is in use by another "
                             "program). Until they can, Rekora uses the default settings: recordings are saved in " +
                             run.home() + "/.config/Rekora as MP4.";
        QVERIFY2(run.wait_for_log(told, 60000), qPrintable(run.log().right(2000)));
        QVERIFY(notice_on_screen(run, p, "locked-defaults-en"));
        QVERIFY(record_two_seconds(run, p, run.videos()));
        const QString log = run.log();
        QVERIFY(log.indexOf(told) < log.indexOf("start video record"));
        QCOMPARE(log.count("told: "), 1);
        lock.release();
        terminate_cleanly(p);
    }

    // A garbage record.db.pending and config.ini: each set aside as it was,
    // said once in one notice, and the program goes on with fresh ones.
    void unreadable_side_files_are_set_aside() {
        own_display display;
        rekora_process run;
        seed_library(run.db_path(), user_settings(run.home() + "/.config/Rekora"), 2);
        const QByteArray pending("\x5a\x00garbage{{[", 11), ini("\x13\x37\x00\xffnot an ini\n", 15);
        QFile a(run.db_path() + ".pending"), b(run.data_dir() + "/config.ini");
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        a.write(pending);
        b.write(ini);
        a.close();
        b.close();
        QProcess* p = run.start(display.name());
        QVERIFY(run.wait_for_log("told: Bibliotheksänderungen aus der letzten Sitzung konnten nicht gelesen werden", 60000));
        QVERIFY(notice_on_screen(run, p, "side-files-de"));
        terminate_cleanly(p);
        const QString log = run.log();
        const QString told = log.mid(log.indexOf("told: "));
        QVERIFY(told.contains("Die Einstellungen der geplanten Aufnahme konnten nicht gelesen werden"));
        const QStringList pendings = QDir(run.data_dir()).entryList({"record.db.pending.unreadable-*"});
        const QStringList inis = QDir(run.data_dir()).entryList({"config.ini.unreadable-*"});
        QCOMPARE(pendings.size(), 1);
        QCOMPARE(inis.size(), 1);
        QVERIFY(bytes_of(run.data_dir() + "/" + pendings.first()) == pending);
        QVERIFY(bytes_of(run.data_dir() + "/" + inis.first()) == ini);
        QVERIFY(told.contains(run.data_dir() + "/" + pendings.first()));
        QVERIFY(told.contains(run.data_dir() + "/" + inis.first()));
        QVERIFY(log.contains("config.ini is not readable; it is set aside as"));
        // A fresh config.ini in its place, which the program writes as its own.
        QVERIFY(QFile::exists(run.data_dir() + "/config.ini"));
        QVERIFY(bytes_of(run.data_dir() + "/config.ini") != ini);

        QProcess* again = run.start(display.name());
        QVERIFY(run.wait_until_up());
        terminate_cleanly(again);
        QCOMPARE(run.log().count("told: "), 1);
    }
};

REKORA_TEST_MAIN(test_damaged_stores)
#include "test_damaged_stores.moc"
