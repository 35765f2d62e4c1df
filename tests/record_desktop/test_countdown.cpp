// The countdown before a recording: each number sweeps once around clockwise
// in about a second, the window finishes once, and the pre-recording step runs
// it with the hotkey panel and returns when it is over.

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "cfile.h"
#include "cutdown_animation.h"
#include "cutdown_tip_widget.h"
#include "record_box/find_child.h"
#include "record_config.h"
#include "testkit/sandbox.h"

// Tests the countdown window directly and through cfile::open_record_animation_and_music(). The
// data-driven slot samples count and angle from a 5 ms timer while the animation runs, then
// compares what it saw with the row. The other two slots choose the step's work through the shared
// record_config, each setting both the beep and the countdown flag so that neither depends on the
// other. Their timers have to fire inside the step, so it must keep events running until it
// returns.
class test_countdown : public QObject {
    Q_OBJECT

private slots:
    // The length of "shown" is also the number of seconds expected. 0 and -2 are each shown once
    // as they are and finish after about one second.
    void counts_down_once_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("busy");
        QTest::newRow("3") << 3 << QList<int>{3, 2, 1} << false;
        QTest::newRow("1") << 1 << QList<int>{1} << false;
        QTest::newRow("0") << 0 << QList<int>{0} << false;
        QTest::newRow("-2") << -2 << QList<int>{-2} << false;
        // The event loop busy for 25 ms at a time, as on a loaded machine: most
        // of the 10-ms ticks are dropped, the seconds are not.
        QTest::newRow("3 on a busy machine") << 3 << QList<int>{3, 2, 1} << true;
    }
    void counts_down_once() {
        QFETCH(int, count);
        QFETCH(QList<int>, shown);
        QFETCH(bool, busy);
        QTimer load;
        connect(&load, &QTimer::timeout, [] {
            QElapsedTimer spin;
            spin.start();
            while (spin.elapsed() < 25) {
            }
        });
        // A zero interval fires whenever the loop has nothing else to do, so the 25 ms spins
        // follow each other almost without a gap.
        if (busy)
            load.start(0);
        cutdown_animation animation;
        QSignalSpy finished(&animation, &cutdown_animation::sig_cutdown_finish);
        QList<int> seen;
        int last_angle = 0;
        bool clockwise = true;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&]() {
            if (seen.isEmpty() || seen.last() != animation.count()) {
                seen << animation.count();
                last_angle = 0;
            }
            // A falling angle is accepted only when it lands at 36 or less, the start of a new
            // sweep: 3500 then 20 passes, 3500 then 1800 fails. &= keeps the first failure.
            clockwise &= animation.angle_tenths() >= last_angle || animation.angle_tenths() <= 36;
            last_angle = animation.angle_tenths();
        });
        watch.start(5);
        QElapsedTimer clock;
        clock.start();
        animation.start_timer(count);
        QVERIFY(animation.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
        const qint64 ms = clock.elapsed();
        // Three numbers must take between 2700 and 4800 ms, one number between 900 and 1600 ms.
        QVERIFY2(ms > 900 * shown.size() && ms < 1600 * shown.size(), qPrintable(QString::number(ms)));
        // Only the leading samples count; the sampler may still read another value after the last
        // expected number.
        QCOMPARE(seen.mid(0, shown.size()), shown);
        QVERIFY(clockwise);
        QVERIFY(animation.isHidden());
        // Leaves time for a second finish signal, which the next check would catch.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
    }

    void the_start_sound_plays_and_the_step_waits() {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server");
        QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/../Resources/recording.wav"));
        record_config* config = record_config::instance();
        config->record_is_beep = true;
        config->record_is_cutdown = false;
        bool heard = false;
        QTimer watch;
        // Each poll blocks until pactl ends, 3 s at most. One hit is enough, as later polls cannot
        // clear the flag.
        connect(&watch, &QTimer::timeout, [&]() {
            QProcess pactl;
            pactl.start("pactl", {"list", "sink-inputs"});
            pactl.waitForFinished(3000);
            heard |= pactl.readAllStandardOutput().contains("test_countdown");
        });
        watch.start(100);
        QElapsedTimer clock;
        clock.start();
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        cfile::open_record_animation_and_music();
        // Until the wall clock's whole seconds have moved on by two.
        QVERIFY(QDateTime::currentSecsSinceEpoch() >= second + 2);
        // A start at 10.9 s reaches second 12 after 1.1 s, one at 10.0 s after 2 s. So 2 s is the
        // longest wait, plus 100 ms of slack.
        QVERIFY(clock.elapsed() < 2100);
        QVERIFY(heard);
        config->record_is_beep = false;
    }

    void the_step_runs_the_countdown_with_the_hotkeys() {
        record_config* config = record_config::instance();
        config->record_is_beep = false;
        config->record_is_cutdown = true;
        config->record_cutdown_time = 1;
        config->hotkey_start_or_stop_record = "F7";
        config->hotkey_pause = "";
        QString start_key, pause_key;
        // 300 ms falls inside the one-second countdown, while the panel is up. The texts are
        // copied out because the panel is gone when the step returns.
        QTimer::singleShot(300, [&]() {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* tip = qobject_cast<cutdown_tip_widget*>(w); tip && tip->isVisible()) {
                    start_key = child<QLabel>(tip, "label_3")->text();
                    pause_key = child<QLabel>(tip, "label_4")->text();
                }
        });
        QElapsedTimer clock;
        clock.start();
        cfile::open_record_animation_and_music();
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(start_key, QString("F7"));
        // An untouched string would compare equal here too; the F7 check before it proves that the
        // panel was found.
        QCOMPARE(pause_key, QString());
        // qWait() also carries out deferred deletions, so widgets released with deleteLater() are
        // gone before the search.
        QTest::qWait(50);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<cutdown_tip_widget*>(w) && !qobject_cast<cutdown_animation*>(w));
    }
};

REKORA_TEST_MAIN(test_countdown)
#include "test_countdown.moc"
