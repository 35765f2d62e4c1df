// The real program with bad state on disk and faults from outside: it keeps the
// user's data, says clearly what is wrong and ends through its shutdown.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <thread>

#include "rekora_process.h"
#include "testkit/sandbox.h"
#include "testkit/xdo.h"

namespace {

const char* const kUserSettings = "{\n    \"language\": 5,\n    \"video_format\": \"MKV\"\n}\n";

// Writes the settings row the way the program keeps it.
void seed_database(const QString& path, const QString& setting) {
    QDir().mkpath(QFileInfo(path).path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seed");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE RECORD (USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, RESERVED TEXT, "
                       "TIMER_TASK TEXT, VERSION TEXT, EXTEND TEXT)"));
        QVERIFY(q.exec("CREATE TABLE MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)"));
        QVERIFY(q.prepare("INSERT INTO RECORD VALUES ('admin', :s, '', :t, '', '')"));
        q.bindValue(":s", setting);
        q.bindValue(":t", QString("{\"is_auto_stop\": true, \"record_duration\": 90, \"record_is_one_time\": false}"));
        QVERIFY(q.exec());
    }
    QSqlDatabase::removeDatabase("seed");
}

QString stored_setting(const QString& path) {
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("SELECT SETTING FROM RECORD WHERE USER_ID='admin'") && q.next())
                text = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("peek");
    return text;
}

// Ends the program as a session ending would and checks it went through its shutdown.
void terminate_cleanly(QProcess* p) {
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    QVERIFY2(p->waitForFinished(20000), "the program did not end after SIGTERM");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
}

}  // namespace

class test_lifecycle : public QObject {
    Q_OBJECT
private slots:
    void termination_signals_end_through_shutdown_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void termination_signals_end_through_shutdown() {
        QFETCH(int, number);
        rekora_process run;
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        const qint64 pid = p->processId();
        QTRY_VERIFY_WITH_TIMEOUT(!rekora_process::children(pid).isEmpty(), 10000);
        const QList<qint64> children = rekora_process::children(pid);
        ::kill(static_cast<pid_t>(pid), number);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(run.log().contains(QString("signal %1 received: shutting down").arg(number)));
        // The mouse-hook program went with it.
        for (qint64 child : children)
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QString("/proc/%1/status").arg(child)), 5000);
    }

    void second_start_hands_over() {
        rekora_process run;
        QProcess* first = run.start();
        QVERIFY(run.wait_until_up());
        QProcess* second = run.start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        // The second copy never opened a log of its own.
        QCOMPARE(QDir(run.data_dir() + "/logs").entryList({"*.txt"}).size(), 1);
        terminate_cleanly(first);
    }

    void locked_database_at_start_data() {
        QTest::addColumn<int>("hold_ms");
        QTest::addColumn<bool>("read");
        QTest::newRow("short lock is waited out") << 1500 << true;
        QTest::newRow("long lock leaves the row alone") << 16000 << false;
    }
    void locked_database_at_start() {
        QFETCH(int, hold_ms);
        QFETCH(bool, read);
        rekora_process run;
        seed_database(run.db_path(), kUserSettings);
        QSemaphore locked;
        std::thread holder([&] {
            {
                QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "locker");
                other.setDatabaseName(run.db_path());
                other.open();
                QSqlQuery lock(other);
                lock.exec("BEGIN EXCLUSIVE");
                locked.release();
                QThread::msleep(static_cast<unsigned long>(hold_ms));
                lock.exec("COMMIT");
            }
            QSqlDatabase::removeDatabase("locker");
        });
        locked.acquire();
        QProcess* p = run.start();
        const bool up = run.wait_until_up(40000);
        holder.join();
        QVERIFY(up);
        terminate_cleanly(p);
        QCOMPARE(run.log().contains("cannot be read"), !read);
        if (!read) {
            // Not read, so not written either: the row is as the user left it.
            QCOMPARE(stored_setting(run.db_path()), QString(kUserSettings));
        } else {
            const QJsonObject stored = QJsonDocument::fromJson(stored_setting(run.db_path()).toUtf8()).object();
            QCOMPARE(stored.value("language").toInt(), 5);
            QCOMPARE(stored.value("video_format").toString(), QString("MKV"));
        }
    }

    void unreadable_settings_row_is_kept() {
        rekora_process run;
        const QString cut = QString(kUserSettings).left(30);
        seed_database(run.db_path(), cut);
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        terminate_cleanly(p);
        QCOMPARE(stored_setting(run.db_path()), cut);
        const QStringList copies = QDir(run.data_dir()).entryList({"record.db.unreadable-settings-*"});
        QCOMPARE(copies.size(), 1);
        QFile copy(run.data_dir() + "/" + copies.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(copy.readAll()), cut);
    }

    void garbage_database_is_named() {
        rekora_process run;
        QDir().mkpath(run.data_dir());
        QFile garbage(run.db_path());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, '\x5a'));
        garbage.close();
        QProcess* p = run.start();
        QVERIFY(run.wait_until_up());
        terminate_cleanly(p);
        QVERIFY2(run.log().contains("record.db cannot be read: file is not a database"), qPrintable(run.log()));
        QCOMPARE(QFileInfo(run.db_path()).size(), qint64(8192));
    }

    void unwritable_data_folder_still_logs() {
        rekora_process run;
        // The data folder's place is taken by a file: nothing can be created there.
        QDir().mkpath(QFileInfo(run.data_dir()).path());
        QFile blocker(run.data_dir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess* p = run.start();
        const QString fallback = QString("%1/Rekora-logs-%2").arg(QDir::tempPath()).arg(::geteuid());
        const QString mine = QString(".%1.txt").arg(p->processId());
        QString text;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                text.clear();
                for (const QString& name : QDir(fallback).entryList({"*" + mine})) {
                    QFile f(fallback + "/" + name);
                    if (f.open(QIODevice::ReadOnly))
                        text += QString::fromUtf8(f.readAll());
                }
                return text.contains("default output:");
            }(),
            20000);
        QVERIFY(text.contains("cannot be written; logging to " + fallback));
        terminate_cleanly(p);
        for (const QString& name : QDir(fallback).entryList({"*" + mine}))
            QFile::remove(fallback + "/" + name);
    }

    void losing_the_display_ends_cleanly() {
        // A display of this test's own, so it can go away.
        QProcess xvfb;
        const QString display = testkit::start_x_server(xvfb, QSize(1280, 720));
        QVERIFY(!display.isEmpty());

        rekora_process run;
        QProcess* p = run.start(display);
        QVERIFY(run.wait_until_up());
        const QStringList cores_before = QDir(testkit::appDir()).entryList({"core*"});
        xvfb.kill();
        xvfb.waitForFinished(5000);
        QVERIFY2(p->waitForFinished(20000), "the program outlived its display");
        testkit::remove_x_server_files(display);
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(QDir(testkit::appDir()).entryList({"core*"}), cores_before);
    }
};

REKORA_TEST_MAIN(test_lifecycle)
#include "test_lifecycle.moc"
