#include "ugnotesbrowser.h"

#include <QTextDocument>

namespace {

// The document itself would read local files a note names; this one reads nothing.
class ClosedDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

}  // namespace

UgNotesBrowser::UgNotesBrowser(QWidget* parent) : QTextBrowser(parent) {
    setDocument(new ClosedDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant UgNotesBrowser::loadResource(int, const QUrl&) {
    return QVariant();
}
