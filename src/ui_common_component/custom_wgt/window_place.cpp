#include "window_place.h"

#include <QEvent>
#include <QPoint>
#include <QWidget>
#include <QWindow>

namespace {

class place_keeper : public QObject {
public:
    explicit place_keeper(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (obj == m_window) {
            if (event->type() == QEvent::Hide && !event->spontaneous() && !m_window->isMinimized()) {
                // The client area's corner: the frame's size is the window manager's.
                m_place = m_window->geometry().topLeft();
                m_known = true;
            } else if (event->type() == QEvent::Show && m_known) {
                // Before the window maps: once the program has set a place, the
                // window manager is told it (USPosition) instead of choosing one.
                if (QWindow* handle = m_window->windowHandle())
                    handle->setPosition(m_place);
                else
                    m_window->move(m_place);
            }
        }
        return QObject::eventFilter(obj, event);
    }

private:
    QWidget* m_window;
    QPoint m_place;
    bool m_known = false;
};

}  // namespace

namespace window_place {

void keep(QWidget* window) {
    if (window)
        window->installEventFilter(new place_keeper(window));
}

}  // namespace window_place
