// The application-wide input filter: key presses become hotkey texts, mouse
// events become rounded positions, and every event still reaches its receiver.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include "global_filter.h"
#include "testkit/sandbox.h"

namespace {

// Stands in for an ordinary receiver behind the filter: its counters rise only when an event gets
// past the filter and is delivered.
class counting_widget : public QWidget {
public:
    int presses = 0, keys = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        ++keys;
        e->accept();
    }
};

}  // namespace

class test_global_filter : public QObject {
    Q_OBJECT
private slots:
    // Installed on the application object, the filter sees events sent to any object in the main
    // thread, even the plain QObject used in key_text(). It stays installed for all tests here.
    void initTestCase() { qApp->installEventFilter(global_filter::instance()); }

    // Modifiers appear in the fixed order Ctrl, Shift, Alt, with blanks around the plus between
    // them but none between the last plus and the key: "Ctrl + Shift +A". An empty text means that
    // no signal is expected.
    void key_text_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        // Plain ints, so that combinations such as C | S stay ints and fit the int column of the
        // table.
        const int C = Qt::ControlModifier, S = Qt::ShiftModifier, A = Qt::AltModifier, M = Qt::MetaModifier,
                  K = Qt::KeypadModifier;
        QTest::newRow("bare F-key") << int(Qt::Key_F7) << 0 << "F7";
        QTest::newRow("bare letter") << int(Qt::Key_A) << 0 << "A";
        QTest::newRow("bare digit") << int(Qt::Key_9) << 0 << "9";
        QTest::newRow("ctrl") << int(Qt::Key_Q) << C << "Ctrl +Q";
        QTest::newRow("alt") << int(Qt::Key_F12) << A << "Alt +F12";
        QTest::newRow("shift") << int(Qt::Key_B) << S << "Shift +B";
        QTest::newRow("ctrl shift") << int(Qt::Key_A) << (C | S) << "Ctrl + Shift +A";
        QTest::newRow("ctrl alt") << int(Qt::Key_5) << (C | A) << "Ctrl + Alt +5";
        QTest::newRow("shift alt") << int(Qt::Key_Z) << (S | A) << "Shift + Alt +Z";
        QTest::newRow("all three") << int(Qt::Key_F1) << (C | S | A) << "Ctrl + Shift + Alt +F1";
        // Meta is ignored when all three other modifiers are held, whereas Shift with Meta,
        // further down, loses its prefix altogether.
        QTest::newRow("all three and meta") << int(Qt::Key_X) << (C | S | A | M) << "Ctrl + Shift + Alt +X";
        // With Shift held, Qt reports the symbol and not the digit, so the filter has to turn "!"
        // back into 1. Without Shift the same symbol gives no text, as a later row checks.
        QTest::newRow("shifted 1") << int(Qt::Key_Exclam) << S << "Shift +1";
        QTest::newRow("shifted 2") << int(Qt::Key_At) << S << "Shift +2";
        QTest::newRow("shifted 6") << int(Qt::Key_AsciiCircum) << S << "Shift +6";
        QTest::newRow("shifted 0") << int(Qt::Key_ParenRight) << S << "Shift +0";
        QTest::newRow("ctrl shifted 8") << int(Qt::Key_Asterisk) << (C | S) << "Ctrl + Shift +8";
        QTest::newRow("meta only: bare name") << int(Qt::Key_A) << M << "A";
        QTest::newRow("ctrl with keypad: no prefix") << int(Qt::Key_5) << (C | K) << "5";
        QTest::newRow("shift with meta: no prefix") << int(Qt::Key_7) << (S | M) << "7";
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << S << "";
        QTest::newRow("ctrl alone") << int(Qt::Key_Control) << C << "";
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "";
        QTest::newRow("arrow with ctrl") << int(Qt::Key_Left) << C << "";
        QTest::newRow("symbol without modifier") << int(Qt::Key_Exclam) << 0 << "";
        QTest::newRow("F13 is not named") << int(Qt::Key_F13) << 0 << "";
    }

    // sendEvent() runs the filter before it returns, so the spy can be read at once. The spy is
    // new for each row and starts at zero.
    void key_text() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QObject receiver;
        QSignalSpy spy(global_filter::instance(), &global_filter::sig_key_press);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
        QCoreApplication::sendEvent(&receiver, &press);
        if (text.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), text);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(mods));
        QCoreApplication::sendEvent(&receiver, &release);
        // The count must be what it was after the press: a release adds no signal.
        QCOMPARE(spy.count(), text.isEmpty() ? 0 : 1);
    }

    void mouse_positions_are_rounded_and_events_go_on() {
        counting_widget w;
        QSignalSpy clicked(global_filter::instance(), &global_filter::clicked);
        QSignalSpy released(global_filter::instance(), &global_filter::clicked_release);
        QSignalSpy moved(global_filter::instance(), &global_filter::sig_mouse_position);

        // The three positions are local, window and global, in that order. They differ clearly, so
        // a signal that took the wrong one would fail: local (10.6, 20.4) rounds to (11, 20),
        // global would be near (1010, 1020).
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.6, 20.4), QPointF(110.6, 120.4),
                          QPointF(1010.5, 1020.49), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 2), QPointF(3, 4), QPointF(-5.5, 7.51),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &release);
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 2), QPointF(3, 4), QPointF(640.4, 480.6), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);

        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toPoint(), QPoint(11, 20));  // local position
        QCOMPARE(released.count(), 1);
        // The expected value calls qRound() itself, so the test follows Qt's own rounding of a
        // negative half; 7.51 simply becomes 8.
        QCOMPARE(released.at(0).at(0).toPoint(), QPoint(qRound(-5.5), 8));  // global position
        QCOMPARE(moved.count(), 1);
        // Also the global position: 640.4 goes down to 640 and 480.6 up to 481.
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(640, 481));
        QCOMPARE(w.presses, 1);

        // This key yields a hotkey text, so it shows that a press the filter acts on is still
        // passed to the widget.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&w, &key);
        QCOMPARE(w.keys, 1);
    }
};

REKORA_TEST_MAIN(test_global_filter)
#include "test_global_filter.moc"
