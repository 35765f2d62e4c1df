#pragma once
// A notice with one OK button.

#include <QUrl>

#include "basedialog.h"

namespace Ui {
class MessageDialog;
}

class MARLO_WIDGETS_EXPORT MessageDialog : public BaseDialog {
    Q_OBJECT
public:
    MessageDialog(const QString& text, QWidget* parent = nullptr);
    ~MessageDialog() override;

    static void information(const QString& text, QWidget* parent = nullptr);
    // True when the box was accepted with its OK button (reading okText).
    static bool information(const QString& text, const QString& okText, QWidget* parent);
    static void information(const QString& text, const QUrl& url, QWidget* parent);

    // Shows the text as rich text whose links open, and opens url on a click.
    void setOpenExternalLink(const QUrl& url);

private:
    QUrl m_url;
    Ui::MessageDialog* ui = nullptr;
};
