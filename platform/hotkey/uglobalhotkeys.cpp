/*
 * Keeps one object's hotkeys as a map from id to key combination and leaves the X work to the
 * process-wide grabber. Registering parses the text, takes the grab and only then stores the
 * combination. A press reported by the grabber is compared with the stored combinations, and each
 * match is sent out as activated.
 */
#include "uglobalhotkeys.h"

#include <QDebug>
#include <QWidget>

UGlobalHotkeys::UGlobalHotkeys(QWidget* parent) : QObject(parent) {
    connect(x11_key_grabber::instance(), &x11_key_grabber::pressed, this, &UGlobalHotkeys::on_pressed);
}

UGlobalHotkeys::~UGlobalHotkeys() { unregisterAllHotkeys(); }

bool UGlobalHotkeys::registerHotkey(const QString& text, size_t id) {
    x11_key_grabber* grabber = x11_key_grabber::instance();
    x11_key_grabber::combo c;
    if (text.trimmed().isEmpty() || !grabber->parse(text, c)) {
        qDebug() << "UGlobalHotkeys: cannot read hotkey" << text;
        return false;
    }
    // The new keys are taken before the old ones are released, so a refusal leaves the id's
    // earlier hotkey working. Registering the same keys again moves their holder count up by one
    // and back, with no ungrab in between.
    if (!grabber->grab(c)) {
        qDebug() << "UGlobalHotkeys: hotkey taken by another program" << text;
        return false;
    }
    auto it = m_keys.find(id);
    if (it != m_keys.end()) grabber->release(it.value());
    m_keys.insert(id, c);
    return true;
}

void UGlobalHotkeys::unregisterHotkey(size_t id) {
    auto it = m_keys.find(id);
    if (it == m_keys.end()) return;
    x11_key_grabber::instance()->release(it.value());
    m_keys.erase(it);
}

void UGlobalHotkeys::unregisterAllHotkeys() {
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) x11_key_grabber::instance()->release(it.value());
    m_keys.clear();
}

void UGlobalHotkeys::on_pressed(quint8 keycode, quint16 mods) {
    const x11_key_grabber::combo pressed{keycode, mods};
    // Copy: a receiver may re-register while we walk.
    const auto keys = m_keys;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value() == pressed) emit activated(it.key());
}
