/*
 * Records one chosen window, or the whole screen when none is chosen, together with the sound and
 * microphone cards. The chooser fills in the window's id and name and starts an observer on its
 * process; start_record turns that choice into an open video source, a picture size and an output
 * path, then puts up the control bar. During a window recording, the observer's reports move the
 * dashed frame, and a timer looks for the end of the process. Minimising and process exit both ask
 * the control bar to stop, and its stop signal brings control back here, where sources, watchers
 * and choice are cleared.
 */
#include "record_window_frame.h"
#include "ui_record_window_frame.h"

#include <QDateTime>
#include <QEventLoop>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <glog/logging.h>

#include <memory>

#include "cfile.h"
#include "custom_question_dialog.h"
#include "cwgt_utils.h"
#include "dotted_range_line.h"
#include "mask_wgt.h"
#include "messagedialog.h"
#include "record_config.h"
#include "record_desktop_frame.h"
#include "record_page_kit.h"
#include "record_road.h"
#include "record_window_engine.h"
#include "window_select_list.h"
#include "window_tracking.h"

namespace {

// How long a fresh source may take to report its size.
constexpr qint64 source_wait_s = 6;
// Between two looks at a source's size: events flow, no core spins.
constexpr int source_poll_ms = 20;

// The watcher of the chosen application's windows; one at a time, owned here.
std::unique_ptr<ActiveWindowObserver>& observer() {
    // Empty until listen_window_state first needs a watcher. The object is then kept between
    // recordings, and only its observing is stopped.
    static std::unique_ptr<ActiveWindowObserver> instance;
    return instance;
}

QRect grown_by_2(int x, int y, int width, int height) {
    // The corner-to-corner QRect includes its bottom right point, hence + 1 and not + 2. A 200 x
    // 100 window at (100, 50) gives (98, 48) to (301, 151), which is 204 x 104: two pixels more on
    // each side.
    return QRect(QPoint(x - 2, y - 2), QPoint(x + width + 1, y + height + 1));
}

}  // namespace

record_window_frame::record_window_frame(QWidget* parent) : record_base_frame(parent), ui(new Ui::record_window_frame) {
    ui->setupUi(this);
    // The main window finds its recording pages by this name.
    setObjectName(QStringLiteral("record_window"));
    ui->window_box->set_current_check(true);
    show_select_window_text();

    connect(ui->window_box, &record_window_box::clicked, this, &record_window_frame::on_cur_choose_box);
    connect(ui->sound_box, &record_sound_box::clicked, this, &record_window_frame::on_cur_choose_box);
    connect(ui->mic_box, &record_microphone_box::clicked, this, &record_window_frame::on_cur_choose_box);
    // Second slot on the same signal. Qt calls slots in connection order, so the card is already
    // highlighted when the modal chooser opens and blocks.
    connect(ui->window_box, &record_window_box::clicked, this, &record_window_frame::on_popup_window_list);
    connect(ui->sound_box, &record_sound_box::sig_audio_more_option, this, &record_window_frame::on_audio_more_option);
    connect(ui->mic_box, &record_microphone_box::sig_audio_more_option, this,
            &record_window_frame::on_audio_more_option);
    // The signal's own flag is ignored: switching the sound off must not disable recording while a
    // window or the microphone is still chosen.
    connect(ui->sound_box, &record_sound_box::sig_speaker_is_open, this,
            [this](bool) { emit sig_is_enable_record(cards_ready()); });
    connect(ui->mic_box, &record_microphone_box::sig_microphone_is_open, this,
            [this](bool) { emit sig_is_enable_record(cards_ready()); });
    connect(ui->btn_back, &QPushButton::clicked, this, [this]() {
        reset_logic(true);
        emit sig_go_home_page();
    });
}

record_window_frame::~record_window_frame() {
    // The observer outlives this page and holds a pointer to it as callback data, so observing has
    // to end before the page is gone.
    close_listen_window_state();
    // The frame has no parent; it goes with the page.
    delete m_dotted;
    delete ui;
}

// ---- cards -----------------------------------------------------------------------

bool record_window_frame::cards_ready() const {
    // One source is enough. Sound or microphone alone also counts, in which case start_record
    // offers to record the whole screen.
    return !m_window_id.isEmpty() || ui->mic_box->is_open() || ui->sound_box->is_open();
}

bool record_window_frame::is_enable_record() {
    const bool ready = cards_ready();
    emit sig_is_enable_record(ready);
    return ready;
}

void record_window_frame::on_cur_choose_box() {
    ui->window_box->set_current_check(false);
    ui->sound_box->set_current_check(false);
    ui->mic_box->set_current_check(false);
    // The cards are told apart by object name, so these strings must match the widget names in the
    // form. Called directly and not through a signal, there is no sender and no card ends up
    // checked.
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("window_box"))
        ui->window_box->set_current_check(true);
    else if (name == QLatin1String("sound_box"))
        ui->sound_box->set_current_check(true);
    else if (name == QLatin1String("mic_box"))
        ui->mic_box->set_current_check(true);
}

void record_window_frame::show_select_window_text() {
    ui->window_box->set_check_window_name(tr("Select window"));
}

void record_window_frame::reset_logic(bool leaving) {
    // Leaving drops the chosen window and turns the sound off; entering turns the sound on and
    // refills the microphone list but keeps the window. The microphone ends up off either way.
    if (leaving) {
        ui->sound_box->open_sound(false);
        m_window_id.clear();
        m_window_name.clear();
        show_select_window_text();
    } else {
        ui->sound_box->open_sound(true);
        ui->mic_box->reset_microphone_list();
    }
    ui->mic_box->open_microphone(false);
    emit sig_is_enable_record(true);
}

void record_window_frame::on_audio_more_option() {
    record_page_kit::open_audio_options(this, ui->mic_box, ui->sound_box);
}

// ---- choosing a window -----------------------------------------------------------

void record_window_frame::on_popup_window_list() {
    record_window_engine* engine = record_window_engine::current();
    const QMap<QString, QString> windows = engine->enum_window_list();
    QWidget* inner = record_road::current()->main_inner_frame();
    // The mask lives exactly as long as this function, so each return below removes it. Without an
    // inner frame there is no mask, and the chooser is not centred.
    std::unique_ptr<mask_wgt> mask(inner ? new mask_wgt({QStringLiteral("record_main_frame")}, inner) : nullptr);
    if (windows.isEmpty()) {
        MessageDialog::information(tr("Open the App/Window that needs to be recorded"), window());
        return;
    }
    window_select_list chooser(inner);
    // Row 0 stays preselected when the window chosen earlier is no longer listed.
    int index = 0, preselected = 0;
    // QMap iterates in key order, so the rows come sorted by window name; the value is the
    // window's id as text.
    for (auto it = windows.cbegin(); it != windows.cend(); ++it, ++index) {
        if (it.key() == m_window_name)
            preselected = index;
        chooser.push_back_item(index, it.key(), it.value(), nullptr);
    }
    chooser.set_check(preselected);
    if (inner) {
        const QPoint origin = inner->mapToGlobal(QPoint(0, 0));
        chooser.move(origin.x() + inner->width() / 2 - chooser.width() / 2,
                     origin.y() + inner->height() / 2 - chooser.height() / 2);
    }
    // Cancelling leaves the earlier choice and its observer as they were.
    if (chooser.exec() != QDialog::Accepted)
        return;
    chooser.get_window_info(m_window_name, m_window_id, &m_window_handle);
    // From here until the observer reports the window minimised or hidden, it counts as ready to
    // record; checked_window_record refuses to start otherwise.
    m_window_active = true;
    listen_window_state(engine->window_process(m_window_id.toInt()));
    QFont font(QStringLiteral("Poppins"));
    font.setPointSize(12);
    // Only the caption is shortened, to 120 pixels; m_window_name keeps the full name, which
    // open_window needs later.
    ui->window_box->set_check_window_name(cwgt_utils::elided_text(m_window_name, font, 120));
    emit sig_is_enable_record(true);
}

// ---- hotkeys ---------------------------------------------------------------------

void record_window_frame::enable_hotkeys(bool on) {
    if (on)
        record_page_kit::take_hotkeys(this, &record_window_frame::on_global_key_event);
    else
        record_page_kit::release_hotkeys();
}

void record_window_frame::on_global_key_event(const QString& event) {
    if (event == QLatin1String("hotkey_start_or_stop_record"))
        start_record();
    else if (event == QLatin1String("hotkey_screenshot"))
        record_road::current()->region_screenshot();
}

// ---- start -----------------------------------------------------------------------

bool record_window_frame::start_record() {
    // The countdown runs events: no hotkey may start a second recording meanwhile.
    enable_hotkeys(false);
    record_road* road = record_road::current();
    record_config* config = record_config::instance();
    cfile::create_record_folder();
    const QString path = record_desktop_frame::output_path(config->record_path, road->now(), config->video_format);
    const video_quality level = record_desktop_frame::quality_level(config->video_quality);
    // Set before the source is opened, and taken back below if the user declines or the window is
    // not ready.
    config->record_is_running = true;
    // With no window chosen, the user is first asked whether the whole screen will do, hence the
    // true.
    const bool started =
        m_window_id.isEmpty() ? unchecked_window_record(level, path, true) : checked_window_record(level, path);
    if (!started) {
        // A refused start must leave nothing behind: the flag is cleared and the hotkeys released
        // above are taken again. After a successful start they stay released until the recording
        // stops.
        config->record_is_running = false;
        enable_hotkeys(true);
        return false;
    }
    create_record_ctrl_bar(path);
    m_recording = true;
    return true;
}

bool record_window_frame::checked_window_record(video_quality level, QString path) {
    record_window_engine* engine = record_window_engine::current();
    record_road* road = record_road::current();
    const int id = m_window_id.toInt();
    const int pid = engine->window_process(id);
    // The window was chosen some time ago, and its application may have quit since.
    if (!engine->process_running(pid)) {
        if (!is_resume_record(tr("With the chosen window closed, whether to keep recording the full screen?")))
            return false;
        LOG(INFO) << "windw is close,to unchecked window record";
        // The user has just agreed to the full screen, so the last argument suppresses a second
        // question.
        return unchecked_window_record(level, path, false);
    }
    // A minimised or hidden window is not recorded. The notice only informs: whichever button is
    // pressed, the start is given up.
    if (!m_window_active) {
        custom_question_dialog notice(
            tr("The recording window is inactive, please pin it to the top before recording."), window());
        notice.setYesButtonText(tr("OK"));
        notice.setNoButtonText(tr("Cancel"));
        notice.setFixedHeight(200);
        notice.exec();
        road->set_main_visible(true);
        return false;
    }

    road->set_main_visible(false);
    cfile::open_record_animation_and_music();
    engine->reset_window_source();
    qDebug() << "name:" << m_window_name << "id:" << m_window_id;
    // The frame goes up before the wait for the first picture, because the wait can last several
    // seconds.
    create_dotted_line(id);
    engine->open_window(m_window_name, id, record_config::instance()->mouse_is_show);

    QSize size = wait_window_source_size();
    // A width of zero after the wait means the window source gave no picture. This is provisional:
    // the flag survives only if usable bounds are found below.
    m_stand_in = size.width() == 0;
    QRect bounds;
    if (m_stand_in && engine->window_bounds(id, &bounds) && bounds.width() > 0 && bounds.height() > 0) {
        // No picture from the window source: the window's rectangle of the screen is recorded,
        // following the window's moves.
        LOG(INFO) << "window source gives no picture; recording the window's rectangle of the screen";
        // The silent window source is closed before the monitor source takes its place. For bounds
        // of 800 x 600 the video becomes 800 x 600 as well.
        engine->close_window();
        m_stand_in_rect = bounds;
        road->open_monitor(0, 0, bounds);
        size = bounds.size();
    } else {
        // Either the source works or the bounds are unusable. In the second case the window source
        // stays open and the screen's size fills in whatever is missing, each dimension on its
        // own.
        m_stand_in = false;
        LOG(INFO) << "recording the window source";
        const QRect screen = cwgt_utils::get_default_screen_rect(true);
        if (size.width() == 0)
            size.setWidth(screen.width());
        if (size.height() == 0)
            size.setHeight(screen.height());
    }
    engine->reset_video(size.width(), size.height());
    // The noise and enhancement switches of this page's More Options hold for
    // a chosen window as for the whole screen.
    road->open_audio_3a(ui->mic_box->is_open(), ui->sound_box->is_open());
    road->start_record(level, 128, path);
    // Only a window recording gets this timer; a whole-screen recording depends on no process.
    start_loop_process_is_exit(pid);
    return true;
}

QSize record_window_frame::wait_window_source_size() {
    record_window_engine* engine = record_window_engine::current();
    // The clock counts whole seconds. A wait begun late in second 100 ends once the clock reads
    // 106, so the real limit lies between about five and six seconds.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    QSize size = engine->window_source_size();
    while (size.width() == 0) {
        if (QDateTime::currentSecsSinceEpoch() - start >= source_wait_s) {
            LOG(INFO) << "window capture get source width and heigh failed, [window name]:"
                      << m_window_name.toStdString();
            break;
        }
        // A nested event loop keeps the interface and queued calls alive between looks. Other
        // slots of this page can therefore run before this function returns.
        QEventLoop loop;
        QTimer::singleShot(source_poll_ms, &loop, &QEventLoop::quit);
        loop.exec();
        size = engine->window_source_size();
    }
    return size;
}

bool record_window_frame::unchecked_window_record(video_quality level, QString path, bool ask) {
    if (ask && !is_resume_record(tr("Not window selected, whether to continue recording the entire screen?")))
        return false;
    record_road* road = record_road::current();
    // Without this, a flag left from a window recording would make position reports shift the
    // captured area of the screen.
    m_stand_in = false;
    road->set_main_visible(false);
    cfile::open_record_animation_and_music();
    const QRect rect = cwgt_utils::get_default_screen_rect(true);
    record_window_engine::current()->reset_video(rect.width(), rect.height());
    road->open_monitor(0, 0, rect);
    road->open_audio_3a(ui->mic_box->is_open(), ui->sound_box->is_open());
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    // Giving up after the time limit does not cancel anything: recording starts with the size set
    // from the screen rectangle above.
    while (road->screen_source_width() == 0) {
        if (QDateTime::currentSecsSinceEpoch() - start >= source_wait_s) {
            LOG(INFO) << "desktop get source width and heigh failed";
            break;
        }
        QThread::msleep(150);
        QCoreApplication::processEvents();
    }
    road->start_record(level, 128, path);
    return true;
}

bool record_window_frame::is_resume_record(QString text) {
    QWidget* inner = record_road::current()->main_inner_frame();
    std::unique_ptr<mask_wgt> mask(inner ? new mask_wgt({QStringLiteral("record_main_frame")}, inner) : nullptr);
    custom_question_dialog question(text, window());
    question.setYesButtonText(tr("OK"));
    question.setNoButtonText(tr("Cancel"));
    question.setFixedHeight(200);
    const bool accepted = question.exec() == QDialog::Accepted;
    // Declining also forgets the window, so the card shows "Select window" again and a closed
    // window is not offered a second time.
    if (!accepted) {
        m_window_name.clear();
        m_window_id.clear();
        m_window_handle = nullptr;
        show_select_window_text();
    }
    return accepted;
}

// ---- control bar and stop --------------------------------------------------------

void record_window_frame::save_device_state() {
    record_page_kit::publish_device_state(ui->mic_box, ui->sound_box);
}

void record_window_frame::create_record_ctrl_bar(QString path) {
    save_device_state();
    // The bar of the previous recording is kept after its stop and replaced here. deleteLater lets
    // a handler of the old bar that is still running finish first.
    if (m_ctrl_bar)
        m_ctrl_bar->deleteLater();
    m_ctrl_bar = new record_control_bar(true, nullptr);
    m_ctrl_bar->set_pen_enable(false);
    connect(m_ctrl_bar, &record_control_bar::sig_ctrl_operator_type, this, &record_window_frame::on_ctrl_operator_type);
    m_ctrl_bar->set_record_frame(record_frame::window_frame);
    m_ctrl_bar->set_record_path(path);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    // Centred, with its lower edge 200 pixels above the bottom. On a 1920 x 1080 screen a 600 x 80
    // bar goes to x = 960 - 300 = 660, y = 1080 - 80 - 200 = 800.
    m_ctrl_bar->move(screen.width() / 2 - m_ctrl_bar->width() / 2, screen.height() - m_ctrl_bar->height() - 200);
    m_ctrl_bar->show_wgt();
    record_road::current()->set_record_ctrl_bar(m_ctrl_bar);
}

void record_window_frame::on_ctrl_operator_type(record_control_type type) {
    if (type != record_control_stop)
        return;
    // Cleared first, so that a minimise report still waiting in the event queue does not ask for a
    // second stop.
    m_recording = false;
    m_window_handle = nullptr;
    m_window_id.clear();
    m_window_name.clear();
    show_select_window_text();
    record_road* road = record_road::current();
    // Either source may be the open one, since a window recording can have switched to the
    // monitor; both are closed without asking which.
    record_window_engine::current()->close_window();
    road->close_monitor();
    m_stand_in = false;
    ui->sound_box->open_sound(true);
    ui->mic_box->open_microphone(false);
    destroy_dotted_line();
    stop_loop_process_is_exit();
    close_listen_window_state();
    road->set_main_visible(true);
    // With this setting on, the user is taken to the file page, so this page does not take the
    // hotkeys back.
    if (record_config::instance()->record_end_open_view) {
        road->change_wgt(record_frame::file_manage_frame);
    } else {
        enable_hotkeys(true);
        road->set_main_visible(true);
    }
}

// ---- the window frame ------------------------------------------------------------

int record_window_frame::create_dotted_line(int window_id) {
    // If the bounds can't be read, the frame starts as a 4 x 4 square at (-2, -2) and waits for
    // the observer's next position report.
    QRect bounds(0, 0, 0, 0);
    if (!record_window_engine::current()->window_bounds(window_id, &bounds))
        bounds = QRect(0, 0, 0, 0);
    // One frame object serves all recordings: it is made on first use, only hidden at a stop, and
    // deleted with the page.
    if (!m_dotted)
        m_dotted = new dotted_range_line(false, nullptr);
    m_dotted->set_visible_flag(true);
    m_dotted->set_size(grown_by_2(bounds.x(), bounds.y(), bounds.width(), bounds.height()));
    m_dotted->show();
    return record_window_engine::current()->window_process(window_id);
}

void record_window_frame::destroy_dotted_line() {
    if (!m_dotted)
        return;
    m_dotted->set_visible_flag(false);
    m_dotted->hide();
}

void record_window_frame::on_window_position_change(QRect rect) {
    // This is what grown_by_2 makes of a report with all four values -1: -1 - 2 = -3 and -1 - 1 +
    // 1 = -1. It describes no real window, so the frame stays where it was.
    if (rect.topLeft() == QPoint(-3, -3) && rect.bottomRight() == QPoint(-1, -1))
        return;
    if (m_dotted)
        m_dotted->set_size(rect);
    if (m_recording && m_stand_in) {
        // The recorded rectangle keeps its size and moves with the window.
        m_stand_in_rect.moveTopLeft(rect.topLeft() + QPoint(2, 2));
        record_window_engine::current()->set_monitor_pos(m_stand_in_rect.x(), m_stand_in_rect.y());
    }
}

void record_window_frame::on_dest_record_window_min() {
    qDebug() << "Current Thread ID:" << QThread::currentThreadId();
    // Recorded even when nothing is running, so that the next start_record refuses this window.
    // Choosing a window sets the flag again.
    m_window_active = false;
    if (!m_recording)
        return;
    if (m_ctrl_bar && !m_ctrl_bar->isHidden())
        m_ctrl_bar->on_stop_record(false);
    qDebug() << "window min";
}

void record_window_frame::on_set_dotted_pos() {
    if (!m_ctrl_bar)
        return;
    const QRect app = cwgt_utils::get_app_geometry(m_window_handle);
    m_ctrl_bar->move(cwgt_utils::get_record_ctrlbar_rect(app));
}

void record_window_frame::window_position_change(QRect rect) {
    // Queued, so the widgets are touched on the page's own thread even if the observer reports
    // from another one. The slot is looked up by this string at run time: renaming it or changing
    // its parameter breaks the call without a compile error.
    QMetaObject::invokeMethod(this, "on_window_position_change", Qt::QueuedConnection, Q_ARG(QRect, rect));
}

void record_window_frame::dest_record_window_min() {
    QMetaObject::invokeMethod(this, "on_dest_record_window_min", Qt::QueuedConnection);
}

// ---- watching the application ----------------------------------------------------

void record_window_frame::window_changed(int x, int y, int width, int height, void* page) {
    // The observer takes a plain function, so this is static, and the page comes back as the
    // pointer given to registerCallback.
    auto* self = static_cast<record_window_frame*>(page);
    // A width of -1 or -2 is a state and not a size, so it must be caught before the rectangle is
    // computed.
    if (width == -1 || width == -2) {
        // Minimised or hidden.
        self->dest_record_window_min();
        return;
    }
    self->window_position_change(grown_by_2(x, y, width, height));
    qDebug() << "Window position and size changed: x=" << x << ", y=" << y << ", width=" << width
             << ", height=" << height;
}

void record_window_frame::listen_window_state(int pid) {
    // Choosing another window lands here while the old process may still be observed; that has to
    // end before the shared watcher gets a new pid.
    close_listen_window_state();
    if (pid <= 0)
        return;
    std::unique_ptr<ActiveWindowObserver>& watcher = observer();
    if (!watcher)
        watcher = std::make_unique<ActiveWindowObserver>();
    // The callback is set before observing starts, so that the first report already has a
    // receiver.
    watcher->registerCallback(&record_window_frame::window_changed, this);
    watcher->startObserving(pid, this);
    m_observing = true;
}

void record_window_frame::close_listen_window_state() {
    // The flag tells whether this page started the observing, which makes repeated calls harmless:
    // both the stop handler and the destructor call this.
    if (!m_observing)
        return;
    if (observer())
        observer()->stopObserving();
    m_observing = false;
}

void record_window_frame::start_loop_process_is_exit(int pid) {
    stop_loop_process_is_exit();
    m_process_timer = new QTimer(this);
    m_process_timer->setInterval(1000);
    // The pid is copied into the handler, so the check goes on for the recorded process whatever
    // is chosen later. An exit is noticed within about a second.
    connect(m_process_timer, &QTimer::timeout, this, [this, pid]() {
        if (!record_window_engine::current()->process_running(pid) && m_ctrl_bar)
            m_ctrl_bar->on_stop_record(false);
    });
    m_process_timer->start();
}

void record_window_frame::stop_loop_process_is_exit() {
    if (!m_process_timer)
        return;
    m_process_timer->stop();
    // The stop can come from this timer's own timeout handler, so the object must survive until
    // control is back in the event loop.
    m_process_timer->deleteLater();
    m_process_timer = nullptr;
}

void record_window_frame::start_check_min_timer() {
    delete m_min_check_timer;
    m_min_check_timer = new QTimer(this);
    m_min_check_timer->setInterval(1000);
    m_min_check_timer->start();
}

void record_window_frame::stop_check_min_timer() {
    if (m_min_check_timer)
        m_min_check_timer->stop();
}

// ---- widget events ---------------------------------------------------------------

void record_window_frame::showEvent(QShowEvent* event) {
    record_base_frame::showEvent(event);
}

void record_window_frame::hideEvent(QHideEvent* event) {
    record_base_frame::hideEvent(event);
}

void record_window_frame::changeEvent(QEvent* event) {
    // Only the placeholder is translated text. With a window chosen the card shows that window's
    // name, which must not be overwritten.
    if (event->type() == QEvent::LanguageChange && m_window_id.isEmpty())
        show_select_window_text();
    record_base_frame::changeEvent(event);
}
