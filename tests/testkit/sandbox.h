#pragma once
// Every test program runs in a home of its own, so no test touches a real
// user's settings or record folder and test programs can run in parallel.

#include <QString>
#include <QtTest>

namespace testkit {

// Points HOME, the XDG folders and TMPDIR at a fresh temporary folder; call
// before the application object exists (and before any thread). The folder is
// removed when the program ends, also by a signal or SIGKILL.
void enterSandbox(const char* programName);

// The sandbox's home folder (valid after enterSandbox).
QString sandboxHome();

// The application folder: where the program and the ffmpeg/ffprobe links live.
QString appDir();

}  // namespace testkit

// QTEST_MAIN with a sandboxed home.
#define REKORA_TEST_MAIN(TestObject)                       \
    int main(int argc, char* argv[]) {                     \
        testkit::enterSandbox(#TestObject);                \
        QApplication app(argc, argv);                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);           \
        TestObject tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return QTest::qExec(&tc, argc, argv);              \
    }
