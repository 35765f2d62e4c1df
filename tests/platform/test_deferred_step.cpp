// The deferred start-up step on the test display and sound server: with the
// loopback there it asks nothing, watches the default output, starts the
// mouse-event server and the mouse-hook program, and ends the program again.

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include "mac_system_device_manage.h"
#include "mac_window.h"
#include "record_gmain.h"
#include "deferred_startup.h"
#include "testkit/sandbox.h"

// Both tests hold port 10086 with a plain QTcpServer. A pending connection on it is the sign that
// the hook program is really up and has found the port.
class test_deferred_step : public QObject {
    Q_OBJECT
private slots:
    void runs_its_steps_and_shuts_down() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 10086));
        QObject owner;
        auto* step = new deferred_startup(&owner);
        int questions = 0, servers = 0;
        // The comma expression counts the question and then answers false. The count must stay
        // zero, so the answer is never used.
        step->set_ask([&](const QString&, const QString&, const QString&) { return ++questions, false; });
        // Replaces the real server start with a counter, as the port is already held by this test.
        step->set_start_mouse_server([&] { ++servers; });

        step->run();
        QCOMPARE(questions, 0);  // the monitor of the default output is the loopback
        QCOMPARE(servers, 1);
        QString name;
        int id = -1;
        mac_system_device_manage::instance()->get_current_output_device(name, id);
        QCOMPARE(mac_system_device_manage::instance()->loopback_device_id, id);

        QProcess* hook = step->mouse_hook_process();
        QVERIFY(hook);
        QCOMPARE(hook->parent(), &owner);
        QCOMPARE(hook->state(), QProcess::Running);
        QCOMPARE(QFileInfo(hook->program()).canonicalFilePath(),
                 QFileInfo(testkit::appDir() + "/../Frameworks/SubProcess.app/SubProcess").canonicalFilePath());
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);

        // Read before shutdown(), because afterwards mouse_hook_process() is null and there is no
        // process left to ask.
        const int pid = int(hook->processId());
        step->shutdown();
        QVERIFY(!step->mouse_hook_process());
        QVERIFY(!isProcessRunning(pid));
        // Deleted while its parent still lives, which takes it off the parent's list of children,
        // so owner does not delete it a second time.
        delete step;
    }

    void the_singleton_runs_it_once_and_ends_it_on_quit() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 10086));
        record_gmain* gmain = record_gmain::instance();
        gmain->on_deferred_startup();
        gmain->on_deferred_startup();  // the timer's own run later changes nothing
        const QList<deferred_startup*> steps = gmain->findChildren<deferred_startup*>();
        QCOMPARE(steps.size(), 1);
        QProcess* hook = steps.first()->mouse_hook_process();
        QVERIFY(hook && hook->state() == QProcess::Running);
        QCOMPARE(hook->parent(), gmain);
        // The search goes through all levels below gmain, so a second hook program started by the
        // repeated call would be found here too.
        QCOMPARE(gmain->findChildren<QProcess*>().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);

        const int pid = int(hook->processId());
        // Emits the signal without leaving the event loop, so the test can go on and look at the
        // result. The process must be gone by the time the call returns, since the checks below do
        // not wait.
        QMetaObject::invokeMethod(qApp, "aboutToQuit");
        QVERIFY(!steps.first()->mouse_hook_process());
        QVERIFY(!isProcessRunning(pid));
    }
};

REKORA_TEST_MAIN(test_deferred_step)
#include "test_deferred_step.moc"
