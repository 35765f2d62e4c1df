// The helpers every other test stands on: if these lie, every test lies.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "testkit/clipmaker.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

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

REKORA_TEST_MAIN(TestTestkit)
#include "test_testkit.moc"
