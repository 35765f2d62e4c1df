// The settings dialog's hotkey fields on the test display: a new combination
// typed into a field is registered and stored, fires when xdotool presses it,
// and the field's old key no longer does; a refused registration shows the tip.
// The navigation, judged on the screen, lights the block whose heading is near
// the top of the view.

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "arrow_tip_wgt.h"
#include "global_filter.h"
#include "hotkey_edit.h"
#include "hotkey_mng.h"
#include "record_config.h"
#include "record_setting.h"
#include "sqlite.h"
#include "testkit/desktop.h"
#include "testkit/sandbox.h"

namespace {

void press(const QString& keys) { QCOMPARE(QProcess::execute("xdotool", {"key", keys}), 0); }

// A settings dialog shown on the screen with the keyboard; null when it did not
// get there. Never deleted: its destructor reaches for the application singleton.
record_setting* active_dialog() {
    auto* dialog = new record_setting;
    dialog->show_wgt();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

}  // namespace

class test_settings_hotkeys : public QObject {
    Q_OBJECT
private slots:
    void a_changed_hotkey_fires_and_the_old_one_not() {
        QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
        record_config::instance()->read_db_settting();
        record_config::instance()->video_quality = "360P";
        qApp->installEventFilter(global_filter::instance());
        record_setting* dialog = active_dialog();
        QVERIFY2(dialog, "the settings dialog did not come up with the keyboard");

        auto* field = dialog->findChild<hotkey_edit*>("edit_start");
        auto* tip = dialog->findChild<QLabel*>("lab_record_tip");
        QCOMPARE(field->text(), record_config::instance()->hotkey_start_or_stop_record);
        QVERIFY(tip->isHidden());  // the default key registered

        hotkey_mng* mng = hotkey_mng::instance();
        QSignalSpy fired(mng, &hotkey_mng::sig_global_key_event);
        press("F7");
        QTRY_COMPARE(fired.count(), 1);
        QCOMPARE(fired.takeFirst().at(0).toString(), QString("hotkey_start_or_stop_record"));

        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(field->text(), QString("Ctrl + Alt +G"));
        QVERIFY(tip->isHidden());
        record_config::instance()->read_db_settting();
        QCOMPARE(record_config::instance()->hotkey_start_or_stop_record, QString("Ctrl+Alt+G"));

        dialog->findChild<hotkey_edit*>("edit_pause")->setFocus();  // the fields take no more keys
        press("ctrl+alt+g");
        QTRY_COMPARE(fired.count(), 1);
        QCOMPARE(fired.takeFirst().at(0).toString(), QString("hotkey_start_or_stop_record"));
        press("F7");
        press("ctrl+alt+g");  // once this one is here, an F7 would be too
        QTRY_COMPARE(fired.count(), 1);
        QCOMPARE(fired.count(), 1);

        emit field->sig_register_hotkey_result(false);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QString("Hotkey is registered"));
        emit field->sig_register_hotkey_result(true);
        QVERIFY(tip->isHidden());
    }

    // A clicked field shows on the screen that it takes the keys; hovering the
    // Hotkeys block's "?" shows its tip without taking the keyboard away.
    void the_field_being_edited_shows_it_and_the_tip_leaves_the_focus() {
        record_setting* dialog = active_dialog();
        QVERIFY2(dialog, "the settings dialog did not come up with the keyboard");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btn_hotkeys"), Qt::LeftButton);
        auto* field = dialog->findChild<hotkey_edit*>("edit_webcam");
        const auto frame_is_accent = [field] {
            const QPoint at = field->mapToGlobal(QPoint(field->width() / 2, 0));
            const QColor c = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
            return c.red() > 230 && c.green() > 100 && c.green() < 150 && c.blue() < 90;
        };
        QVERIFY(!frame_is_accent());
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        QTRY_VERIFY(frame_is_accent());

        QWidget* icon = dialog->findChild<QWidget*>("lab_hotkey_tip");
        // From off the icon onto it: the pointer may still rest where an earlier run left it.
        const QPoint away = dialog->mapToGlobal(QPoint(10, 10));
        QCursor::setPos(away);
        QTRY_COMPARE(QCursor::pos(), away);
        QCursor::setPos(icon->mapToGlobal(icon->rect().center()));
        QWidget* bubble = nullptr;
        QTRY_VERIFY((bubble = dialog->findChild<arrow_tip_wgt*>()) && bubble->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(bubble));
        // However long the window manager takes, the dialog stays active and the field keeps the keys.
        QVERIFY(!QTest::qWaitFor([&] { return QApplication::activeWindow() != dialog || !field->hasFocus(); }, 1000));
        QVERIFY(frame_is_accent());
        QCursor::setPos(away);
        QTRY_VERIFY(!bubble->isVisible());
    }

    void the_navigation_lights_the_block_whose_heading_is_near_the_top() {
        QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
        record_config::instance()->read_db_settting();
        hotkey_mng::instance()->blockSignals(true);
        record_setting* dialog = active_dialog();
        QVERIFY2(dialog, "the settings dialog did not come up with the keyboard");
        auto* area = dialog->findChild<QScrollArea*>("scrollArea");
        auto* page = dialog->findChild<QWidget*>("scroll_wgt");
        const auto top_value = [&](const char* heading) {
            return dialog->findChild<QLabel*>(heading)->mapTo(page, QPoint(0, 0)).y() -
                   dialog->findChild<QLabel*>("lab_output")->mapTo(page, QPoint(0, 0)).y();
        };
        // A point of a navigation entry's own background, left of its text.
        const auto entry = [&](const char* name) {
            auto* button = dialog->findChild<QPushButton*>(name);
            return button->mapToGlobal(QPoint(3, button->height() / 2));
        };
        const QColor lit("#FF7D38");
        const struct {
            const char* heading;
            int below_top;
            const char* lit_entry;
            const char* dark_entry;
        } cases[] = {
            {"lab_hotkeys", 30, "btn_hotkeys", "btn_record"},
            {"lab_hotkeys", 0, "btn_hotkeys", "btn_record"},
            {"lab_recording", 30, "btn_record", "btn_hotkeys"},
            {"lab_mouse", 30, "btn_mouse", "btn_hotkeys"},
        };
        QImage seen;
        for (const auto& c : cases) {
            area->verticalScrollBar()->setValue(top_value(c.heading) - c.below_top);
            QVERIFY2(testkit::wait_for_screen(
                         [&](const QImage& i) {
                             return testkit::near_colour(i.pixelColor(entry(c.lit_entry)), lit, 3) &&
                                    testkit::near_colour(i.pixelColor(entry(c.dark_entry)), Qt::white, 3);
                         },
                         3000, &seen),
                     qPrintable(QStringLiteral("%1 %2 px below the top: %3 shows %4")
                                    .arg(c.heading)
                                    .arg(c.below_top)
                                    .arg(c.lit_entry)
                                    .arg(seen.pixelColor(entry(c.lit_entry)).name())));
        }
        dialog->hide();
        hotkey_mng::instance()->blockSignals(false);
    }
};

REKORA_TEST_MAIN(test_settings_hotkeys)
#include "test_settings_hotkeys.moc"
