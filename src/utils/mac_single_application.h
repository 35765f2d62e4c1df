#pragma once
// An application class with a single-instance guard: the first copy listens on a
// local socket of the user's own; a later copy connects, hands over its last
// argument and learns through isRunning() that it should end.

#include <QApplication>
#include <QPointer>

#include <functional>

class QLocalServer;
class QWidget;

class single_application : public QApplication {
    Q_OBJECT
public:
    single_application(int& argc, char** argv);

    bool isRunning();
    // The window a second start brings forward; none by default.
    void set_active_window(QWidget* w);
    // What a second start does instead of bringing that window forward.
    void set_handover(std::function<void()> handover) { m_handover = std::move(handover); }
    // Where the guard's socket lives: the user's runtime folder, never a shared one.
    QString server_path() const;

private slots:
    void newLocalConnection();

private:
    void initLocalConnection();
    void newLocalServer();

    QPointer<QWidget> m_window;
    std::function<void()> m_handover;
    bool m_running = false;
    QLocalServer* m_server = nullptr;
    QString m_server_name;
};
