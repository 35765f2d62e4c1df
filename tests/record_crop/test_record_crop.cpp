// The trim and crop editor: presets, the mapping to source pixels, the range
// rules, and exports driven through the editor with its dialogs on a real clip.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QGuiApplication>
#include <QtTest>

#include "cjson.h"
#include "crop_progress_bar.h"
#include "crop_thumbnail.h"
#include "crop_wait_widget.h"
#include "ResizableWidgetContainer.h"
#include "crop_export_options.h"
#include "media_probe.h"
#include "record_config.h"
#include "record_crop.h"
#include "record_gmain.h"
#include "sqlite.h"
#include "testkit/clipmaker.h"
#include "testkit/desktop.h"
#include "testkit/sandbox.h"

namespace {
// Opens an editor on generated media, sets range and crop through its controls or setters,
// exports, and checks the file on disk, the media table and the editor's state. The rules for
// presets, source pixels and seconds are static functions and are checked from tables without a
// window. An export call blocks in its dialogs, so a test schedules the answers with answer_modal
// first and reads the recorded text from g_seen afterwards. A successful export must leave both a
// file and a row; a failed or cancelled one must leave neither and keep the editor open.
QStringList db_paths() {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    return paths;
}

// Waits (polling, up to a minute) for a modal box whose text holds `text`,
// records its text and clicks its visible button `button_text`.
QString g_seen;
// Returns at once, so call it before the code that opens the box; the timer then ticks inside the
// box's own event loop. g_seen keeps its text until the next match, so a test that expects a text
// to be absent has to clear it first.
void answer_modal(const QString& text, const QString& button_text) {
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, text, button_text]() {
        QWidget* modal = QApplication::activeModalWidget();
        QString seen;
        if (modal)
            for (QLabel* l : modal->findChildren<QLabel*>())
                seen += l->text();
        // No box, or a box with other text, means trying again at the next tick, so an unrelated
        // dialog is left unanswered.
        if (!modal || !seen.contains(text)) {
            if (waited->elapsed() > 60000) {
                poll->deleteLater();
                delete waited;
            }
            return;
        }
        g_seen = seen;
        // No tick may follow, because the elapsed timer is deleted here while deleteLater frees
        // the poll timer only from an event loop. The click below can start such a loop before
        // this function ends.
        poll->stop();
        poll->deleteLater();
        delete waited;
        for (QPushButton* b : modal->findChildren<QPushButton*>()) {
            // The text must match exactly, so the button name depends on the current language. The
            // loop returns straight after the click, since the box and its buttons may be gone by
            // then.
            if (b->text() == button_text && b->isVisible()) {
                b->click();
                return;
            }
        }
    });
    poll->start(100);
}
}  // namespace

// Qt Test runs initTestCase once before the tests and cleanupTestCase once after them. The tests
// share the clip, the media table and the sandbox folder, so each export uses a target name of its
// own.
class RecordCropTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void presets_data();
    void presets();
    void crop_mapping_data();
    void crop_mapping();
    void range_rules_data();
    void range_rules();
    void opens_with_the_clip_length();
    void export_through_the_editor();
    void failed_export_writes_no_row();
    void existing_name_is_refused();
    void cancel_through_the_progress_box();
    void closing_the_progress_box_cancels();
    void clamped_crop_stays_with_the_editor();
    void sound_file_in_the_editor();
    void picture_cropped_in_the_editor();
    void look_in_english_and_german();

private:
    // The program-wide instance, borrowed rather than owned; cleanupTestCase shuts it down.
    record_gmain* gm = nullptr;
    // Path of the shared ten-second clip. Its folder also receives most of the exports.
    QString m_clip;
    // The caller owns the returned editor, and each test puts it straight into a unique_ptr.
    record_crop* open_editor();
};

// If a QVERIFY fails here, Qt Test runs none of the test functions, so they can rely on the clip
// being there.
void RecordCropTest::initTestCase() {
    // As the program runs: only windows that hold a GL picture get a GL surface.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    gm = record_gmain::instance();
    const QString dir = testkit::sandboxHome() + "/editor";
    QDir().mkpath(dir);
    m_clip = dir + "/clip.mp4";
    testkit::ClipSpec clip_spec;
    // Tests wait for an end time of 0:00:10 as the sign that the clip is loaded, and the clamping
    // test relies on 640 x 480, so a change here must be carried over to them.
    clip_spec.seconds = 10;
    clip_spec.width = 640;
    clip_spec.height = 480;
    clip_spec.fps = 10;
    QVERIFY(testkit::makeClip(m_clip, clip_spec));
}

void RecordCropTest::cleanupTestCase() {
    gm->shutdown();
}

void RecordCropTest::presets_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QRect>("rect");
    // The corners are inclusive: a display of 931 x 524 ends at column 930 and row 523.
    QTest::newRow("Full") << 0 << QRect(QPoint(0, 0), QPoint(930, 523));
    // The height limits the square to 524 columns. Half of the remaining 407 is 203.5, so it
    // starts at 203 and ends at 203 + 524 - 1 = 726.
    QTest::newRow("1:1") << 1 << QRect(QPoint(203, 0), QPoint(726, 523));
    // 524 * 4 / 3 = 698.67 gives 698 columns. The left edge is (931 - 698) / 2 = 116.5, cut to
    // 116, and the right edge is 813.
    QTest::newRow("4:3") << 2 << QRect(QPoint(116, 0), QPoint(813, 523));
    // Here the width is the limit: 931 * 9 / 16 is about 523.7, just under the full height. All
    // columns stay, and one row goes at the top and one at the bottom.
    QTest::newRow("16:9 (931/524 is below 16/9)") << 3 << QRect(QPoint(0, 1), QPoint(930, 522));
}

void RecordCropTest::presets() {
    QFETCH(int, entry);
    QFETCH(QRect, rect);
    QCOMPARE(record_crop::preset_rect(entry, QSize(931, 524)), rect);
}

void RecordCropTest::crop_mapping_data() {
    QTest::addColumn<QRect>("on_display");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("whole display of 1080p") << QRect(0, 0, 931, 524) << QSize(931, 524) << QSize(1920, 1080)
                                            << QRect(QPoint(0, 0), QPoint(1919, 1079));
    // The scale is 1920 / 931, about 2.062, across and 1080 / 524, about 2.061, down. So 10
    // becomes 20, the width 333 becomes 686.7 and then 686, and the height 201 becomes 414.
    QTest::newRow("odd width made even") << QRect(10, 10, 333, 201) << QSize(931, 524) << QSize(1920, 1080)
                                         << QRect(20, 20, 686, 414);
    // 830 maps to 1711.7, cut to 1711, and 101 columns map to 208. The sum is 1919, still inside
    // the 1920 columns of the source.
    QTest::newRow("near the right side") << QRect(830, 0, 101, 524) << QSize(931, 524) << QSize(1920, 1080)
                                              << QRect(1711, 0, 208, 1080);
    // Without a source size there is nothing to scale to, and the result is a null rectangle
    // instead of a division by zero.
    QTest::newRow("no source size") << QRect(0, 0, 100, 100) << QSize(931, 524) << QSize(0, 0) << QRect();
}

void RecordCropTest::crop_mapping() {
    QFETCH(QRect, on_display);
    QFETCH(QSize, display);
    QFETCH(QSize, source);
    QFETCH(QRect, expected);
    const QRect mapped = record_crop::map_to_source(on_display, display, source);
    QCOMPARE(mapped, expected);
    // Checks the even-size rule apart from the table, so a new row that expects an odd width or
    // height fails here even if the mapping agrees with it.
    if (mapped.isValid()) {
        QCOMPARE(mapped.width() % 2, 0);
        QCOMPARE(mapped.height() % 2, 0);
    }
}

void RecordCropTest::range_rules_data() {
    QTest::addColumn<float>("val");
    QTest::addColumn<qint64>("duration_ms");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("seconds");
    // 0.85 of 10 s is 8.5 s, less than two seconds from the end, and gives 9, which still leaves
    // one second to keep. At exactly 8.0 the value is left alone.
    QTest::newRow("left within 2 s of the end") << 0.85f << qint64(10000) << true << 9;
    QTest::newRow("left at 8.0 stays") << 0.8f << qint64(10000) << true << 8;
    // 0.05 of 10 s is half a second, and the right handle is raised to 1, so the range never ends
    // at zero. The same minimum holds in the last row, where no duration is known.
    QTest::newRow("right below one second") << 0.05f << qint64(10000) << false << 1;
    QTest::newRow("right at the end") << 1.0f << qint64(10000) << false << 10;
    QTest::newRow("no duration, left") << 0.5f << qint64(0) << true << 0;
    QTest::newRow("no duration, right") << 0.5f << qint64(0) << false << 1;
}

void RecordCropTest::range_rules() {
    QFETCH(float, val);
    QFETCH(qint64, duration_ms);
    QFETCH(bool, left);
    QFETCH(int, seconds);
    QCOMPARE(record_crop::handle_seconds(val, duration_ms, left), seconds);
}

// The result of the exposure wait is dropped on purpose, since this helper can't fail the test
// itself. Being shown doesn't mean the clip is loaded, which is why callers go on to wait for the
// end time.
record_crop* RecordCropTest::open_editor() {
    auto* editor = new record_crop(m_clip, nullptr);
    editor->show();
    (void)QTest::qWaitForWindowExposed(editor);
    return editor;
}

void RecordCropTest::opens_with_the_clip_length() {
    std::unique_ptr<record_crop> editor(open_editor());
    auto* end = editor->findChild<QTimeEdit*>("end_time");
    // The length arrives some time after the window opens, so the field is polled for up to ten
    // seconds instead of being read once.
    QTRY_COMPARE_WITH_TIMEOUT(end->time(), QTime(0, 0, 10), 10000);
    QWidget* display = editor->findChild<QWidget*>("display");
    QTRY_VERIFY_WITH_TIMEOUT(display->isVisible(), 10000);
    // The clip's picture reaches the screen through the GL display.
    QTRY_VERIFY_WITH_TIMEOUT(testkit::lit_share(display) > 0.4, 10000);
    // The timeline fills its seventeen cells from the second player.
    QSignalSpy closed(editor.get(), &record_crop::sig_close);
    editor->findChild<QPushButton*>("btn_cancel")->click();
    // Cancel emits sig_close once, and closing the window afterwards emits it again. A receiver
    // must therefore cope with getting it twice for one editor.
    QCOMPARE(closed.count(), 1);
    editor->close();
    QCOMPARE(closed.count(), 2);
}

void RecordCropTest::export_through_the_editor() {
    std::unique_ptr<record_crop> editor(open_editor());
    auto* start = editor->findChild<QTimeEdit*>("start_time");
    auto* end = editor->findChild<QTimeEdit*>("end_time");
    QTRY_COMPARE_WITH_TIMEOUT(end->time(), QTime(0, 0, 10), 10000);
    start->setTime(QTime(0, 0, 2));
    end->setTime(QTime(0, 0, 5));
    // Returns without waiting for the options window, so the test can inspect it. Its folder
    // starts out as the folder of the source clip.
    editor->on_click_export();
    QVERIFY(editor->export_options());
    QCOMPARE(editor->export_options()->save_dir(), QFileInfo(m_clip).absolutePath());
    const QString target = QFileInfo(m_clip).absolutePath() + "/clip_edit.mp4";
    // An existing name is refused, so a file left by an earlier run has to go before the export
    // starts.
    QFile::remove(target);
    answer_modal("Exported successfully!", "OK");
    // The name goes in without a suffix, and the target shows that the export adds .mp4. The call
    // returns only after the success box has been answered, so the checks below need no waiting.
    editor->on_export_file("clip_edit", QFileInfo(m_clip).absolutePath());
    QVERIFY(g_seen.contains("Exported successfully!"));
    QVERIFY(QFile::exists(target));
    QVERIFY(db_paths().contains(target));
    // Success hides the editor, whereas a failed or cancelled export leaves it open for another
    // try.
    QVERIFY(editor->isHidden());
}

void RecordCropTest::failed_export_writes_no_row() {
    std::unique_ptr<record_crop> editor(open_editor());
    QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QTimeEdit*>("end_time")->time(), QTime(0, 0, 10), 10000);
    // The path names a program that doesn't exist, so the export fails at launch and not halfway
    // through a file.
    editor->set_ffmpeg_program(testkit::sandboxHome() + "/no-ffmpeg-here");
    const QString target = QFileInfo(m_clip).absolutePath() + "/never_made.mp4";
    answer_modal("could not be exported", "OK");
    QVERIFY(!editor->crop_ffmpeg_logic(target));
    QVERIFY(g_seen.contains("The file could not be exported."));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!db_paths().contains(target));
    QVERIFY(editor->isVisible());
}

void RecordCropTest::existing_name_is_refused() {
    std::unique_ptr<record_crop> editor(open_editor());
    // There is no wait for the clip length here, because the name has to be refused before any
    // range matters.
    editor->on_click_export();
    answer_modal("already exists", "OK");
    editor->on_export_file("clip", QFileInfo(m_clip).absolutePath());  // clip.mp4 is the source itself
    QVERIFY(g_seen.contains("File name already exists, please enter again."));
    // The options window stays open after the refusal, so another name can be typed.
    QVERIFY(editor->export_options()->isVisible());
}

void RecordCropTest::cancel_through_the_progress_box() {
    const QString dir = testkit::sandboxHome() + "/editor";
    const QString source = dir + "/long.mp4";
    testkit::ClipSpec clip_spec;
    // Thirty seconds of 1920 x 1080 give ffmpeg enough work to be still running when Cancel is
    // clicked after 1.5 s. A shorter or smaller clip might finish first.
    clip_spec.seconds = 30;
    clip_spec.width = 1920;
    clip_spec.height = 1080;
    clip_spec.fps = 25;
    QVERIFY(testkit::makeClip(source, clip_spec));
    std::unique_ptr<record_crop> editor(new record_crop(source, nullptr));
    editor->show();
    QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QTimeEdit*>("end_time")->time(), QTime(0, 0, 30), 10000);
    const QString target = dir + "/long_cancelled.mp4";
    bool shown_success = false;
    QTimer::singleShot(1500, [&]() {
        // The progress box is created inside the export call, so the test has no pointer to it and
        // searches the top-level windows instead.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<crop_wait_widget*>(w))
                if (wait->isVisible())
                    wait->findChild<QPushButton*>("btn_cancel")->click();
    });
    // Cancel doesn't stop the export by itself: a second box asks first, and this confirms it.
    answer_modal("stop exporting", "OK");
    QTimer::singleShot(6000, [&]() {
        if (QApplication::activeModalWidget() && g_seen.contains("Exported"))
            shown_success = true;
    });
    QVERIFY(!editor->crop_ffmpeg_logic(target));
    QVERIFY(g_seen.contains("stop exporting"));
    QVERIFY(!shown_success);
    // Whatever ffmpeg had written by then must be removed, so a cancelled export leaves no partial
    // file behind.
    QVERIFY(!QFile::exists(target));
    QVERIFY(!db_paths().contains(target));
    QVERIFY(editor->isVisible());
}

// The progress box closed by the window manager (its close event) is a
// cancel: the export ends, nothing is filed, and the window never freezes on
// a task that keeps reporting its progress.
void RecordCropTest::closing_the_progress_box_cancels() {
    std::unique_ptr<record_crop> editor(open_editor());
    QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QTimeEdit*>("end_time")->time(), QTime(0, 0, 10), 10000);
    // An ffmpeg that reports progress for ever and makes nothing.
    const QString program = testkit::sandboxHome() + "/endless-ffmpeg";
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes progress lines to stderr, each ended by a carriage return, every 50
        // ms. Their time stays at one second and the script never exits, so only the cancel can
        // end the export.
        f.write("#!/bin/sh\nwhile :; do printf 'frame=1 time=00:00:01.00 bitrate=1\\r' >&2; sleep 0.05; done\n");
        f.close();
        // A newly created file has no execute permission, and without it the script couldn't be
        // started.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    editor->set_ffmpeg_program(program);
    const QString target = QFileInfo(m_clip).absolutePath() + "/closed_box.mp4";
    bool closed = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&closed, poll]() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<crop_wait_widget*>(w); wait && wait->isVisible()) {
                QTest::qWait(300);  // some progress first
                // close() sends the same close event as the window manager would. No answer is
                // scheduled in this test, so the export has to end without asking a question.
                wait->close();
                closed = true;
                poll->deleteLater();
                return;
            }
    });
    poll->start(50);
    // Earlier tests leave "Exported successfully!" in g_seen, which would make the check for its
    // absence below fail.
    g_seen.clear();
    QVERIFY(!editor->crop_ffmpeg_logic(target));
    QVERIFY(closed);
    QVERIFY(!g_seen.contains("Exported"));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!db_paths().contains(target));
    QVERIFY(editor->isVisible());
}

// A confirmed crop reaching past the frame (right and bottom one pixel out)
// is clamped for the export, and the editor keeps the clamped rectangle.
void RecordCropTest::clamped_crop_stays_with_the_editor() {
    std::unique_ptr<record_crop> editor(open_editor());
    QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QTimeEdit*>("end_time")->time(), QTime(0, 0, 10), 10000);
    // Two seconds are enough to check the frame size and keep the export short.
    editor->findChild<QTimeEdit*>("end_time")->setTime(QTime(0, 0, 2));
    // The corners are inclusive, so this is 321 x 241 and reaches column 640 and row 480. The last
    // valid ones are 639 and 479, and clamping leaves 320 x 240.
    editor->set_crop_rect(QRect(QPoint(320, 240), QPoint(640, 480)));  // the clip is 640x480
    const QString target = QFileInfo(m_clip).absolutePath() + "/clamped.mp4";
    QFile::remove(target);
    answer_modal("Exported successfully!", "OK");
    QVERIFY(editor->crop_ffmpeg_logic(target));
    QCOMPARE(editor->crop_rect(), QRect(QPoint(320, 240), QPoint(639, 479)));
    // Reads the size from the exported file itself, so the clamped rectangle must have reached
    // ffmpeg and not just the editor.
    MediaProbe probe;
    QVERIFY(probe.run(target, 3000));
    QCOMPARE(QSize(probe.getMediaInfo().videoWidth, probe.getMediaInfo().videoHeight), QSize(320, 240));
}

void RecordCropTest::sound_file_in_the_editor() {
    const QString source = testkit::sandboxHome() + "/editor/tone.mp3";
    testkit::ClipSpec clip_spec;
    clip_spec.seconds = 4;
    // Without a picture there is nothing to crop, so the crop button and the display must be
    // hidden while the time range still works.
    clip_spec.video = false;
    QVERIFY(testkit::makeClip(source, clip_spec));
    std::unique_ptr<record_crop> editor(new record_crop(source, nullptr));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // isHidden is true only for a widget that was itself hidden or never shown, so a hidden parent
    // can't make this pass.
    QVERIFY(editor->findChild<QPushButton*>("btn_crop")->isHidden());
    auto* bar = editor->findChild<crop_progress_bar*>("progress_bar");
    for (int i = 0; i < crop_progress_bar::cells; ++i)
        QVERIFY(!bar->cell(i)->is_waiting());
    QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QTimeEdit*>("end_time")->time(), QTime(0, 0, 4), 10000);
    QVERIFY(editor->findChild<QWidget*>("display")->isHidden());
}

void RecordCropTest::picture_cropped_in_the_editor() {
    const QString source = testkit::sandboxHome() + "/editor/board.png";
    QVERIFY(testkit::makePicture(source, 800, 600, "green"));
    std::unique_ptr<record_crop> editor(new record_crop(source, nullptr));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // A still picture has no time range, so the timeline, the play button and both time fields
    // must be disabled.
    for (const char* name : {"progress_bar", "btn_play", "start_time", "end_time"})
        QVERIFY(!editor->findChild<QWidget*>(name)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(editor->findChild<QWidget*>("display")->isVisible(), 10000);
    QTest::qWait(300);
    editor->findChild<QPushButton*>("btn_crop")->click();
    QVERIFY(editor->crop_container() && editor->crop_container()->isVisible());
    // Index 1 is the same 1:1 entry that the preset table tests. Choosing it sets the rectangle,
    // and OK then applies it.
    editor->findChild<QComboBox*>("com_ratio")->setCurrentIndex(1);  // 1:1
    editor->findChild<QPushButton*>("btn_ok")->click();
    QVERIFY(editor->crop_applied());
    const QRect crop = editor->crop_rect();
    // The largest square in 800 x 600 is 600 x 600. The crop is drawn on the scaled display,
    // mapped back to source pixels and made even, so each side may be off by up to 2.
    QVERIFY(qAbs(crop.width() - 600) <= 2 && qAbs(crop.height() - 600) <= 2);
    const QString target = testkit::sandboxHome() + "/editor/board_square.png";
    answer_modal("Exported successfully!", "OK");
    QVERIFY(editor->crop_ffmpeg_logic(target));
    // No tolerance here: whatever size the editor settled on, the saved picture must match it
    // exactly.
    QCOMPARE(QImage(target).size(), crop.size());
}

void RecordCropTest::look_in_english_and_german() {
    const QString shots = qEnvironmentVariable("REKORA_SHOTS");
    // Takes screenshots for a person to look at, so an ordinary run skips it unless the variable
    // names a folder.
    if (shots.isEmpty())
        QSKIP("REKORA_SHOTS names a folder for screenshots");
    for (language lang : {English, German}) {
        // The language is switched before the editor is created, so its texts are built in that
        // language from the start.
        gm->change_language(lang);
        std::unique_ptr<record_crop> editor(open_editor());
        QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QTimeEdit*>("end_time")->time(), QTime(0, 0, 10), 10000);
        QTest::qWait(2500);
        QScreen* screen = QGuiApplication::primaryScreen();
        const auto grab = [&](QWidget* w, const QString& name) {
            // Reads the area from the screen instead of rendering the widget, so the window frame
            // and anything drawn through GL are in the shot. The window must not be covered by
            // another one.
            screen->grabWindow(0, w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(),
                               w->frameGeometry().height())
                .save(shots + QString("/%1_%2.png").arg(name).arg(int(lang)));
        };
        grab(editor.get(), "editor");
        editor->findChild<QPushButton*>("btn_crop")->click();
        QTest::qWait(500);
        grab(editor.get(), "editor_crop");
        editor->findChild<QPushButton*>("btn_crop")->click();
        editor->on_click_export();
        QTest::qWait(500);
        grab(editor->export_options(), "export_options");
        editor->export_options()->hide();
    }
    // The language belongs to the shared instance and outlives this test, while answer_modal looks
    // for English texts.
    gm->change_language(English);
}

// As in the widget tests, the class is declared in the .cpp file, so its moc output has to be
// included here for the slots to be found.
REKORA_TEST_MAIN(RecordCropTest)
#include "test_record_crop.moc"
