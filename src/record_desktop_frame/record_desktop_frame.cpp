/*
 * Turns the state of the source cards into one of three recordings and puts the page back when it
 * stops. The cards' signals feed the readiness report, while size changes travel between the
 * screen card and the region frame in both directions. start_record releases the hotkeys, hides
 * the main window and then picks the screen, webcam-only or audio-only path from the open cards.
 * The screen and audio paths end in a stop report from their control bar, whose slot resets the
 * cards and then opens the file page or shows this one again. The running flag in record_config is
 * shared with the rest of the program and is cleared here when a start is given up.
 */
#include "record_desktop_frame.h"
#include "ui_record_desktop_frame.h"

#include <QDir>
#include <algorithm>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <glog/logging.h>

#include "YImageDrawer.h"
#include "capture_range_box.h"
#include "cfile.h"
#include "custom_question_dialog.h"
#include "cwgt_utils.h"
#include "desktop_webcam_preview.h"
#include "dotted_range_ctrl.h"
#include "full_screen_ontop_hint.h"
#include "mask_wgt.h"
#include "record_box_engine.h"
#include "record_config.h"
#include "record_media_road.h"
#include "record_music_frame.h"
#include "record_page_kit.h"
#include "record_road.h"
#include "select_dev_menu.h"
#include "spotlight_widget.h"

record_desktop_frame::record_desktop_frame(QWidget* parent)
    : record_base_frame(parent), ui(new Ui::record_desktop_frameClass) {
    ui->setupUi(this);
    // The main window finds its recording pages by this name.
    setObjectName(QStringLiteral("record_desktop"));
    ui->desktop_box->set_current_check(true);

    m_webcam_preview = new desktop_webcam_preview(this);
    m_dotted = new dotted_range_ctrl(this);
    m_dotted->create_dotted(cwgt_utils::get_default_screen_rect(true), nullptr);
    // It marks the region on the desktop: what the program opens after it lies above it.
    m_dotted->set_above_all(false);
    m_dotted->visible_dotted(false);

    connect(ui->btn_back, &QPushButton::clicked, this, [this]() {
        reset_logic(true);
        emit sig_go_home_page();
    });
    connect(ui->desktop_box, &record_desktop_box::sig_click_record_type, this,
            &record_desktop_frame::on_click_record_type);
    // The four cards share one slot, which tells them apart by object name, so the names in the ui
    // form must stay the same as the texts compared there.
    connect(ui->desktop_box, &record_desktop_box::clicked, this, &record_desktop_frame::on_cur_choose_box);
    connect(ui->webcam_box, &record_webcam_box::clicked, this, &record_desktop_frame::on_cur_choose_box);
    connect(ui->sound_box, &record_sound_box::clicked, this, &record_desktop_frame::on_cur_choose_box);
    connect(ui->mic_box, &record_microphone_box::clicked, this, &record_desktop_frame::on_cur_choose_box);
    // Size changes run both ways: a size set on the card resizes the frame here, and a frame that
    // is dragged or moved reports back to the card through sig_size_or_place_change below.
    connect(ui->desktop_box, &record_desktop_box::sig_change_dotted_size, this,
            &record_desktop_frame::on_change_dotted_size);
    connect(
        ui->desktop_box, &record_desktop_box::sig_enable_record_desktop, this,
        [this](bool enable) {
            m_dotted->visible_dotted(enable);
            evaluate_readiness();
        },
        Qt::DirectConnection);
    connect(m_dotted, &dotted_range_ctrl::sig_size_or_place_change, ui->desktop_box,
            &record_desktop_box::set_record_size, Qt::DirectConnection);
    connect(ui->webcam_box, &record_webcam_box::sig_open_webcam, this, &record_desktop_frame::on_open_webcam);
    connect(device_config::instance(), &device_config::sig_open_webcam, this, &record_desktop_frame::on_open_webcam);
    connect(ui->sound_box, &record_sound_box::sig_audio_more_option, this, &record_desktop_frame::on_3a_option);
    connect(ui->mic_box, &record_microphone_box::sig_audio_more_option, this, &record_desktop_frame::on_3a_option);
    // The direct connection makes the report run inside the card's own call. That is what lets
    // reset_logic hold reports back with m_resetting: a queued one would arrive after the flag is
    // cleared.
    connect(ui->sound_box, &record_sound_box::sig_speaker_is_open, this, [this](bool) { evaluate_readiness(); },
            Qt::DirectConnection);
    connect(ui->mic_box, &record_microphone_box::sig_microphone_is_open, this, [this](bool) { evaluate_readiness(); },
            Qt::DirectConnection);
}

record_desktop_frame::~record_desktop_frame() {
    // The devices are closed while the cards and the preview still exist. m_dotted is a child of
    // the page and is freed by QObject after this body, but the picker was created without a
    // parent and has to be deleted here; it is null if no region was ever picked.
    record_box_engine::current()->close_microphone();
    record_road::current()->close_camera();
    record_road::current()->close_monitor();
    // The frame's windows have no parent; they go with the page.
    m_dotted->destroy_dotted();
    delete m_picker;
    delete ui;
}

// ---- cards and readiness ---------------------------------------------------------

bool record_desktop_frame::record_readiness() const {
    return ui->desktop_box->is_open() || ui->sound_box->is_open() || ui->mic_box->is_open() ||
           ui->webcam_box->is_open();
}

void record_desktop_frame::evaluate_readiness() {
    // A reset reports once, when it is done.
    if (!m_resetting)
        emit sig_is_enable_record(record_readiness());
}

// Unlike evaluate_readiness, this reports even during a reset, and it hands the result to the
// caller as well.
bool record_desktop_frame::is_enable_record() {
    const bool ready = record_readiness();
    emit sig_is_enable_record(ready);
    return ready;
}

// Clears the mark on all four cards and then sets it on the sender's. Called directly rather than
// through a signal, it finds no sender and leaves every card unmarked.
void record_desktop_frame::on_cur_choose_box() {
    ui->desktop_box->set_current_check(false);
    ui->webcam_box->set_current_check(false);
    ui->sound_box->set_current_check(false);
    ui->mic_box->set_current_check(false);
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("desktop_box"))
        ui->desktop_box->set_current_check(true);
    else if (name == QLatin1String("webcam_box"))
        ui->webcam_box->set_current_check(true);
    else if (name == QLatin1String("sound_box"))
        ui->sound_box->set_current_check(true);
    else if (name == QLatin1String("mic_box"))
        ui->mic_box->set_current_check(true);
}

bool record_desktop_frame::is_open_record_display_btn() const {
    return ui->desktop_box->is_open();
}

void record_desktop_frame::hotkeys_open_webcam() {
    ui->webcam_box->open_webcam(!ui->webcam_box->is_open());
}

// Stores the camera state first, so that whatever runs from the readiness report or the preview
// switch already finds the new values. The card itself is not touched: readiness is read from the
// card, and code that ends a recording has to close the card separately.
void record_desktop_frame::on_open_webcam(bool open, QString webcam) {
    device_config* devices = device_config::instance();
    devices->webcam_open = open;
    devices->webcam_name = webcam;
    evaluate_readiness();
    m_webcam_preview->switch_webcam(open, webcam);
}

void record_desktop_frame::webcam_video_callback(unsigned char* data, int width, int height) {
    m_webcam_preview->webcam_video_callback(data, width, height);
}

void record_desktop_frame::get_webcam_middle_resolution(QString name, QString& resolution, int& fps) {
    desktop_webcam_preview::middle_resolution(record_media_road::current()->camera_list(), name, resolution, fps);
}

// ---- region frame ----------------------------------------------------------------

void record_desktop_frame::set_visivle_dotted(bool visible) {
    m_dotted->visible_dotted(visible);
}

bool record_desktop_frame::is_visible_dotted() const {
    return m_dotted->is_visible();
}

void record_desktop_frame::on_click_record_type(bool is_full_record) {
    if (is_full_record) {
        m_dotted->set_size(cwgt_utils::get_default_screen_rect(true));
        return;
    }
    // The menu is created on first use and kept, so its signal is connected only once. Its place
    // is worked out again each time, 95 px right of and 68 px below the card's top-left corner.
    if (!m_size_menu) {
        m_size_menu = new select_dev_menu(this);
        connect(m_size_menu, &select_dev_menu::sig_custom_select, this, &record_desktop_frame::on_custom_select_area);
    }
    m_size_menu->move(ui->desktop_box->mapToGlobal(QPoint(0, 0)) + QPoint(95, 68));
    m_size_menu->show();
}

void record_desktop_frame::on_custom_select_area(bool is_fixed_size, int width, int height) {
    record_road* road = record_road::current();
    if (is_fixed_size) {
        // Centres the fixed size on the screen: 1280x720 on 1920x1080 gives left 960 - 640 = 320
        // and top 540 - 360 = 180, so the corners passed on are (320, 180) and (1600, 900). The
        // card is then given the plain width and height, without the position.
        const QRect screen = cwgt_utils::get_default_screen_rect(true);
        const int left = screen.width() / 2 - width / 2;
        const int top = screen.height() / 2 - height / 2;
        m_dotted->set_size(QPoint(left, top), QPoint(left + width, top + height));
        ui->desktop_box->set_record_size(QRect(0, 0, width, height));
        // Usage events are sent for these three sizes only; other fixed sizes are applied without
        // one.
        if ((width == 1280 && height == 720) || (width == 640 && height == 480) || (width == 854 && height == 480))
            road->send_event(QStringLiteral("screen_size_custom_fixed_%1_%2").arg(width).arg(height));
        return;
    }
    // The main window and the region frame are hidden before the picker starts, 150 ms later,
    // which gives them time to leave the screen. on_capture_size is the way back and has to be
    // reached for both to be shown again.
    road->set_main_visible(false);
    m_dotted->visible_dotted(false);
    if (!m_picker) {
        m_picker = new capture_range_box(nullptr);
        connect(m_picker, &capture_range_box::sig_capture_size, this, &record_desktop_frame::on_capture_size);
    }
    QTimer::singleShot(150, m_picker, &capture_range_box::restart_capture);
    road->send_event(QStringLiteral("screen_size_custom_select"));
}

// Runs for a finished and for a cancelled pick. A cancelled one keeps the earlier region, but the
// main window and the frame return in both cases.
void record_desktop_frame::on_capture_size(QRect rect, bool is_capture) {
    record_road::current()->set_main_visible(true);
    if (is_capture) {
        m_dotted->set_size(rect);
        ui->desktop_box->set_record_size(rect);
    }
    m_dotted->visible_dotted(true);
}

// Keeps the frame's top-left corner if the new size still fits from there, and centres it
// otherwise, each axis on its own. On a 1920 px wide screen a frame at left 1000 widened to 1280
// would end at 2280, so it moves to 960 - 640 = 320; at left 600 it would end at 1880 and stays.
void record_desktop_frame::on_change_dotted_size(int w, int h) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect p = screen ? screen->geometry() : QRect();
    const QRect r = m_dotted->get_size();
    const int left = r.left() + w > p.width() ? p.width() / 2 - w / 2 : r.left();
    const int top = r.top() + h > p.height() ? p.height() / 2 - h / 2 : r.top();
    m_dotted->set_size(QRect(left, top, w, h));
}

// ---- audio options ---------------------------------------------------------------

void record_desktop_frame::on_3a_option() {
    record_page_kit::open_audio_options(this, ui->mic_box, ui->sound_box);
}

// ---- hotkeys and page switches ---------------------------------------------------

void record_desktop_frame::enable_hotkeys(bool enable) {
    if (enable)
        record_page_kit::take_hotkeys(this, &record_desktop_frame::on_global_key_event);
    else
        record_page_kit::release_hotkeys();
}

void record_desktop_frame::on_global_key_event(const QString& event) {
    // Only the start is handled here, since start_record releases the hotkeys as its first step.
    // With no source open the key does nothing.
    if (event == QLatin1String("hotkey_start_or_stop_record")) {
        if (record_readiness())
            start_record();
    } else if (event == QLatin1String("hotkey_screenshot")) {
        record_road::current()->region_screenshot();
    } else if (event == QLatin1String("hotkey_webcam")) {
        hotkeys_open_webcam();
    }
}

void record_desktop_frame::reset_logic(bool home) {
    // Opening and closing the cards below makes them signal one after another. The flag keeps
    // these half-done states from being reported, so it must be cleared on every way out of this
    // method.
    m_resetting = true;
    if (home) {
        m_webcam_preview->delete_hint();
        record_road::current()->close_monitor();
        record_road::current()->keep_engine_ready(false);
        ui->sound_box->open_sound(false);
    } else {
        record_road::current()->keep_engine_ready(true);
        ui->webcam_box->reset_camera_list();
        ui->mic_box->reset_microphone_list();
        ui->desktop_box->switch_btn_state(true);
        ui->sound_box->open_sound(true);
    }
    // Both directions leave the microphone and the webcam closed; entering the page also opens the
    // screen card and the system sound. The camera and microphone lists are refreshed before this.
    ui->mic_box->open_microphone(false);
    ui->webcam_box->open_webcam(false);
    ui->desktop_box->listen_global_mouse_ev(!home);
    m_dotted->visible_dotted(!home);
    m_resetting = false;
    // The single report after a reset is a fixed true, not the result of record_readiness.
    emit sig_is_enable_record(true);
}

void record_desktop_frame::showEvent(QShowEvent* event) {
    // Being shown is not enough to bring the frame up: the screen card must be open and this must
    // be the current page.
    if (ui->desktop_box->is_open() && record_road::current()->current_page() == desktop_frame)
        m_dotted->visible_dotted(true);
    record_base_frame::showEvent(event);
}

// The region frame is deliberately left alone here. Its windows are top-level, and during a
// recording of part of the screen the dashed line stays up while the main window is hidden.
void record_desktop_frame::hideEvent(QHideEvent* event) {
    record_base_frame::hideEvent(event);
}

void record_desktop_frame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_webcam_preview->retranslate();
    record_base_frame::changeEvent(event);
}

// ---- start -----------------------------------------------------------------------

bool record_desktop_frame::start_record() {
    // Releasing the hotkeys comes first, so that the start key cannot begin a second recording
    // while this one is being prepared. The order of the tests further down is a priority: an open
    // screen card wins, and the webcam is then recorded as part of the screen; audio alone is
    // recorded only if both picture sources are closed.
    enable_hotkeys(false);
    record_config::instance()->record_is_running = true;
    record_road::current()->set_main_visible(false);
    cfile::open_record_animation_and_music();
    cfile::create_record_folder();
    save_device_state();
    // The cards are read after the countdown: a change made during it counts.
    if (ui->desktop_box->is_open())
        desktop_record();
    else if (ui->webcam_box->is_open())
        only_webcam_record();
    else if (ui->sound_box->is_open() || ui->mic_box->is_open())
        only_audio_record();
    return true;
}

void record_desktop_frame::save_device_state() {
    record_page_kit::publish_device_state(ui->mic_box, ui->sound_box);
}

video_quality record_desktop_frame::quality_level(const QString& text) {
    static const struct {
        const char* text;
        video_quality level;
    } levels[] = {{"4K", quality_4k},     {"2K", quality_2k},     {"1080P", quality_1080p},
                  {"720P", quality_720p}, {"480P", quality_480p}, {"360P", quality_360p}};
    // The comparison is exact and case-sensitive: "720P" gives quality_720p, while "720p" matches
    // no row and falls through to the default.
    for (const auto& row : levels)
        if (text == QLatin1String(row.text))
            return row.level;
    return quality_1080p;
}

void record_desktop_frame::get_video_record_quality(video_quality& quality) const {
    quality = quality_level(record_config::instance()->video_quality);
}

// Coordinates are inclusive. A 1280x720 region at (0, 100) on a 1920x1080 screen has right 1279
// and bottom 819; the result runs from (4, 102) to (1277, 817), which is 1274x716.
QRect record_desktop_frame::capture_rect(const QRect& r, const QRect& d, bool& is_full) {
    // A region up to 1 px smaller than the screen in each direction counts as full, so 1919x1079
    // on 1920x1080 captures the whole screen. Only the sizes are compared, not the position, and a
    // region larger than the screen passes too.
    is_full = d.width() - r.width() <= 1 && d.height() - r.height() <= 1;
    if (is_full)
        return d;
    // 2 px inside the dashed line, 4 px where it runs along a screen edge.
    const int left = r.left() == 0 ? 4 : r.left() + 2;
    const int top = r.top() == 0 ? 4 : r.top() + 2;
    const int right = r.right() == d.right() ? d.right() - 4 : r.right() - 2;
    const int bottom = r.bottom() == d.bottom() ? d.bottom() - 4 : r.bottom() - 2;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Applies the same full-screen rule as capture_rect, but changes the rectangle in place and pulls
// in only the sides that touch a screen edge, by 2 px. A 1280x720 region at (0, 0) of a larger
// screen becomes 1278x718 at (2, 2), its right and bottom sides unchanged.
void record_desktop_frame::adjust_record_rect(QRect& rect, bool& is_full) const {
    const QRect d = cwgt_utils::get_default_screen_rect(true);
    is_full = d.width() - rect.width() <= 1 && d.height() - rect.height() <= 1;
    if (is_full) {
        rect = d;
        return;
    }
    if (rect.left() == 0)
        rect.setLeft(2);
    if (rect.top() == 0)
        rect.setTop(2);
    if (rect.right() == d.right())
        rect.setRight(d.right() - 2);
    if (rect.bottom() == d.bottom())
        rect.setBottom(d.bottom() - 2);
}

// The format is lowered for the extension, so "MP4" ends in ".mp4". The name is precise to the
// second, so only starts in different seconds get different names.
QString record_desktop_frame::output_path(const QString& record_path, const QDateTime& time, const QString& format) {
    return record_path + "/video/" + time.toString(QStringLiteral("yyyyMMdd_hhmmss")) + "." + format.toLower();
}

bool record_desktop_frame::desktop_record() {
    record_road* road = record_road::current();
    const record_config* config = record_config::instance();
    int index = ui->desktop_box->get_screen_index();
    if (index < 0)
        index = 0;
    const QRect r = m_dotted->get_size();
    const QString path = output_path(config->record_path, road->now(), config->video_format);
    video_quality level = quality_2k;
    get_video_record_quality(level);

    const QRect d = cwgt_utils::get_default_screen_rect(true);
    // Also sets m_is_full, which is_full_record returns until the next screen recording.
    QRect c = capture_rect(r, d, m_is_full);
    // A full-screen capture would include the frame, so all of it is hidden. For a smaller region
    // the dashed line can stay, because the captured area lies inside it, but the handles would
    // reach into the picture or let the region be changed.
    if (m_is_full) {
        m_dotted->visible_dotted(false);
    } else {
        // While recording the line lies above everything, the bars included.
        m_dotted->set_above_all(true);
        m_dotted->visible_center_widget(false);
        m_dotted->visible_ellipse_widget(false);
    }
    // A screen other than the first is captured whole, whatever region the frame marks. If the
    // index is past the end of the screen list, the region computed above stays in use.
    if (index > 0) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() > index)
            c = screens.at(index)->geometry();
        LOG(INFO) << "choose not first desktop index:" << index << ";resolution:" << c.width() << "x" << c.height();
    }
    // The chosen screen is the one captured; the region is in global coordinates.
    road->open_monitor(0, index, c);
    // The preview stays and is recorded; its bubble is not.
    m_webcam_preview->delete_hint();
    if (config->record_is_desk_icon)
        cwgt_utils::is_desktop_icon(false);
    if (config->record_is_taskbar)
        cwgt_utils::is_desktop_taskbar(false);
    // The monitor and the audio sources are set up before the recording itself is started.
    road->open_audio_3a(ui->mic_box->is_open(), ui->sound_box->is_open());
    road->start_record(level, 128, path);

    m_drawer = new YImageDrawer(nullptr, true);
    // The annotation layer lies 4 px inside the frame on each side, which leaves the dashed line
    // uncovered. on_recording_dotted_move uses the same 4 px, so the two have to be changed
    // together. The layer stays hidden until the white board is switched on.
    m_drawer->setGeometry_(QRect(QPoint(r.left() + 4, r.top() + 4), QPoint(r.right() - 4, r.bottom() - 4)));
    m_drawer->hide();
    m_host = new full_screen_ontop_hint(m_drawer);
    connect(m_host, &full_screen_ontop_hint::sig_darw_shape_option, m_drawer, &YImageDrawer::setDarwShapeOption,
            Qt::DirectConnection);
    connect(
        m_host, &full_screen_ontop_hint::sig_is_show_white_board, this,
        [this](bool visible) {
            // Both members are QPointers and turn null when their widget is deleted, so each is
            // tested before use. The drawing is closed only when the board is switched off.
            if (m_host)
                m_host->show_white_board_ctrl_bar(visible);
            if (m_drawer) {
                m_drawer->setVisible(visible);
                if (!visible)
                    m_drawer->close_whiteboard();
            }
        },
        Qt::DirectConnection);
    connect(m_host, &full_screen_ontop_hint::sig_record_ctrl_operator_type, this,
            &record_desktop_frame::on_ctrl_operator_type);
    connect(m_host, &full_screen_ontop_hint::sig_visible_spotlight, this, &record_desktop_frame::on_visible_spotlight);
    connect(m_host, &full_screen_ontop_hint::sig_spotlight_size, this, &record_desktop_frame::on_spotlight_size);
    // The slots are connected before the bars are created, so that a signal sent by the host
    // meanwhile is not lost.
    m_host->create_record_ctrl_bar(path);
    m_host->create_record_white_board_bar(false);
    m_host->show();
    connect(m_drawer, &YImageDrawer::sig_undo_redo_state, m_host, &full_screen_ontop_hint::set_white_board_undo_redo_state,
            Qt::DirectConnection);
    road->start_mouse_animation();
    return true;
}

bool record_desktop_frame::only_audio_record() {
    record_config* config = record_config::instance();
    record_road* road = record_road::current();
    const QString path = record_music_frame::output_path(config->record_path, road->now(), config->audio_format);
    road->set_main_visible(false);
    road->open_audio_3a(ui->mic_box->is_open(), ui->sound_box->is_open());
    record_media_road::current()->start_audio_record(path, config->audi_sample_rate.toInt(),
                                                     record_music_frame::kbps_of(config->audio_bitrate));
    // The bar of the previous audio recording is kept until the next one starts; the stop slot
    // does not release it. m_sound_bar is a plain pointer and would not notice a deletion
    // elsewhere.
    if (m_sound_bar)
        m_sound_bar->deleteLater();
    m_sound_bar = new record_control_bar(true, nullptr);
    m_sound_bar->set_pen_enable(false);
    m_sound_bar->set_scrennshot_enable(false);
    m_sound_bar->set_record_frame(music_frame);
    m_sound_bar->set_record_path(path);
    connect(m_sound_bar, &record_control_bar::sig_ctrl_operator_type, this,
            &record_desktop_frame::on_sound_ctrl_operator_type, Qt::DirectConnection);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    // Centred, with the bar's lower edge 200 px above the bottom of the screen: a 60 px high bar
    // on a 1080 px high screen starts at 1080 - 60 - 200 = 820.
    m_sound_bar->move(screen.width() / 2 - m_sound_bar->width() / 2,
                      screen.height() - m_sound_bar->height() - 200);
    m_sound_bar->show_wgt();
    road->set_record_ctrl_bar(m_sound_bar);
    return true;
}

// On stop the cards return to what reset_logic sets on entering the page: microphone closed,
// system sound open. The hotkeys are taken back only if this page is shown again, not when the
// file page opens.
void record_desktop_frame::on_sound_ctrl_operator_type(record_control_type type) {
    if (type != record_control_stop)
        return;
    ui->mic_box->open_microphone(false);
    ui->sound_box->open_sound(true);
    record_road* road = record_road::current();
    if (record_config::instance()->record_end_open_view) {
        road->change_wgt(file_manage_frame);
    } else {
        enable_hotkeys(true);
        road->set_main_visible(true);
    }
}

bool record_desktop_frame::only_webcam_record() {
    record_config* config = record_config::instance();
    record_road* road = record_road::current();
    record_media_road* media = record_media_road::current();
    const QString path = output_path(config->record_path, road->now(), config->video_format);
    video_quality level = quality_1080p;
    get_video_record_quality(level);
    const QString camera = ui->webcam_box->current_webcam_id();
    QStringList resolutions;
    int fps = 30;
    for (const stCameraInfo& info : media->camera_list()) {
        if (info.description != camera)
            continue;
        // The map's order: the texts compared as text, so the last is not the largest.
        resolutions = info.size_map.keys();
        // With the keys "1280x720", "1920x1080" and "640x480" the last one is "640x480", since '6'
        // sorts after '1'. The highest rate listed for that resolution is used; with none listed,
        // fps stays at 30.
        const QList<int> rates = resolutions.isEmpty() ? QList<int>() : info.size_map.value(resolutions.last());
        if (!rates.isEmpty())
            fps = *std::max_element(rates.begin(), rates.end());
        break;
    }
    // The preview is switched off before the same camera is opened for the recording.
    on_open_webcam(false, QString());
    const QStringList size = resolutions.isEmpty() ? QStringList() : resolutions.last().split(QLatin1Char('x'));
    // Anything but exactly two parts around the 'x' ends here, including a camera that is not in
    // the list. The steps below undo start_record: the running flag, the hidden main window and
    // the released hotkeys.
    if (size.size() != 2) {
        // Nothing to open the camera or size the video with: the start is undone.
        LOG(INFO) << "webcam-only recording: no resolution for camera " << camera.toStdString();
        config->record_is_running = false;
        road->set_main_visible(true);
        desktop_webcam_preview::refuse_without_resolution(road->main_inner_frame());
        enable_hotkeys(true);
        return true;
    }
    road->set_main_visible(false);
    auto* window = new recording_webcam(nullptr);
    // The capture thread leaves the old window before it is released.
    if (recording_webcam* previous = m_webcam_feed.replace(window))
        previous->deleteLater();
    window->set_record_path(path);
    window->show_wgt();
    // The callback is registered before the camera opens, so the first picture already has a
    // receiver, and the video is sized before the recording starts.
    media->register_camera_cb(m_webcam_feed.callback());
    media->open_camera(camera, resolutions.last(), fps);
    media->reset_video(size.at(0).toInt(), size.at(1).toInt());
    road->open_audio_3a(true, true);
    road->start_record(level, 128, path);
    return true;
}

void record_desktop_frame::camera_data_callback(unsigned char* data, int width, int height) {
    m_webcam_feed.callback()(data, width, height);
}

// Waits for the screen source to report a width, looking every 150 ms. Events are processed in
// between, so the windows stay alive, but other slots of this page can run during the wait.
bool record_desktop_frame::waiting_obs_get_width() {
    record_road* road = record_road::current();
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    bool asked = false;
    while (road->screen_source_width() == 0) {
        // Times are whole seconds and the test is strict, so a wait begun at second 100 asks at
        // 106, not at 105. The question comes once: accepting it continues the wait without a
        // limit, refusing it clears the running flag and returns false.
        if (!asked && QDateTime::currentSecsSinceEpoch() - start > 5) {
            asked = true;
            LOG(INFO) << "desktop get source width and heigh failed";
            QWidget* inner = road->main_inner_frame();
            // The mask dims the main window only while the question is open, and is left out if
            // there is no inner frame; deleting null does nothing.
            mask_wgt* mask = inner ? new mask_wgt({QStringLiteral("record_main_frame")}, inner) : nullptr;
            custom_question_dialog question(tr("Failed to get desktop screenor minimized to continue recording?"),
                                            inner);
            question.setYesButtonText(tr("OK"));
            question.setNoButtonText(tr("Cancel"));
            question.setFixedHeight(200);
            const int answer = question.exec();
            delete mask;
            if (!answer) {
                record_config::instance()->record_is_running = false;
                return false;
            }
        }
        QThread::msleep(150);
        QCoreApplication::processEvents();
    }
    return true;
}

void record_desktop_frame::destroy_keyboard_capture_widget() {
    if (m_keyboard)
        m_keyboard->deleteLater();
    m_keyboard = nullptr;
}

// ---- while recording -------------------------------------------------------------

void record_desktop_frame::on_visible_spotlight(bool visible, float ratio) {
    // The spotlight is created when first shown and needs the annotation layer as its parent, so
    // without a running screen recording nothing happens. Later calls reuse it and only switch the
    // mouse listening and the visibility.
    if (visible) {
        if (!m_spotlight && m_drawer) {
            m_spotlight = new spotlight_widget(m_drawer);
            m_spotlight->setGeometry(m_dotted->get_size());
        }
        if (m_spotlight)
            m_spotlight->listen_mouse_event();
    } else if (m_spotlight) {
        m_spotlight->unlisten_mouse_event();
    }
    if (!m_spotlight)
        return;
    m_spotlight->setVisible(visible);
    // The ratio is a share of the spotlight's height: 0.25 of 720 px gives a radius of 180 px.
    m_spotlight->set_radius(int(float(m_spotlight->height()) * ratio));
}

void record_desktop_frame::on_spotlight_size(float ratio) {
    if (m_spotlight)
        m_spotlight->set_radius(int(float(m_spotlight->height()) * ratio));
}

// Only positions follow the frame; the sizes stay as they were set when the layer and the
// spotlight were created.
void record_desktop_frame::on_recording_dotted_move(QRect rect) {
    if (m_drawer)
        m_drawer->move(rect.topLeft() + QPoint(4, 4));
    if (m_spotlight)
        m_spotlight->move(rect.topLeft());
    if (m_host)
        m_host->show_record_ctrl_bar(false);
}

void record_desktop_frame::on_ctrl_operator_type(record_control_type type) {
    if (type != record_control_stop)
        return;
    destroy_keyboard_capture_widget();
    // The spotlight is a child of the annotation layer and goes first. deleteLater is needed
    // because this slot is called from a signal of the host, which must outlive the call. The
    // pointers are cleared at once, since a QPointer would stay set until the deletion really
    // happens.
    if (m_spotlight)
        m_spotlight->deleteLater();
    m_spotlight = nullptr;
    if (m_host) {
        m_host->hide();
        m_host->deleteLater();
    }
    m_host = nullptr;
    if (m_drawer) {
        m_drawer->hide();
        m_drawer->deleteLater();
    }
    m_drawer = nullptr;
    on_open_webcam(false, QString());
    ui->webcam_box->open_webcam(false);
    ui->mic_box->open_microphone(false);
    ui->sound_box->open_sound(true);
    record_road* road = record_road::current();
    road->close_monitor();
    const bool open_library = record_config::instance()->record_end_open_view;
    // The frame goes back to its place on the desktop before it is shown, and it is shown only if
    // the user stays on this page.
    m_dotted->set_above_all(false);
    m_dotted->visible_dotted(!open_library);
    if (open_library) {
        road->change_wgt(file_manage_frame);
    } else {
        enable_hotkeys(true);
        road->set_main_visible(true);
    }
}

// Null except between the start of a screen recording and its stop.
full_screen_ontop_hint* record_desktop_frame::overlay_host() const {
    return m_host;
}
