/*
 * Keeps one system-wide hotkey object per action and turns its activation into the action's event
 * name. register_hotkey tags each object with a number, and on_activated uses that number to find
 * the action again. The map owns the objects, so replacing an entry means unregistering and
 * deleting the old one. A successful registration is also written to the settings.
 */
#include "hotkey_mng.h"

#include <QDebug>
#include <QTimer>
#include <QVariant>

#include <glog/logging.h>

#include "record_config.h"
#include "uglobalhotkeys.h"

int hotkey_mng::s_next_id = 0;

hotkey_mng* hotkey_mng::instance() {
    static hotkey_mng* mng = new hotkey_mng;
    return mng;
}

bool hotkey_mng::register_hotkey(QString key_event, QString hotkey) {
    // "Ctrl + Shift +A" from the input filter becomes "Ctrl+Shift+A", the form that is registered
    // and stored.
    const QString stored = hotkey.simplified().remove(' ');
    const int id = s_next_id;

    // The new combination is taken before the old one is let go, so a refused
    // key leaves the action's earlier hotkey working.
    auto* obj = new UGlobalHotkeys(nullptr);
    connect(obj, &UGlobalHotkeys::activated, this, &hotkey_mng::on_activated);
    const bool ok = obj->registerHotkey(stored, size_t(id));
    if (!ok) {
        qDebug() << "registerHotkey failed:" << stored << ",key_event" << key_event;
        delete obj;
        return false;
    }

    // The old object was registered under its own number, so that one, not the new id, releases
    // it.
    if (UGlobalHotkeys* old = m_hotkeys.take(key_event)) {
        old->unregisterHotkey(size_t(old->property("id").toInt()));
        old->disconnect();
        delete old;
    }
    m_hotkeys.insert(key_event, obj);

    qDebug() << "registerHotkey:" << stored << ",id:" << id << ",key_event" << key_event;
    LOG(INFO) << "hotkey taken: " << stored.toStdString() << " for " << key_event.toStdString();
    obj->setProperty("key", stored);
    // on_activated and a later replacement both read this property; without it a press could not
    // be traced to its action.
    obj->setProperty("id", id);
    // Advanced on success only: a refused attempt leaves its number to the next one, and no two
    // live hotkeys share one.
    ++s_next_id;
    store_setting(key_event, stored);
    return true;
}

// Two event names differ from their settings: hotkey_pause_record goes to hotkey_pause and
// hotkey_drawing to hotkey_draw. An unknown name changes no field, yet the settings are still
// written.
void hotkey_mng::store_setting(const QString& key_event, const QString& stored) {
    record_config* cfg = record_config::instance();
    if (key_event == "hotkey_start_or_stop_record") cfg->hotkey_start_or_stop_record = stored;
    else if (key_event == "hotkey_pause_record") cfg->hotkey_pause = stored;
    else if (key_event == "hotkey_screenshot") cfg->hotkey_screenshot = stored;
    else if (key_event == "hotkey_webcam") cfg->hotkey_webcam = stored;
    else if (key_event == "hotkey_spotlight") cfg->hotkey_spotlight = stored;
    else if (key_event == "hotkey_drawing") cfg->hotkey_draw = stored;
    cfg->write_db_setting();
}

void hotkey_mng::on_activated(size_t id) {
    QString event;
    for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it) {
        const QVariant v = it.value()->property("id");
        if (v.isValid() && size_t(v.toInt()) == id) {
            event = it.key();
            break;
        }
    }
    // Said before it acts, so a report shows which press started what.
    if (!m_enabled) {
        LOG(INFO) << "hotkey pressed while the hotkeys rest, ignored: " << event.toStdString();
        return;
    }
    LOG(INFO) << "hotkey pressed: " << event.toStdString();
    emit sig_global_key_event(event);
}

// The combinations stay registered during the pause; on_activated just logs and drops the presses.
// The call returns at once, and the timer needs a running event loop to end the pause.
void hotkey_mng::disable_hotkey_seconds(int seconds) {
    m_enabled = false;
    QTimer::singleShot(seconds * 1000, [] { hotkey_mng::instance()->m_enabled = true; });
}

bool hotkey_mng::is_exist_key(QString name) { return m_hotkeys.contains(name); }

QString hotkey_mng::find_hotkey_event(UGlobalHotkeys* hotkey) {
    for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it)
        if (it.value() == hotkey) return it.key();
    return QString();
}

QKeySequence hotkey_mng::get_key_queue(QString key) {
    // The key came by value, so stripping its spaces leaves the caller's string alone. Text that
    // gives no sequence is logged and an empty sequence returned.
    const QKeySequence seq = QKeySequence::fromString(key.remove(' '), QKeySequence::PortableText);
    if (seq.isEmpty()) LOG(INFO) << "change key failed,string key:" << key.toStdString();
    return seq;
}
