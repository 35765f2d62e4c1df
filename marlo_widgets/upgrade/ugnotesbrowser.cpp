#include "ugnotesbrowser.h"

UgNotesBrowser::UgNotesBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant UgNotesBrowser::loadResource(int, const QUrl&) {
    return QVariant();
}
