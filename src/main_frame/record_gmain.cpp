#include "record_gmain.h"

#include "GlobalMouseEventListener.h"
#include "font_substitutes.h"

#include "custom_question_dialog.h"
#include "mask_wgt.h"
#include "obs_manage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QUuid>
#include <glog/logging.h>

#include "app_log.h"
#include "build_settings.h"
#include "capture_screen.h"
#include "capturescreen_messagebox.h"
#include "cfile.h"
#include "mac_system_device_manage.h"
#include "cjson.h"
#include "clipboard.h"
#include "disk_write.h"
#include "ganalytics.h"
#include "marlo_file_utils.h"
#include "marlo_translator_manage.h"
#include "record_config.h"
#include "record_file_manage.h"
#include "record_main_frame.h"
#include "record_task.h"
#include "record_webcam_frame.h"
#include "sqlite.h"
#include "vlc_player.h"
#include "window_place.h"

record_gmain* record_gmain::instance() {
    static record_gmain gmain;
    return &gmain;
}

record_gmain::record_gmain() : QObject(nullptr) {
    init();
}

record_gmain::~record_gmain() {
    shutdown();
    delete m_translator;
}

QString record_gmain::app_data_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void record_gmain::init() {
    ga_init();
    create_config_ini();
    load_font_family();
    load_qss_style();
    qDebug() << "dbpath:" << app_data_path();
    init_log();
    sqlite::instance()->connect_db(app_data_path() + "/record.db");
    record_config::instance()->read_db_settting();
    start_capture_engine();
    vlc_player::init_vlc();
    clipboard::instance()->install_listener();
    QTimer::singleShot(2000, Qt::CoarseTimer, this, &record_gmain::on_deferred_startup);
    output_loginfo();
    // The destructor runs after the application object is gone; what needs it ends here.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &record_gmain::shutdown);
}

void record_gmain::init_log() {
    app_log::init(app_data_path() + "/logs", "Rekora");
}

void record_gmain::shutdown() {
    if (m_shut_down)
        return;
    m_shut_down = true;
    const bool app_alive = QCoreApplication::instance() != nullptr;
    if (m_mouse_process) {
        if (app_alive) {
            m_mouse_process->kill();
            m_mouse_process->waitForFinished(3000);
        }
        delete m_mouse_process;
        m_mouse_process = nullptr;
    }
    if (m_tray_icon && app_alive) {
        m_tray_icon->hide();
        delete m_tray_icon;
        m_tray_icon = nullptr;
    }
    stop_global_mouse_listening();
    stop_output_device_watch();
    if (app_alive)
        obs_manage::instance()->uninit();
    vlc_player::uninit_vlc();
    record_task::instance()->stop_record_task_timer();
}

// ---- page switching ---------------------------------------------------------

void record_gmain::change_wgt(record_frame frame) {
    const int value = frame;
    if (value != file_manage_frame && value != file_manage_refresh_frame)
        m_current_frame = frame;
    if (value < 0 || value > 7)
        return;

    switch (value) {
    case webcam_frame:
        if (m_file_manage)
            m_file_manage->hide();
        if (m_main_frame)
            m_main_frame->hide();
        if (m_webcam_frame)
            m_webcam_frame->deleteLater();
        m_webcam_frame = new record_webcam_frame(nullptr);
        m_webcam_frame->reset_logic(false);
        m_webcam_frame->enable_hotkeys(true);
        move_desktop_center(m_webcam_frame);
        break;
    case file_manage_frame:
    case file_manage_refresh_frame:
        if (value == file_manage_frame) {
            LOG(INFO) << "change record file mngframe";
            if (m_main_frame)
                m_main_frame->hide();
        } else if (m_main_frame) {
            m_main_frame->hide();
            m_main_frame->unrecord_change_file_mng(m_current_frame);
        }
        if (m_webcam_frame)
            m_webcam_frame->hide();
        if (value == file_manage_frame) {
            if (m_file_manage)
                m_file_manage->deleteLater();
        } else {
            delete m_file_manage;
        }
        m_file_manage = new record_file_manage(nullptr);
        m_file_manage->enable_hotkeys(true);
        move_desktop_center(m_file_manage);
        break;
    default:
        if (m_file_manage)
            m_file_manage->hide();
        if (m_webcam_frame)
            m_webcam_frame->hide();
        if (!m_main_frame) {
            m_main_frame = new record_main_frame(nullptr);
            window_place::keep(m_main_frame);
        }
        m_main_frame->change_record_page(frame);
        break;
    }
}

void record_gmain::move_desktop_center(QWidget* window) {
    if (!window)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move((area.width() - window->width()) / 2, (area.height() - window->height()) / 2);
    }
    window->show();
    window->activateWindow();
    window->raise();
}

void record_gmain::set_record_main_is_visible(bool visible) {
    if (!m_main_frame)
        return;
    m_main_frame->setVisible(visible);
    if (visible) {
        m_main_frame->activateWindow();
        m_main_frame->setWindowState(m_main_frame->windowState() & ~Qt::WindowMinimized);
    }
}

void record_gmain::set_webcam_is_visible(bool visible) {
    if (!m_webcam_frame)
        return;
    m_webcam_frame->setVisible(visible);
    if (visible)
        m_webcam_frame->activateWindow();
}

void record_gmain::set_player_is_visible(bool visible) {
    if (!m_file_manage)
        return;
    m_file_manage->setVisible(visible);
    m_file_manage->stop_play();
}

void record_gmain::set_desktop_dotted_visible(bool visible) {
    m_main_frame->set_desktop_dotted_visible(visible);
}

bool record_gmain::desktop_dotted_is_visible() {
    return m_main_frame->desktop_dotted_is_visible();
}

void record_gmain::hotkey_open_webcam() {
    if (m_main_frame)
        m_main_frame->hotkey_open_webcam();
}

void record_gmain::reset_record_path() {
    if (m_main_frame)
        m_main_frame->reset_record_path();
}

record_frame record_gmain::current_in_frame_type() const {
    if (m_main_frame && !m_main_frame->isHidden())
        return home_frame;
    if (m_file_manage && !m_file_manage->isHidden())
        return file_manage_frame;
    if (m_webcam_frame && !m_webcam_frame->isHidden())
        return webcam_frame;
    return home_frame;
}

void record_gmain::insert_crop_to_playlist(QJsonObject row, bool flag) {
    if (m_file_manage)
        m_file_manage->insert_media_item(row, flag);
}

// ---- screenshot -------------------------------------------------------------

void record_gmain::screenshot(QWidget* window) {
    QPointer<QWidget> target = window ? window : static_cast<QWidget*>(m_main_frame);
    const bool was_visible = target && !target->isMinimized() && !target->isHidden();
    // Off the screen before the grab.
    if (record_config::instance()->screenshot_is_hide && was_visible)
        window_place::hide_off_screen(target);
    if (m_capture_screen)
        return;
    m_capture_screen = new capture_screen(nullptr);
    m_capture_screen->show();
    connect(m_capture_screen, &capture_screen::sig_capture_finish, this,
            [this, target, was_visible](QPixmap img, bool pin) { on_capture_finish(img, pin, target, was_visible); });
    send_usage_event(QStringLiteral("click_screenshot"));
}

void record_gmain::finish_capture() {
    if (m_capture_screen)
        m_capture_screen->deleteLater();
    m_capture_screen = nullptr;
}

void record_gmain::on_capture_finish(const QPixmap& img, bool pin, QPointer<QWidget> window, bool was_visible) {
    if (img.isNull()) {
        if (was_visible && window)
            window->show();
        finish_capture();
        return;
    }
    record_config* config = record_config::instance();
    cfile::create_record_folder();
    // Named after the folder check, which may have moved the record folder.
    const QString path = config->record_path + "/picture/" +
                         QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + "." +
                         config->screenshot_format.toLower();
    // On the clipboard first: a picture the disk cannot take is not lost.
    QApplication::clipboard()->setPixmap(img, QClipboard::Clipboard);
    write_failure why = write_failure::none;
    if (!disk_write::save_picture(img.toImage(), path, &why)) {
        LOG(INFO) << "screenshot not saved (" << int(why) << "): " << path.toStdString();
        if (was_visible && window)
            window->show();
        finish_capture();
        disk_write::notify(disk_write::picture_failure_text(why, path), was_visible ? window.data() : nullptr);
        return;
    }
    QString size;
    cfile::get_file_size(path, size);
    const QJsonObject extend{{"size", size}, {"type", 2}};
    if (!sqlite::instance()->insert_media(path, cjson::json_to_string(extend)))
        LOG(INFO) << "screenshot not listed in the library: " << path.toStdString();

    if (was_visible && window) {
        window->show();
        if (config->capture_tool_messagebox && !pin) {
            capturescreen_messagebox box(window);
            box.adjustSize();
            if (box.exec() == 1)
                QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        }
    }
    finish_capture();
}

// ---- scheduled recording ----------------------------------------------------

bool record_gmain::is_await_record_task(QWidget* parent) {
    if (!parent && m_main_frame)
        parent = m_main_frame->main_frame();
    const record_task* task = record_task::instance();
    if (!task->is_exist_task || QDateTime::currentDateTime() >= task->start_time)
        return false;
    return run_task_question(parent) != 1;
}

int record_gmain::run_task_question(QWidget* parent) {
    mask_wgt mask(QStringList{"record_main_frame"}, parent);
    auto* box = new custom_question_dialog(tr("Already recording scheduled. Want to proceed with new recording? If "
                                              "yes, current schedule discarded if overlap with new recording."),
                                           parent);
    box->setYesButtonText(tr("OK"));
    box->setNoButtonText(tr("Cancel"));
    box->setFixedSize(420, 240);
    m_task_question = box;
    const bool confirmed = box->exec() == QDialog::Accepted;
    // The scheduled start may have closed it already (close_record_task_msgbox).
    const bool closed_by_task = m_task_question != box;
    m_task_question = nullptr;
    if (!closed_by_task)
        box->deleteLater();
    return confirmed && !closed_by_task ? 1 : 0;
}

void record_gmain::close_record_task_msgbox() {
    if (!m_task_question)
        return;
    custom_question_dialog* box = m_task_question;
    m_task_question = nullptr;
    box->reject();
    box->deleteLater();
}

// ---- start-up services ------------------------------------------------------

void record_gmain::ga_init() {
    const QString path = cfile::default_record_path() + "/ga.ini";
    if (!cfile::is_exist_file(path))
        cfile::create_file(path);
    QSettings ini(path, QSettings::IniFormat);
    QString client_id = ini.value("ga/clientID").toString();
    if (client_id.isEmpty()) {
        client_id = QUuid::createUuid().toString();
        ini.setValue("ga/clientID", client_id);
    }
    record_config* config = record_config::instance();
    config->is_new_user = ini.value("ga/newUser").toString();
    if (config->is_new_user.isEmpty()) {
        config->is_new_user = QStringLiteral("Yes");
        ini.setValue("ga/newUser", QStringLiteral("No"));
    }
    GAnalytics* ga = GAnalytics::instance();
    ga->setClientID(client_id);
    ga->setMeasurementId(QStringLiteral(REKORA_GA_MEASUREMENT_ID));
    ga->setApiSecret(QStringLiteral(REKORA_GA_API_SECRET));
    ga->enable(true);
    ga->setSendInterval(3000);
    ga->setLogLevel(GAnalytics::Debug);
}

void record_gmain::create_config_ini() {
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString folder = app_data_path();
    if (!cfile::is_exist_floder(folder))
        cfile::create_floder(folder);
    qDebug() << "path:" << folder;
    const QString ini = folder + "/config.ini";
    if (!cfile::is_exist_file(ini))
        cfile::create_file(ini);
}

void record_gmain::load_font_family() {
    static const char* const fonts[] = {
        "OpenSans-Regular",    "Poppins-Black",          "Poppins-BlackItalic", "Poppins-Bold",
        "Poppins-BoldItalic",  "Poppins-ExtraBold",      "Poppins-ExtraBoldItalic", "Poppins-ExtraLight",
        "Poppins-ExtraLightItalic", "Poppins-Italic",    "Poppins-Light",       "Poppins-LightItalic",
        "Poppins-Medium",      "Poppins-MediumItalic",   "Poppins-Regular",     "Poppins-SemiBold",
        "Poppins-SemiBoldItalic", "Poppins-Thin",        "Poppins-ThinItalic",  "Inter-Black",
        "Inter-Bold",          "Poppins-ThinItalic",     "Inter-ExtraBold",     "Inter-ExtraLight",
        "Inter-Light",         "Inter-Medium",           "Inter-Regular",       "Inter-SemiBold",
        "Inter-Regular",       "Inter-Thin",
    };
    for (const char* name : fonts)
        loadFontFamilyFromFiles(QStringLiteral(":/font/%1.ttf").arg(QLatin1String(name)));
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("PingFangSC - Regular")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    font_substitutes::install();
}

void record_gmain::load_qss_style() {
    QFile file(QStringLiteral(":/qss/record_mac.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
}

void record_gmain::output_loginfo() {
    LOG(INFO) << "QSslSocket::supportsSsl()" << (QSslSocket::supportsSsl() ? 1 : 0);
    LOG(INFO) << "QSslSocket::sslLibraryBuildVersionString()"
              << QSslSocket::sslLibraryBuildVersionString().toStdString();
    LOG(INFO) << "------------------------------";
    LOG(INFO) << "app version:" << REKORA_APP_VERSION;
    const QString type = QSysInfo::productType();
    const QString version = QSysInfo::productVersion();
    LOG(INFO) << "System Type: " << type.toStdString();
    LOG(INFO) << "System Version: " << version.toStdString();
    if (type != QLatin1String("windows")) {
        LOG(INFO) << "Non-Windows OS";
    } else if (version == QLatin1String("10")) {
        LOG(INFO) << "Windows 10";
    } else if (version == QLatin1String("8.1")) {
        LOG(INFO) << "Windows 8.1";
    } else if (version == QLatin1String("8")) {
        LOG(INFO) << "Windows 8";
    } else if (version == QLatin1String("7")) {
        LOG(INFO) << "Windows 7";
    } else {
        LOG(INFO) << "Other Windows Version";
    }
    LOG(INFO) << "------------------------------";
}

// ---- language ---------------------------------------------------------------

QString record_gmain::language_catalogue(int lang) {
    switch (lang) {
    case simpleChinese: return QStringLiteral(":/ts/lang_simpleChinese.qm");
    case Dutch: return QStringLiteral(":/ts/lang_Dutch.qm");
    case French: return QStringLiteral(":/ts/lang_French.qm");
    case German: return QStringLiteral(":/ts/lang_German.qm");
    case Italian: return QStringLiteral(":/ts/lang_Italian.qm");
    case Polish: return QStringLiteral(":/ts/lang_Polish.qm");
    case Spanish: return QStringLiteral(":/ts/lang_Spanish.qm");
    default: return QStringLiteral(":/ts/lang_English.qm");
    }
}

QString record_gmain::language_code(int lang) {
    switch (lang) {
    case Dutch: return QStringLiteral("nl");
    case French: return QStringLiteral("fr");
    case German: return QStringLiteral("de");
    case Italian: return QStringLiteral("it");
    case Polish: return QStringLiteral("pl");
    case Spanish: return QStringLiteral("es");
    // The widgets library has a Chinese catalogue: its boxes speak Chinese too.
    case simpleChinese: return QStringLiteral("zh");
    default: return QString();
    }
}

void record_gmain::change_language(language lang) {
    // Deleting the old translator removes it from the application.
    delete m_translator;
    m_translator = new QTranslator();
    m_translator->load(language_catalogue(lang));
    QCoreApplication::installTranslator(m_translator);
    record_config* config = record_config::instance();
    config->language = lang;
    config->write_db_setting();
    MarloTranslatorManage::Instance()->changeLanguage(language_code(lang));
    qDebug() << "lang:" << static_cast<int>(lang);
}

// ---- calls into parts that join later ---------------------------------------

void record_gmain::start_capture_engine() {
    // A failed engine start is logged by the engine wrapper; the program still comes up.
    obs_manage::instance()->init();
}

void record_gmain::send_usage_event(const QString& name) {
    GAnalytics::instance()->sendEvent(name);
}

void record_gmain::stop_global_mouse_listening() {
    stopGlobalMouseListening();
}

void record_gmain::stop_output_device_watch() {
    mac_system_device_manage::instance()->listen_output_audio_device(false);
}
