#pragma once
// Sent synchronously to the main window whenever a recording stops.

#include <QEvent>
#include <QVariant>

class custom_event : public QEvent {
public:
    explicit custom_event(QEvent::Type type);
    ~custom_event() override;

    // The registered event type; the first call registers it, later calls return the same.
    static QEvent::Type event_type(int hint);

    QVariant value;
    int code = 1100;
};
