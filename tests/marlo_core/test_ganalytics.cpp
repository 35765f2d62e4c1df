// The analytics queue against a real HTTP server on 127.0.0.1.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>

#include "ganalytics.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

using testkit::LoopbackHttpServer;

namespace {
// Stored times use this layout, with a comma between date parts, a double colon before the seconds
// and three digits of milliseconds. ago() writes it and persistenceRoundTrip() parses it, so it
// must match what GAnalytics streams out.
const QString kTimeFormat = "yyyy,MM,dd-hh:mm::ss:zzz";

// Shows the private queue by streaming the client out and reading the same bytes back as a string
// list. The list alternates document and time, so every queued event counts as two entries: a size
// of 2 means one event, even indexes are JSON, odd ones are times.
QStringList stored(const GAnalytics& ga) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << ga;
    QDataStream in(bytes);
    QStringList list;
    in >> list;
    return list;
}

// The reverse of stored(): plants a hand-written list in the client, which lets a test give events
// any age or a damaged form that sendEvent() would not produce.
void load(GAnalytics& ga, const QStringList& list) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << list;
    QDataStream in(bytes);
    in >> ga;
}

QString eventJson(const QString& name) {
    return QJsonDocument(QJsonObject{{"name", name}}).toJson();
}

// A positive argument lies in the past, a negative one in the future: ago(-3600 * 1000) is one
// hour ahead of the clock.
QString ago(qint64 ms) {
    return QDateTime::currentDateTime().addMSecs(-ms).toString(kTimeFormat);
}

QByteArrayList bodies(const LoopbackHttpServer& server) {
    QByteArrayList list;
    for (const auto& r : server.requests())
        list << r.body;
    return list;
}

// A canned reply. The delay keeps a post in flight long enough for a test to change the client's
// settings meanwhile.
LoopbackHttpServer::Response status(int code, int delayMs = 0) {
    LoopbackHttpServer::Response r;
    r.status = code;
    r.delayMs = delayMs;
    return r;
}

QString hostOf(const LoopbackHttpServer& server) {
    return QString("http://127.0.0.1:%1").arg(server.port());
}
}  // namespace

// Drives GAnalytics through its public calls and judges it from two sides: the requests that reach
// a loopback server, and the queue as stored() reads it back. The tests queue or load events, set
// host and interval, then enable sending and poll, since posts and replies need the event loop.
// Together they pin down order, retry, expiry, persistence and ownership of the network manager.
class TestGAnalytics : public QObject {
    Q_OBJECT
private slots:
    // The user agent is built from these two values; postsQueueWithoutWaitingForTimer() expects
    // them joined by a slash.
    void initTestCase() {
        QCoreApplication::setApplicationName("RekoraTest");
        QCoreApplication::setApplicationVersion("1.2.3");
    }

    void eventDocuments() {
        GAnalytics ga;
        ga.setClientID("cid-1");
        ga.sendEvent("a");
        ga.sendEvent("", "a", "", "");
        ga.sendEvent("c", "a", "p", "v");
        ga.sendEvent("c", "a", "p", "");
        const QStringList list = stored(ga);
        QCOMPARE(list.size(), 8);
        // The one-argument form must give the same document as an action with the other fields
        // blank. Only the documents are compared, because the times beside them may differ.
        QCOMPARE(list[0], list[2]);
        // Index 4 is the document of the third event, as each event takes two entries.
        const QJsonObject named = QJsonDocument::fromJson(list[4].toUtf8()).object();
        const QJsonObject event = named["events"].toArray().at(0).toObject();
        // The event name is the action and the value joined by an underscore; without a value, as
        // in the fourth event, it is the action alone.
        QCOMPARE(event["name"].toString(), QString("a_v"));
        QCOMPARE(event["params"].toObject()["category"].toString(), QString("c"));
        const QJsonObject noValue = QJsonDocument::fromJson(list[6].toUtf8()).object();
        QCOMPARE(noValue["events"].toArray().at(0).toObject()["name"].toString(), QString("a"));
    }

    void postsQueueWithoutWaitingForTimer() {
        LoopbackHttpServer server;
        server.enqueue(status(200, 500));  // holds the first post so the test can slow the timer
        GAnalytics ga;
        ga.setCollectionHost(hostOf(server));
        ga.setClientID("cid-1");
        ga.setMeasurementId("G-TEST");
        ga.setApiSecret("s&cret=1");
        ga.sendEvent("c", "a", "p", "v");
        ga.sendEvent("second");
        ga.sendEvent("third");
        // The short interval only gets the first post out quickly. It has to be raised again
        // before the delayed reply arrives, or the timer could send the other two and the test
        // would prove nothing.
        ga.setSendInterval(10);
        ga.enable(true);
        QTRY_VERIFY(server.requestCount() >= 1);
        ga.setSendInterval(600000);  // from here on only the drain can post
        // With the timer at ten minutes, posts two and three can arrive within the polling time
        // only if a finished reply starts the next one.
        QTRY_COMPARE(server.requestCount(), 3);
        QTRY_VERIFY(stored(ga).isEmpty());

        const auto reqs = server.requests();
        // Compared byte for byte: compact JSON with the keys in sorted order, although the queue
        // itself holds the indented form. The client ID also fills session_id and user_id, and the
        // third argument "p" appears nowhere.
        QCOMPARE(reqs[0].body,
                 QByteArray("{\"client_id\":\"cid-1\",\"events\":[{\"name\":\"a_v\",\"params\":{\"category\":\"c\","
                            "\"engagement_time_msec\":100,\"operation_system\":\"Mac\",\"session_id\":\"cid-1\"}}],"
                            "\"user_id\":\"cid-1\"}"));
        // A post asks to keep the connection while more events wait behind it; the last of the
        // three asks to close it.
        const QByteArrayList connection{"keep-alive", "keep-alive", "close"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(reqs[i].method, QByteArray("POST"));
            // The key cannot break out of its query value.
            QCOMPARE(reqs[i].target, QByteArray("/mp/collect?measurement_id=G-TEST&api_secret=s%26cret%3D1"));
            QCOMPARE(reqs[i].headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
            QCOMPARE(reqs[i].headers.value("user-agent"), QByteArray("RekoraTest/1.2.3"));
            QCOMPARE(reqs[i].headers.value("content-length"), QByteArray::number(reqs[i].body.size()));
            QCOMPARE(reqs[i].headers.value("connection"), connection[i]);
        }
        QVERIFY(reqs[1].body.contains("\"name\":\"second\""));
        QVERIFY(reqs[2].body.contains("\"name\":\"third\""));
        // Equal connection values show that the second post reused the socket of the first.
        QCOMPARE(reqs[1].connection, reqs[0].connection);
    }

    void failedPostBlocksAndRetries() {
        LoopbackHttpServer server;
        server.enqueue(status(500));
        server.enqueue(status(503));
        GAnalytics ga;
        ga.setCollectionHost(hostOf(server));
        ga.sendEvent("first");
        ga.sendEvent("second");
        ga.setSendInterval(30);
        ga.enable(true);
        // Four requests for two events: "first" meets 500, then 503, then succeeds, and only then
        // does "second" go out. A failed event stays at the head of the queue, so order survives
        // errors.
        QTRY_COMPARE(server.requestCount(), 4);
        QTRY_VERIFY(stored(ga).isEmpty());
        const QByteArrayList b = bodies(server);
        QCOMPARE(b[0], b[1]);
        QCOMPARE(b[1], b[2]);
        QVERIFY(b[0].contains("\"name\":\"first\""));
        QVERIFY(b[3].contains("\"name\":\"second\""));
    }

    void onePostInFlightAndOffMeansOff() {
        LoopbackHttpServer server;
        // The failure arrives after a full second, so switching off and on and the 150 ms wait
        // below happen while this post is still open.
        server.enqueue(status(500, 1000));
        GAnalytics ga;
        ga.setCollectionHost(hostOf(server));
        ga.sendEvent("only");
        ga.setSendInterval(20);
        ga.enable(true);
        QTRY_COMPARE(server.requestCount(), 1);
        // Switching off and on restarts the timer; the post in flight must not be doubled.
        ga.enable(false);
        ga.enable(true);
        // Several 20 ms intervals pass here, so a restarted timer that ignored the open post would
        // show up as a second request.
        QTest::qWait(150);
        QCOMPARE(server.requestCount(), 1);
        // Switched off while the post fails: no retry until switched on again.
        ga.enable(false);
        // Outlasts the one-second delay, so the failing reply comes in while sending is off.
        QTest::qWait(1200);
        QCOMPARE(server.requestCount(), 1);
        // Two entries are one event: the failure did not remove it.
        QCOMPARE(stored(ga).size(), 2);
        ga.enable(true);
        QTRY_COMPARE(server.requestCount(), 2);
        QTRY_VERIFY(stored(ga).isEmpty());
    }

    void storedQueueAgesOut() {
        LoopbackHttpServer server;
        GAnalytics ga;
        // The age limit is four hours, 14400000 ms. The first two events lie one minute to either
        // side of it, which leaves room for a slow test run.
        load(ga, {eventJson("old"), ago(4 * 3600 * 1000 + 60000),          // dropped unsent
                  eventJson("almost"), ago(4 * 3600 * 1000 - 60000),       // still young enough
                  eventJson("badtime"), "2024-01-01 12:00",                // unreadable time: age 0
                  eventJson("future"), ago(-3600 * 1000),                  // ahead of the clock
                  "{not json", ago(0),                                     // queued as an empty object
                  eventJson("lone")});                                     // no partner: ignored
        // Eleven strings went in and five pairs came out. The over-age event is still among them,
        // so age is judged when sending, not when loading.
        QCOMPARE(stored(ga).size(), 10);
        ga.setCollectionHost(hostOf(server));
        ga.setSendInterval(20);
        ga.enable(true);
        QTRY_COMPARE(server.requestCount(), 4);
        QTRY_VERIFY(stored(ga).isEmpty());
        const QByteArrayList b = bodies(server);
        // Four of the five pairs are posted, in their stored order; only "old" is missing.
        QCOMPARE(b, (QByteArrayList{"{\"name\":\"almost\"}", "{\"name\":\"badtime\"}", "{\"name\":\"future\"}", "{}"}));
    }

    void retriedEventExpiresThenNextGoesAtOnce() {
        LoopbackHttpServer server;
        server.setDefault(status(500));
        GAnalytics ga;
        // "aging" has 400 ms left before the limit. As the server answers 500 to each post, age
        // alone can remove it from the head and let "young" through.
        load(ga, {eventJson("aging"), ago(4 * 3600 * 1000 - 400), eventJson("young"), ago(0)});
        ga.setCollectionHost(hostOf(server));
        ga.setSendInterval(50);
        ga.enable(true);
        QTRY_VERIFY(bodies(server).contains("{\"name\":\"young\"}"));
        const QByteArrayList b = bodies(server);
        const int first = b.indexOf("{\"name\":\"young\"}");
        // At least one attempt with "aging" must come first; otherwise it was dropped too early
        // and the retry path was not exercised.
        QVERIFY(first >= 1);
        for (int i = 0; i < first; ++i)
            QCOMPARE(b[i], QByteArray("{\"name\":\"aging\"}"));
        ga.enable(false);
        QTRY_COMPARE(stored(ga).size(), 2);  // the failing young event stays queued
        QVERIFY(stored(ga)[0].contains("young"));
    }

    void persistenceRoundTrip() {
        GAnalytics a;
        a.setClientID("cid-9");
        a.sendEvent("one");
        a.sendEvent("cat", "two", "p", "x");
        // Sets the third event's time apart from the others, so that times attached to the wrong
        // events would change the bytes compared below.
        QTest::qWait(5);
        a.sendEvent("three");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << a;
        }
        GAnalytics b;
        {
            QDataStream in(bytes);
            in >> b;
        }
        QByteArray again;
        {
            QDataStream out(&again, QIODevice::WriteOnly);
            out << b;
        }
        QCOMPARE(again, bytes);  // same events, same order, same times to the millisecond

        const QStringList list = stored(b);
        QCOMPARE(list.size(), 6);
        QVERIFY(list[0].contains('\n'));  // the indented form
        QVERIFY(list[2].contains("\"name\": \"two_x\""));
        for (int i = 1; i < 6; i += 2) {
            const QDateTime t = QDateTime::fromString(list[i], kTimeFormat);
            QVERIFY2(t.isValid(), qPrintable(list[i]));
            QVERIFY(qAbs(t.msecsTo(QDateTime::currentDateTime())) < 60000);
        }

        // A damaged stream queues nothing.
        GAnalytics c;
        // Half the bytes end inside the list, so the read fails after it has begun; a partly read
        // list must not reach the queue.
        QDataStream broken(bytes.left(bytes.size() / 2));
        broken >> c;
        QVERIFY(stored(c).isEmpty());
    }

    void sendsNothingWithoutHostOrWhenDisabled() {
        LoopbackHttpServer server;
        GAnalytics ga;
        // Build-time defaults of the test build are empty.
        QCOMPARE(ga.collectionHost(), QString());
        ga.sendEvent("waiting");
        ga.setSendInterval(10);
        ga.enable(true);
        QTest::qWait(150);
        QCOMPARE(stored(ga).size(), 2);  // kept, not failed

        ga.enable(false);
        // The host is set while sending is off, so the silence that follows is due to the switch
        // and not to a missing address.
        ga.setCollectionHost(hostOf(server));
        QTest::qWait(150);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(!ga.isEnabled());

        ga.enable(true);
        QTRY_COMPARE(server.requestCount(), 1);
        QCOMPARE(server.requests()[0].target, QByteArray("/mp/collect?measurement_id=&api_secret="));
        QTRY_VERIFY(stored(ga).isEmpty());
    }

    void replacingNetworkManager() {
        GAnalytics ga;
        QCOMPARE(ga.networkAccessManager(), nullptr);
        // Ownership follows the parent: this manager is a child of the client, while the one below
        // has no parent and lives on the stack, where a delete by the client would be fatal.
        // QPointer turns null once its object is destroyed.
        QPointer<QNetworkAccessManager> owned = new QNetworkAccessManager(&ga);
        QNetworkAccessManager foreign;
        ga.setNetworkAccessManager(owned);
        QCOMPARE(ga.networkAccessManager(), owned.data());
        // Setting the current manager again must not run the release step, or the client would be
        // left with a deleted object.
        ga.setNetworkAccessManager(owned);  // the same one: kept
        ga.setNetworkAccessManager(&foreign);
        QCOMPARE(ga.networkAccessManager(), &foreign);
        QTRY_VERIFY(owned.isNull());  // the client's own one is released
        ga.setNetworkAccessManager(nullptr);
        // Runs the event loop so that a deferred delete of the foreign manager would take effect
        // before the check.
        QTest::qWait(20);
        QCOMPARE(foreign.parent(), nullptr);  // someone else's stays alive
    }
};

REKORA_TEST_MAIN(TestGAnalytics)
#include "test_ganalytics.moc"
