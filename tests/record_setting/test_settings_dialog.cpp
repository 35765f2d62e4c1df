// The settings dialog over a real settings database: the navigation and its
// highlight, every option stored at once and read back, the quality notice on a
// screen smaller than the choice (the offscreen screen is 800 x 600), the record
// folder and Reset handing their folder to the stream-download storage, the
// autostart entry, and a language switch while the dialog is open.

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include "cfile.h"
#include "custom_question_dialog.h"
#include "downloaderstoragepath.h"
#include "obs_record_handle.h"
#include "record_config.h"
#include "record_setting.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {

record_config* config() { return record_config::instance(); }

record_config* stored() {
    config()->read_db_settting();
    return config();
}

QString autostart_entry() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/Rekora.desktop";
}

}  // namespace

class test_settings_dialog : public QObject {
    Q_OBJECT
    // Never deleted: its destructor refreshes the main window through the
    // application singleton, which this test does not bring up.
    record_setting* dialog = nullptr;
    // Answers every quality notice that opens, and counts them.
    QTimer answerer;
    int notices = 0;

    template <class T>
    T* child(const char* name) {
        T* w = dialog->findChild<T*>(name);
        if (!w) qFatal("no %s", name);
        return w;
    }
    QScrollBar* bar() { return child<QScrollArea>("scrollArea")->verticalScrollBar(); }
    QString highlighted() {
        QString out;
        for (const char* name : {"btn_output", "btn_record", "btn_hotkeys", "btn_mouse", "btn_other"})
            if (!child<QPushButton>(name)->styleSheet().contains(":hover")) out += name;  // the selected look has none
        return out;
    }

    // The record folder in the settings document as it is saved.
    static QString saved_record_path() {
        return QJsonDocument::fromJson(sqlite::instance()->read_setting("admin").toUtf8())
            .object()
            .value("record_path")
            .toString();
    }

    // Picks folder in the record-folder chooser the dialog opens, as a user does.
    void pick_folder(const QString& folder) {
        QTimer picker;
        connect(&picker, &QTimer::timeout, [&picker, folder] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                picker.stop();
                chooser->setDirectory(folder);
                QMetaObject::invokeMethod(chooser, "accept");
            }
        });
        picker.start(20);
        QTest::mouseClick(child<QPushButton>("btn_path"), Qt::LeftButton);
        QVERIFY(!picker.isActive());
    }

private slots:
    void initTestCase() {
        QVERIFY(sqlite::instance()->connect_db(testkit::sandboxHome() + "/record.db"));
        config()->read_db_settting();
        config()->video_quality = "360P";
        config()->write_db_setting();
        connect(&answerer, &QTimer::timeout, this, [this] {
            if (auto* notice = qobject_cast<custom_question_dialog*>(QApplication::activeModalWidget())) {
                ++notices;
                notice->accept();
            }
        });
        answerer.start(20);
        dialog = new record_setting;
        dialog->show_wgt();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }

    void starts_at_the_top_with_output_highlighted() {
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(highlighted(), QString("btn_output"));
        QCOMPARE(dialog->size(), QSize(740, 600));
        // The page reaches far enough for its last block's heading to come to the top.
        QVERIFY(bar()->maximum() >= top_value("lab_start_head"));
    }

    // The scroll value that brings a block's heading to the top, where the
    // first heading sits when the page is at its start.
    int top_value(const QString& heading) {
        auto* label = child<QLabel>(heading.toLatin1());
        auto* page = child<QWidget>("scroll_wgt");
        return label->mapTo(page, QPoint(0, 0)).y() - child<QLabel>("lab_output")->mapTo(page, QPoint(0, 0)).y();
    }

    void navigation_jumps_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Recording") << "btn_record" << "lab_recording";
        QTest::newRow("Hotkeys") << "btn_hotkeys" << "lab_hotkeys";
        QTest::newRow("Mouse") << "btn_mouse" << "lab_mouse";
        QTest::newRow("Other") << "btn_other" << "lab_start_head";
        QTest::newRow("Output") << "btn_output" << "lab_output";
    }

    // Each entry lands with its block's heading at the top, where Output's
    // heading stands at the page's start: whole, with nothing of the block above.
    void navigation_jumps() {
        QFETCH(QString, button);
        QFETCH(QString, heading);
        QWidget* viewport = child<QScrollArea>("scrollArea")->viewport();
        bar()->setValue(0);
        const int top = child<QLabel>("lab_output")->mapTo(viewport, QPoint(0, 0)).y();
        QTest::mouseClick(child<QPushButton>(button.toLatin1()), Qt::LeftButton);
        QCOMPARE(child<QLabel>(heading.toLatin1())->mapTo(viewport, QPoint(0, 0)).y(), top);
        QCOMPARE(highlighted(), button);
    }

    // Offsets from the value that brings the heading to the top: pixels, plus
    // a share of the view's height.
    void highlight_follows_the_scroll_data() {
        QTest::addColumn<QString>("heading");  // empty: offset is the value itself
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("views");
        QTest::addColumn<QString>("button");
        QTest::newRow("99") << "" << 99 << 0.0 << "btn_output";
        QTest::newRow("gap keeps Output") << "lab_recording" << 0 << -0.3 << "btn_output";
        QTest::newRow("Recording") << "lab_recording" << 0 << 0.0 << "btn_record";
        QTest::newRow("Recording's heading just below the top") << "lab_recording" << -20 << 0.0 << "btn_record";
        QTest::newRow("end of Recording") << "lab_hotkeys" << 0 << -0.3 << "btn_record";
        QTest::newRow("Hotkeys' heading just below the top") << "lab_hotkeys" << -20 << 0.0 << "btn_hotkeys";
        QTest::newRow("Hotkeys' heading a wheel step below the top") << "lab_hotkeys" << -60 << 0.0 << "btn_hotkeys";
        QTest::newRow("Hotkeys") << "lab_hotkeys" << 0 << 0.0 << "btn_hotkeys";
        QTest::newRow("Mouse's heading just below the top") << "lab_mouse" << -20 << 0.0 << "btn_mouse";
        QTest::newRow("Mouse") << "lab_mouse" << 0 << 0.0 << "btn_mouse";
        QTest::newRow("Other") << "lab_start_head" << 0 << 0.0 << "btn_other";
        QTest::newRow("back into the gap keeps Other") << "" << 200 << 0.0 << "btn_other";
    }

    void highlight_follows_the_scroll() {
        QFETCH(QString, heading);
        QFETCH(int, offset);
        QFETCH(double, views);
        QFETCH(QString, button);
        const int view = child<QScrollArea>("scrollArea")->viewport()->height();
        bar()->setValue((heading.isEmpty() ? 0 : top_value(heading)) + offset + int(views * view));
        QCOMPARE(highlighted(), button);
    }

    void combos_store_their_text_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("video format") << "cobox_video_format" << "MKV" << "video_format";
        QTest::newRow("frame rate with its unit") << "cobox_video_rate" << "60fps" << "video_fps";
        QTest::newRow("bitrate") << "cobox_audio_bitrate" << "256K" << "audio_bitrate";
        QTest::newRow("sample rate") << "cobox_audio_sample_rate" << "44100" << "audi_sample_rate";
        QTest::newRow("screenshot") << "cobox_screen_shot" << "BMP" << "screenshot_format";
        QTest::newRow("audio format") << "cobox_audio_format" << "WAV" << "audio_format";
    }

    void combos_store_their_text() {
        QFETCH(QString, combo);
        QFETCH(QString, text);
        QFETCH(QString, field);
        auto* box = child<QComboBox>(combo.toLatin1());
        box->setCurrentText(text);
        QCOMPARE(stored()->setting_document().value(field).toString(), text);
    }

    void opus_takes_48000_only() {
        auto* rates = child<QComboBox>("cobox_audio_sample_rate");
        child<QComboBox>("cobox_audio_format")->setCurrentText("OPUS");
        QCOMPARE(rates->count(), 1);
        QCOMPARE(rates->currentText(), QString("48000"));
        QCOMPARE(stored()->audi_sample_rate, QString("48000"));
        QCOMPARE(stored()->audio_format, QString("OPUS"));
        child<QComboBox>("cobox_audio_format")->setCurrentText("MP3");
        QCOMPARE(rates->count(), 2);
        QCOMPARE(rates->currentText(), QString("48000"));
        QCOMPARE(stored()->audi_sample_rate, QString("48000"));
    }

    // Each format offers the rates its files are written at (the engine test
    // records each of them): chosen, it stores 48000; reopened with it stored,
    // the dialog offers the same list and shows the stored rate.
    void formats_offer_the_rates_they_write_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("rates");
        const QStringList both{"44100", "48000"}, opus{"48000"};
        QTest::newRow("MP3") << "MP3" << both;
        QTest::newRow("AAC") << "AAC" << both;
        QTest::newRow("OPUS") << "OPUS" << opus;
        QTest::newRow("OGG") << "OGG" << opus;
        QTest::newRow("WMA") << "WMA" << both;
        QTest::newRow("WAV") << "WAV" << both;
    }

    void formats_offer_the_rates_they_write() {
        QFETCH(QString, format);
        QFETCH(QStringList, rates);
        auto* formats = child<QComboBox>("cobox_audio_format");
        auto* offered = child<QComboBox>("cobox_audio_sample_rate");
        auto entries = [offered] {
            QStringList out;
            for (int i = 0; i < offered->count(); ++i) out << offered->itemText(i);
            return out;
        };
        formats->setCurrentText(format == "WAV" ? "MP3" : "WAV");
        formats->setCurrentText(format);
        QCOMPARE(entries(), rates);
        QCOMPARE(offered->currentText(), QString("48000"));
        QCOMPARE(stored()->audi_sample_rate, QString("48000"));
        QCOMPARE(obs_record_handle::sample_rates(format), rates);

        // Reopened with the format stored, after a rate another format took.
        offered->setCurrentText(rates.first());
        {
            // As another format left the dialog, nothing of it stored.
            const QSignalBlocker quiet_formats(formats), quiet_rates(offered);
            formats->setCurrentText(format == "WAV" ? "MP3" : "WAV");
            offered->clear();
            offered->addItems({"44100", "48000"});
        }
        dialog->show_wgt();
        QCOMPARE(formats->currentText(), format);
        QCOMPARE(entries(), rates);
        QCOMPARE(offered->currentText(), rates.first());
        QCOMPARE(stored()->audi_sample_rate, rates.first());
    }

    void check_boxes_store_their_state_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::newRow("countdown") << "check_cutdow_time" << "record_is_cutdown";
        QTest::newRow("beep") << "check_beep" << "record_is_beep";
        QTest::newRow("hide for screenshots") << "check_screenshot_hide_main" << "screenshot_is_hide";
        QTest::newRow("open the library") << "check_end_open_view" << "record_end_open_view";
    }

    void check_boxes_store_their_state() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        auto* check = child<QCheckBox>(box.toLatin1());
        for (int i = 0; i < 2; ++i) {
            check->click();
            QCOMPARE(stored()->setting_document().value(field).toBool(), check->isChecked());
        }
    }

    void countdown_and_close_choice() {
        child<QSpinBox>("spin_cutdown")->setValue(7);
        QCOMPARE(stored()->record_cutdown_time, 7);
        child<QSpinBox>("spin_cutdown")->setValue(42);
        QCOMPARE(stored()->record_cutdown_time, 10);
        child<QRadioButton>("radio_min_tray")->click();
        QCOMPARE(stored()->click_close_state, 1);
        child<QRadioButton>("radio_quit")->click();
        QCOMPARE(stored()->click_close_state, 2);
    }

    void quality_table_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("allowed");
        QTest::newRow("4K screen") << QSize(3840, 2160) << 0;
        QTest::newRow("2560 x 1600 allows 2K") << QSize(2560, 1600) << 1;
        QTest::newRow("1080p") << QSize(1920, 1080) << 2;
        QTest::newRow("1920 x 1079") << QSize(1920, 1079) << 3;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << 3;
        QTest::newRow("1279 x 720") << QSize(1279, 720) << 4;
        QTest::newRow("1280 x 719") << QSize(1280, 719) << 4;
        QTest::newRow("852 x 480") << QSize(852, 480) << 4;
        QTest::newRow("851 x 480 allows only 360P") << QSize(851, 480) << 5;
    }

    void quality_table() {
        QFETCH(QSize, screen);
        QFETCH(int, allowed);
        QCOMPARE(record_setting::screen_quality_class(screen.width(), screen.height()), allowed);
    }

    void a_quality_above_the_screen_is_refused() {
        auto* quality = child<QComboBox>("cobox_video_quality");
        QCOMPARE(quality->currentText(), QString("360P"));
        notices = 0;
        quality->setCurrentText("480P");  // the offscreen screen is 800 x 600
        QCOMPARE(notices, 1);
        QCOMPARE(quality->currentText(), QString("360P"));
        QCOMPARE(stored()->video_quality, QString("360P"));
        quality->setCurrentText("4K");
        QCOMPARE(notices, 2);
        QCOMPARE(stored()->video_quality, QString("360P"));
    }

    void choosing_the_record_folder() {
        const QString folder = testkit::sandboxHome() + "/chosen";
        QVERIFY(QDir().mkpath(folder));
        QTimer::singleShot(100, [folder] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(), QString("choose dir"));
            chooser->setDirectory(folder);
            QMetaObject::invokeMethod(chooser, "accept");
        });
        QMetaObject::invokeMethod(dialog, "on_select_record_dir");
        QCOMPARE(stored()->record_path, folder);
        QCOMPARE(child<QLabel>("lab_path")->toolTip(), folder);
        for (const char* sub : {"download", "download/video", "download/audio"})
            QVERIFY2(QDir(folder).exists(sub), sub);
        // The download storage keeps its folder with a trailing separator.
        QCOMPARE(QDir::cleanPath(DownloaderStoragePath::storagePath()), folder);

        // A cancelled chooser changes nothing.
        QTimer::singleShot(100, [] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) chooser->reject();
        });
        QMetaObject::invokeMethod(dialog, "on_select_record_dir");
        QCOMPARE(stored()->record_path, folder);
    }

    // While the default folder stands in for a record folder that cannot be
    // written, opening the settings keeps the stand-in (its notice is told
    // once), and the default folder picked in the dialog is saved as picked:
    // at the next start it is the record folder, and nothing is told.
    void picking_the_folder_that_stands_in() {
        const QString standing_in = cfile::default_record_path();
        // A file stands where the folder's parent should be, as on a drive gone.
        const QString unplugged = testkit::sandboxHome() + "/unplugged";
        QVERIFY(cfile::create_file(unplugged));
        const QString gone = unplugged + "/records";
        config()->choose_record_path(gone);
        config()->write_db_setting();
        QStringList notices;
        cfile::set_record_folder_notice(
            [&notices](const QString& wanted, const QString& used) { notices << wanted + " -> " + used; });
        QVERIFY(cfile::create_record_folder());
        QCOMPARE(config()->record_path, standing_in);
        QCOMPARE(notices, QStringList{gone + " -> " + standing_in});

        dialog->show_wgt();
        QVERIFY(cfile::create_record_folder());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(config()->record_path, standing_in);
        QCOMPARE(child<QLabel>("lab_path")->toolTip(), standing_in);
        QCOMPARE(saved_record_path(), gone);

        pick_folder(standing_in);
        QCOMPARE(saved_record_path(), standing_in);
        QCOMPARE(child<QLabel>("lab_path")->toolTip(), standing_in);
        QVERIFY(!cfile::create_record_folder());
        // The next start reads what was saved.
        config()->read_db_settting();
        QCOMPARE(config()->record_path, standing_in);
        QVERIFY(!cfile::create_record_folder());
        QCOMPARE(notices.size(), 1);
        cfile::set_record_folder_notice(nullptr);
    }

    void start_with_the_system() {
        QFile::remove(autostart_entry());
        child<QCheckBox>("check_os_open")->click();
        QVERIFY(stored()->os_open_is_runnig);
        QFile entry(autostart_entry());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY2(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\"\n"), qPrintable(text));
        child<QCheckBox>("check_os_open")->click();
        QVERIFY(!stored()->os_open_is_runnig);
        QVERIFY(!QFile::exists(autostart_entry()));
    }

    void reset_restores_the_defaults() {
        child<QComboBox>("cobox_video_format")->setCurrentText("AVI");
        child<QSpinBox>("spin_cutdown")->setValue(9);
        bar()->setValue(896);
        QTest::mousePress(child<QWidget>("btn_reset"), Qt::LeftButton);
        QCOMPARE(bar()->value(), 896);
        record_config* now = stored();
        QCOMPARE(now->video_format.toUpper(), child<QComboBox>("cobox_video_format")->currentText());
        QCOMPARE(now->record_cutdown_time, 3);
        QCOMPARE(child<QSpinBox>("spin_cutdown")->value(), 3);
        QVERIFY(QDir(now->record_path).exists("download/video"));
        QCOMPARE(QDir::cleanPath(DownloaderStoragePath::storagePath()), now->record_path);
        QTest::mouseRelease(child<QWidget>("btn_reset"), Qt::LeftButton);
    }

    void a_language_switch_retranslates_the_open_dialog() {
        QTranslator german;
        QVERIFY(german.load(":/ts/lang_German.qm"));
        QCoreApplication::installTranslator(&german);
        QTRY_COMPARE(child<QLabel>("label_2")->text(), QString("Einstellungen"));
        QCOMPARE(child<QPushButton>("btn_record")->text(), QString("Aufnahme"));
        QCOMPARE(child<QCheckBox>("check_is_mouse")->text(), QString("Mauszeiger anzeigen"));
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(child<QLabel>("label_2")->text(), QString("Settings"));
    }

    void the_hotkey_bubble_is_made_once() {
        QWidget* icon = child<QWidget>("lab_hotkey_tip");
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(icon, &enter);
        const QList<QWidget*> first = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCoreApplication::sendEvent(icon, &leave);
        QCoreApplication::sendEvent(icon, &enter);
        QCOMPARE(dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), first);
        QCoreApplication::sendEvent(icon, &leave);
    }

    void dragging_moves_it_unless_it_starts_on_a_control() {
        // Mouse events as the window system hands them on: to the widget under
        // the pointer, and on to its parents while nobody takes them.
        const auto drag = [](QWidget* on, QPoint from, QPoint to) {
            const auto send = [on](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
                QMouseEvent e(type, at, on->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                QApplication::sendEvent(on, &e);
            };
            send(QEvent::MouseButtonPress, from, Qt::LeftButton);
            send(QEvent::MouseMove, to, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        };
        const QPoint start = dialog->pos();
        drag(child<QWidget>("title_wgt"), QPoint(300, 20), QPoint(350, 60));
        QCOMPARE(dialog->pos(), start + QPoint(50, 40));

        bar()->setValue(570);
        const QPoint moved = dialog->pos();
        drag(child<QWidget>("check_beep"), QPoint(5, 5), QPoint(60, 50));
        QCOMPARE(dialog->pos(), moved);
    }

    void close_hides_it() {
        QTest::mouseClick(child<QPushButton>("btn_close"), Qt::LeftButton);
        QVERIFY(dialog->isHidden());
    }
};

REKORA_TEST_MAIN(test_settings_dialog)
#include "test_settings_dialog.moc"
