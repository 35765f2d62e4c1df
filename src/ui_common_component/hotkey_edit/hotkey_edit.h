#pragma once
// The hotkey field of the settings dialog: while it has the focus, a key text
// reported by the input filter is registered for its action. Typing never edits it.

#include <QLineEdit>
#include <QString>

class QKeyEvent;

class hotkey_edit : public QLineEdit {
    Q_OBJECT
public:
    explicit hotkey_edit(QWidget* parent = nullptr);

    void set_hotkey_event(QString event);
    QString get_text(QKeyEvent* event);

signals:
    void sig_register_hotkey_result(bool is_sucess);
    void sig_hotkey_change(QString hotkey_ev, QString key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void on_key_press(QString key);

    QString m_event;
};
