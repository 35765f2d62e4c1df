#pragma once
// Shows release notes as rich text without following their links or loading
// anything they name: the notes come from the network.

#include <QTextBrowser>

class UgNotesBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit UgNotesBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};
