#include <QApplication>
#include <QIcon>
#include <glog/logging.h>

#include "record_config.h"
#include "record_gmain.h"

namespace {
// The application-wide input filter joins with the platform layer.
void install_global_filter(QApplication&) {
    LOG(INFO) << "global input filter would be installed here";
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    install_global_filter(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/logo_200x200.ico")));
    record_gmain* gmain = record_gmain::instance();
    gmain->change_wgt(home_frame);
    gmain->change_language(static_cast<language>(record_config::instance()->language));
    return app.exec();
}
