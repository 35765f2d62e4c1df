/*
 * Runs outside tools as child processes and reads /proc, so that a test can watch windows and
 * processes other than its own. window_settled polls window_geometry, which parses what xdotool
 * printed. start_x_server and remove_x_server_files build the same lock and socket paths from a
 * display number, one to find a free number, the other to release it. Failures come back as empty
 * values or false.
 */
#include "testkit/xdo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace testkit {

QString xdotool(const QStringList& args) {
    // This xdotool's search dies on the first window that ends while it looks
    // (BadWindow), whichever window that is, and prints nothing: as the
    // program's countdown windows close while its control bar shows. Such a
    // search is run again until one looks at every window.
    const bool search = args.value(0) == "search";
    // Bounds the repeats, not a single run: a search begun just before 10 s have passed may take
    // its own 10 s more.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QProcess p;
        p.start("xdotool", args);
        if (!p.waitForFinished(10000)) p.kill();
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        if (!search || !p.readAllStandardError().contains("X Error of failed request") || clock.elapsed() > 10000)
            return out;
    }
}

QRect window_geometry(const QString& window) {
    QMap<QString, int> v;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() == 2) v[kv[0]] = kv[1].toInt();
    }
    // A key that was not printed reads as 0, so empty output gives an empty rectangle, which
    // window_settled does not accept as settled.
    return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
}

bool window_settled(const QString& window, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    QRect last = window_geometry(window);
    QElapsedTimer still;
    still.start();
    while (clock.elapsed() < timeout_ms) {
        QTest::qWait(50);
        const QRect now = window_geometry(window);
        // A change restarts the half second: a window that last moves at 300 ms settles at about
        // 800 ms.
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= 500 && !now.isEmpty()) {
            return true;
        }
    }
    return false;
}

QList<qint64> children_of(qint64 parent) {
    QList<qint64> found;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool numeric = false;
        const qint64 pid = QFileInfo(dir).fileName().toLongLong(&numeric);
        if (!numeric) continue;
        QFile stat(dir + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromLatin1(stat.readAll());
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
        const QStringList rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // For "7 (a) b) S 42 1" rest begins with "S", "42": the state, then the parent. A zombie
        // has already ended and only waits to be reaped, so it is left out.
        if (rest.size() > 1 && rest.at(1).toLongLong() == parent && rest.at(0) != "Z") found << pid;
    }
    return found;
}

namespace {
QString lock_file(int number) { return QString("/tmp/.X%1-lock").arg(number); }
QString socket_file(int number) { return QString("/tmp/.X11-unix/X%1").arg(number); }
}  // namespace

QString start_x_server(QProcess& server, QSize size) {
    int number = 500 + int(QCoreApplication::applicationPid() % 400);
    // Numbers stay within 500 to 899, and as 7 shares no factor with 400, the 40 tries meet 40
    // different ones. After 898 comes 500 + (398 + 7) % 400 = 505.
    for (int tries = 0; tries < 40; ++tries, number = 500 + (number - 500 + 7) % 400) {
        if (QFileInfo::exists(lock_file(number)) || QFileInfo::exists(socket_file(number)))
            continue;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Without -noreset the server would reset when its last client leaves, as the probe
        // connection below does.
        server.start("Xvfb", {":" + QString::number(number), "-screen", "0",
                              QString("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten", "tcp",
                              "-noreset"});
        if (!server.waitForStarted(5000))
            return QString();
        // Ours once its lock names it and it answers; one that lost the number exits.
        QElapsedTimer clock;
        clock.start();
        while (server.state() == QProcess::Running && clock.elapsed() < 30000) {
            QFile lock(lock_file(number));
            const bool locked = lock.open(QIODevice::ReadOnly) &&
                                lock.readAll().trimmed().toLongLong() == server.processId();
            if (locked) {
                // xcb_connect returns an object even when it fails, so it is disconnected either
                // way.
                xcb_connection_t* c = xcb_connect((":" + QString::number(number)).toLatin1().constData(), nullptr);
                const bool answers = !xcb_connection_has_error(c);
                xcb_disconnect(c);
                if (answers)
                    return ":" + QString::number(number);
            }
            QTest::qWait(50);
        }
        // The same QProcess serves the next try, and it cannot start again while it still runs.
        server.kill();
        server.waitForFinished(5000);
    }
    return QString();
}

void remove_x_server_files(const QString& display) {
    bool numeric = false;
    const int number = display.mid(1).toInt(&numeric);
    if (!display.startsWith(':') || !numeric)
        return;
    // Call this once the server has ended; files left in place make start_x_server pass over the
    // number.
    QFile::remove(lock_file(number));
    QFile::remove(socket_file(number));
}

QString stacks_of(qint64 pid) {
    QProcess gdb;
    // gdb halts the process while attached; -batch makes it detach and exit after the one command.
    gdb.start("gdb", {"-p", QString::number(pid), "-batch", "-ex", "thread apply all bt 30"});
    if (!gdb.waitForFinished(60000)) gdb.kill();
    return QString::fromUtf8(gdb.readAllStandardOutput());
}

}  // namespace testkit
