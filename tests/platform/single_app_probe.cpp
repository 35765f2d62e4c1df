// A program built on single_application for the guard's test: prints "first"
// or "running" and, with --hold, stays up as the first copy until it is ended.

#include <QTextStream>

#include "mac_single_application.h"

int main(int argc, char** argv) {
    single_application app(argc, argv);
    QTextStream out(stdout);
    out << (app.isRunning() ? "running" : "first") << "\n" << app.server_path() << "\n";
    out.flush();
    if (!app.isRunning() && app.arguments().contains("--hold")) return app.exec();
    return 0;
}
