#pragma once
// The local mouse-event server on 127.0.0.1:10086. Least body for now: the
// instance and its stop flag, which the main window sets before quitting.

#include <QObject>
#include <atomic>

class SslEchoServer : public QObject {
    Q_OBJECT
public:
    static SslEchoServer* instance();

    // Read by the receiving loop after every pass; once true the loop ends.
    std::atomic_bool m_stop{false};

private:
    SslEchoServer() = default;
};
