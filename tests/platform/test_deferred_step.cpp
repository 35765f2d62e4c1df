// The deferred start-up step on the test display and sound server: with the
// loopback there it asks nothing, watches the default output, starts the
// mouse-event server and the mouse-hook program, and ends the program again.

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include "mac_system_device_manage.h"
#include "mac_window.h"
#include "record_gmain_deferred.h"
#include "testkit/sandbox.h"

class test_deferred_step : public QObject {
    Q_OBJECT
private slots:
    void runs_its_steps_and_shuts_down() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 10086));
        QObject owner;
        auto* step = new record_gmain_deferred(&owner);
        int questions = 0, servers = 0;
        step->set_ask([&](const QString&, const QString&, const QString&) { return ++questions, false; });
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

        const int pid = int(hook->processId());
        step->shutdown();
        QVERIFY(!step->mouse_hook_process());
        QVERIFY(!isProcessRunning(pid));
        delete step;
    }
};

REKORA_TEST_MAIN(test_deferred_step)
#include "test_deferred_step.moc"
