// Standard widgets driven on the display: button pixmaps and tooltip strip,
// clickable label and widget, the icon dropdown and the text slider.
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include "comboview.h"
#include "stdbutton.h"
#include "stdicondropdown.h"
#include "stdlabel.h"
#include "stdwidget.h"
#include "testkit/sandbox.h"
#include "textqslider.h"

namespace {

// The default side equals the 16-pixel icon size used with it, so the colour reaches the button
// without scaling.
QPixmap solid(const QColor& c, int side = 16) {
    QPixmap p(side, side);
    p.fill(c);
    return p;
}

// The colour in the middle of what the button shows now; invalid for no icon.
QColor shown(QPushButton* b) {
    // An invalid colour stands for no icon, which lets a test compare with QColor() instead of
    // needing a second check.
    if (b->icon().isNull())
        return QColor();
    // pixmap() without a mode returns the normal variant. A disabled button's icon is thus read as
    // it was set, not greyed by the style.
    const QImage img = b->icon().pixmap(b->iconSize()).toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// sendEvent() delivers before it returns, so the effect can be checked on the next line. It also
// makes the test independent of where the real pointer is.
void sendPlain(QWidget* w, QEvent::Type type) {
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}

// Hidden windows are searched as well, so a tip is found before it has ever been shown. The window
// type is tested too, as an ordinary window could hold a label with the same text.
QWidget* tipWindowWith(const QString& text) {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QLabel* l : top->findChildren<QLabel*>())
            if (l->text() == text && top->windowType() == Qt::ToolTip)
                return top;
    return nullptr;
}

// Both sides are brought to one format first, so a difference in how the pixels are stored does
// not count as a different picture.
bool sameImage(const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

class OpenComboView : public ComboView {
public:
    // viewOptions() is protected in Qt's item views; the subclass exists just to let the test read
    // it.
    QStyleOptionViewItem options() const { return viewOptions(); }
};

// Columns of the text band under the slider's groove that hold the value text.
QPair<int, int> textColumns(TextQSlider& s) {
    const QImage img = s.grab().toImage();
    // Both stay -1 when no text is found, which the caller checks before it uses the columns.
    int first = -1, last = -1;
    // Scanning column by column from the left means the first hit is the left edge and the latest
    // hit the right one. At a height of 60 the rows looked at are 39 to 51.
    for (int x = 0; x < img.width(); ++x)
        for (int y = s.height() / 2 + 9; y < s.height() / 2 + 22 && y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            // The pen's red lies 11 above its green. A threshold of 3 also accepts the paler
            // pixels at the smoothed edges of the digits, while pure grey gives 0.
            if (c.red() - c.green() >= 3) {  // the text pen is rgb(198, 187, 187); the rest is grey
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    return {first, last};
}

}  // namespace

class TestStdWidgets : public QObject {
    Q_OBJECT
private slots:
    void buttonPixmapsFollowEnterPressReleaseLeave() {
        QWidget host;
        StdButton b(&host);
        b.setIconSize(QSize(16, 16));
        // Each state gets a colour of its own, so one pixel is enough to tell which pixmap is
        // showing.
        b.setNormalIcon(solid(Qt::red));
        b.setHoverIcon(solid(Qt::green));
        b.setPressedIcon(solid(Qt::blue));
        b.setDisabledIcon(solid(Qt::gray));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(shown(&b), QColor());  // stored pixmaps show only at the next event

        sendPlain(&b, QEvent::Enter);
        QCOMPARE(shown(&b), QColor(Qt::green));
        QTest::mousePress(&b, Qt::LeftButton);
        QCOMPARE(shown(&b), QColor(Qt::blue));
        QTest::mouseRelease(&b, Qt::LeftButton);
        QCOMPARE(shown(&b), QColor(Qt::green));  // back to what showed before the press
        sendPlain(&b, QEvent::Leave);
        QCOMPARE(shown(&b), QColor(Qt::red));

        // The change of state alone must switch the picture, without a pointer event.
        b.setEnabled(false);
        QCOMPARE(shown(&b), QColor(Qt::gray));
        // Runs the whole pointer sequence on the disabled button; none of it may replace the
        // disabled picture.
        sendPlain(&b, QEvent::Enter);
        QTest::mousePress(&b, Qt::LeftButton);
        QTest::mouseRelease(&b, Qt::LeftButton);
        sendPlain(&b, QEvent::Leave);
        QCOMPARE(shown(&b), QColor(Qt::gray));
        // Enabling returns to the normal picture, not to the one from the last enter or press.
        b.setEnabled(true);
        QCOMPARE(shown(&b), QColor(Qt::red));
    }

    void hoverModeOneSwapsTheIconSize() {
        StdButton b;
        // The first size is for rest and the second for hover; the first applies at once, before
        // any event.
        b.setUseHoverAndSize(StdButtonHoverIconAndSize, QSize(16, 16), QSize(24, 24));
        QCOMPARE(b.iconSize(), QSize(16, 16));
        sendPlain(&b, QEvent::Enter);
        QCOMPARE(b.iconSize(), QSize(24, 24));
        sendPlain(&b, QEvent::Leave);
        QCOMPARE(b.iconSize(), QSize(16, 16));

        // The counterpart: with the other mode an enter leaves the icon size as it was.
        StdButton plain;
        plain.setIconSize(QSize(16, 16));
        plain.setUseHover(StdButtonHoverIcon);
        sendPlain(&plain, QEvent::Enter);
        QCOMPARE(plain.iconSize(), QSize(16, 16));
        QVERIFY(plain.icon().isNull());  // never given pixmaps: an empty icon
    }

    void tooltipStripShowsBelowTheButton() {
        QWidget host;
        host.setGeometry(200, 200, 300, 200);
        // On the heap because the test deletes it later to see what becomes of its tip.
        auto* b = new StdButton(&host);
        b->setGeometry(100, 50, 40, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        b->setToolTips("Pause");
        // The tip is a window of its own and may go away with the button. QPointer turns null
        // then, which the last check relies on.
        QPointer<QWidget> tip = tipWindowWith("Pause");
        QVERIFY(tip);
        QVERIFY(!tip->isVisible());  // only on the next enter
        auto* label = tip->findChild<QLabel*>();
        QCOMPARE(tip->size(), label->size());
        const QSize small = tip->size();
        // The same window must take the new text and fit itself to the label again; a tip of the
        // old width would cut off the longer text.
        b->setToolTips("Pause the recording and keep the file open");
        QVERIFY(tip->width() > small.width());
        QCOMPARE(tip->size(), label->size());

        b->setEnabled(false);  // a disabled button still explains itself
        sendPlain(b, QEvent::Enter);
        QVERIFY(tip->isVisible());
        const QPoint g = b->mapToGlobal(QPoint(0, 0));
        // Centred under the button with a gap of 10. For a tip 60 wide, x is 20 - 30, so it starts
        // 10 pixels left of the button; y is 30 + 10 below the button's top.
        QCOMPARE(tip->pos(), QPoint(g.x() + 40 / 2 - tip->width() / 2, g.y() + 30 + 10));
        sendPlain(b, QEvent::Leave);
        QVERIFY(!tip->isVisible());
        // Brings the tip back so that hiding the button is tested with a visible one. A hidden
        // button may get no leave event to do this.
        sendPlain(b, QEvent::Enter);
        b->hide();
        QVERIFY(!tip->isVisible());
        b->setSelect(true);
        QVERIFY(b->IsSelect());

        delete b;
        // Retried so that a tip deleted through the event loop passes as well.
        QTRY_VERIFY(tip.isNull());
    }

    // A vertical bar's tips sit beside the bar, clear of what lies next to it,
    // and on its right where the screen ends on its left.
    void tooltipBesideTheBarClearsItsNeighbour_data() {
        QTest::addColumn<int>("barX");
        QTest::addColumn<bool>("onTheLeft");
        QTest::newRow("room on the left") << 600 << true;
        QTest::newRow("at the screen's left edge") << 10 << false;
    }
    void tooltipBesideTheBarClearsItsNeighbour() {
        QFETCH(int, barX);
        QFETCH(bool, onTheLeft);
        // Without a frame the bar's outer and inner rectangles agree, so the distances below are
        // not shifted by borders or a title bar.
        QWidget bar(nullptr, Qt::FramelessWindowHint);
        bar.setGeometry(barX, 200, 40, 400);
        auto* b = new StdButton(&bar);
        b->setGeometry(8, 56, 24, 24);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        b->setToolTips("Highlight");
        // The 40 is the clearance on the left, where the neighbour is; the other side uses a gap
        // of 8.
        b->setToolTipsBeside(40);
        QPointer<QWidget> tip = tipWindowWith("Highlight");
        QVERIFY(tip);
        sendPlain(b, QEvent::Enter);
        QVERIFY(tip->isVisible());
        const QRect frame = bar.frameGeometry();
        // Half of the button's height of 24. With the bar at 200 this is 200 + 56 + 12 = 268.
        const int centre = b->mapToGlobal(QPoint(0, 0)).y() + 12;
        QCOMPARE(tip->y() + tip->height() / 2, centre);
        // On the left the tip ends at 600 - 40 = 560. On the right QRect::right() is the last
        // pixel inside, 10 + 40 - 1 = 49, so one is added before the gap and the tip starts at 58.
        if (onTheLeft)
            QCOMPARE(tip->x() + tip->width(), frame.left() - 40);
        else
            QCOMPARE(tip->x(), frame.right() + 1 + 8);
        // Never over a button of the bar.
        QVERIFY(!tip->geometry().intersects(frame));
        sendPlain(b, QEvent::Leave);
    }

    void labelAndWidgetReportClicks() {
        StdLabel label;
        QSignalSpy labelClicks(&label, &StdLabel::sClicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        // The label reports the right button as well, so a receiver cannot tell from sClicked
        // which one was used.
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(labelClicks.count(), 2);

        StdWidget w;
        QSignalSpy enter(&w, &StdWidget::sEnter), leave(&w, &StdWidget::sLeave), clicks(&w, &StdWidget::sClicked),
            focusOut(&w, &StdWidget::sFocusOut), resized(&w, &StdWidget::resized);
        sendPlain(&w, QEvent::Enter);
        sendPlain(&w, QEvent::Leave);
        QTest::mouseClick(&w, Qt::LeftButton);
        // Sent directly, so the widget needs no keyboard focus beforehand.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&w, &out);
        w.resize(123, 45);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(focusOut.count(), 1);
        // Showing the window may bring further resize events, so only a lower limit is certain.
        QVERIFY(resized.count() >= 1);
    }

    // Qt leaves a style sheet background unpainted on a plain QWidget subclass unless its
    // paintEvent draws it. Reading a pixel proves the painting; reading the sheet back would not.
    void widgetPaintsItsStyleSheetBackground() {
        StdWidget w;
        w.setStyleSheet("background-color: #123456;");
        w.resize(40, 40);
        QCOMPARE(w.grab().toImage().pixelColor(20, 20), QColor("#123456"));
    }

    void dropdownPopupHeightFollowsChangeEvents() {
        StdIconDropdown box;
        box.addItems({"a", "b", "c"});
        QWidget* popup = box.view()->window();
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Switching off and on sends change events, which make the box work out its popup height;
        // the enabled state ends as it began.
        box.setEnabled(false);
        box.setEnabled(true);
        QCOMPARE(popup->minimumHeight(), 112);
        for (int i = 0; i < 17; ++i)
            box.addItem(QString::number(i));
        QCOMPARE(popup->minimumHeight(), 112);  // adding items alone changes nothing
        sendPlain(&box, QEvent::FontChange);
        // There are 3 + 17 = 20 items now, counted as 8. Both heights fit 28 for each row plus 28:
        // 3 rows give 112 and 8 rows give 252.
        QCOMPARE(popup->minimumHeight(), 252);  // counted up to 8 rows
        QCOMPARE(box.maxVisibleItems(), 6);
        QVERIFY(dynamic_cast<ComboView*>(box.view()));
    }

    void dropdownIgnoresTheWheel() {
        StdIconDropdown box;
        box.addItems({"a", "b", "c"});
        // The middle of three items leaves room both ways, so a wheel step that got through would
        // show in either direction.
        box.setCurrentIndex(1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (int delta : {-120, 120}) {
            QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&box, &wheel);
            QCOMPARE(box.currentIndex(), 1);
        }
    }

    void dropdownArrowFlipsWithThePopup() {
        StdIconDropdown box;
        box.addItems({"a", "b"});
        box.resize(160, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLabel* tail = nullptr;
        // The arrow label is looked up by being a visible direct child, as no object name is used
        // for it. Another visible QLabel placed straight in the box could be picked up instead.
        for (QLabel* l : box.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->isVisible())
                tail = l;
        QVERIFY(tail);
        QCOMPARE(tail->size(), QSize(8, 5));  // after the resize
        const QPixmap down(":/image/std_dropdown.png"), up(":/image/std_dropup.png");
        // Checked first because two missing pictures would compare as equal and let the later
        // checks pass for nothing.
        QVERIFY(!down.isNull() && !up.isNull());
        QVERIFY(sameImage(tail->pixmap(Qt::ReturnByValue), down));
        QTest::mouseClick(&box, Qt::LeftButton);
        // The arrow has turned by the time the click returns, while the list itself is given time
        // to appear.
        QVERIFY(sameImage(tail->pixmap(Qt::ReturnByValue), up));
        QTRY_VERIFY(box.view()->isVisible());
        box.hidePopup();
        QVERIFY(sameImage(tail->pixmap(Qt::ReturnByValue), down));
    }

    void dropdownKeepsItsOwnRulesFirst() {
        StdIconDropdown box;
        const QString own = box.styleSheet();
        QVERIFY(own.startsWith("StdIconDropdown { background-color: #FFF;"));
        QVERIFY(own.contains("margin: 6px 0 0 0;"));  // basis 30 / 5
        box.setStyleSheet("StdIconDropdown { color: red; }");
        // The box puts its own rules ahead of the caller's. At equal weight the later rule wins in
        // a style sheet, so the caller can still override them.
        QCOMPARE(box.styleSheet(), own + "StdIconDropdown { color: red; }");
        box.onToggled(true);  // already holds the rules: unchanged
        QCOMPARE(box.styleSheet(), own + "StdIconDropdown { color: red; }");
    }

    void listShowsIconsRightOfTheText() {
        OpenComboView view;
        // Read from a view that has neither items nor been shown, so these are its own defaults.
        const QStyleOptionViewItem o = view.options();
        QCOMPARE(o.decorationPosition, QStyleOptionViewItem::Right);
        QCOMPARE(o.displayAlignment, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(o.decorationAlignment, Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    }

    void sliderJumpsToTheClick_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("expected");
        // The value is minimum + (maximum - minimum) * x / width: 100 * 50 / 200 = 25. In the
        // third row 1.5 becomes 1, and in the last 10 + 30 * 150 / 300 = 25.
        QTest::newRow("quarter") << 200 << 0 << 100 << 50 << 25;
        QTest::newRow("left end") << 200 << 0 << 100 << 0 << 0;
        QTest::newRow("truncates") << 200 << 0 << 100 << 3 << 1;
        QTest::newRow("offset range") << 300 << 10 << 40 << 150 << 25;
    }
    void sliderJumpsToTheClick() {
        QFETCH(int, width);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, x);
        QFETCH(int, expected);
        TextQSlider s;
        s.setOrientation(Qt::Horizontal);
        s.setRange(minimum, maximum);
        s.resize(width, 60);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy clicked(&s, &TextQSlider::sliderClicked);
        // The press alone sets the value and sends the signal. The height of 30 is the middle of
        // the slider.
        QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(x, 30));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), expected);
        QCOMPARE(s.value(), expected);
        // The release at the same spot must not move the value again.
        QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(x, 30));
        QCOMPARE(s.value(), expected);
    }

    void sliderTextFollowsTheHandleAndStaysInside_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0;
        QTest::newRow("50") << 50;
        QTest::newRow("100 of 100") << 100;
    }
    void sliderTextFollowsTheHandleAndStaysInside() {
        QFETCH(int, value);
        TextQSlider s;
        s.setOrientation(Qt::Horizontal);
        s.setRange(0, 100);
        s.setValue(value);
        s.resize(200, 60);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // The expected width is measured with this font, so it has to match the one the slider
        // draws with; otherwise the limits below shift.
        QFont font("Inter");
        font.setPointSize(8);
        const int textWidth = QFontMetrics(font).horizontalAdvance(QString::number(value));
        // The text starts 5 left of the handle's share of the width but stays inside. At 0 the -5
        // becomes 0, at 50 it is 95, and at 100 the 195 is cut to 200 minus the text's width.
        const int expectedLeft = qBound(0, 200 * value / 100 - 5, 200 - textWidth);
        const QPair<int, int> cols = textColumns(s);
        QVERIFY2(cols.first >= 0, "no value text drawn");
        QVERIFY2(qAbs(cols.first - expectedLeft) <= 2,
                 qPrintable(QString("text starts at %1, expected %2").arg(cols.first).arg(expectedLeft)));
        // The whole text, where it belongs: neither clipped nor drawn wider.
        QVERIFY(cols.second - cols.first >= textWidth - 4);
        // Two pixels of slack cover the rounding and smoothing of the glyphs at the right edge.
        QVERIFY2(cols.second <= expectedLeft + textWidth + 2, qPrintable(QString::number(cols.second)));
    }
};

// The moc output follows here because this test class, too, is declared in a .cpp with Q_OBJECT.
REKORA_TEST_MAIN(TestStdWidgets)
#include "test_std_widgets.moc"
