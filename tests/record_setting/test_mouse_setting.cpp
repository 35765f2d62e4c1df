// The settings dialog's Mouse page over a real settings database: colour rows
// (presets, the colour dialog, stored custom colours), the size slider and text
// box, which controls are enabled, and how the page switches the cursor effects
// on and off for a recording.

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

#include <thread>

#include "WaterDrop.h"
#include "mouse_history.h"
#include "mouse_setting.h"
#include "mouse_shape.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {

// Checks the page through one shared record_config object that both the tests and the page use. A
// test usually sets fields there, calls reset_setting() to load them into the controls, works a
// control found by its object name, and compares with stored(), which reads the database again.
// The tests of the effects go past the controls: static functions of mouse_setting carry the
// settings over to the mouse_shape singleton, and signals of mouse_history stand for mouse input.
// init() restores the defaults and builds a new page, but mouse_shape keeps its state from test to
// test.
record_config* config() { return record_config::instance(); }

// The settings as the database holds them now.
record_config* stored() {
    // Reading overwrites the shared object, so a value that was set in memory but not saved is
    // lost here. That makes the comparison prove a save. The result is the same pointer as
    // config(), not a copy.
    config()->read_db_settting();
    return config();
}

// Answers the colour dialog that is about to open: with a colour, or cancelled when it is invalid.
void answer_colour_dialog(const QColor& colour) {
    // The timer fires once an event loop runs, which is the loop of the modal dialog. It therefore
    // has to be set before the click that opens the dialog.
    QTimer::singleShot(0, [colour] {
        // The timer may fire before the dialog has become the active modal window, so the lookup
        // is repeated until it has.
        QTRY_VERIFY(qobject_cast<QColorDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QCOMPARE(dialog->windowTitle(), QString("Choose Color"));
        // The dialog opens at white, whatever colour the row holds at that moment.
        QCOMPARE(dialog->currentColor(), QColor(Qt::white));
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            // Cancelling must leave the old colour in place, which the "dialog cancelled" row
            // checks.
            dialog->reject();
        }
    });
}

// Each ripple is a top-level window of its own, so counting visible WaterDrop windows counts the
// ripples still running.
int ripple_count() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WaterDrop*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace

class test_mouse_setting : public QObject {
    Q_OBJECT
    QScopedPointer<mouse_setting> page;

    // Finds a control by object name and ends the whole run when there is none, so a renamed
    // control shows up by name and not as a null pointer.
    template <class T>
    T* child(const char* name) {
        T* w = page->findChild<T*>(name);
        if (!w) qFatal("no %s", name);
        return w;
    }
    // Returns all checked buttons of a row, not just the first, so comparing with a one-name list
    // also proves that the others are unchecked.
    QStringList checked_in(const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            if (child<QPushButton>(n.toLatin1())->isChecked()) out << n;
        return out;
    }

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
        config()->read_db_settting();
    }

    // Runs before each test and data row. The defaults go in before the page is built, and
    // reset_setting() then loads them into its controls. QScopedPointer::reset deletes the
    // previous page after the new one has been built, so two pages exist for a moment.
    void init() {
        config()->set_default_config();
        page.reset(new mouse_setting);
        page->reset_setting();
        page->show();
    }

    void loads_the_defaults() {
        QVERIFY(child<QCheckBox>("check_is_mouse")->isChecked());
        QVERIFY(!child<QCheckBox>("check_mouse_area")->isChecked());
        QVERIFY(!child<QCheckBox>("check_mouse_animation")->isChecked());
        // isHidden() is true for a control that was hidden itself, so it tells this box from one
        // that is out of sight because of its parent.
        QVERIFY(child<QCheckBox>("check_capture_keyword")->isHidden());
        QCOMPARE(checked_in({"brn_area_red", "brn_area_blue", "brn_area_yellow", "brn_area_custom"}),
                 QStringList{"brn_area_yellow"});
        QCOMPARE(checked_in({"btn_left_red", "btn_left_blue", "btn_left_yellow", "btn_left_custom"}),
                 QStringList{"btn_left_red"});
        QCOMPARE(checked_in({"btn_right_yellow", "btn_right_red", "btn_right_blue", "btn_right_custom"}),
                 QStringList{"btn_right_blue"});
        QCOMPARE(child<QLineEdit>("mouse_area_edit")->text(), QString("36"));
    }

    void colour_rows_data() {
        QTest::addColumn<QStringList>("row");  // custom last
        // The name of the clicked button; colour_rows expects the dialog when it is the last name
        // in the row.
        QTest::addColumn<QString>("click");
        QTest::addColumn<QColor>("dialog");  // what the colour dialog answers; invalid: cancel
        QTest::addColumn<QString>("want");
        QTest::addColumn<QString>("checked");
        const QStringList area{"brn_area_red", "brn_area_blue", "brn_area_yellow", "brn_area_custom"};
        const QStringList left{"btn_left_red", "btn_left_blue", "btn_left_yellow", "btn_left_custom"};
        const QStringList right{"btn_right_yellow", "btn_right_red", "btn_right_blue", "btn_right_custom"};
        // Presets are stored in upper case, just as written here, while colours from the dialog
        // come back in lower case, as QColor::name() gives them.
        QTest::newRow("area preset") << area << "brn_area_blue" << QColor() << "#008CFF" << "brn_area_blue";
        QTest::newRow("left preset") << left << "btn_left_yellow" << QColor() << "#FBC02D" << "btn_left_yellow";
        QTest::newRow("right preset") << right << "btn_right_red" << QColor() << "#F64848" << "btn_right_red";
        QTest::newRow("area custom red") << area << "brn_area_custom" << QColor(255, 0, 0) << "#ff0000"
                                         << "brn_area_custom";
        // The same red as the preset, yet custom stays checked: the stored text is lower case and
        // presets are compared by exact text.
        QTest::newRow("preset colour picked in the dialog")
            << left << "btn_left_custom" << QColor("#F64848") << "#f64848" << "btn_left_custom";
        // The click checks the custom button first, so a cancel has to move the mark back to blue,
        // the default of the right-button row.
        QTest::newRow("dialog cancelled") << right << "btn_right_custom" << QColor() << "#008CFF"
                                          << "btn_right_blue";
    }

    void colour_rows() {
        QFETCH(QStringList, row);
        QFETCH(QString, click);
        QFETCH(QColor, dialog);
        QFETCH(QString, want);
        QFETCH(QString, checked);
        // Both options must be on, because their colour buttons are disabled otherwise and a click
        // on a disabled button does nothing.
        config()->mouse_is_show_area = true;
        config()->mouse_click_animation = true;
        page->reset_setting();
        // Has to come before the click, which does not return until the dialog has been answered.
        if (click == row.last()) answer_colour_dialog(dialog);
        QTest::mouseClick(child<QPushButton>(click.toLatin1()), Qt::LeftButton);
        QCOMPARE(checked_in(row), QStringList{checked});
        QString saved;
        // The first button tells which of the three rows is tested and so which setting to read
        // back.
        if (row.first() == "brn_area_red") saved = stored()->mouse_area_color;
        else if (row.first() == "btn_left_red") saved = stored()->mouse_click_left_animation_color;
        else saved = stored()->mouse_click_right_animation_color;
        QCOMPARE(saved, want);
        auto* custom_button = child<QPushButton>(row.last().toLatin1());
        // The custom button is painted in its colour only while it is the choice; otherwise it
        // goes back to its icon.
        if (checked == row.last()) {
            QVERIFY(custom_button->styleSheet().contains("background:" + want));
        } else {
            QVERIFY(custom_button->styleSheet().contains("icon_btn_point.png"));
        }
        // The preview circle shows the area colour, so the two click rows have nothing to check
        // here.
        if (row.first() == "brn_area_red")
            QVERIFY2(child<QLabel>("label_background")->styleSheet().contains("background:" + want),
                     qPrintable(child<QLabel>("label_background")->styleSheet()));
    }

    void stored_colours_load_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("checked");
        QTest::newRow("preset") << "#F64848" << "brn_area_red";
        QTest::newRow("custom") << "#123456" << "brn_area_custom";
        // Differs from the blue preset only in letter case, which is enough to make it custom.
        QTest::newRow("lower-case preset is custom") << "#008cff" << "brn_area_custom";
    }

    void stored_colours_load() {
        QFETCH(QString, colour);
        QFETCH(QString, checked);
        config()->mouse_area_color = colour;
        page->reset_setting();
        QCOMPARE(checked_in({"brn_area_red", "brn_area_blue", "brn_area_yellow", "brn_area_custom"}),
                 QStringList{checked});
        QVERIFY(child<QLabel>("label_background")->styleSheet().contains("background:" + colour));
    }

    // Red is the default of the left row. An empty string must return without unchecking it, or
    // the row would be left with no choice.
    void an_empty_colour_changes_nothing() {
        const QList<QPushButton*> row{child<QPushButton>("btn_left_red"), child<QPushButton>("btn_left_custom")};
        page->set_checked_button_color(row, QString());
        QVERIFY(child<QPushButton>("btn_left_red")->isChecked());
    }

    void sizes_data() {
        QTest::addColumn<int>("stored_size");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("shown");
        QTest::newRow("45") << 45 << 9 << 45;
        // Sizes run from 36 to 70 and the slider from 0 to 34, so the slider value is the size
        // less 36: 45 gives 9, and 80 is limited to 70 and gives 34.
        QTest::newRow("80 is out of range") << 80 << 34 << 70;
        QTest::newRow("70") << 70 << 34 << 70;
        QTest::newRow("36") << 36 << 0 << 36;
    }

    void sizes() {
        QFETCH(int, stored_size);
        QFETCH(int, slider);
        QFETCH(int, shown);
        config()->mouse_area_size = stored_size;
        config()->mouse_is_show_area = true;
        page->reset_setting();
        QCOMPARE(child<QSlider>("mouse_area_slider")->value(), slider);
        QCOMPARE(child<QLineEdit>("mouse_area_edit")->text(), QString::number(shown));
        // Loading also writes the limited size back, so a stored 80 is 70 in the database
        // afterwards.
        QCOMPARE(stored()->mouse_area_size, shown);
        QLabel* circle = child<QLabel>("label_background");
        QCOMPARE(circle->size(), QSize(shown, shown));
        const QRect preview = child<QWidget>("preview_widget")->geometry();
        // The circle is centred on the preview. The halves are whole numbers, so a size of 45 is
        // moved by 22 and not 22.5. Both positions are relative to the parent widget.
        QCOMPARE(circle->pos(), preview.topLeft() + QPoint(preview.width() / 2, preview.height() / 2) -
                                    QPoint(shown / 2, shown / 2));
    }

    void typing_a_size() {
        config()->mouse_is_show_area = true;
        config()->mouse_area_size = 45;
        page->reset_setting();
        auto* edit = child<QLineEdit>("mouse_area_edit");
        // The first digit alone moves the slider to its minimum, which writes 36 back.
        edit->selectAll();
        QTest::keyClicks(edit, "5");
        QCOMPARE(child<QSlider>("mouse_area_slider")->value(), 0);
        QCOMPARE(edit->text(), QString("36"));
        QCOMPARE(stored()->mouse_area_size, 36);
        // Setting the whole text at once skips the one-digit state that typing goes through: 55
        // arrives as it is and puts the slider at 55 - 36 = 19.
        edit->setText("55");
        QCOMPARE(child<QSlider>("mouse_area_slider")->value(), 19);
        QCOMPARE(stored()->mouse_area_size, 55);
        edit->setText("");
        QTest::keyClicks(edit, "9");  // the validator refuses it
        // Checks just that a lone 9 is not accepted, not what the box holds instead.
        QVERIFY(edit->text() != "9");
    }

    void enabled_states_data() {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("area");
        QTest::addColumn<bool>("clicks");
        QTest::addColumn<QList<bool>>("enabled");  // area box, clicks box, colours, size, ripple grid
        QTest::newRow("all on") << true << true << true << QList<bool>{true, true, true, true, true};
        // The colours and the size follow the area option, the ripple grid follows the click
        // option, and neither touches the other.
        QTest::newRow("area off") << true << false << true << QList<bool>{true, true, false, false, true};
        QTest::newRow("clicks off") << true << true << false << QList<bool>{true, true, true, true, false};
        QTest::newRow("both off") << true << false << false << QList<bool>{true, true, false, false, false};
        // With the cursor off everything is disabled although both options are still on; the
        // options are not cleared.
        QTest::newRow("cursor off") << false << true << true << QList<bool>{false, false, false, false, false};
    }

    void enabled_states() {
        QFETCH(bool, show);
        QFETCH(bool, area);
        QFETCH(bool, clicks);
        QFETCH(QList<bool>, enabled);
        config()->mouse_is_show = show;
        config()->mouse_is_show_area = area;
        config()->mouse_click_animation = clicks;
        page->reset_setting();
        const QList<bool> got{child<QWidget>("check_mouse_area")->isEnabled(),
                              child<QWidget>("check_mouse_animation")->isEnabled(),
                              child<QWidget>("widget_4")->isEnabled(), child<QWidget>("widget_5")->isEnabled(),
                              child<QWidget>("widget_7")->isEnabled()};
        // The five states are compared as one list, so a failure names the first place that
        // differs, counted from 0.
        QCOMPARE(got, enabled);
    }

    void switching_the_cursor_off_and_on() {
        config()->mouse_is_show_area = false;
        config()->mouse_click_animation = true;
        page->reset_setting();
        // click() toggles the box as a user would, so the handlers that save and enable run too.
        child<QCheckBox>("check_is_mouse")->click();
        QCOMPARE(stored()->mouse_is_show, false);
        for (const char* name : {"check_mouse_area", "check_mouse_animation", "widget_4", "widget_5", "widget_7"})
            QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
        child<QCheckBox>("check_is_mouse")->click();
        QCOMPARE(stored()->mouse_is_show, true);
        QVERIFY(child<QWidget>("check_mouse_area")->isEnabled());
        QVERIFY(child<QWidget>("check_mouse_animation")->isEnabled());
        // Switching the cursor back on does not enable everything: the ripple grid returns because
        // clicks are on, while the area's colours and size stay disabled because the area is off.
        QVERIFY(child<QWidget>("widget_7")->isEnabled());
        QVERIFY(!child<QWidget>("widget_4")->isEnabled());
        QVERIFY(!child<QWidget>("widget_5")->isEnabled());

        child<QCheckBox>("check_mouse_area")->click();
        QCOMPARE(stored()->mouse_is_show_area, true);
        // The option was on at the start of the test, so this click turns it off.
        child<QCheckBox>("check_mouse_animation")->click();
        QCOMPARE(stored()->mouse_click_animation, false);
    }

    void start_and_close_the_effects() {
        config()->mouse_is_show = true;
        config()->mouse_is_show_area = true;
        config()->mouse_area_color = "#008CFF";
        config()->mouse_area_size = 45;
        config()->mouse_click_animation = true;
        config()->mouse_click_left_animation_color = "#FBC02D";
        config()->mouse_click_right_animation_color = "#F64848";
        // The function is static and takes its values from the shared settings, so the controls of
        // the page play no part here.
        mouse_setting::start_mouse_animation();
        mouse_shape* shape = mouse_shape::instance();
        QVERIFY(shape->circle_wanted());
        QVERIFY(shape->isVisible());
        QCOMPARE(shape->circle_color(), QColor("#008CFF"));
        QCOMPARE(shape->circle_size(), 45);
        // Half of the circle size in whole numbers: 45 / 2 is 22. The same 22 centres the circle
        // on the pointer below.
        QCOMPARE(shape->ripple_radius(), 22);
        QCOMPARE(shape->ripple_color(true), QColor("#FBC02D"));
        QCOMPARE(shape->ripple_color(false), QColor("#F64848"));
        // Listening: a position moves it, a press ripples.
        std::thread([] { emit mouse_history::instance()->sig_mouse_pos(300, 200); }).join();
        // The signal comes from another thread and is handled in this one by the event loop.
        // join() only ensures that it was sent, so the check has to be repeated until it holds:
        // 300 - 22 = 278 and 200 - 22 = 178.
        QTRY_COMPARE(shape->pos(), QPoint(300 - 22, 200 - 22));
        std::thread([] { emit mouse_history::instance()->sig_mouse_is_press(true, QPoint(), true); }).join();
        QTRY_COMPARE(ripple_count(), 1);

        mouse_setting::close_mouse_animation();
        QVERIFY(!shape->circle_wanted());
        QVERIFY(shape->isHidden());
        // Closing must also stop the listening, so this position may no longer move the shape.
        std::thread([] { emit mouse_history::instance()->sig_mouse_pos(777, 555); }).join();
        // That something does not happen cannot be waited for with a retry. The pause gives a
        // delivery that is still queued the time to arrive and be noticed.
        QTest::qWait(50);
        QVERIFY(shape->pos() != QPoint(777 - 22, 555 - 22));
        // Closing need not end a ripple at once; the one already running has up to two seconds to
        // finish.
        QTRY_COMPARE_WITH_TIMEOUT(ripple_count(), 0, 2000);
    }

    void no_effects_without_the_cursor() {
        mouse_shape* shape = mouse_shape::instance();
        // 11 serves as a marker. The shape is shared and may hold values of an earlier test, so an
        // unchanged 11 proves that the start did not touch it.
        shape->set_cursor_background_radius(11);
        // The cursor setting outranks the other two: with it off, the area and the clicks have no
        // effect even when both are on.
        config()->mouse_is_show = false;
        config()->mouse_is_show_area = true;
        config()->mouse_click_animation = true;
        mouse_setting::start_mouse_animation();
        QVERIFY(!shape->circle_wanted());
        QCOMPARE(shape->circle_size(), 11);
        std::thread([] { emit mouse_history::instance()->sig_mouse_is_press(true, QPoint(), true); }).join();
        QTest::qWait(50);
        QCOMPARE(ripple_count(), 0);
    }

    void the_keystroke_box_stores_its_state() {
        auto* box = child<QCheckBox>("check_capture_keyword");
        // The box is hidden on the page, so it is set directly; the change of state alone must
        // save the setting.
        box->setChecked(true);
        QCOMPARE(stored()->capture_keyword, true);
        box->setChecked(false);
        QCOMPARE(stored()->capture_keyword, false);
    }

    void a_language_change_retranslates() {
        QTranslator german;
        QVERIFY(german.load(":/ts/lang_German.qm"));
        QCoreApplication::installTranslator(&german);
        // The change arrives through the event loop, so the first text is waited for. The labels
        // after it can be compared at once, as they are translated in the same pass.
        QTRY_COMPARE(child<QCheckBox>("check_is_mouse")->text(), QString("Mauszeiger anzeigen"));
        // The two button rows read alike.
        QCOMPARE(child<QLabel>("label_6")->text(), QString("Linke Taste:"));
        QCOMPARE(child<QLabel>("label_5")->text(), QString("Rechte Taste:"));
        // The translator applies to the whole application, so it is taken out again before later
        // tests read English text.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(child<QCheckBox>("check_is_mouse")->text(), QString("Show mouse cursor"));
        QCOMPARE(child<QLabel>("label_6")->text(), QString("Left button:"));
        QCOMPARE(child<QLabel>("label_5")->text(), QString("Right button:"));
    }
};

REKORA_TEST_MAIN(test_mouse_setting)
#include "test_mouse_setting.moc"
