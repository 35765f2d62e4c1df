#include "record_webcam_frame.h"

record_webcam_frame::record_webcam_frame(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Rekora"));
    resize(800, 560);
}

void record_webcam_frame::active_webcam_wgt() {
    showNormal();
    raise();
    activateWindow();
}
