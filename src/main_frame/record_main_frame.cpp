/*
 * Dresses the main window's controls, connects them, and puts its pages up. The pages sit in two
 * nested stacks: the outer one holds home, recording and download, the inner one the desktop,
 * window and music recorders. A click on a tile, on Home or on Files does not switch a page here;
 * it asks record_gmain::change_wgt, while change_record_page is what turns the stacks. The Start
 * button goes by the inner stack's current page, so that stack has to match what the user sees.
 * Folder, language and the running state are read from record_config when needed, not copied into
 * the window.
 */
#include "record_main_frame.h"

#include <QApplication>
#include <QDebug>
#include <QFileDialog>
#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QPushButton>
#include <QTime>
#include <glog/logging.h>

#include "cfile.h"
#include "cwgt_utils.h"
#include "endpoint_settings.h"
#include "hotkey_mng.h"
#include "main_frame_services.h"
#include "mask_wgt.h"
#include "record_config.h"
#include "record_gmain.h"
#include "record_setting.h"

namespace {

// The record folder label leaves room for the chooser at its right end.
constexpr int record_path_width = 268;
// Goes straight after a path in on_web_tool, so the paths given there must not carry a query of
// their own.
const char* const web_query = "?td=rec_product";

// One language's measures in pixels. Margins are in QMargins order: left, top, right, bottom. The
// watermark button has its own width because Spanish gives it 275 where the other tools get 240.
struct language_layout {
    int tool_width;
    int water_width;
    QMargins file_margins;
    int file_spacing;
    QMargins home_margins;
    int home_spacing;
};

// Longer texts get wider tools and tighter navigation margins.
bool layout_for(int lang, language_layout& out) {
    // A false return means that only the two widths are meaningful: margins and spacings are then
    // plain zeros, and the caller must leave the navigation buttons alone.
    switch (lang) {
    case English: out = {222, 222, {14, 0, 16, 0}, 5, {16, 0, 16, 0}, 4}; return true;
    case Polish: out = {240, 240, {14, 0, 16, 0}, 5, {16, 0, 16, 0}, 4}; return true;
    case German:
    case Italian: out = {240, 240, {8, 0, 0, 0}, 5, {12, 0, 0, 0}, 2}; return true;
    case Spanish: out = {240, 275, {4, 0, 0, 0}, 5, {8, 0, 0, 0}, 2}; return true;
    case Dutch:
    case French: out = {240, 240, {0, 0, 4, 0}, 2, {4, 0, 0, 0}, 2}; return true;
    default: out = {240, 240, {}, 0, {}, 0}; return false;
    }
}

void set_fixed_width(QWidget* w, int width) {
    w->setMinimumWidth(width);
    w->setMaximumWidth(width);
}

// sendEvent delivers before it returns and does not take the event over, so the event may live on
// the stack. A posted event, as the Files button uses, has to come from the heap because Qt
// deletes it after delivery.
void send_leave(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

}  // namespace

// The order matters: setupUi creates every control the later steps touch, and the connections come
// last.
record_main_frame::record_main_frame(QWidget* parent) : base_wgt(parent) {
    ui.setupUi(this);
    // One title bar: the program's own, with its minimise and close buttons in
    // place of the window manager's frame; dragging the bar moves the window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui.wgt_title->show_window_buttons();
    // on_setting_dialog hands this same name to mask_wgt, so the two strings have to change
    // together.
    setObjectName(QStringLiteral("record_main_frame"));
    // The form's own texts can bring a title back on each retranslation, so changeEvent clears it
    // again.
    setWindowTitle(QString());
    ui.horizontalLayout->setContentsMargins(0, 0, 0, 0);
    init_mac_menubar();
    ui.btn_streaming->hide();
    ui.lab_more_tool->move(28, 190);
    ui.widget->move(0, 230);
    ui.edit_record_time->setAttribute(Qt::WA_MacShowFocusRect, false);
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo.png")));
    ui.lab_record_path->setContentsMargins(8, 0, 0, 0);
    reset_record_path();
    ui.btn_choose_file->setToolTips(tr("Change File Location"));
    init_home_buttons();
    init_global_ui();
    init_active_ui();
    judge_is_record_task();
    // Made after the controls have their starting values, so that setting those does not run
    // reset_save_timer_task as if the user had edited them.
    connect_signals();
}

record_main_frame::~record_main_frame() = default;

// Gives the navigation buttons, mode tiles and web tools their look and their click handlers.
// Labels are settled at the end by retranslate_buttons, the same road a language change takes.
void record_main_frame::init_home_buttons() {
    image_btn_level* files = ui.btn_file_mng;
    files->set_background(QColor("#ffffff"), QColor("#FFB188"), QColor("#FF7D38"));
    files->set_border(4);
    files->set_text(tr("Files"));
    files->set_icon(":/image/icon_file_n.png", ":/image/icon_file_p.png", ":/image/icon_file_p.png");
    files->set_text_style("14", "Poppins", "400", "#797979", "#ffffff", "#ffffff");
    files->set_spacing(5);
    files->set_margin(14, 0, 16, 0);
    files->enable_hover_state(true);
    connect(files, &image_btn_level::sig_mouse_click, this, [this] {
        // The library takes the window away before the pointer leaves the button.
        QApplication::postEvent(ui.btn_file_mng, new QEvent(QEvent::Leave));
        record_gmain::instance()->change_wgt(file_manage_refresh_frame);
    });

    image_btn_level* home = ui.btn_home;
    // All three states get the same orange and hovering is off, so Home looks selected all the
    // time. The button pointer is captured by value because the click handler below keeps a copy
    // of this lambda after the function has returned.
    const auto home_look = [home] {
        const QColor orange("#FF7D38");
        home->set_background(orange, orange, orange);
        home->set_border(4);
        home->set_icon(":/image/icon_home_p.png", ":/image/icon_home_p.png", ":/image/icon_home_p.png");
        home->set_text_style(QStringLiteral("QLabel{font-family: Poppins;font-weight: 400;font-size: 14px;"
                                            "line-height: 21px;color:white;}"));
        home->enable_hover_state(false);
    };
    home_look();
    home->set_text(tr("Home"));
    // The same numbers as the English row of layout_for. That table is applied from changeEvent
    // only, so a start in English needs them here.
    if (record_config::instance()->language == English) {
        home->set_spacing(4);
        home->set_margin(16, 0, 16, 0);
    }
    connect(home, &image_btn_level::sig_mouse_click, this, [home_look] {
        home_look();
        record_gmain::instance()->change_wgt(home_frame);
    });

    struct tile {
        image_btn_vertical* button;
        const char* image;
    };
    // The word is the middle of the icon's name: "screen" gives icon_screen_n.png for the normal
    // state and icon_screen_h.png for the other two. A new tile needs both files under :/image.
    const tile tiles[] = {{ui.btn_screen, "screen"}, {ui.btn_window, "window"},
                          {ui.btn_audio, "audio"},   {ui.btn_webcam, "webcam"}};
    for (const tile& t : tiles) {
        t.button->set_icon(QStringLiteral(":/image/icon_%1_n.png").arg(t.image),
                           QStringLiteral(":/image/icon_%1_h.png").arg(t.image),
                           QStringLiteral(":/image/icon_%1_h.png").arg(t.image));
    }
    ui.btn_streaming->set_icon(":/image/download/icon_stream_n.png", ":/image/download/icon_stream_p.png",
                               ":/image/download/icon_stream_p.png");
    for (image_btn_vertical* b : {ui.btn_screen, ui.btn_window, ui.btn_audio, ui.btn_webcam, ui.btn_streaming}) {
        b->set_border_radius(8);
        b->set_spacing(1);
        b->set_margin(0, 13, 0, 0);
        b->set_text_style("16", "Poppins Semibold", "400", "#797979", "#FF7D38", "#FF7D38");
    }
    // The last argument asks for the permission check. Screen and Window pass true, Webcam and
    // Audio false, so those two open without any prompt from here.
    connect(ui.btn_screen, &image_btn_vertical::clicked, this,
            [this] { on_mode_tile(desktop_frame, "click_screen", true); });
    connect(ui.btn_window, &image_btn_vertical::clicked, this,
            [this] { on_mode_tile(window_frame, "click_window", true); });
    connect(ui.btn_webcam, &image_btn_vertical::clicked, this,
            [this] { on_mode_tile(webcam_frame, "click_webcam", false); });
    connect(ui.btn_audio, &image_btn_vertical::clicked, this,
            [this] { on_mode_tile(music_frame, "click_audio", false); });

    struct tool {
        image_btn_level* button;
        const char* normal;
        const char* hover;
    };
    // Both icon names are written out because one cannot be derived from the other by its ending:
    // the watermark tool pairs icon_eraser_n with icon_erase_h.
    const tool tools[] = {
        {ui.btn_screen_shot, "icon_screenshot_n", "icon_screenshot_h"},
        {ui.btn_bg_remove, "icon_bg_remove_n", "icon_bg_remove_h"},
        {ui.btn_water_remove, "icon_eraser_n", "icon_erase_h"},
        {ui.btn_video_conver, "icon_conver_n", "icon_conver_h"},
    };
    for (const tool& t : tools) {
        const QString hover = QStringLiteral(":/image/%1.png").arg(t.hover);
        t.button->set_background(Qt::white, Qt::white, Qt::white);
        t.button->set_border(8);
        t.button->set_margin(14, 0, 0, 0);
        t.button->set_spacing(7);
        t.button->set_icon(QStringLiteral(":/image/%1.png").arg(t.normal), hover, hover);
        t.button->set_text_style("14", "Poppins", "400", "#5C5C5C", "#FF7D38", "#FF7D38");
    }
    connect(ui.btn_screen_shot, &image_btn_level::sig_mouse_click, this,
            [this] { main_frame_services::current()->screenshot(this); });
    connect(ui.btn_bg_remove, &image_btn_level::sig_mouse_click, this,
            [this] { on_web_tool(ui.btn_bg_remove, "/background-remover/", "click_background_remover"); });
    connect(ui.btn_water_remove, &image_btn_level::sig_mouse_click, this,
            [this] { on_web_tool(ui.btn_water_remove, "/watermark-remover/", "click_watermark_remover"); });
    connect(ui.btn_video_conver, &image_btn_level::sig_mouse_click, this,
            [this] { on_web_tool(ui.btn_video_conver, "/video-converter/", "click_video_converter"); });
    retranslate_buttons();
}

// These labels are set in code, outside the form, so retranslateUi alone would leave them in the
// old language. Each button whose text comes from here needs its line in this list.
void record_main_frame::retranslate_buttons() {
    ui.btn_home->set_text(tr("Home"));
    ui.btn_file_mng->set_text(tr("Files"));
    ui.btn_screen->set_text(tr("Screen"));
    ui.btn_window->set_text(tr("Window"));
    ui.btn_audio->set_text(tr("Audio"));
    ui.btn_webcam->set_text(tr("Webcam"));
    ui.btn_streaming->set_text(tr("Streaming"));
    ui.btn_screen_shot->set_text(tr("Screenshot"));
    ui.btn_bg_remove->set_text(tr("Background Remover"));
    ui.btn_water_remove->set_text(tr("Watermark Remover"));
    ui.btn_video_conver->set_text(tr("Video Converter"));
}

// Run once, from the constructor; a second run would double each connection and lay another cover
// over the check box.
void record_main_frame::connect_signals() {
    // The check box is toggled only through this cover, so toggling, enabling
    // and saving always happen together.
    m_auto_stop_cover = new QPushButton(ui.check_auto_stop);
    m_auto_stop_cover->setObjectName(QStringLiteral("btn_auto_stop_cover"));
    m_auto_stop_cover->setStyleSheet(QStringLiteral("border:0px;background:transparent;"));
    m_auto_stop_cover->setCursor(Qt::PointingHandCursor);
    // The cover answers to the mouse only and never takes the keyboard focus from the control that
    // has it.
    m_auto_stop_cover->setFocusPolicy(Qt::NoFocus);
    // Over the indicator and the text only, where the box itself takes clicks.
    m_auto_stop_cover->resize(ui.check_auto_stop->sizeHint());
    connect(m_auto_stop_cover, &QPushButton::clicked, this, &record_main_frame::on_click_auto_stop);
    // toggled fires when the button goes off as well as when it comes on, so leaving this choice
    // is saved just as making it is.
    connect(ui.radio_one_time, &QRadioButton::toggled, this, [this] { reset_save_timer_task(); });
    connect(ui.edit_record_time, &QTimeEdit::timeChanged, this, [this] { reset_save_timer_task(); });
    connect(ui.btn_task_setting, &QPushButton::clicked, this, &record_main_frame::popup_task_setting);
    connect(ui.btn_choose_file, &QPushButton::clicked, this, &record_main_frame::on_choose_file);

    record_titlebar* title = ui.wgt_title;
    connect(title, &record_titlebar::sig_wgt_offset, this, &record_main_frame::move_by_offset);
    connect(title, &record_titlebar::sig_click_setting, this, &record_main_frame::on_setting_dialog);
    connect(title, &record_titlebar::sig_popup_menu, this, &record_main_frame::on_popup_title_menu);
    connect(title, &record_titlebar::sig_wgt_close, this, [this] { close_wgt(); });
    // Takes the dotted frame off the screen as the window is minimised, whichever page is up;
    // changeEvent covers the state changes that do not come through this button.
    connect(title, &record_titlebar::sig_wgt_min, this, [this] { ui.record_desktop->set_visivle_dotted(false); });

    connect(ui.record_desktop, &record_desktop_frame::sig_go_home_page, this, &record_main_frame::on_go_home_page);
    connect(ui.record_window, &record_window_frame::sig_go_home_page, this, &record_main_frame::on_go_home_page);
    // The three recorder pages drive one Start button, and the latest signal decides its state,
    // whichever page sent it.
    connect(ui.record_desktop, &record_desktop_frame::sig_is_enable_record, ui.btn_start_record,
            &QPushButton::setEnabled);
    connect(ui.record_window, &record_window_frame::sig_is_enable_record, ui.btn_start_record,
            &QPushButton::setEnabled);
    connect(ui.record_music, &record_music_frame::sig_is_enable_record, ui.btn_start_record,
            &QPushButton::setEnabled);
    connect(ui.btn_start_record, &QPushButton::clicked, this, &record_main_frame::on_click_start_record);
}

// ---- pages ------------------------------------------------------------------

void record_main_frame::change_record_page(record_frame frame) {
    LOG(INFO) << "main window page: " << static_cast<int>(frame);
    // A frame without a case here, webcam_frame for one, leaves both stacks as they are but still
    // reaches show() below.
    switch (static_cast<int>(frame)) {
    case home_frame: {
        ui.stack_wgt->setCurrentWidget(ui.home_page);
        ui.record_desktop->reset_logic(true);
        ui.record_window->reset_logic(true);
        hotkey_mng* mng = hotkey_mng::instance();
        // Drops every connection to this signal, whoever made it, before the home handler is
        // added. Without it each return to the home page would add one more: after three visits a
        // single key press would ask for three screenshots.
        disconnect(mng, &hotkey_mng::sig_global_key_event, nullptr, nullptr);
        connect(mng, &hotkey_mng::sig_global_key_event, mng, [this](QString event) { on_home_hotkey(event); });
        break;
    }
    case desktop_frame:
        // Both stacks have to be turned: the outer one to the recording page, the inner one to the
        // recorder. on_click_start_record later reads the inner one to know what to start.
        ui.stack_wgt->setCurrentWidget(ui.record_page);
        ui.record_stack->setCurrentWidget(ui.record_desktop);
        ui.record_desktop->reset_logic(false);
        ui.record_desktop->enable_hotkeys(true);
        break;
    case window_frame:
        ui.stack_wgt->setCurrentWidget(ui.record_page);
        ui.record_stack->setCurrentWidget(ui.record_window);
        ui.record_window->reset_logic(false);
        ui.record_window->enable_hotkeys(true);
        break;
    case music_frame:
        ui.stack_wgt->setCurrentWidget(ui.record_page);
        ui.record_stack->setCurrentWidget(ui.record_music);
        ui.record_music->reset_logic(false);
        ui.record_music->enable_hotkeys(true);
        break;
    case download_frame:
        ui.stack_wgt->setCurrentWidget(ui.download_page);
        break;
    default:
        break;
    }
    // Outside the switch on purpose of effect: any page request also brings back a window that was
    // hidden.
    show();
}

// Resets the desktop recorder with the same argument the home page uses, but turns no stack and
// does not show the window. Other frames need nothing here.
void record_main_frame::unrecord_change_file_mng(record_frame frame) {
    if (frame == desktop_frame)
        ui.record_desktop->reset_logic(true);
}

// On the home page the screenshot key is the only one answered, and not while a modal dialog is
// open, since the capture would start over a question still waiting for its answer.
void record_main_frame::on_home_hotkey(const QString& event) {
    if (event != QLatin1String("hotkey_screenshot") || QApplication::activeModalWidget())
        return;
    main_frame_services::current()->screenshot(this);
}

void record_main_frame::on_go_home_page() {
    record_gmain::instance()->change_wgt(home_frame);
}

// At most one permission is asked for per click. With both missing, the first click brings up the
// screen-recording request only; accessibility is looked at once screen recording is authorised.
void record_main_frame::on_mode_tile(record_frame frame, const char* usage_event, bool check_permission) {
    main_frame_services* services = main_frame_services::current();
    if (check_permission) {
        // A missing permission only brings up the system's prompt; the page opens anyway.
        if (!services->is_screen_recording_authorized())
            services->request_screen_msgbox();
        else if (!services->is_accessibility_authorized())
            services->request_accessibility();
    }
    record_gmain::instance()->change_wgt(frame);
    services->send_event(QLatin1String(usage_event));
}

// The button gets its Leave first, because the browser can cover the window before the pointer
// moves away and the hover look would stay. The address is host, path and query joined as they
// are, so "/video-converter/" brings its own slashes and ends up as
// "/video-converter/?td=rec_product".
void record_main_frame::on_web_tool(image_btn_level* button, const char* path, const char* usage_event) {
    send_leave(button);
    cfile::open_url(QLatin1String(REKORA_WEB_HOST) + QLatin1String(path) + QLatin1String(web_query), 200);
    main_frame_services::current()->send_event(QLatin1String(usage_event));
}

QWidget* record_main_frame::main_frame() const {
    return ui.main_frame;
}

void record_main_frame::on_click_start_record() {
    // One recording at a time, whatever brought this window up.
    if (record_config::instance()->record_is_running) {
        LOG(INFO) << "start refused: a recording is running";
        return;
    }
    // The pending-schedule question comes after the running check, so it is not put to the user
    // during a recording. A true answer ends the click without starting anything.
    if (record_gmain::instance()->is_await_record_task(ui.main_frame))
        return;
    // The page is recognised by its object name from the form. If a recorder is renamed there, no
    // branch matches and Start silently does nothing.
    const QString page = ui.record_stack->currentWidget()->objectName();
    if (page == QLatin1String("record_desktop"))
        ui.record_desktop->start_record();
    else if (page == QLatin1String("record_window"))
        ui.record_window->start_record();
    else if (page == QLatin1String("record_music"))
        ui.record_music->start_record();
}

void record_main_frame::set_desktop_dotted_visible(bool visible) {
    ui.record_desktop->set_visivle_dotted(visible);
}

bool record_main_frame::desktop_dotted_is_visible() {
    return ui.record_desktop->is_visible_dotted();
}

void record_main_frame::hotkey_open_webcam() {
    ui.record_desktop->hotkeys_open_webcam();
}

// ---- General area -----------------------------------------------------------

void record_main_frame::on_click_auto_stop() {
    // The cover takes the click, so the box has not changed yet and its state has to be inverted
    // here by hand.
    const bool on = !ui.check_auto_stop->isChecked();
    ui.check_auto_stop->setChecked(on);
    ui.edit_record_time->setEnabled(on);
    ui.radio_one_time->setEnabled(on);
    ui.radio_always->setEnabled(on);
    // Called last, when the box and the controls that depend on it already show the new state.
    reset_save_timer_task();
    main_frame_services::current()->send_event(QStringLiteral("click_global_automatic_stop"));
}

void record_main_frame::reset_record_path() {
    // Applies the style sheet first, so that the text is measured in the font it will be drawn
    // with; otherwise the path could be cut too early or too late. Only the label is shortened,
    // while record_path keeps the full folder.
    ui.lab_record_path->ensurePolished();
    ui.lab_record_path->setText(cwgt_utils::elided_text(record_config::instance()->record_path,
                                                        ui.lab_record_path->font(), record_path_width));
}

// The dotted frame is taken down while the folder dialog is open and asked for again afterwards,
// after a cancelled choice too.
void record_main_frame::on_choose_file() {
    ui.record_desktop->set_visivle_dotted(false);
    record_config* config = record_config::instance();
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("choose dir"), config->record_path,
                                                             QFileDialog::ShowDirsOnly);
    // The dialog returns an empty string when it is cancelled; settings and label then stay as
    // they were.
    if (!folder.isEmpty()) {
        // The configuration takes the folder first, because the label is filled from record_path
        // and not from the dialog's answer.
        config->choose_record_path(folder);
        config->write_db_setting();
        reset_record_path();
    }
    ui.record_desktop->set_visivle_dotted(true);
}

void record_main_frame::on_setting_dialog() {
    // The mask lives on the stack and so lasts exactly as long as the call below, which returns
    // only once the dialog is closed. Opening the dialog without blocking would remove the mask at
    // once.
    mask_wgt mask(QStringList{QStringLiteral("record_main_frame")}, ui.main_frame);
    run_setting_dialog();
}

void record_main_frame::run_setting_dialog() {
    hotkey_mng* mng = hotkey_mng::instance();
    // Keeps hotkeys from acting while the settings are open. Signals blocked this way are dropped,
    // not queued, so a key pressed meanwhile has no late effect.
    mng->blockSignals(true);
    auto* dialog = new record_setting(this);
    dialog->show_wgt();
    // The dialog is centred on this window, not on the screen: with the window's centre at x =
    // 1000 and a dialog 400 wide, its left edge goes to 800.
    const QPoint centre = mapToGlobal(QPoint(width() / 2, height() / 2));
    dialog->move(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
    dialog->exec();
    mng->blockSignals(false);
    // The window is the dialog's parent and would otherwise keep each opened dialog until its own
    // end.
    delete dialog;
}

// ---- window -----------------------------------------------------------------

void record_main_frame::move_by_offset(QPoint offset) {
    const QRect screen = cwgt_utils::get_default_screen_rect(true);
    QPoint target = pos() + offset;
    // Stops the window from being dragged below the screen's lower edge, where its title bar could
    // no longer be reached. On a screen from 0 with 1080 rows, bottom() is 1079 and the limit
    // 1070, so ten rows stay visible. The other directions are not limited.
    target.setY(qMin(target.y(), screen.bottom() - screen.top() - 9));
    move(target);
}

// Languages without a row of their own get the tool widths only; the margins and spacing of Home
// and Files are not touched for them.
void record_main_frame::apply_language_layout(int lang) {
    language_layout l;
    if (!layout_for(lang, l)) {
        for (image_btn_level* b : {ui.btn_screen_shot, ui.btn_bg_remove, ui.btn_water_remove, ui.btn_video_conver})
            set_fixed_width(b, l.tool_width);
        return;
    }
    for (image_btn_level* b : {ui.btn_screen_shot, ui.btn_bg_remove, ui.btn_video_conver})
        set_fixed_width(b, l.tool_width);
    set_fixed_width(ui.btn_water_remove, l.water_width);
    ui.btn_file_mng->set_margin(l.file_margins.left(), l.file_margins.top(), l.file_margins.right(),
                                l.file_margins.bottom());
    ui.btn_file_mng->set_spacing(l.file_spacing);
    ui.btn_home->set_margin(l.home_margins.left(), l.home_margins.top(), l.home_margins.right(),
                            l.home_margins.bottom());
    ui.btn_home->set_spacing(l.home_spacing);
}

void record_main_frame::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        // Rewrites the texts that come from the form, so the title and the labels set in code have
        // to be put right after it, not before.
        ui.retranslateUi(this);
        setWindowTitle(QString());
        retranslate_buttons();
        ui.btn_choose_file->setToolTips(tr("Change File Location"));
        apply_language_layout(record_config::instance()->language);
        // The event can arrive before connect_signals has made the cover. The new text has another
        // width, and a cover of the old size would miss part of it or reach past it.
        if (m_auto_stop_cover)
            m_auto_stop_cover->resize(ui.check_auto_stop->sizeHint());
    } else if (e->type() == QEvent::WindowStateChange && ui.stack_wgt->currentWidget() == ui.record_page &&
               ui.record_stack->currentWidget() == ui.record_desktop &&
               ui.record_desktop->is_open_record_display_btn()) {
        // The state being left decides, not the new one. A maximised window that is minimised has
        // old state Maximized, which hides the dotted frame. When it returns, the old state holds
        // Minimized together with Maximized, so the second test checks for the bit and not for
        // equality.
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        if (old == Qt::WindowNoState || old == Qt::WindowMaximized) {
            ui.record_desktop->set_visivle_dotted(false);
            qDebug() << "minmin";
        } else if (old & Qt::WindowMinimized) {
            ui.record_desktop->set_visivle_dotted(true);
            qDebug() << "noraml";
        }
    }
    // Passed on for every kind of change, including those handled above, so the base class misses
    // none.
    base_wgt::changeEvent(e);
}
