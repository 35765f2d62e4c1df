#include "record_crop.h"

#include <QCloseEvent>

record_crop::record_crop(QString path, QWidget* parent) : QWidget(parent), m_path(std::move(path)) {
    setWindowTitle("Rekora");
    resize(1112, 740);
}

void record_crop::closeEvent(QCloseEvent* e) {
    emit sig_close();
    e->accept();
}
