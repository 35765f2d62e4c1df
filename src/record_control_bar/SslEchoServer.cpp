/*
 * Receives mouse events as text from one local peer and passes them on as signals of
 * mouse_history. Bytes go from on_ready_read() into m_recv, parseRecvData() cuts off the complete
 * messages, and parseOneDate() turns each into a signal. A new connection replaces the current
 * peer and empties m_recv, so the buffer holds text of one peer at a time. Once m_stop is set,
 * incoming bytes are still read but thrown away.
 */
#include "SslEchoServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <glog/logging.h>

#include "mouse_history.h"

namespace {

// The split searches the plain text and knows nothing of JSON, so a message must not contain these
// two letters itself.
const QString separator = QStringLiteral("dr");

}  // namespace

SslEchoServer* SslEchoServer::instance() {
    static SslEchoServer* server = new SslEchoServer;
    return server;
}

SslEchoServer::SslEchoServer() {
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SslEchoServer::close);
}

bool SslEchoServer::listenServer(int requested) {
    if (is_listening()) return true;
    if (requested != port) LOG(INFO) << "mouse-event server: port " << requested << " asked, " << port << " used";
    // The server object is kept after a failed listen and after close(), so a later call can try
    // again without connecting the signal twice.
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &SslEchoServer::on_new_connection);
    }
    // Loopback only: the mouse-hook program runs on this machine and nobody else may feed us.
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        qDebug() << "Server could not start!";
        LOG(WARNING) << "mouse-event server: " << m_server->errorString().toStdString();
        return false;
    }
    qDebug() << "Server started!";
    return true;
}

bool SslEchoServer::is_listening() const { return m_server && m_server->isListening(); }

QHostAddress SslEchoServer::server_address() const {
    return is_listening() ? m_server->serverAddress() : QHostAddress();
}

void SslEchoServer::on_new_connection() {
    // Several connections may be waiting. Each accepted one replaces the one before, so the last
    // stays as peer, and sigSubprocessStart is emitted for every one of them.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (!socket->peerAddress().isLoopback()) {
            LOG(WARNING) << "mouse-event server: refused " << socket->peerAddress().toString().toStdString();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The newest connection is the mouse-hook program; an earlier one is stale.
        drop_peer();
        m_peer = socket;
        m_overflowed = false;
        socket->setReadBufferSize(max_pending);
        connect(socket, &QTcpSocket::readyRead, this, &SslEchoServer::on_ready_read);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        emit sigSubprocessStart();
    }
}

void SslEchoServer::drop_peer() {
    // What the old peer left unfinished must not join the new peer's first message.
    m_recv.clear();
    if (!m_peer) return;
    QTcpSocket* old = m_peer;
    m_peer = nullptr;
    // Cut before abort(), which can emit signals at once; no slot of this object then runs for the
    // old socket. The socket's own connection to deleteLater() stays, and a second deleteLater()
    // does no harm.
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void SslEchoServer::on_ready_read() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket) return;
    // The socket's own buffer is capped as well, so one call reads at most that much at a time.
    while (socket->bytesAvailable() > 0) {
        QByteArray bytes = socket->read(max_pending);
        // The check follows the read on purpose: skipping without reading would leave
        // bytesAvailable() above zero and the loop would never end.
        if (socket != m_peer || m_stop) continue;
        // Text counts only up to the first NUL; the rest of this read is dropped.
        const int nul = bytes.indexOf('\0');
        if (nul >= 0) bytes.truncate(nul);
        m_recv += QString::fromUtf8(bytes);
        parseRecvData();
        // Checked after parsing, so only the unfinished rest counts and a burst of complete
        // messages is not lost. With at most 65536 characters kept and 65536 bytes read, the
        // buffer peaks at 131072 characters.
        if (m_recv.size() > max_pending) {
            if (!m_overflowed) LOG(WARNING) << "mouse-event server: text without a separator dropped";
            m_overflowed = true;
            m_recv.clear();
        }
    }
}

void SslEchoServer::parseRecvData() {
    int start = 0;
    for (;;) {
        if (m_stop) break;
        const int end = m_recv.indexOf(separator, start);
        if (end < 0) break;
        // Empty pieces (two separators in a row) are skipped by parseOneDate.
        parseOneDate(m_recv.mid(start, end - start));
        start = end + separator.size();
    }
    // Removes all parsed text in one go. With {"a":1}dr{"b":2}dr{"c" the start moves from 0 to 9
    // to 18, and {"c" stays for the next read.
    m_recv.remove(0, start);
}

void SslEchoServer::parseOneDate(const QString& piece) {
    const QJsonObject msg = QJsonDocument::fromJson(piece.toUtf8()).object();
    // Text that is not valid JSON, or not an object, also ends up as an empty object and is
    // dropped here without a log entry.
    if (msg.isEmpty()) return;
    const QString type = msg.value("type").toString();
    // toInt gives 0 for a missing key and for anything that is not a whole number.
    if (type == QLatin1String("globalMousePos")) {
        emit mouse_history::instance()->sig_mouse_pos(msg.value("x").toInt(), msg.value("y").toInt());
    } else if (type == QLatin1String("globalMouseEvent")) {
        const int code = msg.value("event").toInt();
        // Code 1 gives press and left, -1 release and left, 2 press and not left, -2 release and
        // not left.
        const bool press = code == 1 || code == 2;
        const bool left = code == 1 || code == -1;
        emit mouse_history::instance()->sig_mouse_is_press(press, QPoint(msg.value("x").toInt(), msg.value("y").toInt()),
                                                           left);
    }
}

void SslEchoServer::startMouseHook() {
    qDebug() << "startMouseHook";
    if (!m_peer) return;
    m_peer->write(QJsonDocument(QJsonObject{{"type", "startMouseHook"}}).toJson(QJsonDocument::Indented));
}

void SslEchoServer::stopMouseHook() {}

void SslEchoServer::close() {
    // Closing the server only ends listening; an accepted socket stays open, so the peer is
    // dropped separately.
    drop_peer();
    if (m_server) m_server->close();
}
