// One copy of the real program at a time, also after a copy was killed and
// left its socket behind: the next copy becomes the one that later starts
// hand over to.

#include <QtTest>
#include <csignal>

#include "rekora_process.h"
#include "testkit/sandbox.h"

class test_single_instance : public QObject {
    Q_OBJECT
private slots:
    void a_killed_copys_socket_is_taken_over() {
        rekora_process run;
        const QString runtime = run.home() + "/run";
        QProcess* killed = run.start();
        QVERIFY(run.wait_until_up());
        const QStringList sockets = QDir(runtime).entryList({"*.instance"}, QDir::System);
        QCOMPARE(sockets.size(), 1);
        const QString socket = runtime + "/" + sockets.first();

        // Killed, as by the system or a crash: nothing of it runs, its socket stays.
        const QList<qint64> helpers = rekora_process::children(killed->processId());
        ::kill(pid_t(killed->processId()), SIGKILL);
        QVERIFY(killed->waitForFinished(10000));
        for (qint64 helper : helpers)
            ::kill(pid_t(helper), SIGKILL);
        QVERIFY(QFileInfo(socket).exists());

        QProcess* next = run.start();
        QVERIFY2(run.wait_until_up(), "the copy after the killed one did not come up");
        const int logs = QDir(run.data_dir() + "/logs").entryList({"*.txt"}).size();

        // A later start finds that copy, hands over and ends.
        QProcess* later = run.start();
        QVERIFY2(later->waitForFinished(30000), "a later start did not hand over: it runs as a second copy");
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
        QCOMPARE(QDir(run.data_dir() + "/logs").entryList({"*.txt"}).size(), logs);

        ::kill(pid_t(next->processId()), SIGTERM);
        QVERIFY(next->waitForFinished(20000));
        QCOMPARE(next->exitCode(), 0);
    }
};

REKORA_TEST_MAIN(test_single_instance)
#include "test_single_instance.moc"
