/*
 * A scripted HTTP server on the loopback. The worker lives on its own thread with its sockets,
 * collects bytes per connection, cuts out one complete request at a time, records it with the
 * owner and sends the answer the owner picks. A connection stays busy until its answer is written,
 * so requests on it are answered in order. The owner's methods can be called from the test's
 * thread meanwhile: the log, the scripted answers and the stream counters are shared under one
 * mutex, and one wait condition announces new requests and ended streams.
 */
#include "httpserver.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace testkit {

class HttpServerWorker : public QObject {
public:
    explicit HttpServerWorker(LoopbackHttpServer* owner) : m_owner(owner) {}

    // Runs on the worker's thread, so the QTcpServer made here, and its sockets, belong to that
    // thread. Port 0 lets the system choose a free one; the result is 0 when listening failed.
    quint16 listen() {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &HttpServerWorker::onConnection);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        return m_server->serverPort();
    }

private:
    // What is known of one open connection. The buffer holds the bytes received but not yet taken
    // as a request.
    struct Conn {
        QByteArray buffer;
        int id = 0;
        bool busy = false;  // an answer is being written
    };

    void onConnection() {
        // One newConnection signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            m_conns[s].id = m_owner->newConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                // The entry goes at once and the socket later, so serveNext() and finish() can
                // tell from m_conns that the connection has ended.
                m_conns.remove(s);
                s->deleteLater();
            });
        }
    }

    // Bytes are added even while an answer is being written; serveNext() leaves them until
    // finish() calls it again.
    void onRead(QTcpSocket* s) {
        Conn& c = m_conns[s];
        c.buffer += s->readAll();
        serveNext(s);
    }

    void serveNext(QTcpSocket* s) {
        // Needed before the lookup below, since operator[] would make a new entry for a socket
        // that is gone.
        if (!m_conns.contains(s))
            return;
        Conn& c = m_conns[s];
        if (c.busy)
            return;
        const int headEnd = c.buffer.indexOf("\r\n\r\n");
        // The head is still incomplete; the next readyRead tries again.
        if (headEnd < 0)
            return;
        LoopbackHttpServer::Request req;
        req.connection = c.id;
        // Split at '\n' alone; the '\r' left at the line ends goes with trimmed().
        const QList<QByteArray> lines = c.buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            // Names are stored in lower case, so the lookups here work however the client wrote
            // them. Lines without a name before the colon are skipped.
            if (colon > 0)
                req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = req.headers.value("content-length", "0").toInt();
        // Waits for the whole body: with the blank line found at 100 and a length of 20, 100 + 4 +
        // 20 = 124 bytes must have arrived.
        if (c.buffer.size() < headEnd + 4 + length)
            return;
        req.body = c.buffer.mid(headEnd + 4, length);
        // Bytes beyond this request stay as the start of the next one.
        c.buffer.remove(0, headEnd + 4 + length);
        m_owner->record(req);

        // Routes are looked up without the query: "/file?x=1" becomes "/file", while the recorded
        // target keeps it.
        const QByteArray path = req.target.left(req.target.indexOf('?') < 0 ? req.target.size()
                                                                             : req.target.indexOf('?'));
        const LoopbackHttpServer::Response r = m_owner->nextResponse(path);
        // Set before the delay starts, so a second request arriving during it can't overtake this
        // answer.
        c.busy = true;
        // The client may hang up during the delay; the guard then turns null and nothing is sent.
        // The request and the response are captured as copies, as the locals are gone by then.
        QPointer<QTcpSocket> guard(s);
        QTimer::singleShot(r.delayMs, this, [this, guard, req, r] {
            if (guard)
                answer(guard, req, r);
        });
    }

    void answer(QTcpSocket* s, const LoopbackHttpServer::Request& req, const LoopbackHttpServer::Response& r) {
        if (r.drop) {
            s->abort();
            return;
        }
        int status = r.status;
        QByteArray body = r.body;
        QList<QPair<QByteArray, QByteArray>> headers = r.headers;
        if (r.honourRange) {
            headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
            // Understands "bytes=from-to" and "bytes=from-". A suffix form such as "bytes=-5"
            // doesn't match and gets the scripted status with the full body.
            static const QRegularExpression range("bytes=(\\d+)-(\\d*)");
            const auto m = range.match(QString::fromLatin1(req.headers.value("range")));
            if (m.hasMatch()) {
                const qint64 from = m.captured(1).toLongLong();
                // For a body of 10 bytes, "bytes=4-" gives from 4 and to 9, so 6 bytes are sent as
                // "bytes 4-9/10".
                const qint64 to = m.captured(2).isEmpty() ? body.size() - 1 : m.captured(2).toLongLong();
                if (from >= body.size()) {
                    status = 416;
                    headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(r.body.size())));
                    body.clear();
                } else {
                    status = 206;
                    // mid() stops at the end of the body and the header is computed from what it
                    // returned, so "bytes=4-100" of 10 bytes is also announced as 4-9.
                    body = r.body.mid(from, to - from + 1);
                    headers.append(qMakePair(QByteArray("Content-Range"), QByteArray("bytes ") + QByteArray::number(from) + "-" +
                                                         QByteArray::number(from + body.size() - 1) + "/" +
                                                         QByteArray::number(r.body.size())));
                }
            }
        }
        const bool close = r.close || req.headers.value("connection").toLower() == "close";
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n";
        bool hasLength = false;
        for (const auto& h : headers) {
            head += h.first + ": " + h.second + "\r\n";
            // A scripted Content-Length is sent as it stands and keeps a second one from being
            // added below.
            hasLength |= h.first.toLower() == "content-length";
        }
        if (r.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!hasLength)
            head += "Content-Length: " + QByteArray::number(r.streamBytes > 0 ? r.streamBytes : body.size()) + "\r\n";
        if (close)
            head += "Connection: close\r\n";
        head += "\r\n";
        // Done only now because the Content-Length above is taken from the body's size.
        if (req.method == "HEAD")
            body.clear();  // the length is announced, the body never sent
        s->write(head);
        if (r.streamBytes > 0 && req.method != "HEAD") {
            stream(s, r.streamBytes, r.chunked, close);
        } else if (r.chunked) {
            // An empty chunk would read as the end marker, which is written once below.
            if (!body.isEmpty())
                s->write(QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n");
            s->write("0\r\n\r\n");
            finish(s, close);
        } else if (r.chunkSize > 0 && body.size() > r.chunkSize) {
            sendPieces(s, body, r.chunkSize, r.chunkDelayMs, close);
        } else {
            s->write(body);
            finish(s, close);
        }
    }

    // Sends one piece and schedules itself for the rest: 10 bytes with size 4 go out as 4, 4 and
    // 2. The connection stays busy until the last piece, after which finish() is called.
    void sendPieces(QTcpSocket* s, QByteArray rest, int size, int delayMs, bool close) {
        s->write(rest.left(size));
        rest.remove(0, size);
        if (rest.isEmpty()) {
            finish(s, close);
            return;
        }
        QPointer<QTcpSocket> guard(s);
        QTimer::singleShot(delayMs, this, [=] {
            if (guard)
                sendPieces(guard, rest, size, delayMs, close);
        });
    }

    // Keeps a few pieces queued on the socket, so what was written is about what the peer took.
    void stream(QTcpSocket* s, qint64 total, bool chunked, bool close) {
        // All pieces share this one 64 KiB block. `more` tops the socket up while less than four
        // of them, 256 KiB, are waiting, so a large total is never held in memory.
        static const QByteArray piece(64 * 1024, 'x');
        // Clears the end mark of an earlier stream, which would otherwise satisfy
        // waitForStreamEnd() at once.
        m_owner->streamProgress(0, false);
        // Shared by the lambdas below, which go on running from signals after this function has
        // returned.
        auto sent = std::make_shared<qint64>(0);
        auto done = std::make_shared<bool>(false);
        // The end may be noticed in several ways, such as a disconnect after the last byte; `done`
        // makes sure it is reported once.
        auto end = [this, sent, done] {
            if (!*done) {
                *done = true;
                m_owner->streamProgress(*sent, true);
            }
        };
        auto more = [this, s, total, chunked, close, sent, done, end] {
            if (*done)
                return;
            while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 4 * piece.size() &&
                   *sent < total) {
                // The last piece is cut to fit: a total of 100000 is sent as 65536 and 34464. The
                // count covers these bytes and not the chunk framing.
                const QByteArray data = piece.left(int(qMin<qint64>(piece.size(), total - *sent)));
                s->write(chunked ? QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n" : data);
                *sent += data.size();
                m_owner->streamProgress(*sent, false);
            }
            if (s->state() != QAbstractSocket::ConnectedState) {
                end();
            } else if (*sent >= total) {
                if (chunked)
                    s->write("0\r\n\r\n");
                // Comes before finish(), which may start the next answer on this socket. The
                // connections below outlive the stream on a kept connection, and `done` makes
                // their later calls do nothing.
                end();
                finish(s, close);
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, more);
        connect(s, &QTcpSocket::disconnected, s, end);
        connect(s, &QAbstractSocket::errorOccurred, s, end);
        // The first call fills the queue; from then on each bytesWritten signal refills it.
        more();
    }

    void finish(QTcpSocket* s, bool close) {
        if (close) {
            // Qt still sends what is waiting in the socket's buffer before it closes.
            s->disconnectFromHost();
            return;
        }
        if (m_conns.contains(s)) {
            m_conns[s].busy = false;
            // A request that arrived during the answer is already in the buffer and may bring no
            // further readyRead, so it is looked for here.
            serveNext(s);
        }
    }

    LoopbackHttpServer* m_owner;
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, Conn> m_conns;
};

LoopbackHttpServer::LoopbackHttpServer() {
    m_thread = new QThread;
    m_worker = new HttpServerWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    // Runs on the worker's thread and blocks until it is done, so m_port is set before the
    // constructor returns and url() can be used at once.
    QMetaObject::invokeMethod(m_worker, [this] { m_port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The worker is deleted on its own thread, where its server and sockets live, while the event
    // loop still runs. Blocking makes sure it no longer uses this object before the members are
    // destroyed.
    QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const {
    return QUrl(QString("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery));
}

void LoopbackHttpServer::enqueue(const Response& r) {
    QMutexLocker lock(&m_mutex);
    m_queue.append(r);
}

void LoopbackHttpServer::setDefault(const Response& r) {
    QMutexLocker lock(&m_mutex);
    m_default = r;
}

void LoopbackHttpServer::route(const QByteArray& path, const Response& r) {
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, r);
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int LoopbackHttpServer::requestCount() const {
    QMutexLocker lock(&m_mutex);
    return m_requests.size();
}

int LoopbackHttpServer::connectionCount() const {
    QMutexLocker lock(&m_mutex);
    return m_connections;
}

// Counts all requests since the server was made, not just those after the call. The wait releases
// the mutex so that record() can get in, and the count is checked again after each wake-up because
// a stream's end wakes the same condition.
bool LoopbackHttpServer::waitForRequests(int n, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (m_requests.size() < n) {
        if (!m_arrived.wait(&m_mutex, deadline))
            return m_requests.size() >= n;
    }
    return true;
}

// Also returns true when the client broke the stream off; streamedBytes() then tells how far it
// got.
bool LoopbackHttpServer::waitForStreamEnd(int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (!m_streamEnded) {
        if (!m_arrived.wait(&m_mutex, deadline))
            return m_streamEnded;
    }
    return true;
}

qint64 LoopbackHttpServer::streamedBytes() const {
    QMutexLocker lock(&m_mutex);
    return m_streamed;
}

// Only the end wakes waiters; progress in between is there to be read through streamedBytes().
void LoopbackHttpServer::streamProgress(qint64 bytes, bool ended) {
    QMutexLocker lock(&m_mutex);
    m_streamed = bytes;
    m_streamEnded = ended;
    if (ended)
        m_arrived.wakeAll();
}

// A route comes first and is not used up. Otherwise the queued answers are handed out once each in
// order, and the default serves when the queue is empty.
LoopbackHttpServer::Response LoopbackHttpServer::nextResponse(const QByteArray& path) {
    QMutexLocker lock(&m_mutex);
    if (m_routes.contains(path))
        return m_routes.value(path);
    return m_queue.isEmpty() ? m_default : m_queue.takeFirst();
}

// Called before the answer is chosen, so a test woken by waitForRequests() may run before the
// client has received anything.
void LoopbackHttpServer::record(const Request& r) {
    QMutexLocker lock(&m_mutex);
    m_requests.append(r);
    m_arrived.wakeAll();
}

// Ids start at 1 and are not reused, so requests with equal ids came over the same connection.
int LoopbackHttpServer::newConnection() {
    QMutexLocker lock(&m_mutex);
    return ++m_connections;
}

}  // namespace testkit
