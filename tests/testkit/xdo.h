#pragma once
// Driving the real program from outside, as a user would: xdotool, the
// program's windows and the processes it started.

#include <QList>
#include <QRect>
#include <QSize>

class QProcess;
#include <QString>
#include <QStringList>

namespace testkit {

// How long a recording's start through the real program may take before its
// control bar or recording window shows: the start sound, the countdown and
// the engine's start, which took 10 s on a machine loaded 5 times over.
constexpr int recording_start_ms = 30000;

// Runs xdotool (at most 10 s) and returns what it printed, trimmed. A search
// that an ending window broke is run again.
QString xdotool(const QStringList& args);

// A window's place and size on the screen, from xdotool.
QRect window_geometry(const QString& window);

// Waits (at most timeout_ms) until the window keeps its place and size for
// half a second, as a window the program moves after showing it settles;
// false when it did not.
bool window_settled(const QString& window, int timeout_ms = 10000);

// The living children of a process, from /proc.
QList<qint64> children_of(qint64 parent);

// Starts an X server of the test's own (Xvfb with a screen of that size) on a
// display number no other server holds, and waits until it answers; its
// display (":N"), or empty when none came up. The number is taken by Xvfb's
// lock file, never by -displayfd: a server started that way takes no lock and,
// from another network namespace, would unlink a live server's socket.
QString start_x_server(QProcess& server, QSize size);

// Removes the lock and socket files a killed X server of the test's own left.
void remove_x_server_files(const QString& display);

// Every thread's stack of a running process (gdb), for the test's output when
// the process does not do what the test waits for.
QString stacks_of(qint64 pid);

}  // namespace testkit
