// Global hotkeys on the test display: the registry's hotkeys fire their event
// names when xdotool presses them, a key another client holds is refused while
// the action keeps its earlier key, and the hotkey field registers what it
// captures. Combinations are unusual ones, so parallel tests on the same display
// never compete for them.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

#include "global_filter.h"
#include "hotkey_edit.h"
#include "hotkey_mng.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/sandbox.h"
#include "uglobalhotkeys.h"

namespace {

void press(const QString& keys) { QCOMPARE(QProcess::execute("xdotool", {"key", keys}), 0); }

QJsonObject stored_hotkeys() {
    const QString text = sqlite::instance()->read_setting("admin");
    return QJsonDocument::fromJson(text.toUtf8()).object().value("hotkeys").toObject();
}

// Another X client holding a combination, as a second program would.
class other_client {
public:
    other_client() {
        m_conn = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    }
    ~other_client() { xcb_disconnect(m_conn); }
    bool grab(const QString& text) {
        x11_key_grabber::combo c;
        if (!x11_key_grabber::instance()->parse(text, c)) return false;
        xcb_generic_error_t* err = xcb_request_check(
            m_conn, xcb_grab_key_checked(m_conn, 1, m_root, c.mods, c.keycode, XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC));
        free(err);
        return !err;
    }

private:
    xcb_connection_t* m_conn;
    xcb_window_t m_root;
};

// The keyboard's modifier state, locked ones (Caps Lock, Num Lock) included.
int modifier_state() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    const int mask = reply ? reply->mask : -1;
    free(reply);
    xcb_disconnect(c);
    return mask;
}

}  // namespace

class test_global_hotkeys : public QObject {
    Q_OBJECT
    hotkey_mng* mng = nullptr;

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
        record_config::instance()->read_db_settting();
        mng = hotkey_mng::instance();
        qApp->installEventFilter(global_filter::instance());
    }

    void a_registered_hotkey_fires_its_event() {
        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        QVERIFY(mng->register_hotkey("hotkey_screenshot", "Ctrl + Shift + Alt +F11"));
        QVERIFY(mng->register_hotkey("hotkey_spotlight", "Shift + Alt +K"));
        press("ctrl+shift+alt+F11");
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("hotkey_screenshot"));
        press("shift+alt+k");
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QString("hotkey_spotlight"));

        // Stored without blanks, in the field and in the settings row.
        QCOMPARE(record_config::instance()->hotkey_screenshot, QString("Ctrl+Shift+Alt+F11"));
        QCOMPARE(stored_hotkeys().value("hotkey_screenshot").toString(), QString("Ctrl+Shift+Alt+F11"));
        QCOMPARE(stored_hotkeys().value("hotkey_spotlight").toString(), QString("Shift+Alt+K"));
        QVERIFY(mng->is_exist_key("hotkey_screenshot"));
    }

    void registering_again_replaces_the_key() {
        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        QVERIFY(mng->register_hotkey("hotkey_pause_record", "Ctrl + Shift +F10"));
        QVERIFY(mng->register_hotkey("hotkey_pause_record", "Ctrl + Shift +F9"));
        press("ctrl+shift+F10");
        press("ctrl+shift+F9");
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(200);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("hotkey_pause_record"));
        QCOMPARE(record_config::instance()->hotkey_pause, QString("Ctrl+Shift+F9"));
        // The same key once more is a fresh registration that keeps working.
        QVERIFY(mng->register_hotkey("hotkey_pause_record", "Ctrl+Shift+F9"));
        press("ctrl+shift+F9");
        QTRY_COMPARE(spy.count(), 2);
    }

    // A press that reaches the program while it registers a hotkey again (as
    // its start-up does once its window is set up) is not left unread: the
    // registration's own requests read the press off the connection, and
    // nothing else would look at it until the next X event came.
    void a_press_during_a_registration_fires() {
        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        QVERIFY(mng->register_hotkey("hotkey_start_or_stop_record", "Shift + Alt +F5"));
        QTest::qWait(100);
        // Pressed and delivered to the program's connection; the event loop has not run since.
        press("shift+alt+F5");
        QVERIFY(mng->register_hotkey("hotkey_start_or_stop_record", "Shift + Alt +F5"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QCOMPARE(spy.at(0).at(0).toString(), QString("hotkey_start_or_stop_record"));
    }

    void a_key_another_client_holds_fails_and_keeps_the_old_one() {
        other_client other;
        QVERIFY(other.grab("Shift+Alt+J"));
        QVERIFY(mng->register_hotkey("hotkey_webcam", "Shift + Alt +H"));
        const QJsonObject before = stored_hotkeys();

        QVERIFY(!mng->register_hotkey("hotkey_webcam", "Shift + Alt +J"));
        QCOMPARE(record_config::instance()->hotkey_webcam, QString("Shift+Alt+H"));
        QCOMPARE(stored_hotkeys(), before);

        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        press("shift+alt+h");
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("hotkey_webcam"));
    }

    // Caps Lock and Num Lock on do not stop a hotkey.
    void a_hotkey_fires_with_the_locks_on_data() {
        QTest::addColumn<QStringList>("locks");
        QTest::addColumn<int>("mask");
        QTest::newRow("Caps Lock") << QStringList{"Caps_Lock"} << int(XCB_MOD_MASK_LOCK);
        QTest::newRow("Num Lock") << QStringList{"Num_Lock"} << int(XCB_MOD_MASK_2);
        QTest::newRow("both") << QStringList{"Caps_Lock", "Num_Lock"} << int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
    }

    void a_hotkey_fires_with_the_locks_on() {
        QFETCH(QStringList, locks);
        QFETCH(int, mask);
        QVERIFY(mng->register_hotkey("hotkey_screenshot", "Shift + Alt +L"));
        const auto toggle = [&] {
            for (const QString& lock : locks)
                press(lock);
        };
        toggle();
        const std::unique_ptr<void, std::function<void(void*)>> off_again(this, [&](void*) { toggle(); });
        QTRY_COMPARE(modifier_state() & mask, mask);
        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        press("shift+alt+l");
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("hotkey_screenshot"));
    }

    void unreadable_key_texts_are_refused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("modifier only") << "Ctrl+";
        QTest::newRow("unknown modifier") << "Hyper+Q";
        QTest::newRow("unknown key") << "F99";
        QTest::newRow("two keys") << "Q+W";
    }

    void unreadable_key_texts_are_refused() {
        QFETCH(QString, text);
        UGlobalHotkeys kit;
        QVERIFY(!kit.registerHotkey(text, 7));
        QVERIFY(!mng->register_hotkey("hotkey_test_only", text));
    }

    void muted_presses_are_dropped() {
        QVERIFY(mng->register_hotkey("hotkey_drawing", "Ctrl + Shift +F12"));
        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        mng->disable_hotkey_seconds(1);
        press("ctrl+shift+F12");
        QTest::qWait(400);
        QCOMPARE(spy.count(), 0);
        QTest::qWait(900);
        QCOMPARE(spy.count(), 0);  // not delivered after the mute either
        press("ctrl+shift+F12");
        QTRY_COMPARE(spy.count(), 1);
    }

    void the_field_registers_what_it_captures() {
        QWidget window;
        hotkey_edit field(&window);
        hotkey_edit other(&window);
        other.move(0, 40);
        field.set_hotkey_event("hotkey_start_or_stop_record");
        other.set_hotkey_event("hotkey_spotlight");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        field.setFocus();
        QTRY_VERIFY(field.hasFocus());

        QSignalSpy result(&field, &hotkey_edit::sig_register_hotkey_result);
        QSignalSpy other_result(&other, &hotkey_edit::sig_register_hotkey_result);
        QTest::keyClick(&field, Qt::Key_Space);  // no key text: nothing happens
        QCOMPARE(result.count(), 0);
        QCOMPARE(field.text(), QString());

        QTest::keyClick(&field, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(result.count() >= 1);
        QCOMPARE(result.last().at(0).toBool(), true);
        QCOMPARE(field.text(), QString("Ctrl + Alt +G"));
        QCOMPARE(other_result.count(), 0);  // only the focused field acts
        QCOMPARE(record_config::instance()->hotkey_start_or_stop_record, QString("Ctrl+Alt+G"));

        QSignalSpy spy(mng, &hotkey_mng::sig_global_key_event);
        press("ctrl+alt+g");
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("hotkey_start_or_stop_record"));

        // A refused key leaves the text and reports the failure.
        other_client holder;
        QVERIFY(holder.grab("Ctrl+Alt+Y"));
        QTest::keyClick(&field, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(result.last().at(0).toBool(), false);
        QCOMPARE(field.text(), QString("Ctrl + Alt +G"));
    }
};

REKORA_TEST_MAIN(test_global_hotkeys)
#include "test_global_hotkeys.moc"
