// The mouse-event server against real socket clients on 127.0.0.1: how the
// stream is cut into messages, what each message turns into on the hub, and how
// the server copes with peers that reconnect, send junk or never separate.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "SslEchoServer.h"
#include "mouse_history.h"
#include "own_netns.h"
#include "testkit/sandbox.h"

namespace {

// Leaves out the "dr" separator: each test adds it itself, so it can also cut a message in half,
// hold the separator back or double it. pos_msg(10, 20) gives
// {"type":"globalMousePos","x":10,"y":20}.
QByteArray pos_msg(int x, int y) {
    return QString(R"({"type":"globalMousePos","x":%1,"y":%2})").arg(x).arg(y).toUtf8();
}

// Also without its separator. The code is signed: the tests below use 1 and -1 for press and
// release of the left button, 2 and -2 for the right one, and 3 for a move.
QByteArray event_msg(int code, int x, int y) {
    return QString(R"({"type":"globalMouseEvent","event":%1,"x":%2,"y":%3})").arg(code).arg(x).arg(y).toUtf8();
}

// Resident memory of this process in KiB.
long resident_kib() {
    // The line reads like "VmRSS:   12345 kB": mid(6) cuts the label, trimmed() the padding, and
    // the first word left is the number. A result of -1 means the file or the line was not there.
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A client of the server, as the mouse-hook program is.
struct client {
    QTcpSocket socket;
    bool open() {
        // The system can complete a connection while it still waits in the listen queue, so true
        // here does not yet mean that the server has taken this peer. reconnect() waits for the
        // server's signal for that.
        socket.connectToHost(QHostAddress::LocalHost, SslEchoServer::port);
        return socket.waitForConnected(3000);
    }
    // Returns once the bytes are handed to the system, not once the server has parsed them. Checks
    // on the result therefore have to wait with QTRY_COMPARE.
    void send(const QByteArray& bytes) {
        socket.write(bytes);
        socket.waitForBytesWritten(3000);
    }
};

}  // namespace

// Qt Test runs the slots in the order they are declared, and all of them share one server. The
// test that closes the port has to stay last, because init() needs a listening server before every
// test.
class test_mouse_server : public QObject {
    Q_OBJECT
    SslEchoServer* server = nullptr;
    mouse_history* hub = mouse_history::instance();
    // Made once in initTestCase() and emptied by init(), so every count in a test starts from
    // zero.
    QScopedPointer<QSignalSpy> positions, presses;
    QScopedPointer<client> peer;

    // A fresh peer; the server takes it as its current one.
    void reconnect() {
        // The spy is set up before the connection is opened, so the signal cannot slip by unseen.
        // It is local, so it counts this connection only.
        QSignalSpy started(server, &SslEchoServer::sigSubprocessStart);
        // Deletes the previous client, which closes its socket. A test that still needs the old
        // one must take() it out first.
        peer.reset(new client);
        QVERIFY(peer->open());
        QTRY_COMPARE(started.count(), 1);
    }

    QList<QPoint> received_positions() const {
        QList<QPoint> out;
        // The signal carries its coordinates as long, and the variants are read as that type
        // before they are narrowed to the int that QPoint takes.
        for (const QList<QVariant>& args : *positions)
            out << QPoint(int(args.at(0).value<long>()), int(args.at(1).value<long>()));
        return out;
    }

private slots:
    void initTestCase() {
        server = SslEchoServer::instance();
        QCOMPARE(SslEchoServer::instance(), server);

        // A taken port leaves the server not listening, and a later call may try again.
        QTcpServer squatter;
        // Holds the port so that the first listenServer() call must fail. It is closed again
        // before the call that has to succeed.
        QVERIFY(squatter.listen(QHostAddress::LocalHost, SslEchoServer::port));
        // More than silence: Qt Test fails the test if the announced message never comes, so this
        // also checks that the failure is logged.
        QTest::ignoreMessage(QtDebugMsg, "Server could not start!");
        QVERIFY(!server->listenServer(SslEchoServer::port));
        QVERIFY(!server->is_listening());
        squatter.close();

        // The mouse-hook program knows port 10086 only: another argument changes nothing.
        QTest::ignoreMessage(QtDebugMsg, "Server started!");
        // The return value alone would not show which port was opened. The proof is that every
        // later client connects to SslEchoServer::port and is served.
        QVERIFY(server->listenServer(4242));
        QVERIFY(server->listenServer(SslEchoServer::port));  // already listening
        positions.reset(new QSignalSpy(hub, &mouse_history::sig_mouse_pos));
        presses.reset(new QSignalSpy(hub, &mouse_history::sig_mouse_is_press));
    }

    // Runs before each test and before each data row. The spies are emptied after the reconnect,
    // so whatever the previous peer still caused up to then is not counted.
    void init() {
        reconnect();
        positions->clear();
        presses->clear();
    }

    void listens_on_loopback_only() {
        QCOMPARE(server->server_address(), QHostAddress(QHostAddress::LocalHost));
        // A second address of this machine: the port is not open there.
        QCOMPARE(QProcess::execute("ip", {"addr", "add", "10.86.0.1/32", "dev", "lo"}), 0);
        QTcpSocket outsider;
        outsider.connectToHost(QHostAddress("10.86.0.1"), SslEchoServer::port);
        QVERIFY(!outsider.waitForConnected(3000));
        // A refusal means the address was reached and nothing listens there. A timeout or an
        // unreachable network would also fail to connect, but would prove nothing about the
        // server.
        QCOMPARE(outsider.error(), QAbstractSocket::ConnectionRefusedError);
    }

    void a_block_with_one_and_a_half_messages() {
        const QByteArray second = pos_msg(30, 40);
        // The second message is 39 bytes long, so half is 19. Those 19 bytes must stay pending
        // until the other 20 and the separator arrive.
        const int half = second.size() / 2;
        peer->send(pos_msg(10, 20) + "dr" + second.left(half));
        QTRY_COMPARE(positions->count(), 1);
        QTRY_COMPARE(server->pending(), half);
        QCOMPARE(received_positions(), QList<QPoint>{QPoint(10, 20)});

        peer->send(second.mid(half) + "dr");
        QTRY_COMPARE(positions->count(), 2);
        QCOMPARE(received_positions().last(), QPoint(30, 40));
        QCOMPARE(server->pending(), 0);
    }

    void a_message_waits_for_its_separator() {
        peer->send(pos_msg(1, 2));
        // The bytes already form a whole JSON object, yet nothing may be emitted: only the
        // separator ends a message. Waiting for the pending size first shows that the server has
        // read them, so the zero below means something.
        QTRY_COMPARE(server->pending(), pos_msg(1, 2).size());
        QCOMPARE(positions->count(), 0);
        peer->send("dr");
        QTRY_COMPARE(positions->count(), 1);
        QCOMPARE(received_positions(), QList<QPoint>{QPoint(1, 2)});
    }

    void empty_pieces_are_skipped() {
        // Cutting at "dr" leaves two empty pieces in front of the first message and two more
        // between the messages. None of them may reach the hub as a position or a press.
        peer->send("drdr" + pos_msg(3, 4) + "drdrdr" + pos_msg(5, 6) + "dr");
        QTRY_COMPARE(positions->count(), 2);
        QCOMPARE(received_positions(), (QList<QPoint>{QPoint(3, 4), QPoint(5, 6)}));
        QCOMPARE(presses->count(), 0);
    }

    void event_codes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("press");
        QTest::addColumn<bool>("left");
        QTest::newRow("left press") << 1 << true << true;
        QTest::newRow("left release") << -1 << false << true;
        QTest::newRow("right press") << 2 << true << false;
        QTest::newRow("right release") << -2 << false << false;
        QTest::newRow("move") << 3 << false << false;
        // Codes without a meaning are still passed on, with both flags false, just like a move.
        // The hub's signal alone therefore cannot tell a move from an unknown code.
        QTest::newRow("unknown code") << 7 << false << false;
        QTest::newRow("zero") << 0 << false << false;
    }

    void event_codes() {
        QFETCH(int, code);
        QFETCH(bool, press);
        QFETCH(bool, left);
        peer->send(event_msg(code, 5, 6) + "dr");
        // Exactly one signal for every row, the unknown code and zero included.
        QTRY_COMPARE(presses->count(), 1);
        const QList<QVariant> args = presses->first();
        QCOMPARE(args.at(0).toBool(), press);
        QCOMPARE(args.at(1).toPoint(), QPoint(5, 6));
        QCOMPARE(args.at(2).toBool(), left);
        // An event message carries a point too, but it must not show up as a position as well, not
        // even for the move code.
        QCOMPARE(positions->count(), 0);
    }

    // Each row is followed by a good message, so "nothing" is seen as soon as that arrives.
    void message_contents_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("emits");
        QTest::addColumn<QPoint>("point");
        // Wanted is 0, not 10: a number that is not whole is not rounded. The y of the same
        // message is still read, so one bad value does not spoil the other.
        QTest::newRow("fraction reads 0") << QByteArray(R"({"type":"globalMousePos","x":10.5,"y":3})") << true
                                          << QPoint(0, 3);
        QTest::newRow("missing key reads 0") << QByteArray(R"({"type":"globalMousePos","x":8})") << true
                                             << QPoint(8, 0);
        QTest::newRow("text reads 0") << QByteArray(R"({"type":"globalMousePos","x":"12","y":-4})") << true
                                      << QPoint(0, -4);
        QTest::newRow("type is case-sensitive") << QByteArray(R"({"type":"globalmousepos","x":1,"y":1})") << false
                                                << QPoint();
        QTest::newRow("no type") << QByteArray(R"({"x":1,"y":1})") << false << QPoint();
        QTest::newRow("array") << QByteArray("[1,2]") << false << QPoint();
        QTest::newRow("not json") << QByteArray("hello") << false << QPoint();
        // It lacks its closing brace but is followed by a separator, so it counts as complete and
        // is thrown away instead of waiting for more.
        QTest::newRow("cut message") << QByteArray(R"({"type":"globalMousePos","x":1)") << false << QPoint();
    }

    void message_contents() {
        QFETCH(QByteArray, message);
        QFETCH(bool, emits);
        QFETCH(QPoint, point);
        peer->send(message + "dr" + pos_msg(99, 98) + "dr");
        // The good message always adds one position, so a row that emits makes two and a silent
        // row makes one. Only in the first case does the first position belong to the row.
        QTRY_COMPARE(positions->count(), emits ? 2 : 1);
        if (emits) QCOMPARE(received_positions().first(), point);
        QCOMPARE(received_positions().last(), QPoint(99, 98));
    }

    void text_after_a_nul_is_dropped() {
        // The first two messages stand before the NUL and arrive. The third follows it in the same
        // write and is lost with its separator, while the next write is parsed as usual.
        peer->send(pos_msg(1, 1) + "dr" + pos_msg(2, 2) + "dr" + QByteArray(1, '\0') + pos_msg(3, 3) + "dr");
        QTRY_COMPARE(positions->count(), 2);
        peer->send(pos_msg(4, 4) + "dr");
        QTRY_COMPARE(positions->count(), 3);
        QCOMPARE(received_positions(), (QList<QPoint>{QPoint(1, 1), QPoint(2, 2), QPoint(4, 4)}));
    }

    void a_new_peer_replaces_the_old_one() {
        const QByteArray msg = pos_msg(7, 7);
        // Ten bytes reach as far as {"type":"g, so the message is cut inside a string.
        peer->send(msg.left(10));
        QTRY_COMPARE(server->pending(), 10);
        // reconnect() would delete the client held in peer. Taking it out keeps its socket alive,
        // so that the test can watch the server close it.
        QScopedPointer<client> old(peer.take());
        reconnect();
        // The old peer is closed by the server, and its half message is forgotten.
        QTRY_COMPARE(old->socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(server->pending(), 0);
        // Sends the missing rest through the new peer. Had the server kept the first ten bytes,
        // the two parts would join into a valid (7, 7); only (8, 8) may arrive.
        peer->send(msg.mid(10) + "dr" + pos_msg(8, 8) + "dr");
        QTRY_COMPARE(positions->count(), 1);
        QCOMPARE(received_positions(), QList<QPoint>{QPoint(8, 8)});

        // A peer that connects and drops at once becomes the peer and goes again;
        // the next connection works as ever.
        {
            QTcpSocket brief;
            brief.connectToHost(QHostAddress::LocalHost, SslEchoServer::port);
            QVERIFY(brief.waitForConnected(3000));
            brief.abort();
        }
        // The brief connection pushes out the current peer, so this wait shows that the server has
        // already taken it. Without the wait its start signal could fall into reconnect(), which
        // accepts exactly one.
        QTRY_COMPARE(peer->socket.state(), QAbstractSocket::UnconnectedState);
        reconnect();
        peer->send(pos_msg(9, 9) + "dr");
        QTRY_COMPARE(positions->count(), 2);
        QCOMPARE(received_positions().last(), QPoint(9, 9));
    }

    void a_stream_without_separators_stays_bounded() {
        constexpr int total = 10 * 1024 * 1024;
        const long before = resident_kib();
        // Sent from a thread of its own in small writes, so the only place the
        // stream could pile up is the server.
        int sent = 0;
        // The thread writes sent without a lock, so the test reads it only after the join.
        std::thread sender([&sent] {
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_port = htons(SslEchoServer::port);
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
                // At 64 KiB a write, 160 full writes make up the 10 MiB. The filler holds no "dr",
                // so for the server it is one endless message.
                char chunk[64 * 1024];
                memset(chunk, 'x', sizeof chunk);
                while (sent < total) {
                    // MSG_NOSIGNAL turns a connection closed by the server into an error return.
                    // Otherwise SIGPIPE would end the whole test program.
                    const ssize_t n = ::send(fd, chunk, sizeof chunk, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += int(n);
                }
                // The leading "dr" ends the filler and the message after it must get through,
                // which shows that the stream recovers. The size is sent less one to leave out the
                // closing NUL of the literal.
                const char sep[] = "dr{\"type\":\"globalMousePos\",\"x\":7,\"y\":8}dr";
                ::send(fd, sep, sizeof sep - 1, MSG_NOSIGNAL);
            }
            ::close(fd);
        });
        QTRY_COMPARE_WITH_TIMEOUT(positions->count(), 1, 20000);
        sender.join();
        QCOMPARE(sent, total);
        QCOMPARE(received_positions(), QList<QPoint>{QPoint(7, 8)});
        QVERIFY(server->pending() <= SslEchoServer::max_pending);
        // 10 MB held as text would be 20 MB; allow the allocator its slack.
        QVERIFY2(resident_kib() - before < 8 * 1024, qPrintable(QString::number(resident_kib() - before)));
        QVERIFY(server->is_listening());
    }

    void the_stop_flag_ends_parsing() {
        server->m_stop = true;
        peer->send(pos_msg(1, 1) + "dr");
        // Nothing is expected to happen, so there is no condition to wait for and a fixed pause
        // has to do.
        QTest::qWait(200);
        QCOMPARE(positions->count(), 0);
        server->m_stop = false;
        peer->send(pos_msg(2, 2) + "dr");
        QTRY_COMPARE(positions->count(), 1);
        // Only the second message arrives: the one sent while the flag was set is dropped, not
        // kept for later.
        QCOMPARE(received_positions(), QList<QPoint>{QPoint(2, 2)});
    }

    void start_mouse_hook_message() {
        QTest::ignoreMessage(QtDebugMsg, "startMouseHook");
        server->startMouseHook();
        QTRY_VERIFY(peer->socket.bytesAvailable() > 0);
        const QByteArray text = peer->socket.readAll();
        // Messages to the hook program go out without the separator that is required in the other
        // direction.
        QVERIFY(!text.contains("dr"));
        QVERIFY(text.contains('\n'));  // indented
        QCOMPARE(QJsonDocument::fromJson(text).object(), (QJsonObject{{"type", "startMouseHook"}}));
    }

    void closing_drops_the_peer_and_the_port() {
        server->close();
        QTRY_COMPARE(peer->socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!server->is_listening());
        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, SslEchoServer::port);
        // The port itself must be gone, not just the flag that is_listening() reports.
        QVERIFY(!late.waitForConnected(3000));
    }
};

REKORA_TEST_MAIN(test_mouse_server)
#include "test_mouse_server.moc"
