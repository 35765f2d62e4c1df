#pragma once
// Remembers the last text copied to the system clipboard and announces it.

#include <QObject>
#include <QString>

class clipboard : public QObject {
    Q_OBJECT
public:
    static clipboard* instance();

    void install_listener();
    QString get_clipboard() const { return m_text; }

signals:
    void sig_clipboard_change(QString text);

public slots:
    void onClipboardDataChanged();

private:
    clipboard() = default;
    QString m_text;
};
