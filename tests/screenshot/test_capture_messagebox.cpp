// The screenshot confirmation box and the check-box menu row: which button
// gives which result, Esc swallowed, the setting written.

#include <QCheckBox>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "../record_box/find_child.h"
#include "capturescreen_messagebox.h"
#include "custom_widget_action.h"
#include "record_config.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {
// Runs the box and presses what `act` presses once it is shown.
int run_box(std::function<void(capturescreen_messagebox&)> act) {
    // exec() blocks in its own event loop, so the timer is armed first and fires once that loop
    // runs. `act` must end by closing the box, or exec() does not return.
    capturescreen_messagebox box(nullptr);
    QTimer::singleShot(0, &box, [&box, act] { act(box); });
    return box.exec();
}
}  // namespace

class test_capture_messagebox : public QObject {
    Q_OBJECT
private slots:
    void buttons_give_the_results_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // The row names follow the meaning and not the object names: btn_cancel is the "ok" row
        // and gives Rejected, just as closeBtn does, so a caller can tell only the wish to open
        // the folder from the rest.
        QTest::newRow("open folder") << "btn_ok" << int(QDialog::Accepted);
        QTest::newRow("ok") << "btn_cancel" << int(QDialog::Rejected);
        QTest::newRow("close") << "closeBtn" << int(QDialog::Rejected);
    }
    void buttons_give_the_results() {
        QFETCH(QString, button);
        QFETCH(int, result);
        QCOMPARE(run_box([button](capturescreen_messagebox& box) {
                     QTest::mouseClick(child<QPushButton>(&box, qPrintable(button)), Qt::LeftButton);
                 }),
                 result);
    }

    void escape_and_return_do_not_close_it() {
        // Visibility has to be read inside the callback, because the box is closed by the time
        // exec() returns. Return is tried too, as a QDialog normally turns it into a click on its
        // default button. The final click is what ends the loop.
        bool open_after_keys = false;
        const int result = run_box([&open_after_keys](capturescreen_messagebox& box) {
            QTest::keyClick(&box, Qt::Key_Escape);
            QTest::keyClick(&box, Qt::Key_Return);
            open_after_keys = box.isVisible();
            child<QPushButton>(&box, "btn_cancel")->click();
        });
        QVERIFY(open_after_keys);
        QCOMPARE(result, int(QDialog::Rejected));
    }

    void dont_show_again_switches_the_box_off() {
        // The database lies in the sandbox home and must be connected before the settings are read
        // or written.
        QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
        record_config* config = record_config::instance();
        config->read_db_settting();
        // The starting value is stored explicitly, so the test does not depend on a default.
        config->capture_tool_messagebox = true;
        config->write_db_setting();
        const int result = run_box([](capturescreen_messagebox& box) {
            QVERIFY(!child<QCheckBox>(&box, "check_again")->isChecked());
            child<QCheckBox>(&box, "check_again")->setChecked(true);
            child<QPushButton>(&box, "btn_ok")->click();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!config->capture_tool_messagebox);
        // The value in memory is flipped first, so that false can only come back from the
        // database.
        config->capture_tool_messagebox = true;
        config->read_db_settting();
        QVERIFY(!config->capture_tool_messagebox);  // written at once

        // The stored value is false at this point. Ticking and unticking must leave true behind
        // although the box is then rejected: the setting follows the check box, not the result.
        run_box([](capturescreen_messagebox& box) {
            auto* again = child<QCheckBox>(&box, "check_again");
            again->setChecked(true);
            again->setChecked(false);
            box.reject();
        });
        config->read_db_settting();
        QVERIFY(config->capture_tool_messagebox);
    }

    void box_fits_its_texts() {
        capturescreen_messagebox box(nullptr);
        auto* open = child<QPushButton>(&box, "btn_ok");
        // The button must be at least 48 pixels wider than its text in the current font, so a
        // longer text needs a wider button.
        QVERIFY(open->minimumWidth() >= open->fontMetrics().horizontalAdvance(open->text()) + 48);
        QCOMPARE(child<QWidget>(&box, "widget_4")->layout()->spacing(), 28);
    }

    void menu_row_reports_its_check_box() {
        QMenu menu;
        custom_widget_action row(QStringLiteral("Top"), &menu);
        QSignalSpy spy(&row, &custom_widget_action::sig_is_check_state);
        // The row's widget is made on request, and check_box() gives the one from the latest
        // request. That is why `box` is kept for the old row and check_box() is asked again after
        // the second request.
        QWidget* widget = row.requestWidget(&menu);
        QCOMPARE(widget->height(), 24);
        QCheckBox* box = row.check_box();
        QCOMPARE(box->text(), QStringLiteral("Top"));
        QVERIFY(box->isChecked());
        // The box starts checked, so it is unchecked first: setting the state it already has would
        // signal nothing, and two changes must give two signals in order.
        box->setChecked(false);
        box->setChecked(true);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
        row.set_checkbox_state(false);
        row.set_text(QStringLiteral("Later"));
        QVERIFY(box->isChecked());  // rows already made keep theirs
        row.requestWidget(&menu);
        QCOMPARE(row.check_box()->text(), QStringLiteral("Later"));
        QVERIFY(!row.check_box()->isChecked());
    }
};

REKORA_TEST_MAIN(test_capture_messagebox)
#include "test_capture_messagebox.moc"
