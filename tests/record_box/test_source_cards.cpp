// The source cards driven as a user and a recording page drive them, over an
// engine recorder: which engine calls and signals follow each action.

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "arrow_tip_wgt.h"
#include "cwgt_utils.h"
#include "engine_recorder.h"
#include "find_child.h"
#include "global_filter.h"
#include "record_config.h"
#include "record_box_look.h"
#include "record_desktop_box.h"
#include "record_microphone_box.h"
#include "record_sound_box.h"
#include "record_webcam_box.h"
#include "record_window_box.h"
#include "switch_btn.h"
#include "testkit/sandbox.h"

namespace {

// Reads the colour that follows the first "solid " in the main_wgt style sheet, up to the next
// semicolon. In "border: 1px solid white;" the word is found at 12 and the semicolon at 23, so 23
// - 12 - 6 = 5 characters remain, "white". The sheet must hold such a border, because a missing
// match is not handled.
QString border_of(QWidget* card) {
    const QString style = child<QWidget>(card, "main_wgt")->styleSheet();
    const int at = style.indexOf(QLatin1String("solid "));
    return style.mid(at + 6, style.indexOf(';', at) - at - 6);
}

// Writes down the signals of an audio card as "name(argument)".
QStringList* watch_audio(record_audio_box* card, QObject* context) {
    // The list lives on the heap because the lambdas below outlast this call. It is deleted when
    // context is destroyed, so a caller may read the returned pointer only while context exists
    // and must not delete it.
    auto* out = new QStringList;
    QObject::connect(context, &QObject::destroyed, [out] { delete out; });
    QObject::connect(card, &record_audio_box::sig_change_dev, context,
                     [out](QString id) { *out << QStringLiteral("sig_change_dev(%1)").arg(id); });
    QObject::connect(card, &record_audio_box::sig_audio_more_option, context,
                     [out] { *out << QStringLiteral("sig_audio_more_option()"); });
    // The on/off signal belongs to the concrete card, not to the shared base, so the cast finds
    // out which kind this is. A failed qobject_cast gives null and that connection is left out.
    // The bool is written as a number, so true is noted as "(1)" and false as "(0)".
    if (auto* mic = qobject_cast<record_microphone_box*>(card))
        QObject::connect(mic, &record_microphone_box::sig_microphone_is_open, context,
                         [out](bool on) { *out << QStringLiteral("sig_microphone_is_open(%1)").arg(on); });
    if (auto* sound = qobject_cast<record_sound_box*>(card))
        QObject::connect(sound, &record_sound_box::sig_speaker_is_open, context,
                         [out](bool on) { *out << QStringLiteral("sig_speaker_is_open(%1)").arg(on); });
    return out;
}

// Translates one text of one context, to drive the cards' language change.
class one_word_translator : public QTranslator {
public:
    // Only the target text is held by value. Context and source are kept as bare pointers, so they
    // must outlive the translator; the tests pass string literals.
    one_word_translator(const char* context, const char* source, QString target)
        : m_context(context), m_source(source), m_target(std::move(target)) {}
    // Qt sends no language change for an installed translator that calls itself empty, and this
    // one has loaded no catalogue. Without the override the cards would not be told to
    // retranslate.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Both context and source text must match. Otherwise a null string is returned, which
        // makes Qt go on to the next translator and finally to the source text, so other words
        // stay as they were.
        return qstrcmp(context, m_context) == 0 && qstrcmp(source, m_source) == 0 ? m_target : QString();
    }

private:
    const char* m_context;
    const char* m_source;
    QString m_target;
};

// Delivers the event synchronously, so the card has reacted by the time this returns. The event
// holds a type but no position; a test that depends on where the pointer is has to move the cursor
// itself first.
void send(QWidget* w, QEvent::Type type) {
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// Each test builds its cards as locals over the engine of the current run, acts on their child
// widgets by object name, and then compares engine calls, emitted signals and widget state. A slot
// ending in _data fills the table for the slot of the same name without that ending.
class test_source_cards : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each test
    // function, once per row where there is a table. No state of the engine recorder passes from
    // one row to the next.
    void initTestCase();
    void init();
    void cleanup();

    void audio_card_refill_lists_devices_then_more_options();
    void audio_card_without_devices_is_disabled();
    void audio_card_actions_data();
    void audio_card_actions();
    void audio_card_elides_long_names_but_keeps_the_identifier();

    void desktop_size_fields_clamp_data();
    void desktop_size_fields_clamp();
    void desktop_region_rule_data();
    void desktop_region_rule();
    void desktop_full_and_custom();
    void desktop_lock_and_switch();
    void desktop_presses_elsewhere_act_as_full_while_listening();
    void desktop_screen_list_and_hover();
    void desktop_custom_button_widens_for_long_words();

    void webcam_refill_and_choice();
    void webcam_without_camera();
    void webcam_switch_when_camera_went_away();

    void window_hint_bubble_placement_data();
    void window_hint_bubble_placement();
    void window_button_reports_like_a_press_and_retranslates();

    void catalogues_translate_the_cards_data();
    void catalogues_translate_the_cards();

    void lists_show_their_arrow_and_sliders_the_accent();

private:
    // Made new in init and released in cleanup. Tests change its device lists before a card reads
    // them, and call take() to collect the engine calls recorded since the last take().
    std::unique_ptr<engine_recorder> engine;
};

void test_source_cards::initTestCase() {
    // As the program sets it at start-up.
    QFont font("Poppins");
    // Several tests measure text in pixels (elided names, the width of the Custom button), so the
    // font has to be fixed before the first card is built.
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void test_source_cards::init() {
    // The recorder must exist before a card is built, since some cards read their device list
    // while being constructed. Tests that need other devices replace these lists first.
    engine = std::make_unique<engine_recorder>();
    engine->microphones = {{"Default Device", "default"}, {"USB Mic", "usb-1"}};
    engine->speakers = {{"Default Device", "virt.monitor"}, {"Loopback", "loop.monitor"}};
    // record_config is a shared instance that outlives a single test, so its language is set again
    // before each one.
    record_config::instance()->language = 0;
}

void test_source_cards::cleanup() {
    // The cards were locals of the test function and are already gone here, even after a failed
    // check returned early. The event loop then runs once, so that events still waiting are dealt
    // with now and not in the next test.
    engine.reset();
    QCoreApplication::processEvents();
}

void test_source_cards::audio_card_refill_lists_devices_then_more_options() {
    record_microphone_box mic;
    auto* list = child<QComboBox>(&mic, "com_mic_dev");
    QCOMPARE(list->count(), 0);  // empty until the page refills it
    mic.reset_microphone_list();
    // Two devices plus the closing options entry make three rows. The options row is recognised by
    // its data, the fixed text "More Options", which does not change with the language.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QString("Default Device"));
    QCOMPARE(list->itemData(0).toString(), QString("default"));
    QCOMPARE(list->itemText(1), QString("USB Mic"));
    QCOMPARE(list->itemData(1).toString(), QString("usb-1"));
    QCOMPARE(list->itemData(2).toString(), QString("More Options"));
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!mic.is_open());
    QVERIFY(list->isEnabled() && child<QPushButton>(&mic, "btn_open")->isEnabled() &&
            child<QSlider>(&mic, "slider_volume")->isEnabled());
    // 3600 is the volume a fresh card shows before anybody has set one; the action table below
    // counts on the same number.
    QCOMPARE(child<QSlider>(&mic, "slider_volume")->value(), 3600);

    // The system-sound card fills itself and prefers the default device.
    engine->speakers = {{"A Loopback", "a.monitor"}, {"Default Device", "virt.monitor"}};
    record_sound_box sound;
    auto* slist = child<QComboBox>(&sound, "com_sound_dev");
    // There is no refill call before this check: the constructor has already read the engine's
    // list. The default device stands second here, so a card that simply took the first row would
    // fail the next comparison.
    QCOMPARE(slist->count(), 3);
    QCOMPARE(slist->currentData().toString(), QString("virt.monitor"));
    QVERIFY(engine->take().isEmpty());  // refills never touch the engine
}

void test_source_cards::audio_card_without_devices_is_disabled() {
    // Both lists must be emptied before the cards are made, because the system-sound card reads
    // its devices in its constructor.
    engine->microphones.clear();
    engine->speakers.clear();
    record_microphone_box mic;
    mic.reset_microphone_list();
    record_sound_box sound;
    for (record_audio_box* card : {static_cast<record_audio_box*>(&mic), static_cast<record_audio_box*>(&sound)}) {
        auto* list = card->findChild<QComboBox*>();
        // The single row is a placeholder with null data. That null is what turns into the empty
        // identifier read back below, so the row's text can never be mistaken for a device.
        QCOMPARE(list->count(), 1);
        QVERIFY(list->itemData(0).isNull());
        QVERIFY(!list->isEnabled());
        QVERIFY(!card->findChild<QPushButton*>("btn_open")->isEnabled());
        QVERIFY(!card->findChild<QSlider*>("slider_volume")->isEnabled());
        // The start values differ from the expected ones on purpose: "x" has to become empty and 0
        // has to become 3600, which shows that the call writes both arguments even when there is
        // no device.
        QString id = "x";
        float volume = 0;
        card->get_current_devid_and_volume(id, volume);
        QCOMPARE(id, QString());
        QCOMPARE(volume, 3600.f);
    }
}

// Each step: click (the on/off button), choose:<text>, more (the options
// entry), open:<0|1> (the page's switch), set:<id>:<volume>, slider:<value>.
// Calls and signals are those of the last step only.
void test_source_cards::audio_card_actions_data() {
    // The columns are the kind of card, the steps to play, the engine calls and signals expected
    // from the last step, and the on state and device identifier at the end.
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("current");

    // Choosing a device turns the card on as a side effect. It is reported by sig_change_dev
    // alone, without sig_microphone_is_open, and no volume call is made.
    QTest::newRow("mic: choosing a device switches the source on, keeps the volume")
        << true << QStringList{"choose:USB Mic"} << QStringList{"change_microphone(usb-1)"}
        << QStringList{"sig_change_dev(usb-1)"} << true << "usb-1";
    // The options entry is an action and not a device. Selecting it moves the list away from usb-1
    // and back again, and neither move may reach the engine or be reported as a device change.
    QTest::newRow("mic: More Options goes back to the chosen device")
        << true << QStringList{"choose:USB Mic", "more"} << QStringList{} << QStringList{"sig_audio_more_option()"}
        << true << "usb-1";
    QTest::newRow("mic: More Options with no choice yet goes to the default")
        << true << QStringList{"more"} << QStringList{} << QStringList{"sig_audio_more_option()"} << false
        << "default";
    // The order matters in the comparison: the device is changed first and the volume is set after
    // it. The list still stands on its first row, which gives "default", and the slider on 3600.
    QTest::newRow("mic: switching on sets device and slider volume")
        << true << QStringList{"click"} << QStringList{"change_microphone(default)", "set_microphone_volume(3600)"}
        << QStringList{"sig_microphone_is_open(1)"} << true << "default";
    QTest::newRow("mic: switching off closes the source")
        << true << QStringList{"click", "click"} << QStringList{"close_microphone()"}
        << QStringList{"sig_microphone_is_open(0)"} << false << "default";
    // Differs from a user's click in two ways: no signal comes back to the page that made the
    // call, and the slider's volume is not sent. The system-sound card, further down, does send
    // it.
    QTest::newRow("mic: the page opens it without touching the volume")
        << true << QStringList{"open:1"} << QStringList{"change_microphone(default)"} << QStringList{} << true
        << "default";
    QTest::newRow("mic: the page closes it")
        << true << QStringList{"open:1", "open:0"} << QStringList{"close_microphone()"} << QStringList{} << false
        << "default";
    // While the card is off the choice is only remembered by the list and the slider, so the
    // engine hears nothing. The slider holds whole numbers and shows 2048 for 2048.7.
    QTest::newRow("mic: a choice from elsewhere on a card that is off")
        << true << QStringList{"set:usb-1:2048.7"} << QStringList{} << QStringList{} << false << "usb-1";
    // On a card that is on, the same choice goes to the engine at once. The engine gets 2048.7 as
    // passed in, not the 2048 that the slider can hold.
    QTest::newRow("mic: a choice from elsewhere on a card that is on")
        << true << QStringList{"open:1", "set:usb-1:2048.7"}
        << QStringList{"change_microphone(usb-1)", "set_microphone_volume(2048.7)"} << QStringList{} << true
        << "usb-1";
    // No row carries the identifier "gone", so the list stays on "default", yet the engine is
    // asked for "gone". Afterwards the card reports "default", which is not what the engine was
    // last told.
    QTest::newRow("mic: an unknown choice keeps the list but reaches the engine")
        << true << QStringList{"open:1", "set:gone:100"}
        << QStringList{"change_microphone(gone)", "set_microphone_volume(100)"} << QStringList{} << true
        << "default";
    QTest::newRow("mic: the slider sets the volume even while off")
        << true << QStringList{"slider:1000"} << QStringList{"set_microphone_volume(1000)"} << QStringList{}
        << false << "default";

    QTest::newRow("sound: switching on sets device and slider volume")
        << false << QStringList{"click"} << QStringList{"change_speaker(virt.monitor)", "set_speaker_volume(3600)"}
        << QStringList{"sig_speaker_is_open(1)"} << true << "virt.monitor";
    // The two kinds of card switch off differently. A microphone is closed, while the system sound
    // stays connected and is silenced with volume 0; this is why switching on has to send the
    // volume again.
    QTest::newRow("sound: switching off keeps the source at volume 0")
        << false << QStringList{"click", "click"} << QStringList{"set_speaker_volume(0)"}
        << QStringList{"sig_speaker_is_open(0)"} << false << "virt.monitor";
    QTest::newRow("sound: the page opens it with the slider volume")
        << false << QStringList{"open:1"} << QStringList{"change_speaker(virt.monitor)", "set_speaker_volume(3600)"}
        << QStringList{} << true << "virt.monitor";
    // The card starts off, so this closes a card that is already closed. The volume 0 is sent all
    // the same, which means open_sound does not skip a repeated state.
    QTest::newRow("sound: the page closes it")
        << false << QStringList{"open:0"} << QStringList{"set_speaker_volume(0)"} << QStringList{} << false
        << "virt.monitor";
    QTest::newRow("sound: choosing a device")
        << false << QStringList{"choose:Loopback"} << QStringList{"change_speaker(loop.monitor)"}
        << QStringList{"sig_change_dev(loop.monitor)"} << true << "loop.monitor";
    QTest::newRow("sound: More Options after a choice")
        << false << QStringList{"choose:Loopback", "more"} << QStringList{} << QStringList{"sig_audio_more_option()"}
        << true << "loop.monitor";
    QTest::newRow("sound: a choice from elsewhere on a card that is on")
        << false << QStringList{"open:1", "set:loop.monitor:512.5"}
        << QStringList{"change_speaker(loop.monitor)", "set_speaker_volume(512.5)"} << QStringList{} << true
        << "loop.monitor";
}

void test_source_cards::audio_card_actions() {
    QFETCH(bool, microphone);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, emitted);
    QFETCH(bool, on);
    QFETCH(QString, current);

    // Held through the common base, so that the steps and final checks can be shared by both
    // kinds. The concrete type is needed only for the refill and for the page's open call.
    std::unique_ptr<record_audio_box> card;
    if (microphone) {
        auto* mic = new record_microphone_box;
        // The microphone list is empty until this call, whereas the system-sound card has filled
        // itself. Without it the steps would find no device to choose.
        mic->reset_microphone_list();
        card.reset(mic);
    } else {
        card.reset(new record_sound_box);
    }
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card.get()));
    auto* list = card->findChild<QComboBox*>();
    auto* button = child<QPushButton>(card.get(), "btn_open");
    auto* slider = child<QSlider>(card.get(), "slider_volume");
    // The card is both the watched object and the context, so the list of signals lives exactly as
    // long as the card. Watching begins after the set-up, which keeps signals from construction
    // out of it.
    QStringList* seen = watch_audio(card.get(), card.get());

    for (const QString& step : steps) {
        // Calls and signals are both thrown away before each step, so what is left after the loop
        // comes from the last step alone.
        engine->take();
        seen->clear();
        // "set:usb-1:2048.7" splits into "set", "usb-1" and "2048.7". A device identifier in a
        // step must therefore not contain a colon itself.
        const QStringList parts = step.split(':');
        if (parts[0] == "click") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (parts[0] == "choose") {
            // Picked by the shown text, as a user would. The combo box reports a change only when
            // the index really moves, so a step must choose a row that is not current.
            list->setCurrentIndex(list->findText(parts[1]));
        } else if (parts[0] == "more") {
            // Looked up by data, because the shown text of this row is translated.
            list->setCurrentIndex(list->findData(QStringLiteral("More Options")));
        } else if (parts[0] == "open") {
            if (microphone)
                static_cast<record_microphone_box*>(card.get())->open_microphone(parts[1] == "1");
            else
                static_cast<record_sound_box*>(card.get())->open_sound(parts[1] == "1");
        } else if (parts[0] == "set") {
            card->set_current_devid_and_volume(parts[1], parts[2].toFloat());
            // The conversion to int cuts off the fraction, so 2048.7 must show as 2048 and 512.5
            // as 512.
            QCOMPARE(slider->value(), int(parts[2].toFloat()));
        } else if (parts[0] == "slider") {
            slider->setValue(parts[1].toInt());
        }
    }
    QCOMPARE(engine->take(), calls);
    QCOMPARE(*seen, emitted);
    QCOMPARE(card->is_open(), on);
    QString id;
    float volume = 0;
    card->get_current_devid_and_volume(id, volume);
    QCOMPARE(id, current);
    // The volume read back comes from the slider and not from the number last passed in: after
    // "set:usb-1:2048.7" the card reports 2048.
    QCOMPARE(volume, float(slider->value()));
    // A user click brings the slider and the list in line with the button.
    if (steps.last() == "click" || steps.last().startsWith("open"))
        QCOMPARE(slider->isEnabled(), on);
}

void test_source_cards::audio_card_elides_long_names_but_keeps_the_identifier() {
    const QString wide = "Very Long Microphone Name Of A Conference Room Array";
    engine->microphones = {{wide, "array-7"}};
    record_microphone_box mic;
    mic.reset_microphone_list();
    auto* list = child<QComboBox>(&mic, "com_mic_dev");
    QVERIFY(list->itemText(0).endsWith(QChar(0x2026)));
    // The shortened text has to leave at least 26 pixels of the list's width free. The arrow test
    // at the end relies on this when it searches the last 16 pixels for dark spots.
    QVERIFY(list->fontMetrics().horizontalAdvance(list->itemText(0)) <= list->width() - 26);
    QString id;
    float volume = 0;
    mic.get_current_devid_and_volume(id, volume);
    QCOMPARE(id, QString("array-7"));
}

void test_source_cards::desktop_size_fields_clamp_data() {
    // The limits depend on the screen the test runs on, so the expected sizes are computed from
    // it. The fixed rows need a screen larger than 640 by 480 and less than 5000 high.
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    const QString sw = QString::number(screen.width());
    const QString sh = QString::number(screen.height());
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("by_focus_out");
    QTest::addColumn<int>("shown_w");
    QTest::addColumn<int>("shown_h");
    QTest::addColumn<bool>("full_look");
    // Each side is limited by itself: 50 rises to the minimum of 100 and 5000 falls to the
    // screen's height. One side matching the screen is not enough for the full-screen look; both
    // must match.
    QTest::newRow("too small and too tall") << "50" << "5000" << false << 100 << screen.height() << false;
    QTest::newRow("exactly the screen, by leaving the field") << sw << sh << true << screen.width()
                                                              << screen.height() << true;
    QTest::newRow("empty fields count as 0") << "" << "" << false << 100 << 100 << false;
    QTest::newRow("too wide") << "9999" << "300" << true << screen.width() << 300 << false;
    QTest::newRow("inside the screen") << "640" << "480" << false << 640 << 480 << false;
}

void test_source_cards::desktop_size_fields_clamp() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, by_focus_out);
    QFETCH(int, shown_w);
    QFETCH(int, shown_h);
    QFETCH(bool, full_look);

    record_desktop_box card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* w = child<QLineEdit>(&card, "edit_width");
    auto* h = child<QLineEdit>(&card, "edit_height");
    // Set up before the texts are written. The count of 1 further down therefore also shows that
    // setting the texts emits nothing, and that one commit reports both sides together.
    QSignalSpy sized(&card, &record_desktop_box::sig_change_dotted_size);
    w->setText(width);
    h->setText(height);
    if (by_focus_out) {
        // The event is sent straight to the field, so the test does not depend on the window
        // system giving it the focus. Only the height field loses focus, yet the width is limited
        // as well.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(h, &out);
    } else {
        // Return in the width field commits the height too, which is how the row with 5000 as
        // height gets corrected.
        QTest::keyClick(w, Qt::Key_Return);
    }
    QCOMPARE(sized.count(), 1);
    QCOMPARE(sized[0][0].toInt(), shown_w);
    QCOMPARE(sized[0][1].toInt(), shown_h);
    QCOMPARE(w->text().toInt(), shown_w);
    QCOMPARE(h->text().toInt(), shown_h);
    QCOMPARE(child<QPushButton>(&card, "btn_full")->styleSheet().contains("url(:/image/icon_full.png)"), full_look);

    // Only whole numbers up to 9999 can be typed.
    w->clear();
    // The letter is refused and the last digit would make 12345, which is over the limit, so the
    // accepted keys are 1, 2, 3 and 4.
    QTest::keyClicks(w, "12a345");
    QCOMPARE(w->text(), QString("1234"));
}

void test_source_cards::desktop_region_rule_data() {
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("full_look");
    // This row and the next mark the edge of the rule: 103 is pulled down to 100, while 104 is
    // kept as it is. Smaller sides such as 20 are raised to the same 100.
    QTest::newRow("103 wide snaps to 100") << QRect(0, 0, 103, 400) << QSize(100, 400) << false;
    QTest::newRow("104 wide stays") << QRect(10, 10, 104, 300) << QSize(104, 300) << false;
    QTest::newRow("20 high snaps to 100") << QRect(0, 0, 500, 20) << QSize(500, 100) << false;
    // Both sides are cut to the screen's size. Since the result then equals the screen, the card
    // changes to its full-screen look although nobody pressed Full.
    QTest::newRow("larger than the screen") << QRect(0, 0, screen.width() + 50, screen.height() + 9)
                                            << screen.size() << true;
    QTest::newRow("the screen itself") << screen << screen.size() << true;
}

void test_source_cards::desktop_region_rule() {
    QFETCH(QRect, region);
    QFETCH(QSize, shown);
    QFETCH(bool, full_look);
    record_desktop_box card;
    QSignalSpy sized(&card, &record_desktop_box::sig_change_dotted_size);
    QSignalSpy type(&card, &record_desktop_box::sig_click_record_type);
    card.set_record_size(region);
    QCOMPARE(child<QLineEdit>(&card, "edit_width")->text().toInt(), shown.width());
    QCOMPARE(child<QLineEdit>(&card, "edit_height")->text().toInt(), shown.height());
    QCOMPARE(child<QPushButton>(&card, "btn_full")->styleSheet().contains("url(:/image/icon_full.png)"), full_look);
    QCOMPARE(child<QPushButton>(&card, "btn_custom")->styleSheet().contains("url(:/image/icon_area.png)"),
             !full_look);
    // A region set by the page is shown but not reported. If it were, the page would get its own
    // change back as if the user had made it.
    QCOMPARE(sized.count() + type.count(), 0);
}

void test_source_cards::desktop_full_and_custom() {
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    record_desktop_box card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy type(&card, &record_desktop_box::sig_click_record_type);
    auto* w = child<QLineEdit>(&card, "edit_width");
    // A size unlike the screen's, so that it can be seen whether a button keeps the fields or
    // overwrites them.
    card.set_record_size(QRect(0, 0, 300, 200));
    QTest::mouseClick(child<QPushButton>(&card, "btn_custom"), Qt::LeftButton);
    QCOMPARE(type.count(), 1);
    // The argument is false for Custom and true for Full.
    QCOMPARE(type[0][0].toBool(), false);
    QCOMPARE(w->text(), QString("300"));  // Custom keeps the fields
    QTest::mouseClick(child<QPushButton>(&card, "btn_full"), Qt::LeftButton);
    QCOMPARE(type.count(), 2);
    QCOMPARE(type[1][0].toBool(), true);
    QCOMPARE(w->text().toInt(), screen.width());
    QCOMPARE(child<QLineEdit>(&card, "edit_height")->text().toInt(), screen.height());
    QVERIFY(child<QPushButton>(&card, "btn_full")->styleSheet().contains("url(:/image/icon_full.png)"));
}

void test_source_cards::desktop_lock_and_switch() {
    record_desktop_box card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* w = child<QLineEdit>(&card, "edit_width");
    auto* h = child<QLineEdit>(&card, "edit_height");
    auto* lock = child<QPushButton>(&card, "btn_lock");
    auto* sw = child<switch_btn>(&card, "btn_open");
    QSignalSpy enabled(&card, &record_desktop_box::sig_enable_record_desktop);
    QVERIFY(card.is_open());

    QTest::mouseClick(lock, Qt::LeftButton);
    // Locking freezes both size fields but leaves the card on.
    QVERIFY(!w->isEnabled() && !h->isEnabled());
    QVERIFY(lock->styleSheet().contains("icon_lock_n.png"));
    // A reset that keeps the card on leaves the size frozen.
    card.switch_btn_state(true);
    // The state asked for is the one the card already has, so neither the lock nor the signal
    // count changes.
    QVERIFY(!w->isEnabled());
    QCOMPARE(enabled.count(), 0);

    card.switch_btn_state(false);
    // The switch reports a change made by code just as one made by the user, but only when the
    // state really changes: the second call with false leaves the count at 1.
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled[0][0].toBool(), false);
    QVERIFY(!card.is_open());
    QVERIFY(!w->isEnabled() && !h->isEnabled() && !lock->isEnabled());
    QVERIFY(!child<QPushButton>(&card, "btn_full")->isEnabled());
    QVERIFY(!child<QComboBox>(&card, "com_desktop")->isEnabled());

    // Already off: nothing is emitted, the controls stay disabled.
    card.switch_btn_state(false);
    QCOMPARE(enabled.count(), 1);
    QVERIFY(!child<QPushButton>(&card, "btn_custom")->isEnabled());

    // Goes through the switch itself instead of the card's method, and must have the same effects:
    // one more signal and the controls enabled. The lock set earlier is lost along the way.
    sw->setSwitchStatu(true);
    QCOMPARE(enabled.count(), 2);
    QVERIFY(w->isEnabled() && h->isEnabled() && lock->isEnabled());
    QVERIFY(lock->styleSheet().contains("icon_unlock_n.png"));  // switching always unlocks
}

void test_source_cards::desktop_presses_elsewhere_act_as_full_while_listening() {
    record_desktop_box card;
    card.move(40, 30);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* full = child<QPushButton>(&card, "btn_full");
    const QPoint corner = full->mapToGlobal(QPoint(0, 0));
    // The last pixel still inside the button. With a width of 68 this is x + 67, so the point one
    // pixel further right, tried below, already lies outside and must do nothing.
    const QPoint far_corner = corner + QPoint(full->width() - 1, full->height() - 1);
    QSignalSpy type(&card, &record_desktop_box::sig_click_record_type);
    card.set_record_size(QRect(0, 0, 300, 200));

    // Stands in for a real mouse press: the filter's signal carries a point in screen coordinates,
    // and the card compares it with the place of its Full button.
    emit global_filter::instance()->clicked(corner);
    QCOMPARE(type.count(), 0);  // not listening yet

    card.listen_global_mouse_ev(true);
    card.listen_global_mouse_ev(true);
    emit global_filter::instance()->clicked(far_corner);
    QCOMPARE(type.count(), 1);  // once, however often listening was asked for
    QCOMPARE(type[0][0].toBool(), true);
    // The card really goes to full size and does not only report it, since the width was 300
    // before the press.
    QCOMPARE(child<QLineEdit>(&card, "edit_width")->text().toInt(), cwgt_utils::get_default_screen_rect(true).width());
    emit global_filter::instance()->clicked(far_corner + QPoint(1, 0));
    QCOMPARE(type.count(), 1);

    // A single false ends the listening although true was given twice, so the requests are not
    // counted.
    card.listen_global_mouse_ev(false);
    emit global_filter::instance()->clicked(corner);
    QCOMPARE(type.count(), 1);
}

void test_source_cards::desktop_screen_list_and_hover() {
    // The engine's names are out of numeric order on purpose. The list numbers its rows by
    // position, so the fourth entry reads "screen 4" although the engine calls it "screen2".
    engine->monitors = QStringList{"screen0", "screen1", "screen10", "screen2"};
    {
        record_desktop_box card;
        auto* list = child<QComboBox>(&card, "com_desktop");
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->itemText(0), QString("screen 1"));
        QCOMPARE(list->itemText(3), QString("screen 4"));
        QCOMPARE(list->property("combox").toString(), QString("white"));
        QCOMPARE(card.get_screen_index(), 0);

        // Selected until the page says otherwise.
        QCOMPARE(border_of(&card), QString("#FF7D38"));
        card.set_current_check(false);
        QCOMPARE(border_of(&card), QString("white"));
        card.move(100, 100);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        send(&card, QEvent::Enter);
        QCOMPARE(border_of(&card), QString("#FFBE9C"));
        // Moving onto a child widget also makes the card receive a leave event. The pointer's real
        // position decides, so the hover border must stay while the pointer is inside the card.
        QCursor::setPos(card.mapToGlobal(QPoint(90, 80)));
        send(&card, QEvent::Leave);  // still over the card: onto a child
        QCOMPARE(border_of(&card), QString("#FFBE9C"));
        QCursor::setPos(card.mapToGlobal(QPoint(400, 400)));
        send(&card, QEvent::Leave);
        QCOMPARE(border_of(&card), QString("white"));
        card.set_current_check(true);
        send(&card, QEvent::Enter);
        // Being selected wins over hovering: the border keeps the selected colour and does not
        // change to the hover one.
        QCOMPARE(border_of(&card), QString("#FF7D38"));

        QSignalSpy pressed(&card, &record_desktop_box::clicked);
        // Sent to the card itself and not to one of its buttons. A press with the right button
        // counts as well.
        QTest::mouseClick(&card, Qt::RightButton, {}, QPoint(5, 150));
        QCOMPARE(pressed.count(), 1);
    }
    engine->monitors.clear();
    record_desktop_box empty;
    // With no screens the index is -1, so a caller has to check it before using it to look up a
    // screen.
    QCOMPARE(empty.get_screen_index(), -1);
}

void test_source_cards::desktop_custom_button_widens_for_long_words() {
    record_desktop_box card;
    auto* custom = child<QPushButton>(&card, "btn_custom");
    one_word_translator wide("record_desktop_box", "Custom", "Benutzerdefinierte Auswahl");
    QCoreApplication::installTranslator(&wide);
    // Qt posts the language change to the windows instead of delivering it at once, so the text
    // has to be waited for.
    QTRY_COMPARE(custom->text(), QString("Benutzerdefinierte Auswahl"));
    const int text_width = custom->fontMetrics().horizontalAdvance(custom->text());
    // The normal width is 68, of which 8 is margin around the text. Only a text wider than 60
    // makes the button grow: one of 150 pixels gives 158. With "Custom" back in place the width
    // returns to 68.
    QVERIFY(text_width > 60);
    QCOMPARE(custom->width(), text_width + 8);
    QCoreApplication::removeTranslator(&wide);
    QTRY_COMPARE(custom->text(), QString("Custom"));
    QCOMPARE(custom->width(), 68);
}

void test_source_cards::webcam_refill_and_choice() {
    const QString wide = "Integrated Camera With A Very Long Vendor Description";
    engine->cameras = QStringList{"Front Camera", wide};
    record_webcam_box card;
    auto* list = child<QComboBox>(&card, "com_cam_dev");
    auto* button = child<QPushButton>(&card, "btn_open");
    QSignalSpy webcam(&card, &record_webcam_box::sig_open_webcam);
    card.reset_camera_list();
    // A refill puts the first camera into the list, which is a change of index too, but it must
    // not turn the webcam on.
    QCOMPARE(webcam.count(), 0);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QString("Front Camera"));
    QVERIFY(list->itemText(1).endsWith(QChar(0x2026)));
    // The shown text may be shortened, so the full description is kept under a role of its own.
    // That full text is what the signals and current_webcam_id() deliver.
    QCOMPARE(list->itemData(1, record_webcam_box::description_role).toString(), wide);
    QVERIFY(button->isEnabled() && !button->isChecked());
    QVERIFY(child<QLabel>(&card, "lab_icon")->styleSheet().contains("icon_webcam_open.png"));

    // Any change of camera turns the webcam on, leaving list and picture alone.
    list->setEnabled(false);
    list->setCurrentIndex(1);
    QCOMPARE(webcam.count(), 1);
    QCOMPARE(webcam[0][0].toBool(), true);
    QCOMPARE(webcam[0][1].toString(), wide);
    QVERIFY(card.is_open());
    // The list was disabled by hand just before, so this shows that the path taken by a choice
    // does not touch it. A click on the button, further down, does enable it again.
    QVERIFY(!list->isEnabled());
    QCOMPARE(card.current_webcam_id(), wide);

    card.open_webcam(false);
    card.open_webcam(false);  // reported again even when already off
    // One signal from the choice and two from the calls with false. Unlike the desktop card, this
    // one does not hold back a repeated state.
    QCOMPARE(webcam.count(), 3);
    QCOMPARE(webcam[2][0].toBool(), false);
    QCOMPARE(webcam[2][1].toString(), wide);
    QVERIFY(!list->isEnabled());
    QVERIFY(child<QLabel>(&card, "lab_icon")->styleSheet().contains("icon_webcam_close.png"));

    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(webcam.count(), 4);
    QCOMPARE(webcam[3][0].toBool(), true);
    QVERIFY(list->isEnabled());
    QVERIFY(card.camera_is_exits("Front Camera"));
    // The whole name has to match; the beginning of a camera's name is not enough.
    QVERIFY(!card.camera_is_exits("Front"));
}

void test_source_cards::webcam_without_camera() {
    engine->cameras = QStringList{"Front Camera"};
    record_webcam_box card;
    card.reset_camera_list();
    card.open_webcam(true);
    engine->cameras.clear();
    // Created only after the webcam was opened, so the count of 0 at the end speaks for the refill
    // alone: losing the last camera is not reported by this signal.
    QSignalSpy webcam(&card, &record_webcam_box::sig_open_webcam);
    card.reset_camera_list();
    auto* list = child<QComboBox>(&card, "com_cam_dev");
    auto* button = child<QPushButton>(&card, "btn_open");
    QCOMPARE(list->count(), 1);
    // As with the audio cards, the one row is a placeholder without data, which gives the empty
    // identifier checked below.
    QVERIFY(list->itemData(0, record_webcam_box::description_role).isNull());
    QVERIFY(!list->isEnabled());
    QVERIFY(!button->isEnabled());
    QVERIFY(button->isChecked());  // the state stays, the button is only disabled
    QCOMPARE(card.current_webcam_id(), QString());
    QVERIFY(child<QLabel>(&card, "lab_icon")->styleSheet().contains("icon_webcam_close.png"));
    QCOMPARE(webcam.count(), 0);
}

void test_source_cards::webcam_switch_when_camera_went_away() {
    engine->cameras = QStringList{"Front Camera", "USB Camera"};
    record_webcam_box card;
    card.reset_camera_list();
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* button = child<QPushButton>(&card, "btn_open");
    auto* list = child<QComboBox>(&card, "com_cam_dev");
    QSignalSpy webcam(&card, &record_webcam_box::sig_open_webcam);

    // The card is not told about this. It finds out on the click, when the camera in its list is
    // no longer among the engine's.
    engine->cameras = QStringList{"USB Camera"};  // the current one was unplugged
    QTest::mouseClick(button, Qt::LeftButton);
    // The click refills the list instead of reporting a camera that is gone. The button is already
    // checked and "USB Camera" is now current, but no webcam has been announced as open.
    QCOMPARE(webcam.count(), 0);
    QVERIFY(button->isChecked());
    QCOMPARE(list->count(), 1);
    QCOMPARE(card.current_webcam_id(), QString("USB Camera"));

    engine->cameras = QStringList{"Other"};
    QTest::mouseClick(button, Qt::LeftButton);  // switching off still reports the old camera
    // Switching off does not depend on the camera still being there: the name reported is the one
    // the list held, so a receiver can close what it had opened.
    QCOMPARE(webcam.count(), 1);
    QCOMPARE(webcam[0][0].toBool(), false);
    QCOMPARE(webcam[0][1].toString(), QString("USB Camera"));
}

void test_source_cards::window_hint_bubble_placement_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("English") << "lang_English";
    QTest::newRow("German") << "lang_German";
    QTest::newRow("Polish") << "lang_Polish";
    QTest::newRow("Italian") << "lang_Italian";
}

void test_source_cards::window_hint_bubble_placement() {
    QFETCH(QString, catalogue);
    QTranslator translator;
    QVERIFY(translator.load(":/ts/" + catalogue + ".qm"));
    // Installed before the card is built, so its texts are in the chosen language from the start
    // and no language change has to be waited for.
    QCoreApplication::installTranslator(&translator);
    record_window_box card;
    card.move(200, 300);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* question = child<QLabel>(&card, "lab_question");
    QVERIFY(!card.findChild<arrow_tip_wgt*>());  // made on first need
    // Entering the question mark both creates the bubble and shows it. The same widget is then
    // reused, as the count at the end confirms.
    send(question, QEvent::Enter);
    auto* bubble = card.findChild<arrow_tip_wgt*>();
    QVERIFY(bubble);
    QVERIFY(bubble->isVisible());

    // Whatever the text's width, the arrow's tip stands on the question mark.
    const QImage image = bubble->grab().toImage();
    int tip = -1;
    // Searches the bottom row of the bubble's picture from the left and stops at the first pixel
    // that is not fully transparent. The arrow points down, so in that row only its tip is drawn.
    for (int x = 0; x < image.width() && tip < 0; ++x)
        if (qAlpha(image.pixel(x, image.height() - 1)) > 0)
            tip = x;
    QVERIFY(tip >= 0);
    const QPoint q = question->mapToGlobal(QPoint(0, 0));
    // The column found is relative to the bubble, so the bubble's position is added before
    // comparing with the middle of the question mark. One pixel of difference is allowed for
    // rounding.
    QVERIFY2(qAbs(bubble->pos().x() + tip - (q.x() + question->width() / 2)) <= 1,
             qPrintable(QStringLiteral("tip at %1, question mark at %2..%3")
                            .arg(bubble->pos().x() + tip)
                            .arg(q.x())
                            .arg(q.x() + question->width())));
    // The bubble ends exactly where the question mark begins: with the mark at y = 300 and a
    // bubble 40 high, the bubble has to stand at 260.
    QCOMPARE(bubble->pos().y() + bubble->height(), q.y());

    send(question, QEvent::Leave);
    QVERIFY(!bubble->isVisible());
    send(question, QEvent::Enter);
    QCOMPARE(card.findChildren<arrow_tip_wgt*>().size(), 1);  // kept, not made again
    QCoreApplication::removeTranslator(&translator);
}

void test_source_cards::window_button_reports_like_a_press_and_retranslates() {
    record_window_box card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy pressed(&card, &record_window_box::clicked);
    auto* select = child<QPushButton>(&card, "btn_select");
    QTest::mouseClick(select, Qt::LeftButton);
    // A click on the button is reported once, by the same signal as a press on the card's free
    // area, so a page needs to listen to only one signal.
    QCOMPARE(pressed.count(), 1);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(120, 60));
    QCOMPARE(pressed.count(), 2);

    card.set_check_window_name("Terminal — build");
    QCOMPARE(select->text(), QString("Terminal — build"));
    one_word_translator german("record_window_box", "Select window", "Fenster wählen");
    QCoreApplication::installTranslator(&german);
    // A language change writes the button's text anew from the translated prompt, so the window
    // name set before is no longer shown.
    QTRY_COMPARE(select->text(), QString("Fenster wählen"));
    QCoreApplication::removeTranslator(&german);
}

void test_source_cards::catalogues_translate_the_cards_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("default_device");
    QTest::addColumn<QString>("more_options");
    QTest::addColumn<QString>("screen");
    // Each row names a catalogue and then the expected desktop title, window button, default
    // device, options entry and first screen, in the order of the columns.
    QTest::newRow("German") << "lang_German" << "Bildschirmgröße" << "Fenster auswählen" << "Standardgerät"
                            << "Mehr Optionen" << "Monitor 1";
    QTest::newRow("Spanish") << "lang_Spanish" << "Tamaño de pantalla" << "Seleccionar ventana" << "Por defecto"
                             << "Más opciones" << "Pantalla 1";
    QTest::newRow("Polish") << "lang_Polish" << "Rozmiar ekranu" << "Wybierz okno" << "Domyślne" << "Więcej opcji"
                            << "Ekran 1";
    QTest::newRow("simplified Chinese") << "lang_simpleChinese" << "屏幕尺寸" << "选择窗口" << "默认设备"
                                        << "更多选项" << "屏幕 1";
}

void test_source_cards::catalogues_translate_the_cards() {
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, select);
    QFETCH(QString, default_device);
    QFETCH(QString, more_options);
    QFETCH(QString, screen);
    // Built in English, as at start-up, then switched: what the cards wrote
    // into their lists follows the language too.
    engine->monitors = QStringList{"screen0"};
    record_desktop_box desktop;
    record_window_box window;
    record_sound_box sound;
    auto* sound_list = child<QComboBox>(&sound, "com_sound_dev");
    QCOMPARE(sound_list->itemText(0), QString("Default Device"));
    QTranslator translator;
    QVERIFY(translator.load(":/ts/" + catalogue + ".qm"));
    QCoreApplication::installTranslator(&translator);
    // Waiting here lets the posted language events run. They were posted to the cards' windows
    // together, so the lists can be compared directly once the title and the button have changed.
    QTRY_COMPARE(child<QLabel>(&desktop, "lab_title")->text(), title);
    QTRY_COMPARE(child<QPushButton>(&window, "btn_select")->text(), select);
    QCOMPARE(child<QComboBox>(&desktop, "com_desktop")->itemText(0), screen);
    QCOMPARE(sound_list->itemText(0), default_device);
    // Only the shown text is translated. The data must remain the engine's identifier, or the next
    // choice would ask the engine for a device it does not know.
    QCOMPARE(sound_list->itemData(0).toString(), QString("virt.monitor"));
    QCOMPARE(sound_list->itemText(sound_list->count() - 1), more_options);
    // The engine's own name for the default device is shown in the user's language, and stays the key.
    record_microphone_box mic;
    mic.reset_microphone_list();
    auto* list = child<QComboBox>(&mic, "com_mic_dev");
    // The translated name may be too long for the list, so the expected text is shortened by the
    // same function that the cards' look provides.
    QCOMPARE(list->itemText(0), record_box_look::elided_entry(list, default_device));
    QCOMPARE(list->itemData(0).toString(), QString("default"));
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator sends a language change as well, and the cards fall back to their
    // source texts.
    QTRY_COMPARE(child<QLabel>(&desktop, "lab_title")->text(), QString("Screen Size"));
}

// On the screen, with the program's own style sheet: every card's list shows
// its drop-down arrow and every volume slider fills up to its handle in the
// accent colour, no trace of the toolkit's blue.
void test_source_cards::lists_show_their_arrow_and_sliders_the_accent() {
    QFile qss(":/qss/record_mac.qss");
    QVERIFY(qss.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    struct unstyle {
        // The style sheet belongs to the whole application. A failed check leaves the function
        // early, so the reset sits in a destructor; otherwise the other tests would run with the
        // sheet still set.
        ~unstyle() { qApp->setStyleSheet(QString()); }
    } restore;
    engine->monitors = QStringList{"screen0"};
    record_desktop_box desktop;
    record_sound_box sound;
    record_microphone_box mic;
    mic.reset_microphone_list();
    QWidget* cards[] = {&desktop, &sound, &mic};
    for (int i = 0; i < 3; ++i) {
        // The cards stand side by side at x = 100, 320 and 540. The pictures are taken from the
        // screen, so a card lying over another would spoil the pixel counts.
        cards[i]->move(100 + 220 * i, 100);
        cards[i]->show();
        QVERIFY(QTest::qWaitForWindowExposed(cards[i]));
    }
    const auto on_screen = [](QWidget* w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        // Grabs the part of the screen where the widget stands, not the widget alone. The test
        // therefore judges what is really displayed, and the windows have to be exposed and
        // uncovered.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
            .toImage();
    };
    const auto count = [](const QImage& image, QRect area, auto&& is) {
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the area, so both loops
        // include them. The area is given in the picture's own pixels.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += is(image.pixelColor(x, y));
        return n;
    };
    const auto dark = [](QColor c) { return qGray(c.rgb()) < 190; };
    const auto accent = [](QColor c) {
        // Leaves room for blended edges around #FF7D38: red from 232 up, green from 94 to 156,
        // blue from 17 to 95.
        return qAbs(c.red() - 0xFF) < 24 && qAbs(c.green() - 0x7D) < 32 && qAbs(c.blue() - 0x38) < 40;
    };
    // Compares blue with red instead of testing for one shade. Greys and white have equal parts
    // and do not count, nor does the accent colour, whose red is far above its blue.
    const auto blue = [](QColor c) { return c.blue() > c.red() + 40; };
    for (const char* name : {"com_desktop", "com_sound_dev", "com_mic_dev"}) {
        QComboBox* list = nullptr;
        // The three lists sit on different cards, so each card is asked until one has a child of
        // that name. If none has, the pointer stays null and the check below fails with the name.
        for (QWidget* card : cards)
            if (!list)
                list = card->findChild<QComboBox*>(name);
        QVERIFY2(list && list->isEnabled(), name);
        // The arrow sits in the list's right end, where no entry's text reaches.
        const QRect end(list->width() - 16, 2, 14, list->height() - 4);
        int arrow = 0;
        // The screen may still be painting, so the picture is taken again on each try and the
        // latest count is stored for the message. Six dark pixels are enough to count as an arrow.
        QTRY_VERIFY2((arrow = count(on_screen(list), end, dark)) >= 6,
                     qPrintable(QStringLiteral("%1: %2 arrow pixels").arg(name).arg(arrow)));
    }
    for (QWidget* card : {static_cast<QWidget*>(&sound), static_cast<QWidget*>(&mic)}) {
        auto* slider = child<QSlider>(card, "slider_volume");
        QVERIFY(slider->isEnabled());
        // Converts the slider's value to the pixel where its handle stands, with the full range
        // spread over the slider's width.
        const int handle = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(),
                                                           slider->value(), slider->width());
        // Looks only at the first half of the way to the handle, to stay clear of the handle
        // itself. With the handle at 60 this covers x from 2 to 31, and at least 30 accent pixels
        // are expected, about one per column.
        const QRect filled(2, 0, handle / 2, slider->height());
        int orange = 0;
        QTRY_VERIFY2(
            (orange = count(on_screen(slider), filled, accent)) >= handle / 2,
            qPrintable(QStringLiteral("%1 accent pixels before the handle at %2").arg(orange).arg(handle)));
        // Here the whole slider is searched, including the handle and the part behind it, and a
        // single blue pixel is enough to fail.
        QCOMPARE(count(on_screen(slider), slider->rect(), blue), 0);
    }
}

REKORA_TEST_MAIN(test_source_cards)
#include "test_source_cards.moc"
