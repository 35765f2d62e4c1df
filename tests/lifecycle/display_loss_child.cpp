// A program that watches its display as the real one does, then holds its
// main thread away from the event loop while the test ends the X server:
//   main-fault  the main thread faults once the test says so (a GL call on a
//               display that is gone does exactly this)
//   main-held   the main thread never comes back (blocked where the display
//               took a lock with it)
// Prints "ready", then "last steps, engine usable: yes|no" if the last steps run.
#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "process_guard.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool fault = argc > 1 && std::strcmp(argv[1], "main-fault") == 0;
    process_guard::handle_termination_signals([] {});
    process_guard::watch_display_loss([](bool engine_usable) {
        std::printf("last steps, engine usable: %s\n", engine_usable ? "yes" : "no");
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16] = {};
    const ssize_t got = ::read(STDIN_FILENO, line, sizeof(line) - 1);
    if (fault && got > 0)
        std::raise(SIGSEGV);
    for (;;)
        ::pause();
}
