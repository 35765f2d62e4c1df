#include <QApplication>
#include <QIcon>
#include <glog/logging.h>

#include "global_filter.h"
#include "record_config.h"
#include "record_gmain.h"

namespace {
void install_global_filter(QApplication& app) {
    app.installEventFilter(global_filter::instance());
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
