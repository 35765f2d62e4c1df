// The drawing tool bar and its colour and size popups, clicked as a user
// clicks them: what each button emits, which popup opens where, and what each
// popup remembers.

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "../record_box/find_child.h"
#include "color_ctrl_pannel.h"
#include "shape_ctrl_panel.h"
#include "testkit/sandbox.h"

namespace {
// Flattens one recorded signal into "option colour size", so a whole emission is compared as one
// string. An invalid colour gets its own word because QColor::name() would print it as "#000000",
// the same text the close and history buttons are expected to give.
QString emission(const QList<QVariant>& args) {
    const QColor color = args.at(1).value<QColor>();
    return QStringLiteral("%1 %2 %3")
        .arg(args.at(0).value<shape_option>())
        .arg(color.isValid() ? color.name() : QStringLiteral("invalid"))
        .arg(args.at(2).toInt());
}

// The spy is declared after the bar because members are built in that order and destroyed in
// reverse, so it attaches to a finished bar and is gone before the bar is.
struct bar_fixture {
    shape_ctrl_panel bar;
    QSignalSpy spy{&bar, &shape_ctrl_panel::sig_darw_shape_option};
    bar_fixture() {
        // A fixed place: popups_open_beside_their_tool works out its expected positions from (600,
        // 100).
        bar.move(600, 100);
        bar.show();
    }
    QPushButton* button(const char* name) { return child<QPushButton>(&bar, name); }
    // Returns the newest emission and removes it, or an empty string if nothing was recorded.
    // Since only one is taken, a second signal from the same click would stay in the spy, which is
    // what the later checks for size 0 catch.
    QString click(const char* name) {
        button(name)->click();
        return spy.isEmpty() ? QString() : emission(spy.takeLast());
    }
    color_ctrl_pannel* popup(const char* name) { return bar.pannel_of(button(name)); }
    // Clicks a colour or size button inside the popup of `tool`. The spy listens to the bar, not
    // the popup, so a result here means the bar emitted the tool's option again with the new
    // choice.
    QString pick(const char* tool, const char* name) {
        child<QPushButton>(popup(tool), name)->click();
        return spy.isEmpty() ? QString() : emission(spy.takeLast());
    }
};
}  // namespace

class test_drawing_tool_bar : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy keeps arguments as QVariant, so the enum must be known to the meta-type system
    // under the name the signal uses.
    void initTestCase() { qRegisterMetaType<shape_option>("shape_option"); }

    // Options 12 to 14 have no row: they belong to the history buttons, which start disabled and
    // are covered by the next test.
    void first_click_of_each_button_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("cursor") << "btn_cursor" << "0 invalid 0";
        QTest::newRow("pen") << "btn_free_pen" << "1 #f14b48 3";
        QTest::newRow("highlight") << "btn_highlight" << "2 #f14b48 3";
        QTest::newRow("line") << "btn_line" << "3 #f14b48 3";
        QTest::newRow("arrow") << "btn_arrow" << "4 #f14b48 3";
        QTest::newRow("rectangle") << "btn_rect" << "5 #f14b48 3";
        QTest::newRow("ellipse") << "btn_ellipse" << "6 #f14b48 3";
        QTest::newRow("numbering") << "btn_label" << "7 #f14b48 3";
        QTest::newRow("text") << "btn_text" << "8 #f14b48 24";
        QTest::newRow("whiteboard") << "btn_board" << "9 #ffffff 0";
        QTest::newRow("pin") << "btn_pin" << "10 #f14b48 3";
        QTest::newRow("mosaic") << "btn_mosaic" << "11 #f14b48 3";
        QTest::newRow("close") << "btn_close" << "15 #000000 0";
    }
    void first_click_of_each_button() {
        QFETCH(QString, button);
        QFETCH(QString, emitted);
        bar_fixture f;
        QCOMPARE(f.click(qPrintable(button)), emitted);
        // click() already took one emission, so an empty spy proves that the button emitted
        // exactly once.
        QCOMPARE(f.spy.size(), 0);
    }

    void history_buttons_follow_the_layer_state() {
        bar_fixture f;
        for (const char* name : {"btn_pre", "btn_next", "btn_clear"}) {
            QVERIFY(!f.button(name)->isEnabled());
            // A real mouse event rather than click(), to show that a disabled button swallows what
            // the user does.
            QTest::mouseClick(f.button(name), Qt::LeftButton);
        }
        QCOMPARE(f.spy.size(), 0);
        // The flags stand for btn_pre, btn_next and btn_clear in that order: with the middle one
        // false, only btn_next stays disabled.
        f.bar.set_undo_redo_state(true, false, true);
        QVERIFY(f.button("btn_pre")->isEnabled());
        QVERIFY(!f.button("btn_next")->isEnabled());
        QCOMPARE(f.click("btn_pre"), QStringLiteral("12 #000000 0"));
        QCOMPARE(f.click("btn_clear"), QStringLiteral("14 #000000 0"));
        f.bar.set_undo_redo_state(true, true, true);
        QCOMPARE(f.click("btn_next"), QStringLiteral("13 #000000 0"));
        QVERIFY(f.button("btn_pre")->styleSheet().contains("icon_pre_d.png"));
    }

    void tools_act_as_one_choice() {
        bar_fixture f;
        QCOMPARE(f.click("btn_free_pen"), QStringLiteral("1 #f14b48 3"));
        QVERIFY(f.popup("btn_free_pen")->isVisible());
        QCOMPARE(f.click("btn_free_pen"), QStringLiteral("1 #f14b48 3"));  // again: still checked, emitted again
        QVERIFY(f.button("btn_free_pen")->isChecked());

        QCOMPARE(f.click("btn_line"), QStringLiteral("3 #f14b48 3"));
        QVERIFY(!f.button("btn_free_pen")->isChecked());
        QVERIFY(!f.popup("btn_free_pen")->isVisible());
        QVERIFY(f.popup("btn_line")->isVisible());

        QCOMPARE(f.click("btn_cursor"), QStringLiteral("0 invalid 0"));
        // The cursor opens no popup of its own, but choosing it still has to close the one left by
        // the line tool.
        QVERIFY(!f.popup("btn_line")->isVisible());
        for (const char* name : {"btn_free_pen", "btn_line", "btn_rect"})
            QVERIFY(!f.button(name)->isChecked());
        QVERIFY(f.button("btn_cursor")->isChecked());
        QCOMPARE(f.bar.current_pannel(), f.popup("btn_line"));  // stays referenced while hidden
    }

    void each_tool_keeps_its_own_choices() {
        bar_fixture f;
        f.click("btn_free_pen");
        // Each pick changes one value and keeps the other: blue leaves the size at 3, then the
        // size 16 leaves the colour blue.
        QCOMPARE(f.pick("btn_free_pen", "btn_blue"), QStringLiteral("1 #336df3 3"));
        QCOMPARE(f.pick("btn_free_pen", "btn_16px"), QStringLiteral("1 #336df3 16"));
        QCOMPARE(f.click("btn_line"), QStringLiteral("3 #f14b48 3"));
        // The object name is not the emitted size: btn_12px gives 8 here, while btn_16px gives 16.
        // The checks go by the emitted number.
        QCOMPARE(f.pick("btn_line", "btn_12px"), QStringLiteral("3 #f14b48 8"));
        f.click("btn_cursor");
        // After the line tool and the cursor, the pen returns with both of its earlier picks,
        // while the arrow below still starts from red and 3.
        QCOMPARE(f.click("btn_free_pen"), QStringLiteral("1 #336df3 16"));
        QCOMPARE(f.click("btn_arrow"), QStringLiteral("4 #f14b48 3"));
        QCOMPARE(f.pick("btn_arrow", "btn_16px"), QStringLiteral("4 #f14b48 16"));
        QCOMPARE(f.click("btn_text"), QStringLiteral("8 #f14b48 24"));
        QCOMPARE(f.pick("btn_text", "btn_48px"), QStringLiteral("8 #f14b48 48"));
        QCOMPARE(f.pick("btn_text", "btn_48px"), QStringLiteral("8 #f14b48 48"));  // the checked one again
        QVERIFY(qobject_cast<QWidget*>(f.popup("btn_text"))->findChild<QPushButton*>("btn_36px"));
    }

    // `top` is the popup's offset below the bar's top edge, and `pointer` is the height inside the
    // popup where its pointer begins. For the ellipse the popup sits 125 down and the pointer 121
    // further, so it begins 246 below the bar's top.
    void popups_open_beside_their_tool_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("pointer");
        QTest::newRow("pen") << "btn_free_pen" << 0 << 65;
        QTest::newRow("highlight") << "btn_highlight" << 0 << 105;
        QTest::newRow("line") << "btn_line" << 0 << 143;
        QTest::newRow("arrow") << "btn_arrow" << 50 << 118;
        QTest::newRow("rectangle") << "btn_rect" << 85 << 126;
        QTest::newRow("ellipse") << "btn_ellipse" << 125 << 121;
        QTest::newRow("numbering") << "btn_label" << 170 << 121;
        QTest::newRow("text") << "btn_text" << 200 << 121;
        QTest::newRow("pin") << "btn_pin" << 0 << 20;
        QTest::newRow("mosaic") << "btn_mosaic" << 0 << 20;
    }
    void popups_open_beside_their_tool() {
        QFETCH(QString, tool);
        QFETCH(int, top);
        QFETCH(int, pointer);
        bar_fixture f;
        f.click(qPrintable(tool));
        color_ctrl_pannel* popup = f.popup(qPrintable(tool));
        // The popup stands left of the bar by its 24-pixel panel and a 10-pixel gap: 600 - 34 =
        // 566.
        QCOMPARE(popup->pos(), QPoint(600 - 24 - 10, 100 + top));
        // The pointer: grey just right of the panel, at the placed height.
        const QImage look = popup->grab().toImage();
        // Column 25 lies beyond the 24-pixel panel but still within the popup's width. A grey
        // pixel 5 below `pointer` and a transparent one 3 above it enclose the pointer's upper
        // edge.
        QCOMPARE(look.pixelColor(25, pointer + 5).rgb(), QColor(92, 92, 92).rgb());
        QCOMPARE(look.pixelColor(25, pointer - 3).alpha(), 0);
        // No tool is clicked again, so an open popup has to follow the bar's move by itself, here
        // to x = 466.
        f.bar.move(500, 150);
        QCOMPARE(popup->pos(), QPoint(500 - 34, 150 + top));
    }

    void popup_defaults_and_looks() {
        bar_fixture f;
        f.click("btn_free_pen");
        color_ctrl_pannel* line_popup = f.popup("btn_free_pen");
        QColor color;
        int size = 0;
        line_popup->get_color_and_size(color, size);
        QCOMPARE(color, QColor("#F14B48"));
        QCOMPARE(size, 3);
        int w = 0, h = 0;
        line_popup->get_width_and_height(w, h);
        // get_width_and_height gives the panel alone. The widget is wider, 29 here and 30 for
        // text, which leaves room for the pointer at its right.
        QCOMPARE(QSize(w, h), QSize(24, 245));
        QCOMPARE(line_popup->width(), 29);
        // The default size 3 belongs to the button named btn_8px.
        QVERIFY(child<QPushButton>(line_popup, "btn_8px")->isChecked());
        f.click("btn_text");
        f.popup("btn_text")->get_width_and_height(w, h);
        QCOMPARE(QSize(w, h), QSize(24, 270));
        QCOMPARE(f.popup("btn_text")->width(), 30);

        // White shows a red ring when checked, the others a light grey one.
        f.pick("btn_text", "btn_white");
        auto* white = child<QPushButton>(f.popup("btn_text"), "btn_white");
        QVERIFY(white->isChecked());
        QVERIFY(!child<QPushButton>(f.popup("btn_text"), "btn_red")->isChecked());
        // Pixel (8, 0) is on the button's top edge, where the ring runs. The limits are loose so
        // that a blended edge pixel still passes.
        const QColor ring = white->grab().toImage().pixelColor(8, 0);
        QVERIFY2(ring.red() > 200 && ring.green() < 150, qPrintable(ring.name()));
        auto* blue = child<QPushButton>(line_popup, "btn_blue");
        // The pen's popup is hidden by now, since the text tool is chosen. Its buttons can still
        // be clicked, and grab() renders hidden widgets too.
        blue->click();
        const QColor grey = blue->grab().toImage().pixelColor(8, 0);
        QVERIFY2(grey.red() > 180 && grey.green() > 180 && grey.blue() > 180, qPrintable(grey.name()));
    }

    void popup_cursor_is_the_arrow_inside() {
        bar_fixture f;
        f.click("btn_free_pen");
        // A cursor other than the arrow, so that both the change on Enter and the return on Leave
        // can be seen. The restore at the end removes this override, which would otherwise last
        // into the following tests.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f.popup("btn_free_pen"), &enter);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.popup("btn_free_pen"), &leave);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
    }

    // Switching on and switching off emit the same values, so the signal alone doesn't tell a
    // listener which of the two happened.
    void whiteboard_button_toggles_and_always_emits() {
        bar_fixture f;
        QCOMPARE(f.click("btn_board"), QStringLiteral("9 #ffffff 0"));
        QVERIFY(f.button("btn_board")->isChecked());
        QCOMPARE(f.click("btn_board"), QStringLiteral("9 #ffffff 0"));
        QVERIFY(!f.button("btn_board")->isChecked());
        f.click("btn_board");
        f.bar.close_white_board();
        QVERIFY(!f.button("btn_board")->isChecked());
        // click() took its own emission, so an empty spy shows that close_white_board unchecks the
        // button silently.
        QCOMPARE(f.spy.size(), 0);
    }

    void hiding_is_undone_until_allowed() {
        bar_fixture f;
        f.click("btn_rect");
        f.bar.hide_shape_ctrl_panel();
        QVERIFY(f.bar.isHidden());
        QVERIFY(!f.popup("btn_rect")->isVisible());
        // The bar is hidden right after the call and returns only once events are processed, hence
        // the waiting check.
        QTRY_VERIFY(f.bar.isVisible());
        QVERIFY(!f.popup("btn_rect")->isVisible());  // the popup is not brought back
        f.bar.setVisibles(true);
        QVERIFY(f.popup("btn_rect")->isVisible());

        // Clicking close allows hiding: the setVisibles(false) that follows must last.
        // enable_hide(false) then withdraws that permission, and the final hide is undone again.
        f.click("btn_close");
        f.bar.setVisibles(false);
        // Gives a delayed return the time to happen, so that a bar still hidden afterwards really
        // stays hidden.
        QTest::qWait(20);
        QVERIFY(f.bar.isHidden());
        QVERIFY(f.popup("btn_rect")->isHidden());
        f.bar.enable_hide(false);
        f.bar.setVisibles(true);
        f.click("btn_cursor");
        f.bar.setVisibles(false);
        QTRY_VERIFY(f.bar.isVisible());
    }

    void default_drawer_none_is_a_cursor_click() {
        bar_fixture f;
        f.click("btn_ellipse");
        f.bar.default_drawer_none();
        QCOMPARE(emission(f.spy.takeLast()), QStringLiteral("0 invalid 0"));
        QVERIFY(f.button("btn_cursor")->isChecked());
        QVERIFY(!f.popup("btn_ellipse")->isVisible());
    }

    void optional_buttons_shrink_the_bar() {
        bar_fixture f;
        const int full = f.bar.height();
        QCOMPARE(f.bar.width(), 40);
        f.bar.mosaic_visible(false);
        f.bar.board_visible(false);
        QVERIFY(f.button("btn_mosaic")->isHidden());
        // Each hidden button gives up its 24 pixels and 16 of spacing, so two of them take 80 off
        // the height.
        QCOMPARE(f.bar.height(), full - 2 * (24 + 16));
        // Every button keeps its 24 x 24 inside the bar.
        for (QPushButton* b : f.bar.findChildren<QPushButton*>())
            if (!b->isHidden()) {
                QCOMPARE(b->size(), QSize(24, 24));
                // geometry() is relative to the button's parent, so the parent's position is added
                // to get bar coordinates. This fits buttons that sit in one container directly
                // inside the bar.
                QVERIFY(f.bar.rect().contains(b->geometry().translated(b->parentWidget()->pos())));
            }
    }
};

REKORA_TEST_MAIN(test_drawing_tool_bar)
#include "test_drawing_tool_bar.moc"
