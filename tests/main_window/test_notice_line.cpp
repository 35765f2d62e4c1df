// The program's notices come one after another on real toasts, and none
// while a recording holds the line.
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "autoclosefloattip.h"
#include "notice_line.h"

namespace {

// The texts of the notices on the screen now.
QStringList shown_texts() {
    // An exact match with a one-entry list also proves that no second notice is up, since an
    // overlapping one would add its text here.
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        // Other widgets' labels are passed over by this prefix, so each text a case tells must
        // start with "notice ".
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->text().startsWith(QLatin1String("notice ")))
                texts << label->text();
    }
    return texts;
}

}  // namespace

class test_notice_line : public QObject {
    Q_OBJECT

    bool m_held = false;
    // A toast deleted elsewhere leaves a null entry, so the size still counts every toast made and
    // cleanup() can delete each entry.
    QList<QPointer<QWidget>> m_made;

    notice_line* make_line(int msec) {
        return new notice_line(
            [this, msec](const QString& text) {
                QWidget* toast = AutoCloseFloatTip::message(nullptr, text, false, msec);
                m_made << toast;
                return toast;
            },
            [this] { return m_held; }, this);
    }

private slots:
    // Qt Test runs this after each case; a toast made for 60000 ms would otherwise still be
    // visible to the next case's shown_texts().
    void cleanup() {
        for (const QPointer<QWidget>& w : m_made)
            delete w.data();
        m_made.clear();
        m_held = false;
    }

    void notices_follow_one_another() {
        notice_line* line = make_line(300);
        line->tell("notice one");
        line->tell("notice two");
        line->tell("notice one");  // already waiting: told once
        QCOMPARE(shown_texts(), QStringList{"notice one"});
        QTRY_COMPARE(shown_texts(), QStringList{"notice two"});
        QTRY_VERIFY(shown_texts().isEmpty());
        // Longer than one 300 ms toast, so a repeated "notice one" would have time to appear and
        // raise the count to 3.
        QTest::qWait(400);
        QCOMPARE(m_made.size(), 2);
    }

    void a_closed_notice_lets_the_next_one_show_at_once() {
        // QTRY_COMPARE gives up after five seconds by default, so only the close, not the 60000 ms
        // running out, can bring the second notice in time.
        notice_line* line = make_line(60000);
        line->tell("notice first");
        line->tell("notice second");
        QCOMPARE(shown_texts(), QStringList{"notice first"});
        m_made.first()->close();
        QTRY_COMPARE(shown_texts(), QStringList{"notice second"});
    }

    void a_held_line_shows_nothing_until_it_resumes() {
        m_held = true;
        notice_line* line = make_line(60000);
        line->tell("notice while recording");
        QCoreApplication::processEvents();
        QVERIFY(shown_texts().isEmpty());
        QCOMPARE(line->waiting(), QStringList{"notice while recording"});
        // Still held: this resume must neither show the notice nor lose it, as the second one has
        // to show it.
        line->resume();
        QCoreApplication::processEvents();
        QVERIFY(shown_texts().isEmpty());
        m_held = false;
        line->resume();
        QTRY_COMPARE(shown_texts(), QStringList{"notice while recording"});
        QVERIFY(line->waiting().isEmpty());
    }
};

QTEST_MAIN(test_notice_line)
#include "test_notice_line.moc"
