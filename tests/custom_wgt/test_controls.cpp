// Widget bases, the dimming mask, buttons, small controls, hints and menus,
// driven with real events.
#include <QDateTime>
#include <utility>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include "arrow_tip_wgt.h"
#include "base_dlg.h"
#include "base_wgt.h"
#include "custom_combox.h"
#include "custom_list_wgt.h"
#include "custom_slider.h"
#include "image_btn.h"
#include "image_btn_level.h"
#include "image_btn_vertical.h"
#include "mask_wgt.h"
#include "mouse_helpers.h"
#include "play_list_menu.h"
#include "select_dev_menu.h"
#include "switch_btn.h"
#include "testkit/sandbox.h"
#include "tip_message.h"

namespace {

// Writes a single-colour PNG into the sandbox and returns its path, since the buttons under test
// load pictures by file name. A second call with the same name overwrites the first file, so
// callers pick a name per picture.
QString picture(const QString& name, QSize size, QColor colour) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    const QString path = testkit::sandboxHome() + "/" + name + ".png";
    img.save(path);
    return path;
}

// Renders at one fixed size and converts to one pixel format, so that comparing two results
// compares pixels and not how the pictures happen to be stored.
QImage icon_image(const QIcon& icon) {
    return icon.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Waits for the first 300 ms of a calendar second, so a test has the rest of
// it for presses that must fall into one second.
void wait_for_fresh_second() {
    // Entered at 640 ms, this polls in 20 ms steps until the clock rolls over into the next
    // second; entered at 120 ms, it returns at once. Either way about 700 ms or more remain.
    while (QDateTime::currentMSecsSinceEpoch() % 1000 > 300)
        QTest::qWait(20);
}

}  // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data fills the table for the test
// of the same stem, which then runs once per row. The tests build their own widgets and feed them
// events directly, so the real cursor plays no part. What outlives a test is the shared mask and
// the pictures in the sandbox.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void base_widgets_press_and_drag_data();
    void base_widgets_press_and_drag();
    void shadow_replaces_earlier_one();

    void mask_follows_named_window();
    void mask_ignores_other_names();
    void shared_mask_moves_between_widgets();

    void switch_counts_one_press_per_second();
    void switch_set_state_and_pictures();
    void image_buttons_icon_size_data();
    void image_buttons_icon_size();
    void image_buttons_hover_and_press();
    void image_btn_strip_frames();

    void combox_wheel_scrolls_area_not_choice();
    void slider_jump_and_seek_data();
    void slider_jump_and_seek();
    void slider_ignores_updates_while_pressed();
    void arrow_tip_layout_and_arrow();
    void list_range_and_load_more();
    void hint_labels_go_away();

    void play_menu_rows();
    void dev_menu_choices_and_width();
};

// Both widget bases have to behave alike, so one body runs twice and the flag picks the class.
void TestControls::base_widgets_press_and_drag_data() {
    QTest::addColumn<bool>("dialog");
    QTest::newRow("base_wgt") << false;
    QTest::newRow("base_dlg") << true;
}

void TestControls::base_widgets_press_and_drag() {
    QFETCH(bool, dialog);
    // Both branches are cast to QWidget* because the conditional operator needs one common type;
    // the unique_ptr then owns whichever was built.
    std::unique_ptr<QWidget> w(dialog ? static_cast<QWidget*>(new base_dlg)
                                      : static_cast<QWidget*>(new base_wgt));
    w->resize(200, 100);
    w->move(300, 200);
    w->setMouseTracking(true);  // moves without a held button arrive too
    w->show();
    // The string form of the signal is needed here: the static type is QWidget, which has no
    // clicked() to point to, and the string is looked up in the real class at run time.
    QSignalSpy clicked(w.get(), SIGNAL(clicked()));
    // The two classes are reached here without a shared base that offers enable_move, so the cast
    // follows the same flag that chose the class.
    auto enable_move = [&](bool on) {
        if (dialog)
            static_cast<base_dlg*>(w.get())->enable_move(on);
        else
            static_cast<base_wgt*>(w.get())->enable_move(on);
    };

    // Move disabled: the press still reports, nothing moves.
    mouse::press(w.get(), QPoint(10, 10));
    mouse::move(w.get(), QPoint(40, 5), Qt::LeftButton);
    mouse::release(w.get(), QPoint(40, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(w->pos(), QPoint(300, 200));

    enable_move(true);
    mouse::press(w.get(), QPoint(10, 10));
    mouse::move(w.get(), QPoint(40, 5), Qt::LeftButton);
    // The window shifts by the pointer's distance from the press point: 300 + (40 - 10) = 330 and
    // 200 + (5 - 10) = 195.
    QCOMPARE(w->pos(), QPoint(330, 195));
    mouse::release(w.get(), QPoint(10, 10));
    mouse::move(w.get(), QPoint(60, 60));
    QCOMPARE(w->pos(), QPoint(330, 195));  // released: no drag

    // A right press also counts as pressed, and only a left release ends it.
    mouse::press(w.get(), QPoint(10, 10), Qt::RightButton);
    // Three presses so far, two left and one right, give three signals, so clicked() belongs to
    // the press and not to the release.
    QCOMPARE(clicked.count(), 3);
    mouse::release(w.get(), QPoint(10, 10), Qt::RightButton);
    mouse::move(w.get(), QPoint(20, 10));
    // The right release did not end the drag, so this move still shifts the window by 20 - 10 =
    // 10, from 330 to 340. The move carries no held button, which shows that the widget goes by
    // its own pressed state.
    QCOMPARE(w->pos(), QPoint(340, 195));
    mouse::release(w.get(), QPoint(10, 10), Qt::LeftButton);
    mouse::move(w.get(), QPoint(30, 10));
    QCOMPARE(w->pos(), QPoint(340, 195));
}

void TestControls::shadow_replaces_earlier_one() {
    base_wgt w;
    QWidget inner(&w);
    w.set_wgt_shadow(&inner);
    // A QPointer turns null when its object is deleted, which is how the test sees the first
    // effect go once the second call has installed a new one.
    QPointer<QGraphicsEffect> first = inner.graphicsEffect();
    QVERIFY(first);
    w.set_wgt_shadow(&inner);
    QVERIFY(first.isNull());
    QVERIFY(inner.graphicsEffect());
    QVERIFY(w.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
}

void TestControls::mask_follows_named_window() {
    QWidget window;
    window.setObjectName("record_main_frame");
    window.resize(400, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* inner = new QWidget(&window);
    layout->addWidget(inner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window is already on screen when the mask is built, so the mask has to fit itself to
    // inner and show at once, without a show event of the window to prompt it.
    mask_wgt mask(QStringList{"record_main_frame"}, inner);
    QCOMPARE(mask.parentWidget(), inner);
    QCOMPARE(mask.size(), inner->size());
    QCOMPARE(mask.pos(), QPoint(0, 0));
    QVERIFY(mask.isVisible());
    QVERIFY(!mask.isWindow());

    window.hide();
    // isHidden() is true only for a widget hidden in its own right, not for a child of a hidden
    // parent. It therefore proves that the mask reacted to the window, where isVisible() would be
    // false anyway.
    QVERIFY(mask.isHidden());
    window.show();
    QVERIFY(mask.isVisible());
    // After the window is shown again its focus rests on the window itself, neither on inner nor
    // on the mask.
    QCOMPARE(window.focusWidget(), &window);
}

void TestControls::mask_ignores_other_names() {
    QWidget window;
    window.setObjectName("Record_main_frame");  // differs only in case
    window.resize(200, 200);
    window.show();
    mask_wgt by_case(QStringList{"record_main_frame"}, &window);
    mask_wgt empty(QStringList{}, &window);
    window.hide();
    window.show();
    // Both masks are hidden explicitly first. A child hidden this way stays hidden when its parent
    // is shown, so a mask that reappeared would have matched the window's name.
    by_case.hide();
    empty.hide();
    window.hide();
    window.show();
    QVERIFY(by_case.isHidden());
    QVERIFY(empty.isHidden());
}

void TestControls::shared_mask_moves_between_widgets() {
    mask_wgt* shared = mask_wgt::instance();
    QCOMPARE(mask_wgt::instance(), shared);
    // The shared mask starts hidden and without names; it follows no window by name and depends on
    // setMainWidget to place it.
    QVERIFY(shared->isHidden());
    QVERIFY(shared->names().isEmpty());
    QWidget a;
    a.resize(300, 120);
    a.show();
    // Handing over a widget does three things in one call: the mask becomes its child, takes its
    // size and shows. A null widget hides the mask again.
    shared->setMainWidget(&a);
    QCOMPARE(shared->parentWidget(), &a);
    QCOMPARE(shared->size(), QSize(300, 120));
    QVERIFY(shared->isVisible());
    shared->setMainWidget(nullptr);
    QVERIFY(shared->isHidden());
}

void TestControls::switch_counts_one_press_per_second() {
    switch_btn sw;
    sw.loadPixmap(":/image/icon_radio.png", ":/image/icon_unradio.png");
    QSignalSpy statu(&sw, &switch_btn::switchBtnStatu);
    QSignalSpy clicked(&sw, &QPushButton::clicked);

    // The switch drops a second press within the same calendar second, so both clicks below must
    // land in one; starting late in a second could split them.
    wait_for_fresh_second();
    mouse::click(&sw, QPoint(5, 5));  // counted: off
    mouse::click(&sw, QPoint(5, 5));  // same second: dropped
    QCOMPARE(statu.count(), 1);
    QCOMPARE(statu.at(0).at(0).toBool(), false);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(sw.getSwitchStatu(), false);

    // A right press never counts, and its release does nothing alone.
    QTest::qWait(1000);
    // A full second has passed, so a press could count again. The right click neither counts nor
    // uses up this second, as the left click right after it is still accepted.
    mouse::click(&sw, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(statu.count(), 1);

    mouse::click(&sw, QPoint(5, 5));  // next second: on again
    QCOMPARE(statu.count(), 2);
    QCOMPARE(statu.at(1).at(0).toBool(), true);
    // The "on" picture is back, so the icon follows the state and not merely the number of clicks.
    QCOMPARE(icon_image(sw.icon()), icon_image(QIcon(":/image/icon_radio.png")));
}

void TestControls::switch_set_state_and_pictures() {
    switch_btn sw;
    sw.loadPixmap(":/image/icon_radio.png", ":/image/icon_unradio.png");
    QVERIFY(sw.getSwitchStatu());
    QCOMPARE(icon_image(sw.icon()), icon_image(QIcon(":/image/icon_radio.png")));
    QSignalSpy statu(&sw, &switch_btn::switchBtnStatu);
    // The switch starts on, so setting it on again is no change and emits nothing; setting it off
    // afterwards emits exactly once.
    sw.setSwitchStatu(true);
    QCOMPARE(statu.count(), 0);
    sw.setSwitchStatu(false);
    QCOMPARE(statu.count(), 1);
    QCOMPARE(statu.at(0).at(0).toBool(), false);
    QCOMPARE(icon_image(sw.icon()), icon_image(QIcon(":/image/icon_unradio.png")));
    // This call does more than store a picture: it leaves the button disabled.
    sw.setDisableIcon(":/image/icon_check.png");
    QVERIFY(!sw.isEnabled());
}

// The icon label takes half the picture's side. For 41 that is 20.5, which one class turns into 21
// and the other into 20, so the two columns differ in the odd row.
void TestControls::image_buttons_icon_size_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("vertical");
    QTest::newRow("even") << 40 << 20 << 20;
    QTest::newRow("odd rounds for level, truncates for vertical") << 41 << 21 << 20;
}

void TestControls::image_buttons_icon_size() {
    QFETCH(int, side);
    QFETCH(int, level);
    QFETCH(int, vertical);
    // The side is part of the file name, so the rows write separate pictures and none reads the
    // file of another.
    const QString n = picture(QString("n%1").arg(side), QSize(side, side), Qt::red);
    image_btn_level lb;
    lb.set_icon(n, n, n);
    QCOMPARE(lb.findChild<QLabel*>("lab_icon")->size(), QSize(level, level));
    image_btn_level one;
    // With a single picture the label must get the same size as with three.
    one.set_icon(n);
    QCOMPARE(one.findChild<QLabel*>("lab_icon")->size(), QSize(level, level));
    image_btn_vertical vb;
    vb.set_icon(n, n, n);
    QList<QLabel*> labels = vb.findChildren<QLabel*>();
    // The vertical button's icon is taken as the first label among its children, so the order in
    // which that class creates its labels matters here.
    QCOMPARE(labels.first()->size(), QSize(vertical, vertical));
}

void TestControls::image_buttons_hover_and_press() {
    const QString n = picture("hn", QSize(40, 40), Qt::red);
    const QString h = picture("hh", QSize(40, 40), Qt::blue);
    image_btn_level lb;
    // Normal and hover pictures differ in colour, so one pixel tells which of them is drawn.
    lb.set_icon(n, h, n);
    // The values are size, family and weight, followed by colours: the first shows at rest, the
    // second under the pointer.
    lb.set_text_style("14", "Poppins", "400", "#797979", "#ffffff", "#000000");
    auto* text = lb.findChild<QLabel*>("lab_text");
    auto* icon = lb.findChild<QLabel*>("lab_icon");
    QCOMPARE(text->styleSheet(),
             QString("QLabel{font-family: Poppins;font-weight: 400;font-size: 14px;color:#797979;}"));
    QEvent enter(QEvent::Enter);
    // Sent straight to the widget, so the hover state changes at once and without a real pointer.
    // The event objects live on the stack and are sent again further down.
    QApplication::sendEvent(&lb, &enter);
    QVERIFY(text->styleSheet().contains("color:#ffffff;"));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&lb, &leave);
    QVERIFY(text->styleSheet().contains("color:#797979;"));

    lb.enable_hover_state(false);
    // With the hover state off, entering keeps both the text colour and the picture at their
    // resting look: #797979 and red.
    QApplication::sendEvent(&lb, &enter);
    QVERIFY(text->styleSheet().contains("color:#797979;"));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));

    // One picture only: it stays under the pointer.
    image_btn_level single;
    single.set_icon(n);
    single.enable_hover_state(true);
    QApplication::sendEvent(&single, &enter);
    QVERIFY(!single.findChild<QLabel*>("lab_icon")->pixmap(Qt::ReturnByValue).isNull());

    QSignalSpy level_click(&lb, &image_btn_level::sig_mouse_click);
    image_btn_vertical vb;
    QSignalSpy vertical_click(&vb, &image_btn_vertical::clicked);
    mouse::press(&lb, QPoint(3, 3), Qt::RightButton);
    mouse::release(&lb, QPoint(3, 3), Qt::RightButton);
    mouse::press(&vb, QPoint(3, 3), Qt::RightButton);
    // Adding the counts checks both buttons at once, as neither can be negative.
    QCOMPARE(level_click.count() + vertical_click.count(), 0);
    // Both click on the release over them, as a push button does: a tile
    // that opened its page on the press left the page without its first click.
    const std::pair<QWidget*, QSignalSpy*> buttons[] = {{&lb, &level_click}, {&vb, &vertical_click}};
    for (const auto& [button, clicks] : buttons) {
        mouse::press(button, QPoint(3, 3));
        QCOMPARE(clicks->count(), 0);
        mouse::release(button, QPoint(3, 3));
        QCOMPARE(clicks->count(), 1);
        mouse::press(button, QPoint(3, 3));
        // The release at x = -20 lies outside the button: no click follows, yet it ends the press.
        // Otherwise the lone release afterwards would be taken for its end and count.
        mouse::release(button, QPoint(-20, 3));
        QCOMPARE(clicks->count(), 1);
        mouse::release(button, QPoint(3, 3));  // a release with no press of its own
        QCOMPARE(clicks->count(), 1);
    }
}

void TestControls::image_btn_strip_frames() {
    QImage strip(202, 50, QImage::Format_ARGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int x = 0; x < 202; ++x)
        for (int y = 0; y < 50; ++y)
            strip.setPixelColor(x, y, colours[qMin(x / 50, 3)]);
    const QString path = testkit::sandboxHome() + "/strip.png";
    strip.save(path);

    image_btn b;
    b.loadPixmap(path);
    // The button takes the size of one frame, 202 / 4 = 50 in whole numbers, and the two columns
    // left over belong to no frame.
    QCOMPARE(b.size(), QSize(50, 50));
    const image_btn::emButtonStatu looks[] = {image_btn::statu_normal, image_btn::statu_hover,
                                              image_btn::statu_pressed, image_btn::statu_disabled};
    for (int i = 0; i < 4; ++i) {
        const QImage f = b.getStatuPixmap(looks[i]).toImage();
        QCOMPARE(f.size(), QSize(50, 50));
        // Opposite corners are probed because a cut shifted by even one pixel would bring a
        // neighbour's colour into one of them.
        QCOMPARE(f.pixelColor(0, 0), colours[i]);
        QCOMPARE(f.pixelColor(49, 49), colours[i]);
    }
    // A picture that fails to load must leave the button as it was, including the size taken from
    // the earlier strip.
    b.loadPixmap(testkit::sandboxHome() + "/missing.png");  // nothing changes
    QCOMPARE(b.size(), QSize(50, 50));

    QSignalSpy clicked(&b, &QPushButton::clicked);
    // Qt does not hand mouse events to a disabled widget, so the click is lost before the button
    // could count it.
    b.setEnabled(false);
    mouse::click(&b, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);
    b.setEnabled(true);
    mouse::click(&b, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
}

void TestControls::combox_wheel_scrolls_area_not_choice() {
    QScrollArea area;
    area.resize(200, 100);
    auto* content = new QWidget;
    content->resize(180, 1000);
    auto* box = new custom_combox(content);
    box->addItems({"a", "b", "c"});
    // The middle entry is chosen so that a wheel turn in either direction would change the index
    // if the box reacted to it.
    box->setCurrentIndex(1);
    box->move(10, 10);
    area.setWidget(content);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(area.verticalScrollBar()->value(), 0);
    const QPoint at(5, 5);
    // An angle delta of -120 is one notch of an ordinary wheel, turned down.
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), 1);
    // Left unaccepted, the toolkit hands a real wheel turn on to the scroll area.
    QVERIFY(!wheel.isAccepted());
    // The same event goes to the viewport by hand, to show that the area has room to scroll and
    // does so.
    QApplication::sendEvent(area.viewport(), &wheel);
    QVERIFY(area.verticalScrollBar()->value() > 0);
}

// The expected seek is the release position divided by the width of 200: 150 gives 0.75, 250 gives
// 1.25 and -20 gives -0.1. It is not clamped, so receivers can get values below 0 and above 1.
void TestControls::slider_jump_and_seek_data() {
    QTest::addColumn<int>("release_x");
    QTest::addColumn<float>("seek");
    QTest::newRow("inside") << 150 << 0.75f;
    QTest::newRow("beyond the end") << 250 << 1.25f;
    QTest::newRow("before the start") << -20 << -0.1f;
}

void TestControls::slider_jump_and_seek() {
    QFETCH(int, release_x);
    QFETCH(float, seek);
    custom_slider s;
    s.setOrientation(Qt::Horizontal);
    s.setRange(0, 100);
    s.resize(200, 20);
    s.show();
    QSignalSpy spy(&s, &custom_slider::sig_seek_pos);
    mouse::press(&s, QPoint(50, 10));
    // The press alone moves the handle to the pointer: 50 of 200 px in a range of 0 to 100 is 25.
    QCOMPARE(s.value(), 25);
    mouse::release(&s, QPoint(release_x, 10));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), seek);

    custom_slider v;
    v.setOrientation(Qt::Vertical);
    v.setRange(0, 10);
    v.resize(20, 100);
    v.show();
    mouse::press(&v, QPoint(10, 30));
    // A vertical slider counts from the bottom: y = 30 of 100 leaves 70 px below, which is 7 in a
    // range of 0 to 10.
    QCOMPARE(v.value(), 7);
}

void TestControls::slider_ignores_updates_while_pressed() {
    custom_slider s;
    s.setOrientation(Qt::Horizontal);
    s.setRange(0, 100);
    s.resize(200, 20);
    s.show();
    mouse::press(&s, QPoint(100, 10));
    QCOMPARE(s.value(), 50);
    // Between press and release the user's position wins and set_value is dropped, not kept for
    // later: after the release the same value has to be set again to take effect.
    s.set_value(10);
    QCOMPARE(s.value(), 50);
    mouse::release(&s, QPoint(100, 10));
    s.set_value(10);
    QCOMPARE(s.value(), 10);
}

void TestControls::arrow_tip_layout_and_arrow() {
    QWidget owner;
    arrow_tip_wgt tip(&owner);
    QCOMPARE(tip.size(), QSize(150, 200));
    tip.setText("Pick the window to record", true, 30, 8, 4, 4, 2, false);
    auto* label = tip.findChild<QLabel*>();
    const QSize l = label->size();
    QCOMPARE(tip.size(), QSize(l.width() + 8, l.height() + 8));
    // The tip has not been shown, so no event has laid it out yet; activate() applies the new
    // margins at once.
    tip.layout()->activate();
    // The label starts 4 px in and stops 4 px short of the right edge. Below it 6 px stay free, so
    // with a tip 8 px taller than l the label ends up 2 px taller than l.
    QCOMPARE(label->geometry(), QRect(4, 0, tip.width() - 8, tip.height() - 6));

    // Painting onto a transparent image makes alpha the test: zero means that nothing was drawn at
    // that pixel.
    auto render = [&] {
        QImage img(tip.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        tip.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        return img;
    };
    const int H = tip.height();
    QImage with_arrow = render();
    // The row H - 2 lies in the 6 px strip under the label, where only the arrow can leave paint:
    // x = 34 meets it and x = 10 does not.
    QVERIFY(qAlpha(with_arrow.pixel(34, H - 2)) > 0);       // arrow tip area
    QCOMPARE(qAlpha(with_arrow.pixel(10, H - 2)), 0);       // beside the arrow

    // The second call turns the arrow off on the same tip. The label pointer is used again below,
    // so setText has to keep its label and not create another.
    tip.setText("Pick the window to record", false, 30, 8, 4, 4, 2, true);
    QCOMPARE(label->size(), l);  // same label, re-texted
    tip.layout()->activate();
    QCOMPARE(label->geometry().top(), 2);
    QImage plain = render();
    // The whole row is scanned, as the arrow might otherwise just have moved to another x.
    for (int x = 0; x < tip.width(); ++x)
        QCOMPARE(qAlpha(plain.pixel(x, H - 2)), 0);
    QVERIFY(qAlpha(plain.pixel(tip.width() / 2, H / 2)) > 0);

    QSignalSpy clicked(&tip, &arrow_tip_wgt::clicked);
    mouse::press(&tip, QPoint(5, 5), Qt::RightButton);
    // A left press is enough for the signal; the right press before it adds nothing to the count.
    mouse::press(&tip, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
}

void TestControls::list_range_and_load_more() {
    custom_list_wgt list;
    list.resize(200, 400);
    // The upper bound comes first here, then the lower one, the reverse of QScrollBar::setRange.
    list.set_min_max_slider(100, 0);
    QCOMPARE(list.verticalScrollBar()->minimum(), 0);
    QCOMPARE(list.verticalScrollBar()->maximum(), 100);
    QSignalSpy changed(&list, &custom_list_wgt::sig_slider_changed);
    QSignalSpy at_end(&list, &custom_list_wgt::sig_slider_max_value);
    list.slot_slider_changed(40);
    list.slot_slider_changed(100);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 100);
    // Both calls report a change, but only 100, the maximum set above, also counts as reaching the
    // end.
    QCOMPARE(at_end.count(), 1);

    QSignalSpy more(&list, &custom_list_wgt::sig_load_more_item);
    list.addItems({"one", "two"});  // 80 px of rows in 400
    auto wheel = [&](int dy) {
        QWheelEvent e(QPointF(5, 5), QPointF(list.mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &e);
    };
    wheel(120);
    QCOMPARE(more.count(), 0);
    // The rows do not fill the list, so there is no scrolling to announce the end; a turn down has
    // to ask for more instead. A turn up asks for nothing.
    wheel(-120);
    QCOMPARE(more.count(), 1);
    for (int i = 0; i < 10; ++i)
        list.addItem(QString::number(i));  // 480 px: full
    wheel(-120);
    QCOMPARE(more.count(), 1);

    QSignalSpy bar(&list, &custom_list_wgt::sig_show_scroll_bar);
    list.show();
    for (int i = 0; i < 40; ++i)
        list.addItem(QString::number(i));
    // The scroll range is worked out while events are handled; without this step set_value(3)
    // might meet a range that is still empty.
    QCoreApplication::processEvents();
    list.set_value(3);  // the list's own scroll bar moves
    QCOMPARE(list.get_value(), 3);
    list.hide();
    // Exactly two signals by now, true first and false last, so further rows and scrolling do not
    // repeat the announcement.
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.at(0).at(0).toBool(), true);
    QCOMPARE(bar.at(1).at(0).toBool(), false);
}

void TestControls::hint_labels_go_away() {
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    tip_message::showHintLabel(&parent, "Saved", "14px", "#FFFFFF", "#5C5C5C", 0, 0, 50,
                               QSize(20, 10));
    // Held through a QPointer because the hint deletes its own frame; a plain pointer would dangle
    // when it is checked below.
    QPointer<QFrame> fading = parent.findChild<QFrame*>();
    QVERIFY(fading);
    auto* label = fading->findChild<QLabel*>();
    QCOMPARE(label->styleSheet(),
             QString("QLabel{background:#5C5C5C;color:#FFFFFF;font-size:14px ;border-radius:5px;"
                     "font-family:Poppins}"));
    QCOMPARE(fading->size(), label->size());
    // With both offsets 0 the hint is centred: a frame 60 px wide in the parent's 400 would start
    // at (400 - 60) / 2 = 170.
    QCOMPARE(fading->pos(), QPoint((400 - fading->width()) / 2, (300 - fading->height()) / 2));
    QTRY_VERIFY(fading.isNull());

    QWidget other;
    other.resize(300, 200);
    other.show();
    tip_message::showHintLabelV3(&other, "Copied", "12px", "#FFFFFF", "#000000", 0, 0, 50);
    QPointer<QFrame> kept = other.findChild<QFrame*>();
    QVERIFY(kept && kept->isVisible());
    QTRY_VERIFY(kept->isHidden());
    // Gives a deferred deletion time to run, so the check below proves that this variant hides its
    // frame and keeps it, unlike the first, whose frame goes away.
    QTest::qWait(50);
    QVERIFY(!kept.isNull());
}

void TestControls::play_menu_rows() {
    play_list_menu menu;
    menu.show();
    QSignalSpy action(&menu, &play_list_menu::sig_click_action);
    QWidget* file = menu.findChild<QWidget*>("wgt_file");
    auto* file_text = menu.findChild<QLabel*>("label_6");
    auto* file_icon = menu.findChild<QLabel*>("label_5");
    const QImage normal = QPixmap(":/image/file_manage/icon_file_n.png").toImage();
    const QImage hover = QPixmap(":/image/file_manage/icon_file_p.png").toImage();

    QEvent enter(QEvent::Enter);
    // The event goes to the row, while the menu answers by changing the text colour and the
    // picture of two labels.
    QApplication::sendEvent(file, &enter);
    QVERIFY(file_text->styleSheet().contains("#FF7D38"));
    QCOMPARE(file_icon->pixmap(Qt::ReturnByValue).toImage(), hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(file, &leave);
    QVERIFY(file_text->styleSheet().contains("#101417"));
    QCOMPARE(file_icon->pixmap(Qt::ReturnByValue).toImage(), normal);

    mouse::press(file, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(action.count(), 0);
    QVERIFY(menu.isVisible());
    mouse::press(file, QPoint(5, 5));
    // A left press on a row suffices: the signal carries the row's object name and the menu hides.
    // Renaming a row in the form therefore changes what receivers get.
    QCOMPARE(action.count(), 1);
    QCOMPARE(action.at(0).at(0).toString(), QString("wgt_file"));
    QVERIFY(menu.isHidden());

    menu.visible_edit(false);
    menu.show();
    int shown = 0;
    // isVisible() needs visible ancestors too, hence the show() before counting. One of the five
    // rows is gone, so 4 remain.
    for (const char* row : {"wgt_play", "wgt_edit", "wgt_file", "wgt_name", "wgt_del"})
        shown += menu.findChild<QWidget*>(row)->isVisible() ? 1 : 0;
    QCOMPARE(shown, 4);
}

void TestControls::dev_menu_choices_and_width() {
    select_dev_menu menu;
    QList<bool> hidden_when_emitted;
    QList<QList<QVariant>> choices;
    connect(&menu, &select_dev_menu::sig_custom_select, this, [&](bool fixed, int w, int h) {
        // Notes the menu's state at the moment of the signal, since checking after the click could
        // not tell whether the menu hid before or after emitting.
        hidden_when_emitted << menu.isHidden();
        choices << QList<QVariant>{fixed, w, h};
    });
    const struct {
        const char* button;
        bool fixed;
        int w, h;
    } rows[] = {{"btn_select", false, 0, 0},
                {"btn_1280_720", true, 1280, 720},
                {"btn_854_480", true, 854, 480},
                {"btn_640_480", true, 640, 480}};
    for (const auto& r : rows) {
        // Shown again in each round, because the previous choice has hidden it.
        menu.show();
        QTest::mouseClick(menu.findChild<QPushButton*>(r.button), Qt::LeftButton);
        QCOMPARE(choices.last(), (QList<QVariant>{r.fixed, r.w, r.h}));
        QVERIFY(hidden_when_emitted.last());
    }

    // Its hide() is a signal: calling it leaves the menu on screen.
    menu.show();
    QSignalSpy hide_signal(&menu, &select_dev_menu::hide);
    menu.hide();
    QCOMPARE(hide_signal.count(), 1);
    QVERIFY(menu.isVisible());
    // The class's own hide name covers the inherited one, so only the qualified call really takes
    // the menu off the screen.
    menu.QWidget::hide();

    auto* select = menu.findChild<QPushButton*>("btn_select");
    const QFontMetrics fm(select->font());
    select->setText("Sel");
    QVERIFY(fm.horizontalAdvance("Sel") < 90);
    menu.show();
    // A text under 90 px gives the minimum of 94. A longer one gives its own width plus 16, so 200
    // px of text would make the menu 216 wide.
    QCOMPARE(menu.width(), 94);
    menu.QWidget::hide();
    const QString wide = "Select a custom region of the screen";
    select->setText(wide);
    menu.show();
    QCOMPARE(menu.width(), fm.horizontalAdvance(wide) + 16);
    menu.QWidget::hide();

    // A language switch re-texts the buttons and refits the width as a show
    // does: never narrower than 94, which the fixed sizes' entries need.
    QTranslator german;
    QVERIFY(german.load(":/ts/lang_German.qm"));
    QCoreApplication::installTranslator(&german);
    // Retried because the language change reaches the widgets through the event loop. The trailing
    // space is part of the translated text.
    QTRY_COMPARE(select->text(), QString("Auswählen "));
    QVERIFY(fm.horizontalAdvance("Auswählen ") < 90);
    // Fixed width (the hidden window's geometry itself follows asynchronously).
    QCOMPARE(menu.minimumWidth(), 94);
    // Equal minimum and maximum mean that the width is fixed, so reading the limits is enough.
    QCOMPARE(menu.maximumWidth(), menu.minimumWidth());
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(select->text(), QString("Select "));
}

REKORA_TEST_MAIN(TestControls)
#include "test_controls.moc"
