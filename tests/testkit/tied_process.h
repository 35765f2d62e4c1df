#pragma once
// A child process that cannot outlive the test or benchmark that started it:
// the kernel kills it when its parent ends, however that ends (SIGKILL, an
// outer time limit), so no recorder or sound server runs on after it. It leads
// a process group of its own, and its end takes that whole group with it:
// what it started in turn goes too.
// Start it from the thread that stays (the main thread): the kernel ties the
// child to the thread that forked it.
// Header only, so that the benchmarks use it without the test kit.

#include <QProcess>

#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace testkit {

// The groups of the tied children now running, for a fatal-signal handler.
inline std::atomic<pid_t> tied_groups[64];

// SIGKILL to every tied child's group; async-signal-safe.
inline void kill_tied_groups() {
    for (std::atomic<pid_t>& group : tied_groups) {
        const pid_t g = group.load();
        if (g > 0)
            ::kill(-g, SIGKILL);
    }
}

class tied_process : public QProcess {
public:
    explicit tied_process(QObject* parent = nullptr) : QProcess(parent) {
        connect(this, &QProcess::started, this, [this] { note_group(pid_t(processId())); });
        connect(this, &QProcess::stateChanged, this, [this](QProcess::ProcessState s) {
            if (s == QProcess::NotRunning)
                note_group(0);
        });
    }
    ~tied_process() override {
        end_group();
        note_group(0);
    }

    // SIGKILL to the child and everything in its group; the child is reaped.
    void end_group() {
        // Not yet reaped, its id is still its own: the group cannot be another's.
        if (state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(processId()), SIGKILL);
        kill();
        waitForFinished(5000);
    }

protected:
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // In the child between fork and exec: system calls only.
    void setupChildProcess() override {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before the tie was made.
        if (::getppid() != m_parent)
            ::_exit(127);
    }
    QT_WARNING_POP

private:
    void note_group(pid_t group) {
        if (m_slot) {
            m_slot->store(0);
            m_slot = nullptr;
        }
        if (group <= 0)
            return;
        for (std::atomic<pid_t>& slot : tied_groups) {
            pid_t free_slot = 0;
            if (slot.compare_exchange_strong(free_slot, group)) {
                m_slot = &slot;
                return;
            }
        }
    }

    const pid_t m_parent = ::getpid();
    std::atomic<pid_t>* m_slot = nullptr;
};

// Runs a program to its end, tied, for at most timeout_ms: past that it is
// killed with what it started. Its exit code; -1 when it did not start, crashed
// or ran out of time.
inline int run_tied(const QString& program, const QStringList& arguments, int timeout_ms) {
    tied_process p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeout_ms)) {
        p.end_group();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace testkit
