#pragma once
// The global-hotkey registry: one system-wide hotkey per action (event name),
// stored in the settings, reported as its event name through sig_global_key_event.

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QString>

class UGlobalHotkeys;

class hotkey_mng : public QObject {
    Q_OBJECT
public:
    static hotkey_mng* instance();

    void disable_hotkey_seconds(int seconds);
    bool is_exist_key(QString name);
    QString find_hotkey_event(UGlobalHotkeys* hotkey);
    QKeySequence get_key_queue(QString key);

public slots:
    bool register_hotkey(QString key_event, QString hotkey);

signals:
    void sig_global_key_event(QString event);

private:
    hotkey_mng() = default;
    void on_activated(size_t id);
    void store_setting(const QString& key_event, const QString& stored);

    QMap<QString, UGlobalHotkeys*> m_hotkeys;
    bool m_enabled = true;
    static int s_next_id;
};
