// The application singleton: start-up, page switching, language switching,
// the screenshot finish handler and the pending-schedule question.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <QSystemTrayIcon>
#include <QMenu>

#include "app_log.h"
#include "build_settings.h"
#include "capture_screen.h"
#include "capturescreen_messagebox.h"
#include "cjson.h"
#include "marlo_translator_manage.h"
#include "marlomobileutil.h"
#include "mmu_engine.h"
#include "record_config.h"
#include "record_file_manage.h"
#include "record_gmain.h"
#include "record_main_frame.h"
#include "record_task.h"
#include "record_webcam_frame.h"
#include "sqlite.h"
#include "testkit/sandbox.h"

namespace {

QStringList media_paths() {
    QStringList paths, extends;
    sqlite::instance()->output_media_table(paths, extends);
    return paths;
}

QString picture_folder() {
    return record_config::instance()->record_path + "/picture";
}

QStringList pictures() {
    return QDir(picture_folder()).entryList(QDir::Files);
}

// The page the main window shows, as its record_frame number.
int shown_page(record_main_frame* window) {
    const QWidget* page = window->ui.stack_wgt->currentWidget();
    if (page == window->ui.home_page)
        return 0;
    if (page == window->ui.download_page)
        return 5;
    const QWidget* recording = window->ui.record_stack->currentWidget();
    return recording == window->ui.record_desktop ? 1 : recording == window->ui.record_window ? 2 : 4;
}

QPixmap test_picture() {
    QPixmap pixmap(64, 48);
    pixmap.fill(QColor("#FF7D38"));
    return pixmap;
}

// Answers the next modal box by clicking the button with the given text; records what it saw.
// It looks from delay_ms on until a box shows, and never once it is gone: a
// loaded machine may run the timer late, after the test that set it.
struct ModalAnswer {
    QString seen_class;
    QObject alive;
    void answer(const QString& button_text, int delay_ms = 200) {
        auto* look = new QTimer(&alive);
        QObject::connect(look, &QTimer::timeout, &alive, [this, look, button_text]() {
            look->setInterval(20);
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            look->stop();
            look->deleteLater();
            seen_class = modal->metaObject()->className();
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                if (button->text() == button_text) {
                    button->click();
                    return;
                }
            }
        });
        look->start(delay_ms);
    }
};

}  // namespace

class GmainTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void start_up_files();
    void start_up_look();
    void analytics_identity();

    void change_wgt_data();
    void change_wgt();
    void library_with_refresh_replaces_at_once();
    void webcam_window_replaced_later();
    void current_in_frame_type();

    void change_language_data();
    void change_language();

    void screenshot_ok();
    void screenshot_cancel();
    void screenshot_once_while_the_window_leaves();
    void screenshot_pin();
    void screenshot_save_fails();
    void screenshot_minimised_window();

    void pending_task_question();
    void tray_icon_menu_and_show_window();
    void downloader_start_sets_up_the_engine();

private:
    record_gmain* gm = nullptr;
};

void GmainTest::initTestCase() {
    gm = record_gmain::instance();
    // What start-up leaves for after the main window's first picture, at once.
    gm->start_after_first_picture(nullptr);
}

void GmainTest::cleanupTestCase() {
    gm->shutdown();
}

void GmainTest::start_up_files() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY(data.startsWith(testkit::sandboxHome()));
    QVERIFY(QFileInfo(data + "/config.ini").isFile());
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());

    // The log: glog's naming with ".txt", the first line the start banner.
    const QString log = app_log::file_path();
    QCOMPARE(QFileInfo(log).absolutePath(), data + "/logs");
    QVERIFY2(QRegularExpression(R"(^Rekora\.[^.]+\.[^.]+\.log\.INFO\.\d{8}-\d{6}\.\d+\.txt$)")
                 .match(QFileInfo(log).fileName())
                 .hasMatch(),
             qPrintable(log));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QVERIFY2(lines.first().endsWith("] glog init suc !!!"), qPrintable(lines.first()));
    int rulers = 0;
    for (const QString& line : lines)
        rulers += line.endsWith("] " + QString(30, '-'));
    QCOMPARE(rulers, 2);
    QVERIFY(lines.filter("] app version:" REKORA_APP_VERSION).size() == 1);

    // The database with its two tables and the settings row.
    const QStringList tables = QSqlDatabase::database("record_database").tables();
    QVERIFY(tables.contains("RECORD") && tables.contains("MEDIA"));
    QVERIFY(QSqlDatabase::database("record_database").databaseName() == data + "/record.db");
    QCOMPARE(cjson::string_to_json(sqlite::instance()->read_setting("admin")).value("video_fps").toString(),
             QString("24fps"));
}

void GmainTest::start_up_look() {
    QCOMPARE(QApplication::font().families().value(0), QString("Poppins"));
    QCOMPARE(QApplication::font().pixelSize(), 12);
    QFile qss(":/qss/record_mac.qss");
    QVERIFY(qss.open(QIODevice::ReadOnly));
    QCOMPARE(qApp->styleSheet(), QString::fromUtf8(qss.readAll()));
    const QStringList families = QFontDatabase().families();
    if (!QFile::exists(":/font/Poppins-Regular.ttf"))
        QSKIP("the Poppins files were not fetched for this build");
    QVERIFY(families.contains("Poppins"));
}

void GmainTest::analytics_identity() {
    const QString ini_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rekora/ga.ini";
    QString first_id;
    {
        QSettings ini(ini_path, QSettings::IniFormat);
        first_id = ini.value("ga/clientID").toString();
        QCOMPARE(ini.value("ga/newUser").toString(), QString("No"));
    }
    QVERIFY2(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                 .match(first_id)
                 .hasMatch(),
             qPrintable(first_id));
    QCOMPARE(record_config::instance()->is_new_user, QString("Yes"));

    // A second start keeps the identity and is no longer a first run.
    gm->ga_init();
    QCOMPARE(QSettings(ini_path, QSettings::IniFormat).value("ga/clientID").toString(), first_id);
    QCOMPARE(record_config::instance()->is_new_user, QString("No"));

    // An identity without the first-run mark counts as a first run again.
    QSettings(ini_path, QSettings::IniFormat).remove("ga/newUser");
    gm->ga_init();
    QCOMPARE(record_config::instance()->is_new_user, QString("Yes"));
    QCOMPARE(QSettings(ini_path, QSettings::IniFormat).value("ga/clientID").toString(), first_id);
}

void GmainTest::change_wgt_data() {
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("main_visible");
    QTest::addColumn<bool>("library_visible");
    QTest::addColumn<bool>("webcam_visible");
    QTest::addColumn<int>("main_page");
    QTest::newRow("home") << QList<int>{0} << 0 << true << false << false << 0;
    QTest::newRow("screen page") << QList<int>{1} << 1 << true << false << false << 1;
    QTest::newRow("library then home") << QList<int>{6, 0} << 0 << true << false << false << 0;
    QTest::newRow("library keeps the page") << QList<int>{2, 6} << 2 << false << true << false << 2;
    QTest::newRow("webcam") << QList<int>{4, 3} << 3 << false << false << true << 4;
    QTest::newRow("webcam then sound") << QList<int>{3, 4} << 4 << true << false << false << 4;
    QTest::newRow("out of range only stored") << QList<int>{5, 9} << 9 << true << false << false << 5;
}

void GmainTest::change_wgt() {
    QFETCH(QList<int>, steps);
    QFETCH(int, current);
    QFETCH(bool, main_visible);
    QFETCH(bool, library_visible);
    QFETCH(bool, webcam_visible);
    QFETCH(int, main_page);
    gm->change_wgt(home_frame);
    for (int step : steps)
        gm->change_wgt(static_cast<record_frame>(step));
    QCOMPARE(static_cast<int>(gm->m_current_frame), current);
    QVERIFY(gm->m_main_frame);
    QCOMPARE(gm->m_main_frame->isVisible(), main_visible);
    QCOMPARE(shown_page(gm->m_main_frame), main_page);
    QCOMPARE(gm->m_file_manage && gm->m_file_manage->isVisible(), library_visible);
    QCOMPARE(gm->m_webcam_frame && gm->m_webcam_frame->isVisible(), webcam_visible);
    if (library_visible)
        QVERIFY(gm->m_file_manage->hotkeys_enabled());
    if (webcam_visible)
        QVERIFY(gm->m_webcam_frame->hotkeys_enabled());
}

void GmainTest::library_with_refresh_replaces_at_once() {
    gm->change_wgt(window_frame);
    gm->change_wgt(file_manage_frame);
    QPointer<record_file_manage> old = gm->m_file_manage;
    gm->change_wgt(window_frame);
    gm->change_wgt(file_manage_refresh_frame);
    QVERIFY(old.isNull());
    QVERIFY(gm->m_file_manage && gm->m_file_manage->isVisible());
    QVERIFY(!gm->m_main_frame->isVisible());
    QCOMPARE(static_cast<int>(gm->m_current_frame), 2);
    // Centred in the available area, without its origin.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(gm->m_file_manage->pos(), QPoint((area.width() - gm->m_file_manage->width()) / 2,
                                              (area.height() - gm->m_file_manage->height()) / 2));
}

void GmainTest::webcam_window_replaced_later() {
    gm->change_wgt(webcam_frame);
    QPointer<record_webcam_frame> first = gm->m_webcam_frame;
    gm->change_wgt(webcam_frame);
    QVERIFY(!first.isNull());
    QVERIFY(first != gm->m_webcam_frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(gm->m_webcam_frame->isVisible());
}

void GmainTest::current_in_frame_type() {
    gm->change_wgt(file_manage_frame);
    QCOMPARE(static_cast<int>(gm->current_in_frame_type()), 6);
    gm->m_main_frame->show();
    QCOMPARE(static_cast<int>(gm->current_in_frame_type()), 0);
    gm->m_main_frame->hide();
    gm->m_file_manage->hide();
    gm->change_wgt(webcam_frame);
    QCOMPARE(static_cast<int>(gm->current_in_frame_type()), 3);
    gm->m_webcam_frame->hide();
    QCOMPARE(static_cast<int>(gm->current_in_frame_type()), 0);
}

void GmainTest::change_language_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << 0 << "Cancel" << "en";
    QTest::newRow("German") << 5 << "Abbrechen" << "de";
    QTest::newRow("French") << 4 << "Annuler" << "fr";
    QTest::newRow("Dutch") << 3 << "Annuleren" << "nl";
    QTest::newRow("Italian") << 6 << "Annulla" << "it";
    QTest::newRow("Polish") << 9 << "Anuluj" << "pl";
    QTest::newRow("Spanish") << 11 << "Cancelar" << "es";
    QTest::newRow("simplified Chinese") << 2 << "取消" << "zh";
    QTest::newRow("unknown number") << 7 << "Cancel" << "en";
}

void GmainTest::change_language() {
    QFETCH(int, lang);
    QFETCH(QString, cancel);
    QFETCH(QString, code);
    gm->change_language(static_cast<language>(lang));
    QCOMPARE(QCoreApplication::translate("record_gmain", "Cancel"), cancel);
    QCOMPARE(record_config::instance()->language, lang);
    QCOMPARE(cjson::string_to_json(sqlite::instance()->read_setting("admin")).value("language").toInt(-1), lang);
    QCOMPARE(MarloTranslatorManage::Instance()->currentLanguage(), code);
    gm->change_language(English);
}

void GmainTest::screenshot_ok() {
    record_config::instance()->capture_tool_messagebox = true;
    record_config::instance()->screenshot_format = "PNG";
    QWidget window;
    window.show();
    const int rows = media_paths().size();
    gm->screenshot(&window);
    QVERIFY(gm->m_capture_screen);
    QVERIFY(!window.isVisible());

    ModalAnswer answer;
    answer.answer(QCoreApplication::translate("capturescreen_messagebox", "Ok"));
    QApplication::clipboard()->clear();
    QPointer<capture_screen> overlay = gm->m_capture_screen;
    emit overlay->sig_capture_finish(test_picture(), false);
    QCOMPARE(answer.seen_class, QString("capturescreen_messagebox"));
    QVERIFY(window.isVisible());
    QVERIFY(!gm->m_capture_screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(overlay.isNull());

    const QStringList paths = media_paths();
    QCOMPARE(paths.size(), rows + 1);
    QVERIFY(QRegularExpression("/picture/\\d{8}_\\d{6}\\.png$").match(paths.first()).hasMatch());
    QImage saved(paths.first());
    QCOMPARE(saved.size(), QSize(64, 48));
    QCOMPARE(saved.pixelColor(10, 10), QColor("#FF7D38"));
    QStringList ps, extends;
    sqlite::instance()->output_media_table(ps, extends);
    const QJsonObject extend = cjson::string_to_json(extends.first());
    QCOMPARE(extend.value("type").toInt(-1), 2);
    QVERIFY(extend.value("size").toString().endsWith(" bytes"));
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(64, 48));
}

void GmainTest::screenshot_cancel() {
    QWidget window;
    window.show();
    const QStringList before = pictures();
    const int rows = media_paths().size();
    gm->screenshot(&window);
    QPointer<capture_screen> first = gm->m_capture_screen;
    // A second call while the overlay is open makes no second overlay.
    gm->screenshot(&window);
    QCOMPARE(gm->m_capture_screen, first.data());
    emit first->sig_capture_finish(QPixmap(), false);
    QVERIFY(window.isVisible());
    QVERIFY(!gm->m_capture_screen);
    QCOMPARE(pictures(), before);
    QCOMPARE(media_paths().size(), rows);
}

// The hotkey again while the window leaves the screen (events flow meanwhile)
// finds the overlay begun: one overlay, which the cancel closes.
void GmainTest::screenshot_once_while_the_window_leaves() {
    QWidget window;
    window.show();
    QTimer::singleShot(0, gm, [this, &window] { gm->screenshot(&window); });
    gm->screenshot(&window);
    QVERIFY(gm->m_capture_screen);
    QPointer<capture_screen> overlay = gm->m_capture_screen;
    emit overlay->sig_capture_finish(QPixmap(), false);
    QVERIFY(!gm->m_capture_screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int overlays = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        overlays += qobject_cast<capture_screen*>(w) != nullptr;
    QCOMPARE(overlays, 0);
    QVERIFY(window.isVisible());
}

void GmainTest::screenshot_pin() {
    record_config::instance()->capture_tool_messagebox = true;
    QWidget window;
    window.show();
    const int rows = media_paths().size();
    QTest::qWait(1100);  // a new second, so the file name is new
    gm->screenshot(&window);
    ModalAnswer answer;
    answer.answer(QCoreApplication::translate("capturescreen_messagebox", "Ok"), 100);
    emit gm->m_capture_screen->sig_capture_finish(test_picture(), true);
    QTest::qWait(300);
    QCOMPARE(answer.seen_class, QString());
    QCOMPARE(media_paths().size(), rows + 1);
    QVERIFY(QFile::exists(media_paths().first()));
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(64, 48));
}

void GmainTest::screenshot_save_fails() {
    record_config::instance()->screenshot_format = "NOSUCHFORMAT";
    QWidget window;
    window.show();
    const QStringList before = pictures();
    const int rows = media_paths().size();
    QApplication::clipboard()->clear();
    gm->screenshot(&window);
    ModalAnswer answer;
    answer.answer(QCoreApplication::translate("capturescreen_messagebox", "Ok"), 100);
    emit gm->m_capture_screen->sig_capture_finish(test_picture(), false);
    QTest::qWait(300);
    QCOMPARE(answer.seen_class, QString());
    QCOMPARE(media_paths().size(), rows);
    QCOMPARE(QDir(picture_folder()).entryList(QDir::Files | QDir::Hidden), before);
    // Not lost: still on the clipboard, and the user is told so.
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(64, 48));
    QVERIFY(window.isVisible());
    QVERIFY(!gm->m_capture_screen);
    QWidget* notice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "write_failure_notice" && w->isVisible())
            notice = w;
    QVERIFY(notice);
    QVERIFY(notice->findChild<QLabel*>("msgLabel")->text().contains("It is still on the clipboard"));
    notice->close();
    record_config::instance()->screenshot_format = "PNG";
}

void GmainTest::screenshot_minimised_window() {
    record_config::instance()->capture_tool_messagebox = true;
    QWidget window;
    window.showMinimized();
    QTest::qWait(1100);
    gm->screenshot(&window);
    QVERIFY(window.isMinimized());
    ModalAnswer answer;
    answer.answer(QCoreApplication::translate("capturescreen_messagebox", "Ok"), 100);
    const int rows = media_paths().size();
    emit gm->m_capture_screen->sig_capture_finish(test_picture(), false);
    QTest::qWait(300);
    // Saved and listed, but no box and the window stays as it was.
    QCOMPARE(answer.seen_class, QString());
    QCOMPARE(media_paths().size(), rows + 1);
    QVERIFY(window.isMinimized());
}

void GmainTest::pending_task_question() {
    record_task* task = record_task::instance();
    task->is_exist_task = false;
    QVERIFY(!gm->is_await_record_task(nullptr));
    task->is_exist_task = true;
    task->start_time = QDateTime::currentDateTime().addSecs(-5);
    QVERIFY(!gm->is_await_record_task(nullptr));

    task->start_time = QDateTime::currentDateTime().addSecs(3600);
    ModalAnswer answer;
    answer.answer(QCoreApplication::translate("record_gmain", "Cancel"));
    QVERIFY(gm->is_await_record_task(nullptr));
    QCOMPARE(answer.seen_class, QString("custom_question_dialog"));
    QVERIFY(!gm->m_task_question);

    answer.answer(QCoreApplication::translate("record_gmain", "OK"));
    QVERIFY(!gm->is_await_record_task(nullptr));
    QVERIFY(!gm->m_task_question);

    // The scheduled start closes the question: the caller must not record.
    QTimer::singleShot(200, gm, &record_gmain::close_record_task_msgbox);
    QVERIFY(gm->is_await_record_task(nullptr));
    QVERIFY(!gm->m_task_question);
    task->is_exist_task = false;
}

void GmainTest::tray_icon_menu_and_show_window() {
    gm->change_wgt(home_frame);
    gm->set_tray_icon();
    gm->set_tray_icon();  // once only
    QVERIFY(gm->m_tray_icon);
    QMenu* menu = gm->m_tray_icon->contextMenu();
    QVERIFY(menu);
    // 120 × 76, wider where the language's longest entry needs it.
    const auto fits = [menu] {
        return menu->height() == 76 && menu->width() == qMax(120, menu->sizeHint().width());
    };
    QVERIFY(fits());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({"Show Window", "Exit"}));
    // It follows the language, as wide as its longest entry needs.
    const auto menu_texts = [menu] {
        QStringList t;
        for (QAction* action : menu->actions())
            t << action->text();
        return t;
    };
    gm->change_language(German);
    QTRY_COMPARE(menu_texts(), QStringList({"Fenster anzeigen", "Beenden"}));
    QVERIFY2(fits(), qPrintable(QStringLiteral("%1 for %2").arg(menu->width()).arg(menu->sizeHint().width())));
    gm->change_language(English);
    QTRY_COMPARE(menu_texts(), texts);
    QVERIFY(fits());
    // Show Window brings a hidden, minimised main window back.
    QWidget* main = gm->m_main_frame;
    main->showMinimized();
    main->hide();
    menu->actions().first()->trigger();
    QVERIFY(main->isVisible());
    QVERIFY(!(main->windowState() & Qt::WindowMinimized));
    // While recording, it leaves the recording's windows alone.
    record_config::instance()->record_is_running = true;
    main->hide();
    menu->actions().first()->trigger();
    QVERIFY(!main->isVisible());
    record_config::instance()->record_is_running = false;
}

// The download section's start, called directly (nothing in the program
// calls it): the engine's folder, one bridge, the engine's set-up text and the
// system proxy handed over; a second call changes nothing.
void GmainTest::downloader_start_sets_up_the_engine() {
    const QString marlo = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/.marlo";
    QDir(marlo).removeRecursively();
    QVERIFY(!Marlomobileutil::Instance());
    mmu_test_clear_calls();
    qputenv("https_proxy", "socks5h://someone:secret@127.0.0.1:1080");
    gm->init_downloader();
    qunsetenv("https_proxy");
    Marlomobileutil* bridge = Marlomobileutil::Instance();
    QVERIFY(bridge);
    QVERIFY(QFileInfo(marlo).isDir());
    QByteArray calls(mmu_test_calls(nullptr, 0) + 1, '\0');
    mmu_test_calls(calls.data(), calls.size());
    const QStringList lines = QString::fromUtf8(calls.constData()).split('\n', Qt::SkipEmptyParts);
    const QString setup = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/\"" +
                          QCoreApplication::applicationDirPath() + "/../Resources/python3.zip";
    QVERIFY2(lines.contains("checkUpdateYoutbueDl\t" + setup), qPrintable(lines.join(" | ")));
    QVERIFY2(lines.contains("setProxyServer\tsocks5h://127.0.0.1:1080\tcredentials"), qPrintable(lines.join(" | ")));

    mmu_test_clear_calls();
    gm->init_downloader();
    QCOMPARE(Marlomobileutil::Instance(), bridge);
    QCOMPARE(mmu_test_calls(nullptr, 0), 0);
}

REKORA_TEST_MAIN(GmainTest)
#include "test_gmain.moc"
