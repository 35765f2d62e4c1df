#include "record_main_frame.h"

#include <QVBoxLayout>

record_main_frame::record_main_frame(QWidget* parent) : QWidget(parent), m_inner(new QWidget(this)) {
    setWindowTitle(QStringLiteral("Rekora"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inner);
    resize(960, 640);
}

void record_main_frame::change_record_page(record_frame page) {
    m_page = page;
    show();
}

void record_main_frame::unrecord_change_file_mng(record_frame page) {
    m_reported = page;
}
