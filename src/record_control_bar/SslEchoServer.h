#pragma once
// The local mouse-event server: the mouse-hook program connects to
// 127.0.0.1:10086 and streams JSON messages separated by "dr"; each complete
// message is parsed as it arrives and fans out through mouse_history.
// Main thread only, apart from the stop flag.

#include <QHostAddress>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <atomic>

class QTcpServer;
class QTcpSocket;

class SslEchoServer : public QObject {
    Q_OBJECT
public:
    static SslEchoServer* instance();

    // The mouse-hook program knows this port only, so the argument does not change it.
    static constexpr quint16 port = 10086;
    // No message comes near this size: text that runs past it without a separator
    // is dropped, so a peer that never sends one cannot grow the buffer.
    static constexpr int max_pending = 64 * 1024;

    // Listens on the loopback address only; true when listening (also when it already was).
    bool listenServer(int port);
    // Parses every complete message of the receive buffer in order and keeps the rest.
    void parseRecvData();
    // One message without its separator; emits the hub's signal for a known type.
    void parseOneDate(const QString& piece);
    // Asks the peer to start hooking; the hook program here needs no asking.
    void startMouseHook();
    void stopMouseHook();
    // Stops listening and closes the peer; run when the application quits.
    void close();

    bool is_listening() const;
    QHostAddress server_address() const;
    // Received text that waits for its separator.
    int pending() const { return m_recv.size(); }

    // Set by the main window before it quits; once true nothing more is parsed.
    std::atomic_bool m_stop{false};

signals:
    // A mouse-hook program connected.
    void sigSubprocessStart();
    void sigMousePos(QPoint point);

private:
    SslEchoServer();
    void on_new_connection();
    void on_ready_read();
    void drop_peer();

    QTcpServer* m_server = nullptr;
    QPointer<QTcpSocket> m_peer;
    QString m_recv;
    bool m_overflowed = false;  // logged once per peer
};
