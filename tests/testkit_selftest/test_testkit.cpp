// The helpers every other test stands on: if these lie, every test lies.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "testkit/clipmaker.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"
#include "testkit/tied_process.h"

using testkit::LoopbackHttpServer;

namespace {
// A raw exchange on one connection, so the test sees exactly what went over it.
QByteArray exchange(QTcpSocket& s, const QByteArray& request, int expectBytes) {
    s.write(request);
    QByteArray got;
    while (got.size() < expectBytes && s.waitForReadyRead(5000))
        got += s.readAll();
    return got;
}

// Alive, and not a zombie waiting for its parent.
bool alive(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

// The holder (this program with --hold-tied-children), a test of its own so
// that the signals meet what every test has: two tied children, one of which
// starts a child of its own; it prints the three ids, then waits.
class tied_holder : public QObject {
    Q_OBJECT
private slots:
    void hold() {
        testkit::tied_process alone, parent;
        alone.start("sleep", {"600"});
        parent.start("sh", {"-c", "sleep 600 & echo $!; wait"});
        QVERIFY(alone.waitForStarted(10000) && parent.waitForReadyRead(10000));
        std::printf("tied %lld %lld %s\n", alone.processId(), parent.processId(), parent.readLine().trimmed().constData());
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
};
}  // namespace

class TestTestkit : public QObject {
    Q_OBJECT
private slots:
    void sandboxOwnsHome() {
        const QString home = testkit::sandboxHome();
        QVERIFY(!home.isEmpty());
        QCOMPARE(QDir::homePath(), home);
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(home));
    }

    void serverAnswersInOrderAndRecords() {
        LoopbackHttpServer server;
        QVERIFY(server.port() != 0);
        server.enqueue({500, {}, "first"});
        server.enqueue({200, {{"X-Test", "yes"}}, "second"});
        QTcpSocket s;
        s.connectToHost("127.0.0.1", server.port());
        QVERIFY(s.waitForConnected(5000));
        const QByteArray a = exchange(s, "POST /mp/collect?x=1 HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 5);
        QVERIFY(a.startsWith("HTTP/1.1 500"));
        QVERIFY(a.endsWith("first"));
        const QByteArray b = exchange(s, "GET /b HTTP/1.1\r\n\r\n", 6);
        QVERIFY(b.contains("X-Test: yes"));
        QVERIFY(b.endsWith("second"));
        QVERIFY(server.waitForRequests(2));
        const auto reqs = server.requests();
        QCOMPARE(reqs[0].method, QByteArray("POST"));
        QCOMPARE(reqs[0].target, QByteArray("/mp/collect?x=1"));
        QCOMPARE(reqs[0].body, QByteArray("abc"));
        QCOMPARE(reqs[1].connection, reqs[0].connection);  // kept alive
        QCOMPARE(server.connectionCount(), 1);
    }

    void serverHonoursRange_data() {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("none") << QByteArray() << 200 << QByteArray("0123456789");
        QTest::newRow("open end") << QByteArray("bytes=4-") << 206 << QByteArray("456789");
        QTest::newRow("closed") << QByteArray("bytes=2-3") << 206 << QByteArray("23");
        QTest::newRow("past end") << QByteArray("bytes=10-") << 416 << QByteArray();
    }
    void serverHonoursRange() {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoopbackHttpServer server;
        LoopbackHttpServer::Response r;
        r.body = "0123456789";
        r.honourRange = true;
        r.close = true;
        server.setDefault(r);
        QTcpSocket s;
        s.connectToHost("127.0.0.1", server.port());
        QVERIFY(s.waitForConnected(5000));
        QByteArray req = "GET /f HTTP/1.1\r\n";
        if (!range.isEmpty())
            req += "Range: " + range + "\r\n";
        s.write(req + "\r\n");
        QByteArray got;
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
            got += s.readAll();
        got += s.readAll();
        QVERIFY2(got.startsWith("HTTP/1.1 " + QByteArray::number(status)), got.constData());
        QCOMPARE(got.mid(got.indexOf("\r\n\r\n") + 4), body);
    }

    // A streamed body arrives whole and decodes, with its length or chunked;
    // the count says what the peer took, also when it hangs up early.
    void serverStreamsLargeBodies_data() {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("length") << false;
        QTest::newRow("chunked") << true;
    }
    void serverStreamsLargeBodies() {
        QFETCH(bool, chunked);
        constexpr qint64 total = 3 * 1024 * 1024 + 5;
        LoopbackHttpServer server;
        LoopbackHttpServer::Response r;
        r.streamBytes = total;
        r.chunked = chunked;
        server.setDefault(r);
        QNetworkAccessManager network;
        QNetworkReply* whole = network.get(QNetworkRequest(server.url("/big")));
        QTRY_VERIFY_WITH_TIMEOUT(whole->isFinished(), 20000);
        QCOMPARE(whole->error(), QNetworkReply::NoError);
        QCOMPARE(whole->rawHeader("Transfer-Encoding"), chunked ? QByteArray("chunked") : QByteArray());
        const QByteArray body = whole->readAll();
        QCOMPARE(qint64(body.size()), total);
        QCOMPARE(body.count('x'), int(total));
        QVERIFY(server.waitForStreamEnd());
        QCOMPARE(server.streamedBytes(), total);
        delete whole;

        // More than any socket buffers hold.
        r.streamBytes = qint64(256) << 20;
        server.setDefault(r);
        QTcpSocket s;
        s.connectToHost("127.0.0.1", server.port());
        QVERIFY(s.waitForConnected(5000));
        const QByteArray start = exchange(s, "GET /big HTTP/1.1\r\n\r\n", 1000);
        QVERIFY(start.startsWith("HTTP/1.1 200"));
        s.abort();
        QVERIFY(server.waitForStreamEnd());
        QVERIFY2(server.streamedBytes() < r.streamBytes, qPrintable(QString::number(server.streamedBytes())));
    }

    // Whatever ends a test, what it started ends with it: killed outright, its
    // tied children at once; by a signal its handler takes, within the bound
    // of the stack dump (here a gdb that never comes back), with the children
    // of its children too; and its home is removed either way.
    void tied_children_end_with_the_test_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM, the stack dump hanging") << int(SIGTERM);
    }
    void tied_children_end_with_the_test() {
        QFETCH(int, number);
        QTemporaryDir bin;
        QFile gdb(bin.filePath("gdb"));
        QVERIFY(gdb.open(QIODevice::WriteOnly));
        gdb.write("#!/bin/sh\nexec sleep 600\n");
        gdb.close();
        QVERIFY(gdb.setPermissions(gdb.permissions() | QFileDevice::ExeOwner));
        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", bin.path() + ":" + env.value("PATH"));
        env.insert("REKORA_TEST_STACK_DUMP_SECONDS", "2");
        // The holder makes its home in this folder.
        env.insert("TMPDIR", bin.path());
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(), {"--hold-tied-children"});
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("\ntied ")
                                     && said.indexOf('\n', said.indexOf("\ntied ") + 1) > 0,
                                 20000);
        const int at = said.indexOf("\ntied ") + 6;
        const QList<QByteArray> ids = said.mid(at, said.indexOf('\n', at) - at).trimmed().split(' ');
        QCOMPARE(ids.size(), 3);
        const qint64 alone = ids[0].toLongLong(), parent = ids[1].toLongLong(), grandchild = ids[2].toLongLong();
        QVERIFY(alive(alone) && alive(parent) && alive(grandchild));
        // Its home, with a temporary folder of its own inside.
        const QStringList homes = QDir(bin.path()).entryList({"rekora-test-*"}, QDir::Dirs);
        QCOMPARE(homes.size(), 1);
        QVERIFY(QFileInfo(bin.filePath(homes.first() + "/tmp")).isDir());
        ::kill(pid_t(holder.processId()), number);
        QVERIFY(holder.waitForFinished(number == SIGKILL ? 5000 : 20000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QCOMPARE(holder.exitCode(), number);
        QTRY_VERIFY_WITH_TIMEOUT(!alive(alone) && !alive(parent), 2000);
        if (number != SIGKILL)
            QTRY_VERIFY_WITH_TIMEOUT(!alive(grandchild), 2000);
        else
            ::kill(pid_t(grandchild), SIGKILL);  // no one is left to end the group of a child killed so
        // However it ended, its home goes.
        QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(bin.filePath(homes.first())),
                                  qPrintable(homes.first() + " left behind"), 10000);
    }

    // A program run to its end that does not end is ended at its bound, with
    // what it started; one that ends gives its exit code.
    void a_tied_run_ends_at_its_bound() {
        QTemporaryDir dir;
        const QString child_file = dir.filePath("child");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(testkit::run_tied("sh", {"-c", "sleep 600 & echo $! > \"$0\"; wait", child_file}, 1000), -1);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QFile file(child_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 child = file.readAll().trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
        QCOMPARE(testkit::run_tied("sh", {"-c", "exit 3"}, 10000), 3);
    }

    void clipMakerWritesMedia() {
        QTemporaryDir dir;
        const QString clip = dir.filePath("clip%03d.mp4");  // a pattern-looking name stays a name
        testkit::ClipSpec clip_spec;
        clip_spec.seconds = 1;
        QVERIFY(testkit::makeClip(clip, clip_spec));
        QVERIFY(QFileInfo(clip).size() > 0);
        const QString pic = dir.filePath("still%d.png");
        QVERIFY(testkit::makePicture(pic, 40, 30));
        QCOMPARE(QImage(pic).size(), QSize(40, 30));
    }
};

int main(int argc, char* argv[]) {
    testkit::enterSandbox("TestTestkit");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--hold-tied-children") == 0) {
        tied_holder holder;
        return QTest::qExec(&holder, 1, argv);
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestTestkit tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "test_testkit.moc"
