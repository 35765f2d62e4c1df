#pragma once
// The mouse of a recording's drawing layer. The layer is a window of its own
// over the whole screen that must show only its marks: without a compositing
// manager it is cut to their shape, and a cut window takes no clicks outside
// it. This input-only X window (it shows nothing) lies over the layer while a
// drawing tool is picked, takes the pointer there and hands it to the layer as
// Qt mouse events; it shows the cursor the layer asks for. The floating bars
// lie above it, so they stay clickable. The events go straight to the
// receiving widget, not through Qt's window, whose idea of which widget the
// pointer last entered must stay with the program's real windows.

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QSocketNotifier;
class QWidget;
typedef struct _XDisplay Display;
union _XEvent;

class input_catcher : public QObject {
public:
    // target: the layer, a top-level window; receiver: the widget of it that
    // takes the mouse (the drawing view's viewport).
    input_catcher(QWidget* target, QWidget* receiver);
    ~input_catcher() override;

    // Over the target's place on the screen, or away.
    void set_active(bool on);
    bool active() const { return m_active; }
    // Follows the target after it moved or was resized.
    void follow_target();
    quint32 window() const { return quint32(m_window); }

private:
    void read_events();
    void dispatch(const _XEvent& e);
    void send_mouse(int type, QPoint global_device, int x_button, unsigned int x_state);
    void follow_cursor();
    unsigned long cursor_for(const class QCursor& cursor);

    Display* m_display = nullptr;
    unsigned long m_window = 0;
    QSocketNotifier* m_notifier = nullptr;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_receiver;
    bool m_active = false;
    qint64 m_cursor_key = -1;
    QHash<qint64, unsigned long> m_cursors;
    // The last press, for double clicks.
    unsigned long m_last_press_time = 0;
    int m_last_press_button = 0;
    QPoint m_last_press_pos;
};
