// A program that starts the capture engine and returns from main without
// stopping it, as a test program or any road that ends without the
// application core's shutdown does. Prints "engine started", then, from an
// exit handler (run after the application object is gone, before the
// libraries' own teardown), whether the engine was still running.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include <obs.h>

#include "obs_manage.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    obs_manage::instance()->init();
    if (!obs_initialized()) {
        std::printf("engine did not start\n");
        return 1;
    }
    std::printf("engine started\n");
    std::fflush(stdout);
    std::atexit([] {
        std::printf("engine running at exit: %s\n", obs_initialized() ? "yes" : "no");
        std::fflush(stdout);
    });
    return 0;
}
