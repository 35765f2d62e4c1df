#pragma once
// Application-wide input filter: re-announces mouse presses, releases and moves
// as positions and key presses as hotkey texts ("Ctrl + Shift +A"). It never
// consumes an event.

#include <QObject>
#include <QPoint>
#include <QString>

class QKeyEvent;

class global_filter : public QObject {
    Q_OBJECT
public:
    static global_filter* instance();

    bool eventFilter(QObject* obj, QEvent* event) override;
    // The key's name: 0-9, A-Z, F1-F12, shifted digit symbols as their digit; else empty.
    static QString get_text(QKeyEvent* event);
    // The whole hotkey text of a press; empty when nothing is to be announced.
    static QString key_text(QKeyEvent* event);

signals:
    void clicked(QPoint p);
    void clicked_release(QPoint p);
    void sig_mouse_position(QPoint p);
    void sig_key_press(QString key);

private:
    global_filter() = default;
};
