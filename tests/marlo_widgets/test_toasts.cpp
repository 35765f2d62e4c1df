// Toasts on the real display: how long they stay, what a click does, their
// layout, placement and paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "autoclosefloattip.h"
#include "modal.h"
#include "testkit/sandbox.h"
#include "testkit/text_fit.h"
#include "toastwidget.h"

namespace {

// The toast shown inside a parent window (toasts carry no meta-object of their own).
QWidget* toastIn(QWidget* parent) {
    // The search goes through all levels below the parent and skips hidden dialogs, since a closed
    // toast can stay a child until its deletion runs. With several toasts up it returns the first
    // one found, so callers keep a single toast visible.
    for (QDialog* d : parent->findChildren<QDialog*>())
        if (d->isVisible())
            return d;
    return nullptr;
}

QLabel* textLabel(QWidget* toast, const QString& text) {
    // The whole text has to match, as the icon's label is a QLabel too.
    for (QLabel* l : toast->findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

QLabel* iconLabel(QWidget* toast, const QString& text) {
    // The icon's label is found by exclusion, as the first label whose text differs from the
    // toast's. This holds while the toast has just these two labels.
    for (QLabel* l : toast->findChildren<QLabel*>())
        if (l->text() != text)
            return l;
    return nullptr;
}

ToastWidget* makeToast(QWidget* parent, int msec, const QString& text = QStringLiteral("Saved")) {
    // The toast is built but not shown; tests that need it on screen call show() themselves. With
    // a parent it is freed along with that window, without one the caller has to delete it. The
    // first two colours are the fill and border that paintsItsFillAndBorder looks for.
    QPixmap icon(32, 32);
    icon.fill(Qt::green);
    return new ToastWidget(text, icon, QColor("#F0F9EB"), QColor("#E1F3D8"), QColor("#42C546"), msec, parent);
}

}  // namespace

class TestToasts : public QObject {
    Q_OBJECT
private:
    QWidget* m_owner = nullptr;

private slots:
    // Every test and data row gets a fresh window of 600 by 400, and the position and width checks
    // below count on that size. Waiting for exposure makes sure the toasts appear in a window that
    // is really on screen.
    void init() {
        m_owner = new QWidget;
        m_owner->resize(600, 400);
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner));
    }
    void cleanup() {
        // This also frees toasts that are still open, such as those with 5000 ms left, so none
        // reaches the next test.
        delete m_owner;
        m_owner = nullptr;
    }

    void modalToastBlocksForItsTime() {
        QElapsedTimer clock;
        clock.start();
        // With true as the third argument the call returns only once the toast has closed, so the
        // clock around it measures the toast's time. The limit of 285 ms is 300 less 5 %.
        AutoCloseFloatTip::message(m_owner, "Copied", true, 300);
        // Coarse timers may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 285, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!toastIn(m_owner));
    }

    void leftClickEndsAModalToastEarly() {
        // The click has to be arranged before the toast opens, because success() does not return
        // while the toast is up. The first function is asked for the toast, the second clicks it.
        modal::whenShown([this] { return toastIn(m_owner); },
                         [](QWidget* toast) { QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(5, 5)); });
        QElapsedTimer clock;
        clock.start();
        AutoCloseFloatTip::success(m_owner, "Saved", true, 20000);
        // Returning before the 20 seconds are over shows that the click ended the toast and not
        // its timer.
        QVERIFY(clock.elapsed() < 20000);
        // Closed toasts are freed, not kept hidden in their parent.
        QTRY_VERIFY(m_owner->findChildren<QDialog*>().isEmpty());
    }

    void zeroTimeClosesAtOnce() {
        AutoCloseFloatTip::message(m_owner, "Gone", false, 0);
        // Even with no time to stay, the toast is there when the call returns and goes away once
        // the event loop runs. QPointer turns null when the object is deleted, so the wait below
        // checks for deletion and not just for hiding.
        QPointer<QWidget> toast = toastIn(m_owner);
        QVERIFY(toast);
        QTRY_VERIFY(toast.isNull());
    }

    void rightClickKeepsItLeftClickClosesForGood() {
        ToastWidget* toast = makeToast(m_owner, 400);
        toast->show();
        // The closing timer is a child of the toast, which lets the test look at it directly
        // instead of waiting for it to fire.
        auto* timer = toast->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QTest::mouseClick(toast, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(toast->isVisible());
        QVERIFY(timer->isActive());
        QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!toast->isVisible());
        // A timer left running after the click would fire on a toast that is already closed.
        QVERIFY(!timer->isActive());
        QTest::qWait(500);  // past the original time: nothing comes back
        QVERIFY(!toast->isVisible());
    }

    // The kind number picks one of the three static calls in the test: 0 is error, 1 is success,
    // and anything else is message.
    void kindsCarryTheirIconAndTextColour_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("error") << 0 << "font-size: 14px; color:#f85959;" << true;
        QTest::newRow("success") << 1 << "font-size: 14px; color:#42c546;" << true;
        QTest::newRow("message") << 2 << "font-size: 14px; color:#ffffff;" << false;
    }
    void kindsCarryTheirIconAndTextColour() {
        QFETCH(int, kind);
        QFETCH(QString, style);
        QFETCH(bool, hasIcon);
        const QString text = "Something happened";
        if (kind == 0)
            AutoCloseFloatTip::error(m_owner, text, false, 5000);
        else if (kind == 1)
            AutoCloseFloatTip::success(m_owner, text, false, 5000);
        else
            AutoCloseFloatTip::message(m_owner, text, false, 5000);
        QWidget* toast = toastIn(m_owner);
        QVERIFY(toast);
        QLabel* label = textLabel(toast, text);
        QVERIFY(label);
        QCOMPARE(label->styleSheet(), style);
        QLabel* icon = iconLabel(toast, text);
        // A plain message still has the icon's label, only hidden, so the test asks for visibility
        // and not for the label's absence.
        QCOMPARE(icon->isVisible(), hasIcon);
        if (hasIcon) {
            QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            // Without an icon the text is centred in the strip; next to an icon it starts at the
            // left.
            QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        }
        // The height for one line of text is 42, with or without an icon.
        QCOMPARE(toast->height(), 42);
    }

    void longTextWidensButHeightStays() {
        m_owner->resize(1000, 400);  // room for the long text's line
        ToastWidget* shortToast = makeToast(m_owner, 5000, "Ok");
        ToastWidget* longToast = makeToast(m_owner, 5000, QString("A much longer notice text ").repeated(3));
        // Neither toast is shown, so the width must already be settled when the constructor
        // returns. The margin of 100 pixels keeps small font differences from deciding the result.
        QVERIFY(longToast->width() > shortToast->width() + 100);
        QCOMPARE(shortToast->height(), 42);
        QCOMPARE(longToast->height(), 42);
    }

    // A text longer than its window's or its screen's width wraps: the strip
    // stays inside that room, grows by its lines and shows every word.
    void tooLongForItsRoomItWraps() {
        const QString text = QString(
                                 "The recording /home/someone/.config/Rekora/video/20261227_081500.mp4 could "
                                 "not be read back. ")
                                 .repeated(3);
        ToastWidget* inside = makeToast(m_owner, 5000, text);
        inside->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner));
        // QRect::right() is x + width - 1, so a value below 600 means the last pixel column still
        // lies inside the window.
        QVERIFY2(inside->x() >= 0 && inside->geometry().right() < 600,
                 qPrintable(QString::number(inside->width())));
        // More than 42 pixels means the strip has grown past its height for one line.
        QVERIFY(inside->height() > 42);
        QVERIFY2(testkit::clipped_texts(inside).isEmpty(),
                 qPrintable(testkit::clipped_texts(inside).join('\n')));

        // A toast without a parent goes to the screen under the mouse pointer, so the test looks
        // that screen up in the same way, with the primary screen when the pointer is on none.
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // The number of copies follows the screen, so the text is too wide on large displays as
        // well. With a screen of 1920 and a strip of 560 pixels it is 1 + 3840 / 560 = 7 copies.
        const QString wider = text.repeated(1 + 2 * area.width() / inside->width());
        ToastWidget* alone = makeToast(nullptr, 5000, wider);
        alone->show();
        QVERIFY(QTest::qWaitForWindowExposed(alone));
        QVERIFY2(area.contains(alone->geometry()), qPrintable(QString("%1 wide").arg(alone->width())));
        QVERIFY2(testkit::clipped_texts(alone).isEmpty(),
                 qPrintable(testkit::clipped_texts(alone).join('\n')));
        // There is no parent window to free this toast in cleanup().
        delete alone;
    }

    // A text of several short lines, each of which fits its room, shows every
    // line: the strip grows by them and stays no wider than its longest.
    void linesOfTextAllShow() {
        const QString text = QStringLiteral("A first line of the notice\nA second one\nThe third");
        ToastWidget* toast = makeToast(m_owner, 5000, text);
        toast->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner));
        QLabel* label = textLabel(toast, text);
        QVERIFY(label);
        QVERIFY2(toast->height() >= 3 * label->fontMetrics().lineSpacing(), qPrintable(QString::number(toast->height())));
        // The limit is 560 pixels. A strip that simply took all the room in its window would fail
        // here, while one sized to its longest line stays below.
        QVERIFY2(toast->width() < 600 - 2 * 20, qPrintable(QString::number(toast->width())));
        QVERIFY2(testkit::clipped_texts(toast).isEmpty(), qPrintable(testkit::clipped_texts(toast).join('\n')));
    }

    void placedInTheMiddleOfItsWindow() {
        ToastWidget* toast = makeToast(m_owner, 5000);
        // The position is set by the constructor, before any show(), and is relative to the parent
        // window. The height of 42 puts the top at (400 - 42) / 2 = 179.
        QCOMPARE(toast->pos(), QPoint((600 - toast->width()) / 2, (400 - 42) / 2));
        QVERIFY(!toast->isWindow());

        ToastWidget* alone = makeToast(nullptr, 5000);
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // Without a parent the toast is a top-level window, and it has to ask to stay above the
        // others.
        QVERIFY(alone->isWindow());
        QVERIFY(alone->windowFlags() & Qt::WindowStaysOnTopHint);
        const QPoint off = alone->geometry().center() - screen->availableGeometry().center();
        // One pixel of difference is allowed because the centre of a rectangle with an even side
        // is rounded to a whole pixel.
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
        delete alone;
    }

    void paintsItsFillAndBorder() {
        ToastWidget* toast = makeToast(m_owner, 5000);
        toast->show();
        // grab() paints the widget into a pixmap, so other windows on the display cannot change
        // the colours read here.
        const QImage shot = toast->grab().toImage();
        QCOMPARE(shot.pixelColor(10, 3), QColor("#F0F9EB"));  // inside, away from the text
        // The antialiased 1-pixel border darkens the edge towards the border colour.
        const QColor edge = shot.pixelColor(toast->width() / 2, 0);
        // Red is F0 in the fill and E1 in the border, so a blend of the two lies from E1 up to
        // just below F0. The alpha check rules out an edge that was not painted at all.
        QVERIFY2(edge.alpha() > 0 && edge.red() < 0xF0 && edge.red() >= 0xE1, qPrintable(edge.name(QColor::HexArgb)));
    }
};

REKORA_TEST_MAIN(TestToasts)
#include "test_toasts.moc"
