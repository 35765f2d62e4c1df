// The recording overlay host: where it puts both bars, how it keeps the
// drawing bar and the pen button in step, and what it relays.

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "../record_box/find_child.h"
#include "YImageDrawer.h"
#include "full_screen_ontop_hint.h"
#include "record_gmain.h"
#include "shape_ctrl_panel.h"
#include "testkit/sandbox.h"

namespace {
// The control bar's pen button, as the user sees it.
bool pen_checked(record_control_bar* bar) {
    // The result of findChild is used unchecked, so the control bar must contain a button with
    // this object name.
    return bar->findChild<QPushButton*>("btn_pen")->isChecked();
}
}  // namespace

// Every test builds the host on a layer of 800 x 600, and the expected positions are derived from
// that size. The control bar and the drawing bar are created by separate calls, which a test makes
// before it uses either.
class test_overlay_host : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qRegisterMetaType<shape_option>("shape_option");
    }

    void places_both_bars() {
        YImageDrawer layer(nullptr, true);
        layer.setGeometry_(QRect(0, 0, 800, 600));
        full_screen_ontop_hint host(&layer);
        QVERIFY(host.testAttribute(Qt::WA_TransparentForMouseEvents));
        host.create_record_ctrl_bar(QStringLiteral("/tmp/a.mp4"));
        host.create_record_white_board_bar(false);
        record_control_bar* bar = host.record_ctrl_bar();
        QCOMPARE(bar->size(), QSize(570, 70));
        // Centred across and 200 above the bottom edge: 400 - 285 = 115 and 600 - 70 - 200 = 330.
        QCOMPARE(bar->pos(), QPoint(800 / 2 - 285, 600 - 70 - 200));
        QVERIFY(bar->isVisible());
        QCOMPARE(record_gmain::instance()->m_record_ctrl_bar, bar);
        shape_ctrl_panel* board = host.white_board_bar();
        // The drawing bar is 40 wide and stays 5 from the right edge, so x is 755, and its middle
        // lies at half the layer's height.
        QCOMPARE(board->pos(), QPoint(800 - 40 - 5, 300 - board->height() / 2));
        QVERIFY(board->isHidden());
        // isHidden() reads a widget's own hidden state. isVisible() would be false for every
        // button here, because the bar itself is not shown yet.
        QVERIFY(child<QWidget>(board, "btn_mosaic")->isHidden());
        QVERIFY(child<QWidget>(board, "btn_pin")->isHidden());
        QVERIFY(!child<QWidget>(board, "btn_board")->isHidden());
    }

    void showing_the_drawing_starts_at_the_cursor() {
        YImageDrawer layer(nullptr, true);
        layer.setGeometry_(QRect(0, 0, 800, 600));
        full_screen_ontop_hint host(&layer);
        host.create_record_ctrl_bar(QString());
        host.create_record_white_board_bar(false);
        shape_ctrl_panel* board = host.white_board_bar();
        QSignalSpy options(&host, &full_screen_ontop_hint::sig_darw_shape_option);
        host.show_white_board_ctrl_bar(true);
        QVERIFY(board->isVisible());
        QVERIFY(pen_checked(host.record_ctrl_bar()));
        // Showing the bar must also announce the cursor through the host, so whoever listens
        // starts without a drawing tool.
        QCOMPARE(options.takeLast().at(0).value<shape_option>(), shape_cursor);
        // Leaves a tool and the whiteboard switched on, so that the next show has something to
        // reset.
        child<QPushButton>(board, "btn_rect")->click();
        child<QPushButton>(board, "btn_board")->click();
        QVERIFY(child<QPushButton>(board, "btn_board")->isChecked());

        host.show_white_board_ctrl_bar(false);
        // Lets pending events run, so that a bar which was going to come back would be visible by
        // now.
        QTest::qWait(20);
        QVERIFY(board->isHidden());  // hiding is allowed while the drawing is off
        QVERIFY(!pen_checked(host.record_ctrl_bar()));
        host.show_white_board_ctrl_bar(true);
        QVERIFY(child<QPushButton>(board, "btn_cursor")->isChecked());
        QVERIFY(!child<QPushButton>(board, "btn_rect")->isChecked());
        QVERIFY(!child<QPushButton>(board, "btn_board")->isChecked());
        board->hide();
        QTRY_VERIFY(board->isVisible());  // while shown, nothing else hides it
    }

    void close_unchecks_the_pen_first() {
        YImageDrawer layer(nullptr, true);
        layer.setGeometry_(QRect(0, 0, 800, 600));
        full_screen_ontop_hint host(&layer);
        host.create_record_ctrl_bar(QString());
        host.create_record_white_board_bar(false);
        host.show_white_board_ctrl_bar(true);
        QStringList heard;
        connect(&host, &full_screen_ontop_hint::sig_is_show_white_board, this,
                [&heard](bool on) { heard << QStringLiteral("pen %1").arg(on); });
        // The pen's state is read inside the handler, at the moment the option arrives. "option 15
        // pen 0" therefore proves that the pen was already unchecked, not merely unchecked by the
        // end of the click.
        connect(&host, &full_screen_ontop_hint::sig_darw_shape_option, this,
                [&heard, &host](shape_option option) {
                    heard << QStringLiteral("option %1 pen %2").arg(option).arg(pen_checked(host.record_ctrl_bar()));
                });
        child<QPushButton>(host.white_board_bar(), "btn_close")->click();
        QCOMPARE(heard, (QStringList{"pen 0", "option 15 pen 0"}));
    }

    void relays_the_control_bar_and_stops_through_it() {
        // The layer and the host are on the heap because this test deletes the layer itself and
        // watches what goes with it.
        auto* layer = new YImageDrawer(nullptr, true);
        layer->setGeometry_(QRect(0, 0, 800, 600));
        auto* host = new full_screen_ontop_hint(layer);
        host->stop_record();  // no control bar yet: nothing
        host->create_record_ctrl_bar(QString());
        QList<int> stops;
        connect(host, &full_screen_ontop_hint::sig_record_ctrl_operator_type, this,
                [&stops](record_control_type type) { stops << type; });
        QSignalSpy spot(host, &full_screen_ontop_hint::sig_visible_spotlight);
        QSignalSpy spot_size(host, &full_screen_ontop_hint::sig_spotlight_size);
        // The request travels through the control bar and comes out as the host's own signal, so
        // one call must give exactly one entry, type 2.
        host->stop_record();
        QCOMPARE(stops, QList<int>{2});
        // The bar's signals are emitted directly, which tests the relay without depending on the
        // controls that normally cause them.
        emit host->record_ctrl_bar()->sig_visible_spotlight(true, 0.5f);
        emit host->record_ctrl_bar()->sig_spotlight_size(0.25f);
        QCOMPARE(spot.first().at(1).toFloat(), 0.5f);
        QCOMPARE(spot_size.first().at(0).toFloat(), 0.25f);

        host->show_record_ctrl_bar(false);
        QVERIFY(host->record_ctrl_bar()->isHidden());
        // The QPointer becomes null when the bar is destroyed. The check waits because the
        // destruction may be deferred to the event loop, and the global pointer must be cleared by
        // then as well.
        QPointer<record_control_bar> bar = host->record_ctrl_bar();
        delete layer;  // takes the host along, and the host its bars
        QTRY_VERIFY(!bar);
        QVERIFY(!record_gmain::instance()->m_record_ctrl_bar);
    }
};

REKORA_TEST_MAIN(test_overlay_host)
#include "test_overlay_host.moc"
