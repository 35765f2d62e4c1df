#include "record_file_manage.h"

record_file_manage::record_file_manage(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Rekora"));
    resize(900, 600);
}
