/*
 * Decides during construction whether this process is the first copy: it tries to connect to the
 * guard's socket and listens there itself only when that fails. A later copy sends its message and
 * keeps running with the flag set, so its caller must test isRunning() and end it. In the first
 * copy, each connection arrives through the event loop and triggers the handover or raises the
 * window.
 */
#include "mac_single_application.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <QDebug>

single_application::single_application(int& argc, char** argv) : QApplication(argc, argv) {
    // Must come before the connection attempt, because server_path() uses it. Executables with
    // different file names do not see each other.
    m_server_name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    initLocalConnection();
}

bool single_application::isRunning() { return m_running; }

void single_application::set_active_window(QWidget* w) { m_window = w; }

QString single_application::server_path() const {
    // The runtime folder is the user's alone (0700); Qt makes a private one when
    // the session has none.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir + "/" + m_server_name + ".instance";
}

void single_application::initLocalConnection() {
    m_running = false;
    QLocalSocket socket;
    socket.connectToServer(server_path(), QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        m_running = true;
        const QStringList args = arguments();
        // Element 0 is the program itself: "app a b" sends b, "app" alone sends an empty message.
        const QString message = args.size() >= 2 ? args.last() : QString();
        socket.write(message.toUtf8());
        socket.flush();
        socket.waitForBytesWritten(30000);
        return;
    }
    newLocalServer();
}

void single_application::newLocalServer() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &single_application::newLocalConnection);
    if (m_server->listen(server_path())) return;
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a copy that ended without cleaning up.
        QLocalServer::removeServer(server_path());
        if (m_server->listen(server_path())) return;
    }
    qDebug() << "single instance guard: cannot listen on" << server_path() << m_server->errorString();
}

void single_application::newLocalConnection() {
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket) return;
    socket->waitForReadyRead(1000);
    delete socket;
    if (m_handover) {
        m_handover();
        return;
    }
    if (!m_window) return;
    m_window->raise();
    m_window->activateWindow();
    // Clears only the minimised bit, so a maximised window comes back maximised.
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->show();
}
