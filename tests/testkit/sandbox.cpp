#include "sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace testkit {

namespace {
QTemporaryDir* g_home = nullptr;

void cleanup() {
    delete g_home;
    g_home = nullptr;
}
}  // namespace

void enterSandbox(const char* programName) {
    if (g_home)
        return;
    g_home = new QTemporaryDir(QDir::tempPath() + "/rekora-test-" + programName + "-XXXXXX");
    std::atexit(cleanup);
    const QString home = g_home->path();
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
