#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that a test scripts and that records what
// it received. It runs on a thread of its own, so code under test may block on it.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <QWaitCondition>

class QThread;

namespace testkit {

class HttpServerWorker;

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;           // before the status line
        bool honourRange = false;  // answer "Range: bytes=a-[b]" with 206 and the slice
        int chunkSize = 0;         // >0: the body goes out in pieces of this size…
        int chunkDelayMs = 0;      // …with this pause between them
        bool close = false;        // close the connection after this answer
        bool drop = false;         // close the connection without any answer
        // >0: instead of body, this many bytes, made as they go out and written
        // as fast as the peer takes them (a body too large to hold).
        qint64 streamBytes = 0;
        bool chunked = false;      // Transfer-Encoding: chunked, no Content-Length
    };
    struct Request {
        QByteArray method;
        QByteArray target;  // path and query
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        int connection = 0;  // which connection carried it, counted from 1
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 port() const { return m_port; }
    QUrl url(const QString& pathAndQuery = "/") const;

    // Answers are taken in order; once the queue is empty the default answers.
    void enqueue(const Response& r);
    void setDefault(const Response& r);
    // Answers for one path (without query) take precedence over the queue.
    void route(const QByteArray& path, const Response& r);

    QList<Request> requests() const;
    int requestCount() const;
    int connectionCount() const;
    // Blocks until at least n requests arrived or the time ran out.
    bool waitForRequests(int n, int timeoutMs = 10000) const;
    // The last streamed answer: how many of its body bytes the peer took before
    // it closed the connection (or all of them), once that answer has ended.
    bool waitForStreamEnd(int timeoutMs = 10000) const;
    qint64 streamedBytes() const;

private:
    friend class HttpServerWorker;
    Response nextResponse(const QByteArray& path);
    void record(const Request& r);
    int newConnection();
    void streamProgress(qint64 bytes, bool ended);

    mutable QMutex m_mutex;
    mutable QWaitCondition m_arrived;
    QList<Response> m_queue;
    QMap<QByteArray, Response> m_routes;
    Response m_default;
    QList<Request> m_requests;
    int m_connections = 0;
    qint64 m_streamed = 0;
    bool m_streamEnded = true;
    quint16 m_port = 0;
    QThread* m_thread = nullptr;
    HttpServerWorker* m_worker = nullptr;
};

}  // namespace testkit
