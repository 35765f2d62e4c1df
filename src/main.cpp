#include <QIcon>
#include <QTimer>
#include <glog/logging.h>

#include "build_settings.h"
#include "global_filter.h"
#include "mac_single_application.h"
#include "process_guard.h"
#include "record_config.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "window_shaper.h"

namespace {
void install_global_filter(QApplication& app) {
    app.installEventFilter(global_filter::instance());
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Windows draw no GL unless they hold a GL picture (the toolkit gives
    // those a GL surface of their own): otherwise every window loads the GL
    // driver, a tenth of a second and tens of megabytes.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    single_application app(argc, argv);
    // A second start hands over to the first copy (which comes forward) and ends
    // before it touches the database or the settings.
    if (app.isRunning())
        return 0;
    // The analytics client names this version in its user agent.
    QCoreApplication::setApplicationVersion(QStringLiteral(REKORA_APP_VERSION));
    install_global_filter(app);
    window_shaper::install();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/logo_200x200.ico")));
    record_gmain* gmain = record_gmain::instance();
    process_guard::guard_unplanned_exit();
    // The X server's end stops and files a running recording, as SIGTERM does.
    process_guard::watch_display_loss([gmain](bool engine_usable) { gmain->file_recording_without_display(engine_usable); });
    process_guard::handle_termination_signals([] {
        // A running recording is stopped and filed first, as its Stop button would.
        record_gmain::instance()->stop_running_recording();
        // Ends the loops running now; the posted one covers a signal that came
        // while a start-up question held its own loop before the main one began.
        QCoreApplication::quit();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    // Connected after the application core's own shutdown, so it runs after it.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { process_guard::shutdown_done(); });
    gmain->change_wgt(home_frame);
    gmain->start_after_first_picture(gmain->m_main_frame);
    app.set_active_window(gmain->m_main_frame);
    app.set_handover([gmain] { gmain->on_second_start(); });
    gmain->change_language(static_cast<language>(record_config::instance()->language));
    return app.exec();
}
