#pragma once
// The X side of the hotkey kit: one connection of our own for the whole process,
// passive grabs on the root window, counted so that several holders of one
// combination can come and go independently.

#include <QMap>
#include <QObject>

struct xcb_connection_t;
class QSocketNotifier;

class x11_key_grabber : public QObject {
    Q_OBJECT
public:
    struct combo {
        quint8 keycode = 0;
        quint16 mods = 0;  // Shift, Control, Mod1 (Alt), Mod4 (Super)
        bool operator<(const combo& o) const {
            return keycode != o.keycode ? keycode < o.keycode : mods < o.mods;
        }
        bool operator==(const combo& o) const { return keycode == o.keycode && mods == o.mods; }
    };

    // Created on first use on the main thread; lives until the process ends.
    static x11_key_grabber* instance();

    bool is_connected() const;
    // "Ctrl+Shift+A", "F7", "Alt+3": modifier words and one key name joined by "+".
    bool parse(const QString& text, combo& out);
    // True when the combination is now grabbed for this process.
    bool grab(const combo& c);
    void release(const combo& c);

signals:
    void pressed(quint8 keycode, quint16 mods);

private:
    x11_key_grabber();
    void read_events();
    bool grab_variants(const combo& c);
    void ungrab_variants(const combo& c);
    quint8 keycode_for(quint32 keysym);

    xcb_connection_t* m_conn = nullptr;
    quint32 m_root = 0;
    QSocketNotifier* m_notifier = nullptr;
    QMap<combo, int> m_grabs;  // combination -> holders
};
