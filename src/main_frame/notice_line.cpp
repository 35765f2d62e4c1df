#include "notice_line.h"

#include <QTimer>
#include <QWidget>

notice_line::notice_line(std::function<QWidget*(const QString&)> show, std::function<bool()> held,
                         QObject* parent)
    : QObject(parent), m_show(std::move(show)), m_held(std::move(held)) {}

void notice_line::tell(const QString& text) {
    // Told again while on the screen or waiting: once is enough.
    if (text.isEmpty() || m_waiting.contains(text) || (m_shown && text == m_shown_text))
        return;
    m_waiting << text;
    show_next();
}

void notice_line::resume() {
    // After the caller's own step: a recording's windows are still going away.
    QTimer::singleShot(0, this, &notice_line::show_next);
}

void notice_line::show_next() {
    if (m_shown || m_waiting.isEmpty() || (m_held && m_held()))
        return;
    m_shown_text = m_waiting.takeFirst();
    m_shown = m_show(m_shown_text);
    if (m_shown)
        connect(m_shown, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &notice_line::show_next); });
    else
        show_next();
}
