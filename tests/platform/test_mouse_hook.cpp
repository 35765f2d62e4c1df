// The mouse-hook program against a server on 127.0.0.1:10086: what xdotool does
// with the mouse arrives in the protocol's exact form, keys never do, and the
// program finds the server again after it restarts.

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <QtTest>

#include "testkit/sandbox.h"

namespace {

void xdotool(const QStringList& args) { QCOMPARE(QProcess::execute("xdotool", args), 0); }

// The whole messages received so far (each without its "dr").
QStringList messages(const QByteArray& stream) {
    QStringList out = QString::fromUtf8(stream).split("dr");
    out.removeLast();  // what follows the last separator is not complete yet
    return out;
}

// True when every expected message occurs in the received ones, in this order;
// other tests may move the shared pointer in between.
bool in_order(const QStringList& got, const QStringList& want) {
    int i = 0;
    for (const QString& m : got)
        if (i < want.size() && m == want.at(i)) ++i;
    return i == want.size();
}

}  // namespace

class test_mouse_hook : public QObject {
    Q_OBJECT
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray stream;
    QProcess hook;
    QByteArray hook_log;

    void accept_peer() {
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);
        peer = server.nextPendingConnection();
        QVERIFY(peer);
        QCOMPARE(peer->peerAddress().toString(), QString("127.0.0.1"));
        connect(peer, &QTcpSocket::readyRead, this, [this] { stream += peer->readAll(); });
    }

private slots:
    void initTestCase() {
        QVERIFY(server.listen(QHostAddress::LocalHost, 10086));
        hook.setProgram(testkit::appDir() + "/../Frameworks/SubProcess.app/SubProcess");
        hook.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        connect(&hook, &QProcess::readyReadStandardError, this, [this] { hook_log += hook.readAllStandardError(); });
        hook.start();
        QVERIFY(hook.waitForStarted(5000));
        accept_peer();
    }

    void moves_and_clicks_arrive_in_protocol_form() {
        // A window of ours under the pointer, so the clicks land on it and not on
        // the desktop (where the window manager would open its menu).
        QWidget target;
        target.setGeometry(200, 200, 300, 300);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));

        xdotool({"mousemove", "--sync", "300", "300"});
        xdotool({"mousemove_relative", "--sync", "40", "30"});
        xdotool({"click", "1"});
        xdotool({"click", "3"});
        const QStringList want = {
            R"({"type":"globalMousePos","x":340,"y":330})",
            R"({"type":"globalMouseEvent","event":3,"x":340,"y":330})",
            R"({"type":"globalMouseEvent","event":1,"x":340,"y":330})",
            R"({"type":"globalMouseEvent","event":-1,"x":340,"y":330})",
            R"({"type":"globalMouseEvent","event":2,"x":340,"y":330})",
            R"({"type":"globalMouseEvent","event":-2,"x":340,"y":330})",
        };
        QTRY_VERIFY2_WITH_TIMEOUT(in_order(messages(stream), want), stream.constData(), 5000);
        QVERIFY2(stream.endsWith("dr"), stream.constData());
    }

    void keys_are_never_sent() {
        QWidget target;
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        stream.clear();
        xdotool({"key", "a", "Return", "ctrl+shift+F7"});
        // A move after the keys: once it is here, anything the keys caused would be too.
        xdotool({"mousemove_relative", "--sync", "1", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(!messages(stream).isEmpty(), 5000);
        for (const QString& m : messages(stream)) QVERIFY2(m.contains("\"type\":\"globalMouse"), qPrintable(m));
    }

    void reconnects_after_the_server_restarts() {
        peer->abort();
        peer->deleteLater();
        peer = nullptr;
        server.close();
        QTest::qWait(800);  // the program notices and retries in the meantime
        QVERIFY(hook.state() == QProcess::Running);
        QVERIFY(server.listen(QHostAddress::LocalHost, 10086));
        stream.clear();
        accept_peer();
        xdotool({"mousemove", "--sync", "500", "500"});
        xdotool({"mousemove_relative", "--sync", "5", "7"});
        QTRY_VERIFY2_WITH_TIMEOUT(
            in_order(messages(stream), {R"({"type":"globalMousePos","x":505,"y":507})"}), stream.constData(), 5000);
    }

    // A server that accepts and closes at once (a broken peer) must not be hammered.
    void a_peer_that_drops_at_once_is_retried_calmly() {
        int connections = 0;
        auto drop_each = connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++connections;
                s->abort();
                s->deleteLater();
            }
        });
        peer->abort();
        peer->deleteLater();
        peer = nullptr;
        hook_log.clear();
        QTest::qWait(3000);
        disconnect(drop_each);
        QVERIFY(hook.state() == QProcess::Running);
        // One try every 300 ms at most, and the log does not repeat itself.
        QVERIFY2(connections >= 2 && connections <= 12, qPrintable(QString::number(connections)));
        QVERIFY2(hook_log.count('\n') <= 4, hook_log.constData());
        accept_peer();
    }

    void cleanupTestCase() {
        hook.terminate();
        QVERIFY(hook.waitForFinished(5000));
        QCOMPARE(hook.exitStatus(), QProcess::NormalExit);
        QCOMPARE(hook.exitCode(), 0);
    }
};

REKORA_TEST_MAIN(test_mouse_hook)
#include "test_mouse_hook.moc"
