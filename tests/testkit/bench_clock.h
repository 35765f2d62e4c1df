#pragma once
// What the benchmarks measure beside their figures and how they wait, kept
// once. Header only, so that the benchmarks use it without the test kit.

#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace testkit {

// The machine's load over the last minute (-1 when unknown): the machine is shared.
inline double load_now() {
    double one = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &one) != 1)
            one = -1;
        std::fclose(f);
    }
    return one;
}

// The event loop for ms, as the program's runs it: asleep between events (a
// loop of processEvents() keeps a core busy, and the scheduler then treats the
// program's main thread as one that never sleeps).
inline void run_events(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace testkit
