// The options menu of the title bar, the about box and the menu bar.

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "aboutdialog.h"
#include "build_settings.h"
#include "cfile.h"
#include "endpoint_settings.h"
#include "main_frame_services.h"
#include "mask_wgt.h"
#include "record_config.h"
#include "record_gmain.h"
#include "record_main_frame.h"

namespace {

// Shown as they stand in every language; 12 is the translation-help entry.
constexpr int translate_help = 12;
// One line of the Language submenu, shown in table order. The number is either a language value or
// translate_help, so translate_help must stay different from the value of each language.
struct language_entry {
    const char* text;
    int number;
};
const language_entry language_entries[] = {
    {"English", English},       {"Deutsch", German},     {"Italiano", Italian}, {"Fran\u00e7ais", French},
    {"Espa\u00f1ol", Spanish}, {"Nederlands", Dutch}, {"Polska", Polish},    {"Help us translate", translate_help},
};

// The look of both menus; the application sheet leaves menus alone.
const char* const option_menu_sheet =
    "QMenu#option_menu{background: #FFFFFF;border: 1px solid rgba(0, 0, 0, 0.1);border-radius: 3px;}"
    "QMenu#option_menu::item{height: 40px;font-size: 12px;color: #000000;padding-left: 20px;padding-right: 60px;}"
    "QMenu#option_menu::item:selected{background: #F7F7F7;}"
    "QMenu#option_menu::item:disabled{color: #cccccc;}"
    "QMenu#option_menu::separator{height: 1px;background: #EDEDED;}"
    "QMenu#option_menu::icon{width: 16px;height: 16px;left: 16px;}";

// Returns the address with its scheme but without a query, so callers append their own part
// starting with "?".
QString support_mail() {
    return QStringLiteral("mailto:") + QLatin1String(REKORA_SUPPORT_MAIL);
}

// Makes an empty menu owned by its parent. The object name must match the #option_menu selectors
// of the sheet; under another name the menu would lose this look.
QMenu* option_menu(const QString& title, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(QStringLiteral("option_menu"));
    menu->setStyleSheet(QLatin1String(option_menu_sheet));
    return menu;
}

}  // namespace

// Builds the menu anew for each click, so its texts and the language mark follow the current
// settings. The call returns while the menu is still open; the choices arrive later through the
// connected signals.
void record_main_frame::on_popup_title_menu(QPoint point) {
    QMenu* menu = option_menu(QString(), this);
    // popup() does not wait, so the menu cannot be deleted at the end of this function. It deletes
    // itself on closing and takes the submenu, its child, along; otherwise each opening would
    // leave a menu behind until the window goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // aboutToHide comes however the menu ends, by a choice, a click elsewhere or Escape, so the
    // title bar hears of each closing.
    connect(menu, &QMenu::aboutToHide, ui.wgt_title, &record_titlebar::send_menu_close_event);

    QMenu* languages = option_menu(tr("Language"), menu);
    bool first = true;
    for (const language_entry& entry : language_entries) {
        // Separators go between entries and not before the first: the eight entries get seven.
        if (!first)
            languages->addSeparator();
        first = false;
        QAction* action = languages->addAction(QString::fromUtf8(entry.text));
        // The number travels with the action, so both check_language and the handler below work
        // without comparing the shown text.
        action->setData(entry.number);
    }
    // Has to follow the loop, since it looks through the actions already added.
    check_language(languages);
    connect(languages, &QMenu::triggered, this, [this](QAction* action) {
        const int number = action->data().toInt();
        // The help entry is caught before the cast, because its number 12 is no language and must
        // not reach change_language.
        if (number == translate_help)
            open_translate_mail();
        else
            record_gmain::instance()->change_language(static_cast<language>(number));
    });

    menu->addMenu(languages);
    menu->addSeparator();
    connect(menu->addAction(tr("Help Center")), &QAction::triggered, this, &record_main_frame::open_help_page);
    menu->addSeparator();
    connect(menu->addAction(tr("Contact Us")), &QAction::triggered, this, &record_main_frame::open_support_mail);
    menu->addSeparator();
    connect(menu->addAction(tr("Check for Updates")), &QAction::triggered, this,
            &record_main_frame::check_for_updates);
    menu->addSeparator();
    connect(menu->addAction(tr("About Us")), &QAction::triggered, this, &record_main_frame::on_about);
    // Shifts the menu left and down from the given point: (300, 20) opens it at (200, 50). popup()
    // expects global screen coordinates.
    menu->popup(QPoint(point.x() - 100, point.y() + 30));
}

// Marks the entry whose number equals the stored language. If none matches, the menu stays without
// a mark.
void record_main_frame::check_language(QMenu* menu) {
    const int current = record_config::instance()->language;
    for (QAction* action : menu->actions()) {
        // A separator carries no data and would read as 0, so it is ruled out before its number is
        // compared.
        if (!action->isSeparator() && action->data().toInt() == current) {
            action->setIcon(QIcon(QStringLiteral(":/image/crop/icon_check.png")));
            return;
        }
    }
}

void record_main_frame::open_help_page() {
    cfile::open_url(QLatin1String(REKORA_WEB_HOST) + QLatin1String("/screen-recorder/guide/?_client"), 10);
}

void record_main_frame::open_support_mail() {
    QDesktopServices::openUrl(QUrl(support_mail() + QLatin1String("?subject=Feedback-Rekora-mac")));
}

// The menu bar's Contact Us leads to this page, whereas the title menu's entry of the same name
// starts a support mail.
void record_main_frame::open_contact_page() {
    QDesktopServices::openUrl(QUrl(QLatin1String(REKORA_WEB_HOST) + QLatin1String("/contact/")));
}

// The first arg() fills the lowest marker, %1, in both the subject and the body; the second then
// puts the mail address at %2 in front.
void record_main_frame::open_translate_mail() {
    const QString target =
        QStringLiteral("%2?subject=Help to translate %1&body=I would like to translate %1 in "
                       "{ REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }")
            .arg(QStringLiteral("Rekora"))
            .arg(support_mail());
    QDesktopServices::openUrl(QUrl(target));
}

void record_main_frame::check_for_updates() {
    main_frame_services::current()->check_for_updates();
}

// Shows the about box and waits for it. The unnamed parameter is there for the checked flag of
// QAction::triggered.
void record_main_frame::on_about(bool) {
    const QPixmap logo(QStringLiteral(":/image/logo.png"));
    auto* mask = new mask_wgt(QStringList{QStringLiteral("record_main_frame")}, ui.main_frame);
    auto* about = new AboutDialog(window());
    about->setAppName(QStringLiteral("Rekora"));
    about->setAppVersion(QStringLiteral(REKORA_APP_VERSION));
    about->setUpgradeDate(QStringLiteral("2024/3/8"));
    about->setAppLogo(logo);
    about->exec();
    // The dialog only notes the wish for an update check. The flag is read after exec() has
    // returned and before the dialog is deleted, and the mask still covers the frame when the
    // check is started.
    if (about->m_bCheckUpdate)
        check_for_updates();
    delete about;
    delete mask;
}

void record_main_frame::init_mac_menubar() {
    // The macOS bar sits in the system's menu strip; elsewhere it would sit
    // inside the window, so it is built (one behaviour) but not shown there.
    m_menubar = new QMenuBar(this);
    m_menubar->setNativeMenuBar(true);
    QMenu* app_menu = m_menubar->addMenu(QStringLiteral("Default"));
    QAction* about = app_menu->addAction(QString());
    // On macOS Qt moves an action with this role into the application menu as its About entry, so
    // the role and not the empty text decides where it appears.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &record_main_frame::on_about);
    QAction* update = app_menu->addAction(QStringLiteral("Check For Updates"));
    // This role also sends the entry to the application menu on macOS, although it is added to the
    // menu titled "Default".
    update->setMenuRole(QAction::ApplicationSpecificRole);
    connect(update, &QAction::triggered, this, &record_main_frame::check_for_updates);

    QMenu* helps = m_menubar->addMenu(QStringLiteral("Helps"));
    connect(helps->addAction(QStringLiteral("Help Center")), &QAction::triggered, this,
            &record_main_frame::open_help_page);
    helps->addSeparator();
    connect(helps->addAction(QStringLiteral("Emial")), &QAction::triggered, this,
            &record_main_frame::open_support_mail);
    helps->addSeparator();
    connect(helps->addAction(QStringLiteral("Contact Us")), &QAction::triggered, this,
            &record_main_frame::open_contact_page);
#ifndef Q_OS_MACOS
    m_menubar->hide();
#endif
}
