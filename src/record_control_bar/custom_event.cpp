/*
 * Builds events whose type is registered once; only the first caller's hint has any effect.
 */
#include "custom_event.h"

custom_event::custom_event(QEvent::Type type) : QEvent(type) {}

custom_event::~custom_event() = default;

QEvent::Type custom_event::event_type(int hint) {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType(hint));
    return type;
}
