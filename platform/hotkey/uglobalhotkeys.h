#pragma once
// Global hotkeys: each object carries any number of key combinations, each under
// a numeric identifier, and reports a press anywhere on the desktop as
// activated(id) on the main thread.

#include <QMap>
#include <QObject>
#include <QString>

#include "x11_key_grabber.h"

class QWidget;

class UGlobalHotkeys : public QObject {
    Q_OBJECT
public:
    explicit UGlobalHotkeys(QWidget* parent = nullptr);
    ~UGlobalHotkeys() override;

    // text: modifier words and one key name joined by "+" ("Ctrl+Shift+A", "F7").
    // False for an empty or unknown text and when another program holds the keys;
    // never throws. A new text under a known id replaces the old one only when it
    // could be taken.
    bool registerHotkey(const QString& text, size_t id = 1);
    void unregisterHotkey(size_t id = 1);
    void unregisterAllHotkeys();

signals:
    void activated(size_t id);

private:
    void on_pressed(quint8 keycode, quint16 mods);

    QMap<size_t, x11_key_grabber::combo> m_keys;
};
