// The output-device watcher against a PulseAudio of the test's own (so switching
// its default output cannot disturb other tests recording system sound).

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "mac_system_device_manage.h"
#include "testkit/sandbox.h"

// The tests share one daemon and one watcher and build on each other in the order declared: one
// ends the daemon, and the next starts it again.
class test_device_watcher : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QProcess daemon;
    QString server;

    // Returns the trimmed output, or a text that starts with "error" on a timeout or a failing
    // exit code. Commands that print nothing on success are therefore compared with an empty
    // string, which also rules out an error.
    QString pactl(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", server);
        p.setProcessEnvironment(env);
        p.start("pactl", args);
        if (!p.waitForFinished(10000) || p.exitCode() != 0) return QString("error: ") + p.readAllStandardError();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Each line is tab-separated with the index first and the name second, so a line starting with
    // 0 and rk_a makes sink_index("rk_a") return 0. An unknown name gives -1, which no sink has.
    int sink_index(const QString& sink) {
        for (const QString& line : pactl({"list", "short", "sinks"}).split('\n')) {
            const QStringList f = line.split('\t');
            if (f.size() > 1 && f.at(1) == sink) return f.at(0).toInt();
        }
        return -1;
    }

    // Also used for the restart. The -n switch skips the default start-up script, so the daemon
    // has only the modules named here, and two silent sinks stand in for real outputs.
    void start_daemon() {
        daemon.start("pulseaudio",
                     {"--daemonize=no", "--system=false", "--exit-idle-time=-1", "--disallow-exit", "-n",
                      "--load=module-native-protocol-unix",
                      "--load=module-null-sink sink_name=rk_a sink_properties=device.description=RekoraSpeakerA",
                      "--load=module-null-sink sink_name=rk_b sink_properties=device.description=RekoraSpeakerB"});
        QVERIFY(daemon.waitForStarted(5000));
        // A started process does not yet answer on its socket, so the server is asked until it
        // replies.
        QTRY_VERIFY_WITH_TIMEOUT(!pactl({"info"}).startsWith("error"), 15000);
        // Every start ends with rk_a as the default, so a later switch to rk_b is a real change.
        QCOMPARE(pactl({"set-default-sink", "rk_a"}), QString());
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        const QString run = dir.filePath("run");
        QVERIFY(QDir().mkpath(run));
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The daemon makes its socket at pulse/native below XDG_RUNTIME_DIR, which is set to the
        // same folder a few lines down. The two must stay in step, or pactl and the watcher would
        // look in the wrong place.
        server = "unix:" + run + "/pulse/native";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_RUNTIME_DIR", run);
        env.remove("PULSE_SERVER");
        daemon.setProcessEnvironment(env);
        // Shows the daemon's own error output among the test's, which helps when it does not come
        // up.
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start_daemon();
        // The watcher connects on first use, to the server named here.
        qputenv("PULSE_SERVER", server.toUtf8());
    }

    void lists_outputs_and_tells_the_default() {
        mac_system_device_manage* w = mac_system_device_manage::instance();
        QMap<int, QString> devices;
        QVERIFY(w->get_audio_device_map(devices));
        // The indexes are chosen by the server, so they are looked up through pactl and not
        // assumed.
        const int a = sink_index("rk_a"), b = sink_index("rk_b");
        QVERIFY(a >= 0 && b >= 0);
        QCOMPARE(devices.value(a), QString("RekoraSpeakerA"));
        QCOMPARE(devices.value(b), QString("RekoraSpeakerB"));
        QCOMPARE(w->get_device_name(unsigned(b)), QString("RekoraSpeakerB"));
        // An index that does not exist gives an empty name.
        QCOMPARE(w->get_device_name(9999), QString());

        QString name;
        int id = -1;
        w->get_current_output_device(name, id);
        QCOMPARE(name, QString("RekoraSpeakerA"));
        QCOMPARE(id, a);
        QVERIFY(w->has_output_loopback());
    }

    void a_sink_added_later_is_listed() {
        // On success pactl prints the index of the new module, which is needed below to unload it
        // again.
        const QString module =
            pactl({"load-module", "module-null-sink", "sink_name=rk_c", "sink_properties=device.description=Later"});
        QVERIFY2(!module.startsWith("error"), qPrintable(module));
        QMap<int, QString> devices;
        // No watch is switched on at this point, so the list has to be asked for anew on each call
        // to show the sink coming and going.
        QVERIFY(mac_system_device_manage::instance()->get_audio_device_map(devices));
        QCOMPARE(devices.value(sink_index("rk_c")), QString("Later"));
        pactl({"unload-module", module});
        QVERIFY(mac_system_device_manage::instance()->get_audio_device_map(devices));
        QVERIFY(!devices.values().contains("Later"));
    }

    void reports_changes_of_the_default_only() {
        mac_system_device_manage* w = mac_system_device_manage::instance();
        QSignalSpy spy(w, &mac_system_device_manage::sig_output_device_change);
        bool off_main_thread = false;
        // A direct connection runs the lambda in the thread that emits, so the flag tells which
        // thread that is.
        QMetaObject::Connection c = connect(w, &mac_system_device_manage::sig_output_device_change, w,
                                            [&] { off_main_thread = QThread::currentThread() != qApp->thread(); },
                                            Qt::DirectConnection);
        QVERIFY(w->listen_output_audio_device(true));

        QCOMPARE(pactl({"set-default-sink", "rk_b"}), QString());
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("RekoraSpeakerB"));
        QCOMPARE(spy.at(0).at(1).toInt(), sink_index("rk_b"));
        QVERIFY(off_main_thread);  // receivers on the main thread must connect queued

        // Another server change (the default input) is no change of the output.
        QCOMPARE(pactl({"set-default-source", "rk_a.monitor"}), QString());
        // No signal is expected, so the test can only give a wrong one time to arrive.
        QTest::qWait(300);
        QCOMPARE(spy.count(), 1);

        // A change made through the watcher itself is reported just like one from outside, as the
        // second signal below shows.
        QVERIFY(w->set_current_output_device(unsigned(sink_index("rk_a"))));
        QCOMPARE(pactl({"get-default-sink"}), QString("rk_a"));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QString("RekoraSpeakerA"));
        QVERIFY(!w->set_current_output_device(9999));

        QVERIFY(w->listen_output_audio_device(false));
        QCOMPARE(pactl({"set-default-sink", "rk_b"}), QString());
        QTest::qWait(300);
        // The switch to rk_b came after the watch was turned off, so the count stays at 2.
        QCOMPARE(spy.count(), 2);
        // The lambda holds a reference to a local variable while the watcher outlives this test,
        // so the connection must not be left behind.
        disconnect(c);
    }

    void a_lost_server_answers_false_without_hanging() {
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(10000));
        mac_system_device_manage* w = mac_system_device_manage::instance();
        // Starts with a stale entry to show that a failed call empties the map. The name and id
        // further down behave the other way round: they keep what the caller had put in.
        QMap<int, QString> devices{{1, "stale"}};
        QVERIFY(!w->get_audio_device_map(devices));
        QVERIFY(devices.isEmpty());
        QString name = "unchanged";
        int id = 42;
        w->get_current_output_device(name, id);
        QCOMPARE(name, QString("unchanged"));
        QCOMPARE(id, 42);
        QVERIFY(!w->has_output_loopback());
        QVERIFY(!w->set_current_output_device(0));
    }

    // A PulseAudio restart (an update, a crash, a user's "pulseaudio -k") must not
    // end the watch: later changes are still reported, with nobody asking first.
    void watching_survives_a_server_restart() {
        start_daemon();
        mac_system_device_manage* w = mac_system_device_manage::instance();
        QVERIFY(w->listen_output_audio_device(true));
        // Set up before the daemon goes down, so it also records whatever is reported during the
        // restart.
        QSignalSpy spy(w, &mac_system_device_manage::sig_output_device_change);
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(10000));
        start_daemon();
        QTest::qWait(2500);  // the watcher finds the server again by itself
        QCOMPARE(pactl({"set-default-sink", "rk_b"}), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 10000);
        // The restart may cause reports of its own, so only the last one is checked and their
        // number is left open.
        QCOMPARE(spy.last().at(0).toString(), QString("RekoraSpeakerB"));
        QVERIFY(w->listen_output_audio_device(false));
        // Nothing after this needs the daemon, so it is ended in order before its QProcess is
        // destroyed.
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(10000));
    }
};

REKORA_TEST_MAIN(test_device_watcher)
#include "test_device_watcher.moc"
