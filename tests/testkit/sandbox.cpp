#include "sandbox.h"

#include "tied_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {

namespace {
QTemporaryDir* g_home = nullptr;

void cleanup() {
    delete g_home;
    g_home = nullptr;
}

// The test library's own handler of a fatal signal dumps the stacks through
// gdb and waits for it without a bound: a gdb that never comes back (stopped
// on a terminal, a loaded machine) held a test that a time limit had ended
// for over an hour, its children unreaped. This one gives the dump a minute.
char g_pid_text[24];
char g_dump_seconds[12] = "60";
const char* const g_dump_argv[] = {"timeout", "-s", "KILL", g_dump_seconds, "gdb", "-batch", "-nx", "-p", g_pid_text,
                                   "-ex", "thread apply all bt 40", nullptr};

void write_text(const char* text) {
    size_t n = 0;
    while (text[n]) ++n;
    ssize_t ignored = ::write(STDERR_FILENO, text, n);
    (void)ignored;
}

void on_fatal_signal(int number) {
    char line[64];
    std::snprintf(line, sizeof line, "\n=== test ended by signal %d ===\n", number);
    write_text(line);
    if (number != SIGINT) {
        const pid_t dumper = ::fork();
        if (dumper == 0) {
            const int none = ::open("/dev/null", O_RDONLY);
            if (none >= 0) ::dup2(none, STDIN_FILENO);
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            ::execvp(g_dump_argv[0], const_cast<char* const*>(g_dump_argv));
            ::_exit(127);
        }
        if (dumper > 0) {
            int status = 0;
            while (::waitpid(dumper, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    // What the tied children started goes with them; they go with this process.
    testkit::kill_tied_groups();
    // Ended by that signal, as the caller expects.
    std::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    ::_exit(128 + number);
}

void take_fatal_signals() {
    std::snprintf(g_pid_text, sizeof g_pid_text, "%d", int(::getpid()));
    // A bound of its own for the test kit's own test.
    const int seconds = qEnvironmentVariableIntValue("REKORA_TEST_STACK_DUMP_SECONDS");
    if (seconds > 0)
        std::snprintf(g_dump_seconds, sizeof g_dump_seconds, "%d", seconds);
    struct sigaction action = {};
    action.sa_handler = on_fatal_signal;
    sigemptyset(&action.sa_mask);
    // Once in the handler the signal goes back to its default: a second one ends the test at once.
    action.sa_flags = SA_RESETHAND;
    // The test library keeps a handler that is there before it starts.
    for (int number : {SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGFPE, SIGBUS, SIGPIPE, SIGSEGV, SIGTERM})
        ::sigaction(number, &action, nullptr);
}

// The home goes once this program has ended, however it ends: a time limit's
// SIGKILL (ctest's) runs no handler and no atexit. A process outside this
// one's children (nothing that ends them ends it) waits for the end of a pipe
// only this process holds, then removes the home. Tried a few times: a killed
// child may still write into it for a moment.
void remove_home_at_the_end(const QString& home) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    const QByteArray path = QFile::encodeName(home);
    const char* const argv[] = {"sh", "-c",
                                "for i in 1 2 3 4 5; do rm -rf --one-file-system -- \"$0\"; "
                                "[ -e \"$0\" ] || exit 0; sleep 1; done",
                                path.constData(), nullptr};
    const pid_t first = ::fork();
    if (first == 0) {
        ::setsid();
        if (::fork() != 0)
            ::_exit(0);
        const int none = ::open("/dev/null", O_RDWR);
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(none, fd);
        // Nothing else of the test's stays open in it (ctest waits on its output).
        for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
            if (fd != ends[0])
                ::close(fd);
        for (char byte;;) {
            const ssize_t n = ::read(ends[0], &byte, 1);
            if (n == 0)
                break;
            if (n < 0 && errno != EINTR)
                ::_exit(1);  // never a removal without the end
        }
        ::execvp(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(ends[0]);
    if (first > 0)
        while (::waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
        }
    // ends[1] stays open until this process ends.
}
}  // namespace

void enterSandbox(const char* programName) {
    if (g_home)
        return;
    g_home = new QTemporaryDir(QDir::tempPath() + "/rekora-test-" + programName + "-XXXXXX");
    std::atexit(cleanup);
    take_fatal_signals();
    const QString home = g_home->path();
    remove_home_at_the_end(home);
    const struct {
        const char* var;
        const char* sub;
    } dirs[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
    };
    for (const auto& d : dirs) {
        const QString path = home + d.sub;
        QDir().mkpath(path);
        qputenv(d.var, path.toLocal8Bit());
    }
    // The single-instance socket lives here: copies of the program that tests
    // start in parallel must not take each other for a second start.
    const QString runtime = home + "/.run";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // The test's temporary folders lie in its home and go with it.
    const QString temporary = home + "/tmp";
    QDir().mkpath(temporary);
    qputenv("TMPDIR", temporary.toLocal8Bit());
    // Keep Qt from reading the real user's XDG user-dirs file.
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_DATA_DIRS");
}

QString sandboxHome() {
    return g_home ? g_home->path() : QString();
}

QString appDir() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace testkit
