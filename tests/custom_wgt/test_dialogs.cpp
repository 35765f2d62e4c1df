// The question box, the quit box with a real settings database, the
// translation-help mail and the title bar.
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QLayout>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include "custom_question_dialog.h"
#include "endpoint_settings.h"
#include "help_us_translate.h"
#include "mouse_helpers.h"
#include "quit_msgbox.h"
#include "record_config.h"
#include "record_titlebar.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

// Catches what the widgets hand to the desktop, so nothing is really opened.
class url_catcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened. The list is shared by the tests in this program, so
    // a test that counts entries clears it first.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the name "open" given at registration and calls it with
    // one QUrl, so neither the name nor the parameter can change alone.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Looks a child up by type and object name at any depth. A missing one ends the run through qFatal
// with its name, so callers can use the result without a null check.
template <class T>
T* child(QObject* o, const char* name) {
    T* c = o->findChild<T*>(name);
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// Clicks a button of a running modal dialog, once the loop runs.
void click_later(QWidget* dlg, const QString& button, int delay_ms) {
    // exec() blocks its caller, so the click has to be scheduled beforehand and fires inside the
    // dialog's own loop. With dlg as the context object the timer is dropped if the dialog is
    // destroyed first, and the button's name is captured by copy because the caller's string may
    // be gone by then.
    QTimer::singleShot(delay_ms, dlg, [dlg, button] {
        QTest::mouseClick(child<QPushButton>(dlg, button.toLatin1().constData()), Qt::LeftButton);
    });
}

}  // namespace

// The dialogs run for real: a click is queued by timer, exec() blocks until it lands, and the test
// then checks the result code, the signals or the stored settings. The database and the URL
// handlers are set up once before the tests. The configuration is a single shared object, so tests
// set the fields they depend on themselves.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void question_modes_data();
    void question_modes();
    void stay_open_counts_every_confirm();
    void question_rich_lines();
    void quit_box_initial_choice_data();
    void quit_box_initial_choice();
    void quit_box_stores_choice();
    void quit_box_height_by_language();
    void translate_help_opens_mail();
    void translate_help_fits_its_texts_data();
    void translate_help_fits_its_texts();
    void titlebar_countdown_and_buttons();
    void titlebar_drag_and_language();
    void titlebar_drag_follows_the_pointer_when_moves_lag();

private:
    url_catcher m_catcher;
};

void TestDialogs::initTestCase() {
    // Opens the database inside the sandbox and creates its tables before any test runs; the quit
    // box tests read and write settings through this connection.
    QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
    QVERIFY(sqlite::instance()->create_default_table());
    // The handlers refer to m_catcher, a member of the test object, so it stays valid while tests
    // run. A scheme without a handler would go to the desktop.
    QDesktopServices::setUrlHandler("https", &m_catcher, "open");
    QDesktopServices::setUrlHandler("http", &m_catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &m_catcher, "open");
}

// The rows cover both forms of the box. The notice form has its own confirm button, yesBtn_2,
// while closeBtn serves both and rejects in either.
void TestDialogs::question_modes_data() {
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("question yes") << false << "yesBtn" << int(QDialog::Accepted);
    QTest::newRow("question cancel") << false << "cancelBtn" << int(QDialog::Rejected);
    QTest::newRow("question close") << false << "closeBtn" << int(QDialog::Rejected);
    QTest::newRow("notice button") << true << "yesBtn_2" << int(QDialog::Accepted);
    QTest::newRow("notice close") << true << "closeBtn" << int(QDialog::Rejected);
}

void TestDialogs::question_modes() {
    QFETCH(bool, notice);
    QFETCH(QString, button);
    QFETCH(int, result);
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    custom_question_dialog box("Delete this recording?", &owner);
    auto* pages = child<QStackedWidget>(&box, "stackedWidget");
    if (notice) {
        // Setting this text also switches the box to its second page, the one with a single
        // button; the other two setters leave it on the first.
        box.setYesButtonText2("OK");
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(child<QPushButton>(&box, "yesBtn_2")->text(), QString("OK"));
    } else {
        box.setYesButtonText("Delete");
        box.setNoButtonText("Keep");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(child<QPushButton>(&box, "yesBtn")->text(), QString("Delete"));
        QCOMPARE(child<QPushButton>(&box, "cancelBtn")->text(), QString("Keep"));
    }
    QCOMPARE(child<QLabel>(&box, "msgLabel")->text(), QString("Delete this recording?"));
    // The mask cuts off the hint bits, so only the kind of window is compared.
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // Escape and Return never close it.
    QTimer::singleShot(20, &box, [&box] {
        QTest::keyClick(&box, Qt::Key_Escape);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    click_later(&box, button, 60);
    QCOMPARE(box.exec(), result);
}

void TestDialogs::stay_open_counts_every_confirm() {
    custom_question_dialog box("Open the folder?", nullptr);
    box.clickOkNoExit();
    QSignalSpy ok(&box, &custom_question_dialog::sig_click_okbtn);
    int seen_running = 0;
    // The confirms fire at 20, 40 and 60 ms and the cancel at 100 ms, so three clicks have to pass
    // without ending exec().
    for (int i = 1; i <= 3; ++i)
        QTimer::singleShot(20 * i, &box, [&] {
            QTest::mouseClick(child<QPushButton>(&box, "yesBtn"), Qt::LeftButton);
            // mouseClick returns once the click has been handled, so a box that closed on it would
            // already be invisible here.
            seen_running += box.isVisible() ? 1 : 0;
        });
    click_later(&box, "cancelBtn", 100);
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QCOMPARE(ok.count(), 3);
    QCOMPARE(seen_running, 3);

    // The single-button form stays open as well.
    custom_question_dialog notice("Saved", nullptr);
    notice.setYesButtonText2("Open");
    notice.clickOkNoExit();
    QSignalSpy ok2(&notice, &custom_question_dialog::sig_click_okbtn);
    click_later(&notice, "yesBtn_2", 20);
    click_later(&notice, "closeBtn", 60);
    QCOMPARE(notice.exec(), int(QDialog::Rejected));
    QCOMPARE(ok2.count(), 1);
}

void TestDialogs::question_rich_lines() {
    custom_question_dialog box("", nullptr);
    // The middle text carries a %1 of its own. Filling the texts in by separate arg() calls would
    // put "c" in its place, so they have to be inserted together.
    box.setStyleSheets("a", "b %1", "c");
    const QString html = child<QLabel>(&box, "msgLabel")->text();
    QVERIFY(html.contains("margin-left:20px;'>a</div>"));
    QVERIFY(html.contains("color:#FF6800;'>b %1</div>"));  // not replaced by the third text
    QVERIFY(html.contains("margin-left:20px;'>c</div>"));
    box.setAlignMent(true);
    // Compares the complete value, so a vertical flag left beside AlignLeft would fail too.
    QCOMPARE(child<QLabel>(&box, "msgLabel")->alignment(), Qt::Alignment(Qt::AlignLeft));
}

// States 0 and 1 both preselect minimising and only 2 selects quitting, so a user who never chose
// gets the milder option.
void TestDialogs::quit_box_initial_choice_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("quit_checked");
    QTest::newRow("never chosen") << 0 << false;
    QTest::newRow("minimise") << 1 << false;
    QTest::newRow("exit") << 2 << true;
}

void TestDialogs::quit_box_initial_choice() {
    QFETCH(int, state);
    QFETCH(bool, quit_checked);
    // Set before the box is built, because the box is never shown here and must take its choice
    // from the configuration while being constructed.
    record_config::instance()->click_close_state = state;
    quit_msgbox box;
    QCOMPARE(child<QRadioButton>(&box, "radio_quit")->isChecked(), quit_checked);
    QCOMPARE(child<QRadioButton>(&box, "radio_min")->isChecked(), !quit_checked);
}

void TestDialogs::quit_box_stores_choice() {
    record_config* cfg = record_config::instance();
    cfg->click_close_state = 1;
    cfg->is_close_tip = true;
    // Writes the starting values, so the stored text and the configuration in memory agree before
    // the two boxes run.
    cfg->write_db_setting();
    const QString before = sqlite::instance()->read_setting("admin");

    {   // Cancel: nothing chosen, nothing stored.
        quit_msgbox box;
        QTimer::singleShot(20, &box, [&box] {
            // Changes the choice before cancelling; otherwise an unchanged setting would prove
            // nothing about Cancel.
            child<QRadioButton>(&box, "radio_quit")->setChecked(true);
            QTest::mouseClick(child<QPushButton>(&box, "btn_cancel"), Qt::LeftButton);
        });
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QCOMPARE(sqlite::instance()->read_setting("admin"), before);
        QCOMPARE(cfg->click_close_state, 1);
    }
    {   // OK with "Exit program" and "Don't show this again".
        quit_msgbox box;
        QTimer::singleShot(20, &box, [&box] {
            QTest::mouseClick(child<QRadioButton>(&box, "radio_quit"), Qt::LeftButton);
            QTest::mouseClick(child<QCheckBox>(&box, "check_again"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(&box, "btn_ok"), Qt::LeftButton);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        // Called after exec() has returned Accepted, while the box still exists, because the
        // choice is read from its controls.
        box.save_setting();
    }
    QCOMPARE(cfg->click_close_state, 2);
    QCOMPARE(cfg->is_close_tip, false);
    // Reads the database back instead of trusting the object in memory, which could be right
    // without having been saved.
    const QJsonObject stored =
        QJsonDocument::fromJson(sqlite::instance()->read_setting("admin").toUtf8()).object();
    QCOMPARE(stored.value("click_close_state").toInt(), 2);
    // The default of true makes a missing key fail the check; with the usual default of false it
    // would look like a stored false.
    QCOMPARE(stored.value("is_close_tip").toBool(true), false);
}

void TestDialogs::quit_box_height_by_language() {
    // Language 6 needs the taller box, 260 instead of 240. The value is set before construction,
    // and a new box is built for each language.
    for (int lang : {6, 0, 5}) {
        record_config::instance()->language = lang;
        quit_msgbox box;
        box.show();
        QCOMPARE(box.height(), lang == 6 ? 260 : 240);
        box.hide();
    }
    // The configuration outlives this test, so the language goes back to 0 for the ones after it.
    record_config::instance()->language = 0;
}

// Labels the form places itself (no layout) whose text does not fit there.
static QStringList clipped_labels(QWidget* root) {
    // Gathers a readable entry for each label that is too small, so that one failed run names them
    // together instead of stopping at the first.
    QStringList out;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // Labels that would not show with the root or have no text are left out, as are texts that
        // end in an ellipsis (U+2026), which are already shortened.
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->text().endsWith(QChar(0x2026)))
            continue;
        QWidget* parent = label->parentWidget();
        // indexOf() returns -1 for a widget the layout does not hold, so labels placed by their
        // parent's layout are skipped and those with fixed geometry remain.
        if (parent->layout() && parent->layout()->indexOf(label) >= 0)
            continue;
        const bool wraps = label->wordWrap();
        // A wrapping label has to be tall enough for its width, a single line wide enough for its
        // text. A 120 px label whose text runs to 150 px is therefore listed.
        const int need = wraps ? label->heightForWidth(label->width())
                               : label->fontMetrics().horizontalAdvance(label->text());
        if ((wraps ? label->height() : label->width()) < need)
            out << QString("%1 (%2)").arg(label->objectName(), label->text().left(30));
    }
    return out;
}

void TestDialogs::translate_help_fits_its_texts_data() {
    QTest::addColumn<QString>("catalogue");
    // An empty name installs no catalogue, so the source texts themselves are measured.
    QTest::newRow("English") << "";
    QTest::newRow("German") << "lang_German";
    QTest::newRow("Polish") << "lang_Polish";
}

void TestDialogs::translate_help_fits_its_texts() {
    QFETCH(QString, catalogue);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(":/ts/" + catalogue + ".qm"));
        // Installed before the dialog is built, so its texts are translated from the start.
        QCoreApplication::installTranslator(&translator);
    }
    help_us_translate dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QStringList clipped = clipped_labels(&dlg);
    // Removed before the check, because a failing QVERIFY2 returns from the function at once and
    // would skip anything placed after it.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
}

void TestDialogs::translate_help_opens_mail() {
    m_catcher.urls.clear();
    help_us_translate dlg;
    // Queued before exec(), which does not return until this click accepts the dialog.
    click_later(&dlg, "btn_send", 20);
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl mail = m_catcher.urls.first();
    QCOMPARE(mail.scheme(), QString("mailto"));
    QCOMPARE(mail.path(), QString(REKORA_SUPPORT_MAIL));
    // Subject and body are compared fully decoded, so the test does not depend on how spaces and
    // braces are escaped in the address.
    const QUrlQuery q(mail);
    QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), QString("Help to translate Rekora"));
    QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded),
             QString("I would like to translate Rekora in { REPLACE THIS WITH LANGUAGE YOU WANT "
                     "TO TRANLATE }"));
}

void TestDialogs::titlebar_countdown_and_buttons() {
    QWidget window;
    auto* frame = new QWidget(&window);
    auto* bar = new record_titlebar(frame);
    window.resize(1122, 200);
    bar->resize(1122, 72);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pill = child<QWidget>(bar, "cutdown");
    auto* time = child<QLabel>(bar, "lab_time");
    // Before any countdown value is set the pill is hidden, and so are the close and minimise
    // buttons.
    QVERIFY(pill->isHidden());
    QVERIFY(child<QPushButton>(bar, "btn_close")->isHidden());
    QVERIFY(child<QPushButton>(bar, "btn_min")->isHidden());
    QVERIFY(bar->findChild<QPushButton*>("title_menu"));
    // A window without the window manager's frame shows them.
    bar->show_window_buttons();
    QVERIFY(child<QPushButton>(bar, "btn_close")->isVisible());
    QVERIFY(child<QPushButton>(bar, "btn_min")->isVisible());
    // The program's name and its logo are shown whole.
    auto* title = child<QLabel>(bar, "lab_title");
    // Retried because the title gets its final width only when the layout has run after the
    // buttons were shown.
    QTRY_VERIFY2(title->width() >= title->fontMetrics().horizontalAdvance(title->text()),
             qPrintable(QString("%1 px for %2 px").arg(title->width()).arg(title->fontMetrics().horizontalAdvance(title->text()))));
    auto* icon = child<QLabel>(bar, "lab_icon");
    const QPixmap drawn = icon->pixmap(Qt::ReturnByValue);
    // boundedTo() takes the smaller width and height, so the result equals the picture only if the
    // picture fits the label both ways. No picture, or one scaled to the label, passes as well.
    QVERIFY(drawn.isNull() || icon->hasScaledContents() || drawn.size().boundedTo(icon->size()) == drawn.size());

    const struct {
        qint64 seconds;
        const char* shown;
    } rows[] = {{3725, "01 : 02 : 05"}, {59, "00 : 00 : 59"}, {86399, "23 : 59 : 59"}};
    for (const auto& r : rows) {
        bar->set_record_task_cutdown(r.seconds);
        QVERIFY(pill->isVisible());
        QCOMPARE(time->text(), QString(r.shown));
    }
    bar->set_record_task_cutdown(0);
    QVERIFY(pill->isHidden());
    // A negative remainder, as when the planned time has already passed, is treated like zero.
    bar->set_record_task_cutdown(-5);
    QVERIFY(pill->isHidden());

    QSignalSpy setting(bar, &record_titlebar::sig_click_setting);
    QSignalSpy menu(bar, &record_titlebar::sig_popup_menu);
    QSignalSpy closed(bar, &record_titlebar::sig_wgt_close);
    QSignalSpy minimised(bar, &record_titlebar::sig_wgt_min);
    m_catcher.urls.clear();
    QTest::mouseClick(child<QPushButton>(bar, "btn_setting"), Qt::LeftButton);
    auto* menu_btn = child<QPushButton>(bar, "title_menu");
    QTest::mouseClick(menu_btn, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(bar, "btn_question"), Qt::LeftButton);
    child<QPushButton>(bar, "btn_close")->click();
    child<QPushButton>(bar, "btn_min")->click();
    QCOMPARE(setting.count(), 1);
    QCOMPARE(menu.count(), 1);
    // The signal carries the button's top left corner in screen coordinates, which a receiver can
    // use to place a menu without knowing the button.
    QCOMPARE(menu.at(0).at(0).toPoint(), menu_btn->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(minimised.count(), 1);
    // Several buttons were clicked but one address was opened, so the others stay within the
    // program.
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toString(),
             QString(REKORA_WEB_HOST) + "/screen-recorder/guide/?_client");

    bar->switch_file_manage();
    QVERIFY(child<QPushButton>(bar, "btn_setting")->isHidden());
    QVERIFY(child<QPushButton>(bar, "btn_question")->isHidden());
    QVERIFY(menu_btn->isHidden());
}

// A window manager that applies a move late still reports the pointer from the
// window's old place: the window still ends where the pointer took it.
void TestDialogs::titlebar_drag_follows_the_pointer_when_moves_lag() {
    QWidget window;
    auto* bar = new record_titlebar(&window);
    window.resize(1122, 72);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The bar does not move the window itself; it emits an offset, and the receiver adds it to the
    // window's current position.
    connect(bar, &record_titlebar::sig_wgt_offset, &window,
            [&window](QPoint o) { window.move(window.pos() + o); });
    // Read after the window is exposed, since the window manager may have put it somewhere other
    // than (100, 100).
    const QPoint start = window.pos();
    const QPoint press(300, 30);
    // Built by hand because the mouse helpers derive the global point from the widget's present
    // place, and here the local and global points have to disagree.
    QMouseEvent down(QEvent::MouseButtonPress, press, press, start + press, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &down);
    for (int step = 1; step <= 3; ++step) {
        const QPoint global = start + press + QPoint(10 * step, 4 * step);
        // At step 2 the pointer has gone (20, 8) in all and the window has already followed by
        // (10, 4), yet the local point still shows the full (20, 8). Offsets taken from local
        // points would add up to 10 + 20 + 30 = 60 across, while global points give 30.
        const QPoint stale = global - start;  // as if the window still stood at its start
        QMouseEvent move(QEvent::MouseMove, stale, stale, global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QCOMPARE(window.pos(), start + QPoint(30, 12));
}

void TestDialogs::titlebar_drag_and_language() {
    record_titlebar bar(nullptr);
    bar.resize(1122, 72);
    bar.show();
    QSignalSpy offset(&bar, &record_titlebar::sig_wgt_offset);
    mouse::press(&bar, QPoint(300, 30));
    // No receiver moves the bar here, so both offsets are measured from the press at (300, 30):
    // first (10, -5), then (50, 10) and not the (40, 15) between the two moves.
    mouse::move(&bar, QPoint(310, 25), Qt::LeftButton);
    mouse::move(&bar, QPoint(350, 40), Qt::LeftButton);
    mouse::release(&bar, QPoint(350, 40));
    // This move still claims a held button, but the release has ended the drag, so the count stays
    // at 2.
    mouse::move(&bar, QPoint(360, 40), Qt::LeftButton);
    QCOMPARE(offset.count(), 2);
    QCOMPARE(offset.at(0).at(0).toPoint(), QPoint(10, -5));
    QCOMPARE(offset.at(1).at(0).toPoint(), QPoint(50, 10));

    // A press on a button is the button's: no drag starts.
    auto* setting = child<QPushButton>(&bar, "btn_setting");
    mouse::press(setting, QPoint(5, 5));
    // The bar saw no press of its own, so a move with the button down must not pick up the earlier
    // drag's starting point.
    mouse::move(&bar, QPoint(400, 40), Qt::LeftButton);
    mouse::release(setting, QPoint(5, 5));
    QCOMPARE(offset.count(), 2);

    // Tooltips follow the language: the tooltip window's label shows them.
    QTranslator german;
    QVERIFY(german.load(":/ts/lang_German.qm"));
    QCoreApplication::installTranslator(&german);
    // Delivers the language change now, so the tooltip's label is re-texted before the search.
    QCoreApplication::processEvents();
    bool found = false;
    // A tooltip is a window of its own, not a child of the bar, so the search goes through the
    // labels of the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QLabel* l : w->findChildren<QLabel*>())
            found = found || l->text() == QString("Einstellungen");
    // Taken out before the check, so that a failure does not leave German installed.
    QCoreApplication::removeTranslator(&german);
    QVERIFY(found);
}

REKORA_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
