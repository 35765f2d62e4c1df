/*
 * Plays a media file, lets the user choose a time range and a crop rectangle, and hands both to an
 * export job. One player feeds frames to video_callback and events to crop_play_cb; for files that
 * are not audio a second player supplies the timeline pictures. The event callbacks only post
 * queued calls, so the slots that change widgets run on the GUI thread. The time fields and the
 * slider handles mirror each other, and the export reads its range from the fields. m_frame_mutex
 * guards the crop rectangle shared by the preview, apply_crop and crop_ffmpeg_logic, which waits
 * for its pool thread with events still flowing.
 */
#include "record_crop.h"
#include "ui_record_crop.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QThread>
#include <QTime>
#include <QUrl>
#include <QtConcurrent>

#include <cstring>
#include <glog/logging.h>

#include "ResizableWidgetContainer.h"
#include "crop_export.h"
#include "crop_export_options.h"
#include "crop_wait_widget.h"
#include "custom_question_dialog.h"
#include "ganalytics.h"
#include "mask_wgt.h"
#include "media_probe.h"
#include "record_gmain.h"

namespace {
// Compared with the lower-cased suffix of the path, so entries must be lower case and carry no
// dot.
const QStringList picture_suffixes{"png", "jpg", "tiff", "bmp"};
const QStringList audio_suffixes{"aac", "opus", "mp3", "ogg", "wma", "flac", "wav", "m4a"};
const char* const back_normal = "color: #797979;font-family: Poppins;font-size: 16px;font-style: normal;font-weight: 400;";
const char* const back_hover = "color: #101417;font-family: Poppins;font-size: 16px;font-style: normal;font-weight: 400;";

// The arguments are the normal, hover, pressed and disabled images, in that order. The
// four-argument arg() fills all places in one pass, so a percent sign in a path is not taken for
// another placeholder.
QString look(const QString& n, const QString& h, const QString& p, const QString& d) {
    return QString("QPushButton{border:0px;border-image:url(%1);}QPushButton:hover{border-image:url(%2);}"
                   "QPushButton:pressed{border-image:url(%3);}QPushButton:disabled{border-image:url(%4);}")
        .arg(n, h, p, d);
}

// Turns 3725 into "01:02:05". QTime holds one day, so counts wrap at 24 hours: 90000 gives
// "01:00:00".
QString hms(qint64 seconds) {
    return QTime(0, 0, 0).addSecs(int(seconds)).toString("HH:mm:ss");
}

// The reverse of hms for a time field's value; milliseconds are dropped.
int seconds_of(const QTime& t) {
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

class audio_background : public QFrame {
public:
    explicit audio_background(QWidget* parent) : QFrame(parent) {
        setStyleSheet("background:#9C9C9C;");
        auto* picture = new QLabel(this);
        picture->setFixedSize(256, 256);
        picture->setStyleSheet("border-image:url(:/image/icon_music_512.png)");
        // Centres the 256-pixel icon on (605, 262), the middle of the fixed 1210 x 524 geometry
        // that cut_picture gives this frame. The two places must change together.
        picture->move(605 - 128, 262 - 128);
        picture->show();
    }
};
}  // namespace

record_crop::record_crop(QString path, QWidget* parent)
    : QWidget(parent), ui(new Ui::record_cropClass), m_path(std::move(path)), m_ffmpeg(crop_export::ffmpeg_program()) {
    m_play_look = look(":/image/icon_player_play_n.png", ":/image/icon_player_play_h.png",
                       ":/image/icon_player_play_p.png", ":/image/icon_play_disable.png");
    m_pause_look = look(":/image/icon_pause_n.png", ":/image/icon_pause_h.png", ":/image/icon_pause_p.png",
                        ":/image/icon_player_pause_disable.png");
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(":/image/logo.png"));
    setMouseTracking(true);
    setWindowTitle("Rekora");
    ui->btn_crop->setToolTips(tr("Crop"));
    ui->btn_play->setToolTips(tr("Pause"));
    ui->btn_play->setStyleSheet(m_pause_look);
    if (is_audio_file())
        ui->btn_crop->hide();
    // The back area has no click signal connected here; eventFilter handles its hover look and its
    // press.
    ui->wgt_back->installEventFilter(this);
    // Stays hidden until video_callback has passed on a first uncropped frame and posted
    // on_show_display.
    ui->display->hide();

    // With a QListView set explicitly, the popup follows the ::item rules of the style sheet
    // below, such as the row height, which the default popup may ignore.
    ui->com_ratio->setView(new QListView(ui->com_ratio));
    ui->com_ratio->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    ui->com_ratio->setStyleSheet(
        "QComboBox{background:#F1F4F8;border:1px solid #F1F4F8;border-radius:2px;font-family: Poppins;"
        "font-size: 12px;color:#797979;padding-left:8px;}"
        "QComboBox:hover{background:#E0E6ED;}"
        "QComboBox:on{background:#FFFFFF;border:1px solid #FF7D38;}"
        "QComboBox::drop-down{border:none;width:28px;}"
        "QComboBox::down-arrow{image:url(:/image/icon_setting_down_n.png);width:10px;height:10px;margin:9px;}"
        "QComboBox::down-arrow:on{image:url(:/image/icon_setting_down_p.png);}"
        "QComboBox QAbstractItemView{border:1px solid #E5EAF0;background:#FFFFFF;outline:0px;}"
        "QComboBox QAbstractItemView::item{background:#FFFFFF;color:#9C9C9C;font-family: Poppins;"
        "font-size: 12px;padding-left:6px;min-height:24px;}"
        "QComboBox QAbstractItemView::item:hover{background:#F1F4F8;}");
    // By position, so the presets work in every language.
    connect(ui->com_ratio, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int entry) {
        // The container is made on the first switch to the crop page, so a change of the entry
        // before that has nothing to act on.
        if (m_container)
            m_container->setResizeWidgetGeometry(preset_rect(entry, ui->display->size()));
    });
    change_crop_duration_page();
    cut_picture(m_path);

    m_player = new vlc_player(this);
    m_player->start_play(m_path);
    m_player->register_video_cb([this](unsigned char* d, int w, int h) { video_callback(d, w, h); });
    // A still picture has no timeline: its controls are disabled and no event callback is
    // registered, so on_playing is not triggered and m_duration stays 0. The time field handlers
    // return early on that 0.
    if (is_picture_file()) {
        ui->btn_play->setStyleSheet(m_play_look);
        // The list type is spelled out because the elements are pointers to different widget
        // classes, from which no common type could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->progress_bar, ui->btn_play, ui->start_time, ui->end_time})
            w->setEnabled(false);
    } else {
        m_player->register_event_cb([this](vlc_event e, float v) { crop_play_cb(e, v); });
    }

    connect(ui->btn_ok, &QPushButton::clicked, this, &record_crop::apply_crop);
    connect(ui->btn_crop, &QPushButton::clicked, this, &record_crop::on_click_crop);
    connect(ui->btn_export, &QPushButton::clicked, this, &record_crop::on_click_export);
    connect(ui->btn_play, &QPushButton::clicked, this, &record_crop::on_play);
    connect(ui->progress_bar, &crop_progress_bar::sig_seek, this, &record_crop::on_set_seek);
    connect(ui->progress_bar, &crop_progress_bar::sig_click_seek, this, [this](float v) {
        if (m_player)
            m_player->set_seek(v);
    });
    connect(ui->end_time, &QTimeEdit::timeChanged, this, &record_crop::on_end_time_changed);
    connect(ui->start_time, &QTimeEdit::timeChanged, this, &record_crop::on_start_time_changed);
    connect(ui->btn_min, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->btn_close, &QPushButton::clicked, this, &record_crop::leave);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &record_crop::leave);
    // The one window that holds a GL picture: made now with a GL surface,
    // which the program gives no other window (it would load the GL driver).
    const bool raster_only = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    // winId() forces the native window to be created at this very point, while the attribute is
    // off. Creating it later would happen with the restored setting and lose the GL surface.
    winId();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, raster_only);
}

// The order matters: release the shared mask, detach the callbacks, stop and delete the players,
// and delete ui last, because video_callback draws through it.
record_crop::~record_crop() {
    // The shared mask must not go down with this window.
    if (mask_wgt::instance()->parentWidget() == ui->main_wgt)
        mask_wgt::instance()->setMainWidget(nullptr);
    {
        // Deliveries after this never reach the editor; one in progress ends first.
        QMutexLocker hold(&m_frame_mutex);
        // m_thumb_player is null for audio files, hence the test.
        for (vlc_player* p : {m_player, m_thumb_player}) {
            if (p) {
                p->register_video_cb(nullptr);
                p->register_event_cb(nullptr);
            }
        }
    }
    // Done after the lock is released: a video_callback waiting for m_frame_mutex must be able to
    // finish, or a stop that waits for that frame would hang.
    for (vlc_player* p : {m_player, m_thumb_player}) {
        if (p) {
            p->stop_play();
            delete p;
        }
    }
    delete ui;
}

bool record_crop::is_picture_file() const {
    return picture_suffixes.contains(QFileInfo(m_path).suffix().toLower());
}

bool record_crop::is_audio_file() const {
    return audio_suffixes.contains(QFileInfo(m_path).suffix().toLower());
}

// ---- pure rules ---------------------------------------------------------------

QRect record_crop::preset_rect(int entry, QSize display) {
    const int W = display.width(), H = display.height();
    if (W <= 0 || H <= 0)
        return QRect();
    const float r = float(double(W) / H);
    switch (entry) {
    case 1:
        if (r > 1) {
            // For a 1210 x 524 display, x is 605 - 262 = 343 and the right edge 866, which is 524
            // pixels wide.
            const int x = W / 2 - H / 2;
            return QRect(QPoint(x, 0), QPoint(x + H - 1, H - 1));
        } else {
            const int y = H / 2 - W / 2;
            return QRect(QPoint(0, y), QPoint(W - 1, y + W - 1));
        }
    case 2:
    case 3: {
        const int a = entry == 2 ? 4 : 16, b = entry == 2 ? 3 : 9;
        const double limit = entry == 2 ? 1.3333333333333333 : 1.7777777777777777;
        if (r > limit) {
            // The display is wider than the shape, so the height is kept. For 4:3 on 1210 x 524, w
            // is 4 * 524 / 3 = 698 and x is 256.
            const int w = a * H / b, x = (W - w) / 2;
            return QRect(QPoint(x, 0), QPoint(x + w - 1, H - 1));
        }
        // The width is divided first, so the height is a multiple of b. For 16:9 on 931 x 524, h
        // is 58 * 9 = 522 and y is 1.
        const int h = (W / a) * b, y = (H - h) / 2;
        return QRect(QPoint(0, y), QPoint(W - 1, y + h - 1));
    }
    default:
        return QRect(QPoint(0, 0), QPoint(W - 1, H - 1));
    }
}

// Scales each axis on its own, so a small rounding difference between the display's shape and the
// source's does no harm. An empty size on any side gives a null rectangle, which set_crop_rect
// takes as no crop.
QRect record_crop::map_to_source(QRect on_display, QSize display, QSize source) {
    const int dw = display.width(), dh = display.height(), vw = source.width(), vh = source.height();
    const int rw = on_display.width(), rh = on_display.height();
    if (dw <= 0 || dh <= 0 || rw <= 0 || rh <= 0 || vw <= 0 || vh <= 0)
        return QRect();
    // Takes the start and length on the display (p1, r), the display length d and the source
    // length v. With v = 1278, d = 400, p1 = 150 and r = 200, the origin is int(479.25) = 479 and
    // the size 639, made even as 638.
    const auto axis = [](int p1, int v, int d, int r, int& origin, int& size) {
        const float s = float(double(v) / d);
        const int o = int(p1 * s);
        // Clearing the lowest bit makes the size even, rounding down so that it stays within v. A
        // size of 1 becomes 0, and the resulting rectangle is invalid.
        size = qMin(v, int(v / (double(d) / r))) & ~1;
        // A rectangle that hangs over the far edge is moved back, not shortened. In the example
        // above, p1 = 210 gives 670, and 670 + 638 exceeds 1278, so the origin becomes 640.
        origin = o + size <= v ? o : v - size;
        origin = qMax(0, origin);
    };
    int X, W, Y, H;
    axis(on_display.left(), vw, dw, rw, X, W);
    axis(on_display.top(), vh, dh, rh, Y, H);
    return QRect(QPoint(X, Y), QPoint(X + W - 1, Y + H - 1));
}

// Fractions of a second are cut off. The right handle never gives less than 1, so the range cannot
// end at zero.
int record_crop::handle_seconds(float val, qint64 duration_ms, bool left_slider) {
    float t = float(val * duration_ms / 1000.0);
    if (!left_slider)
        return int(qMax(1.0f, t));
    // The left handle snaps to one second before the end once less than two seconds remain. With
    // 10000 ms, 0.85 gives 8.5, which leaves 1.5 and so becomes 9, while 0.8 stays at 8. A file
    // shorter than a second gives 0.
    const qint64 D = duration_ms / 1000;
    if (D - t < 2)
        t = float(qMax<qint64>(0, D - 1));
    return int(t);
}

// ---- preview ----------------------------------------------------------------

void record_crop::video_callback(unsigned char* data, int width, int height) {
    QMutexLocker hold(&m_frame_mutex);
    // The source size is read from the file by the first frame that finds it unset. The widget
    // work is posted because this may run outside the GUI thread.
    if (m_source_width == 0 || m_source_height == 0) {
        MediaProbe probe;
        int w = 0, h = 0;
        if (probe.run(m_path, 3000)) {
            w = probe.getMediaInfo().videoWidth;
            h = probe.getMediaInfo().videoHeight;
        }
        m_source_width = w;
        m_source_height = h;
        QMetaObject::invokeMethod(this, "on_resize", Qt::QueuedConnection, Q_ARG(int, w), Q_ARG(int, h));
    }
    if (m_crop_applied && m_crop.isValid()) {
        // Never outside the frame, whatever the rectangle says.
        const int x1 = qBound(0, m_crop.left(), width - 1), y1 = qBound(0, m_crop.top(), height - 1);
        const int W = qMin(m_crop.width(), width - x1), H = qMin(m_crop.height(), height - y1);
        if (W > 0 && H > 0) {
            // The buffer is reused between frames and replaced only when the crop size changes.
            // Its H + 10 rows leave room for the up to H + 4 rows copied below.
            if (m_crop_w != W || m_crop_h != H) {
                m_crop_buffer.reset(new quint32[size_t(W) * (H + 10)]);
                m_crop_w = W;
                m_crop_h = H;
            }
            // Takes four rows beyond the crop where the frame has them, otherwise what is left.
            // With y1 = 50 and H = 100, a frame 152 high gives 102 rows instead of 104.
            const int rows = height >= y1 + H + 4 ? H + 4 : height - y1;
            for (int i = 0; i < rows; ++i)
                std::memcpy(m_crop_buffer.get() + size_t(i) * W, data + (size_t(y1 + i) * width + x1) * 4,
                            size_t(W) * 4);
            // The number of rows copied is passed as the height, not H.
            ui->display->playVideo(reinterpret_cast<uchar*>(m_crop_buffer.get()), W, rows);
            return;
        }
    }
    ui->display->playVideo(data, width, height);
    // exchange() lets just the first uncropped frame post the call, whichever thread brings it.
    if (!m_display_shown.exchange(true))
        QMetaObject::invokeMethod(this, "on_show_display", Qt::QueuedConnection);
}

void record_crop::on_show_display() {
    ui->display->show();
}

// Fits the display into the centre area, keeping the shape w : h. Only the ratio counts, so
// apply_crop can pass a size in display pixels. An unknown size fills the whole area.
void record_crop::on_resize(int w, int h) {
    const int Cw = ui->wgt_center->width(), Ch = ui->wgt_center->height();
    if (w <= 0 || h <= 0) {
        ui->display->setGeometry(0, 0, Cw, Ch);
        return;
    }
    // For 1920 x 1080 in a 1210 x 524 area, the area is wider than the video: the display becomes
    // 931 x 524 at x = 139. A narrower area gets the full width, with the height centred.
    const float ar = float(double(w) / h);
    if (float(Cw) / Ch > ar)
        ui->display->setGeometry(int((Cw - Ch * ar) * 0.5), 0, int(Ch * ar), Ch);
    else
        ui->display->setGeometry(0, int((Ch - Cw / ar) * 0.5), Cw, int(Cw / ar));
}

// Runs on the player's thread. The work is posted because libvlc must not be controlled from
// inside its own event callback, and the slots do control the player.
void record_crop::crop_play_cb(vlc_event event, float value) {
    switch (event) {
    case vlc_playing:
        // True once per start: on_play_finish sets the flag again, so resuming after a pause does
        // not repeat the set-up in on_playing.
        if (m_first_playing.exchange(false))
            QMetaObject::invokeMethod(this, "on_playing", Qt::QueuedConnection);
        break;
    case vlc_paused:
        // Not set again anywhere, so on_first_pause is posted once in the editor's life.
        if (m_first_pause.exchange(false))
            QMetaObject::invokeMethod(this, "on_first_pause", Qt::QueuedConnection);
        break;
    case vlc_end_reached:
        QMetaObject::invokeMethod(this, "on_play_finish", Qt::QueuedConnection);
        break;
    case vlc_position:
        QMetaObject::invokeMethod(this, "on_set_slider", Qt::QueuedConnection, Q_ARG(float, value));
        break;
    default:
        break;
    }
}

// Each position event of the thumbnail player asks for the next step in on_seek, whose own seek
// leads to further events. That chain walks through the file without a timer.
void record_crop::cut_picture_cb(vlc_event event, float) {
    if (event == vlc_position)
        QMetaObject::invokeMethod(this, "on_seek", Qt::QueuedConnection);
}

// Runs after each start, including the restart in on_play_finish. It pauses at once, so the editor
// waits at the left handle, and then sets the limits of the time fields from the length.
void record_crop::on_playing() {
    pause_video(true);
    // The container's own length first: libvlc's early estimate of an mp3 can be twice the length.
    MediaProbe probe;
    // The probe gives seconds and m_duration is in milliseconds. The player's own value serves
    // when the probe fails or reports no length.
    m_duration = probe.run(m_path, 3000) ? qint64(probe.getMediaInfo().duration * 1000) : 0;
    if (m_duration <= 0)
        m_duration = qMax<qint64>(0, m_player->duration());
    const qint64 total = m_duration / 1000;
    m_player->set_seek(ui->progress_bar->get_left_slider_pos());
    {
        // Both calls below can emit timeChanged, which would run on_end_time_changed, moving the
        // handle and seeking to the end of the range.
        const QSignalBlocker block(ui->end_time);
        ui->end_time->setMaximumTime(QTime(0, 0).addSecs(int(total)));
        // The handle keeps its place over a restart: at 0.5 of 60000 ms the field shows 30
        // seconds. The fraction is capped at 1 so the time does not pass the file's length.
        ui->end_time->setTime(
            QTime(0, 0).addSecs(int(m_duration * qMin(1.0f, ui->progress_bar->get_right_slider_pos()) / 1000)));
    }
    // One second less than the length, so that a range of at least one second remains.
    ui->start_time->setMaximumTime(QTime(0, 0).addSecs(int(qMax<qint64>(0, total - 1))));
    ui->lab_play_time->setText(ui->start_time->time().toString("HH:mm:ss") + "/" + hms(total));
    ui->progress_bar->set_duration(total);
}

// Follows the pause that on_playing makes. As it does not run again, on_play_finish sets the
// volume itself after a restart.
void record_crop::on_first_pause() {
    m_player->set_volume(100);
}

// Moves the playhead and the time label, and keeps playback inside the chosen range. p is a
// fraction of the whole file, not of the range.
void record_crop::on_set_slider(float p) {
    if (m_duration == 0)
        m_duration = m_player->duration();
    const qint64 total = m_duration / 1000;
    ui->lab_play_time->setText(hms(int(total * p)) + "/" + hms(total));
    ui->progress_bar->set_scale_pos(p, true, true);
    const qint64 end = qint64(end_seconds()) * 1000;
    // At the end of the range playback returns to the left handle and pauses. With 60000 ms and an
    // end of 30 s this happens from p = 0.5 on. The length test keeps an unknown duration, where
    // both sides could be 0, from triggering it.
    if (m_duration > 0 && float(m_duration * p) >= float(end)) {
        const float left = ui->progress_bar->get_left_slider_pos();
        m_player->set_seek(left);
        ui->lab_play_time->setText(hms(int(left * total)) + "/" + hms(total));
        ui->progress_bar->set_scale_pos(left, true, true);
        pause_video(true);
    }
}

void record_crop::on_play() {
    // Read before the seek, so the toggle follows the state the user saw when clicking.
    const bool paused = m_player->is_pause();
    // Set after the end of the range was moved, which leaves the playhead there. Playing on from
    // that point would make on_set_slider stop at once, so playback starts from the left handle.
    if (m_restart_left) {
        m_restart_left = false;
        m_player->set_seek(ui->progress_bar->get_left_slider_pos());
    }
    pause_video(!paused);
}

// The button shows what a click will do next, not the current state: the play look while paused,
// the pause look while playing.
void record_crop::pause_video(bool pause) {
    if (m_player)
        m_player->pause(pause);
    ui->btn_play->setStyleSheet(pause ? m_play_look : m_pause_look);
    ui->btn_play->setToolTips(pause ? tr("Play") : tr("Pause"));
}

// Starts the file afresh, since a player that has reached its end has to be started again. The
// loop waits about one second, 100 times 10 ms, and handles events so the window still responds.
void record_crop::on_play_finish() {
    QCoreApplication::processEvents();
    for (int i = 0; i < 100; ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    // Must be set before start_play, or the playing event could arrive first and on_playing would
    // not run to pause at the left handle.
    m_first_playing = true;
    ui->btn_play->setStyleSheet(m_pause_look);
    m_player->start_play(m_path);
    m_player->set_volume(100);
}

// Handles a dragged slider handle: the picture jumps to val, the matching field gets the whole
// seconds, and playback pauses.
void record_crop::on_set_seek(float val, bool left_slider) {
    ui->progress_bar->set_scale_pos(
        left_slider ? ui->progress_bar->get_left_slider_pos() : ui->progress_bar->get_right_slider_pos(), true,
        left_slider);
    m_player->set_seek(val);
    const QTime time = QTime(0, 0).addSecs(handle_seconds(val, m_duration, left_slider));
    if (left_slider) {
        ui->lab_play_time->setText(time.toString("HH:mm:ss") + "/" + hms(m_duration / 1000));
        // Without the blocker, on_start_time_changed would work the handle's place out again from
        // whole seconds and pull it from under the mouse: 0.505 of 60 s gives 30, which would move
        // it back to 0.5.
        const QSignalBlocker block(ui->start_time);
        ui->start_time->setTime(time);
        m_restart_left = false;
    } else {
        // The playhead now stands at the end of the range, so on_play has to go back to the left
        // handle first.
        m_restart_left = true;
        const QSignalBlocker block(ui->end_time);
        ui->end_time->setTime(time);
    }
    pause_video(true);
}

int record_crop::start_seconds() const {
    return seconds_of(ui->start_time->time());
}

int record_crop::end_seconds() const {
    return seconds_of(ui->end_time->time());
}

// Handles an edit of the field itself; changes made by on_set_seek and on_playing are blocked from
// coming here. Without a known length there is nothing to divide by, so it returns.
void record_crop::on_end_time_changed() {
    if (m_duration <= 0)
        return;
    // Seconds over milliseconds, times 1000, gives the fraction of the file: 30 s of 60000 ms is
    // 0.5.
    const float f = float(end_seconds() / double(m_duration) * 1000);
    ui->progress_bar->set_crop_end_time(f);
    ui->progress_bar->set_scale_pos(ui->progress_bar->get_right_slider_pos(), true, false);
    // The two fields limit each other so that the start stays at least one second before the end:
    // an end of 30 s allows a start of up to 29.
    ui->end_time->setMinimumTime(ui->start_time->time().addSecs(1));
    ui->start_time->setMaximumTime(ui->end_time->time().addSecs(-1));
    m_restart_left = true;
    m_player->set_seek(f);
    pause_video(true);
}

// The mirror of on_end_time_changed. It seeks to the start itself, so it has no need to set
// m_restart_left.
void record_crop::on_start_time_changed() {
    if (m_duration <= 0)
        return;
    const float f = float(start_seconds() / double(m_duration) * 1000);
    ui->progress_bar->set_crop_start_time(f);
    ui->progress_bar->set_scale_pos(ui->progress_bar->get_left_slider_pos(), true, true);
    ui->start_time->setMaximumTime(ui->end_time->time().addSecs(-1));
    m_player->set_seek(f);
    pause_video(true);
}

// ---- thumbnails -------------------------------------------------------------

void record_crop::cut_picture(const QString& path) {
    if (is_audio_file()) {
        if (!m_audio_background) {
            m_audio_background = new audio_background(ui->wgt_center);
            m_audio_background->setGeometry(0, 0, 1210, 524);
        }
        m_audio_background->show();
        const QImage music(":/image/icon_music_n.png");
        for (int i = 0; i < crop_progress_bar::cells; ++i)
            ui->progress_bar->set_thumbnail(m_thumb_count++, music, true);
        return;
    }
    m_thumb_player = new vlc_player(this);
    // A null snapshot is skipped without using up a cell, as m_thumb_count grows only with a real
    // image. The queued connection brings the image to the GUI thread, where the progress bar may
    // be changed.
    connect(m_thumb_player, &vlc_player::sig_snapshot, this, [this](QImage image) {
        if (!image.isNull())
            ui->progress_bar->set_thumbnail(m_thumb_count++, image, false);
    }, Qt::QueuedConnection);
    m_thumb_player->register_event_cb([this](vlc_event e, float v) { cut_picture_cb(e, v); });
    m_thumb_player->start_play(path);
}

void record_crop::on_seek() {
    // m_step runs from 1 to 17, and later position events find it at 18 and return. The division
    // is in floating point; 17 / 17.0 is not above 1, so that step still runs.
    if (m_step / 17.0 > 1 || !m_thumb_player)
        return;
    // The snapshot is asked for before the seek, so step 1 takes the opening picture and then
    // moves on to 1/17 of the file.
    m_thumb_player->snapshotv2();
    m_thumb_player->set_seek(float(m_step / 17.0));
    ++m_step;
}

// ---- crop -------------------------------------------------------------------

void record_crop::on_click_crop() {
    // Both directions of the toggle drop the applied crop: the whole frame is needed to place the
    // box, and leaving without OK means exporting uncropped. m_crop keeps its old value, which is
    // unused while the flag is false.
    m_crop_applied = false;
    // Must come before change_crop_size_page, which gives a new container the display's size.
    on_resize(m_source_width, m_source_height);
    // A checkable button changes its state before it emits clicked, so this is already the new
    // state.
    if (ui->btn_crop->isChecked()) {
        change_crop_size_page();
        GAnalytics::instance()->sendEvent("click_files_resize");
    } else {
        change_crop_duration_page();
    }
    if (is_picture_file())
        render_picture();
}

// Sends the still picture through video_callback, so crop and preview follow the same path as for
// video. It must not be called with m_frame_mutex held. A file that cannot be loaded leaves the
// preview as it is.
void record_crop::render_picture() {
    // ARGB32 takes 4 bytes per pixel, so the rows have no padding, as video_callback expects.
    QImage picture = QImage(m_path).convertToFormat(QImage::Format_ARGB32);
    if (!picture.isNull())
        video_callback(picture.bits(), picture.width(), picture.height());
}

void record_crop::change_crop_size_page() {
    ui->com_ratio->show();
    ui->btn_ok->show();
    ui->start_time->hide();
    ui->end_time->hide();
    ui->widget_3->hide();
    // Made once as a child of the display, so its rectangle is in display coordinates; later
    // visits show the same container again.
    if (!m_container) {
        m_container = new ResizableWidgetContainer(ui->display);
        m_container->resize(ui->display->size());
        qDebug() << "ui.display->size()" << ui->display->size();
    }
    m_container->show();
}

// Also called from the constructor, when there is no container yet.
void record_crop::change_crop_duration_page() {
    if (m_container)
        m_container->hide();
    // setChecked() does not emit clicked, so this does not lead back into on_click_crop.
    ui->btn_crop->setChecked(false);
    ui->com_ratio->hide();
    ui->btn_ok->hide();
    ui->start_time->show();
    ui->end_time->show();
    ui->widget_3->show();
}

void record_crop::set_crop_rect(const QRect& source_rect) {
    if (source_rect.isValid()) {
        QMutexLocker hold(&m_frame_mutex);
        // Stored before the flag is raised, so a frame that sees the flag set finds the new
        // rectangle. An invalid rectangle only clears the flag.
        m_crop = source_rect;
    }
    m_crop_applied = source_rect.isValid();
}

void record_crop::apply_crop() {
    if (!m_container)
        return;
    const QRect on_display = m_container->getResizeWidgetGeometry();
    // Mapped while the display still has the size the box was drawn on. on_resize below gives the
    // display the crop's shape, and mapping after that would scale by the wrong size.
    const QRect mapped =
        map_to_source(on_display, ui->display->size(), QSize(m_source_width, m_source_height));
    set_crop_rect(mapped);
    on_resize(on_display.width(), on_display.height());
    change_crop_duration_page();
    if (is_picture_file())
        render_picture();
}

// ---- window -----------------------------------------------------------------

void record_crop::leave() {
    if (m_player)
        m_player->stop_play();
    emit sig_close();
}

bool record_crop::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui->wgt_back) {
        if (e->type() == QEvent::Enter) {
            ui->lab_back->setStyleSheet(back_hover);
            ui->lab_icon_back->setStyleSheet("border-image:url(:/image/icon_back_p.png)");
        } else if (e->type() == QEvent::Leave) {
            ui->lab_back->setStyleSheet(back_normal);
            ui->lab_icon_back->setStyleSheet("border-image:url(:/image/icon_back_n.png)");
        } else if (e->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            leave();
        }
    }
    return QWidget::eventFilter(obj, e);
}

void record_crop::mousePressEvent(QMouseEvent* e) {
    // Just the top 48 pixels serve as the title bar, since the window is frameless.
    if (e->button() == Qt::LeftButton && qRound(e->localPos().y()) <= 48) {
        m_dragging = true;
        m_press = e->localPos().toPoint();
    }
    QWidget::mousePressEvent(e);
}

void record_crop::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
}

void record_crop::mouseMoveEvent(QMouseEvent* e) {
    // Mouse tracking also sends moves with no button down, hence the flag. The window shifts by
    // the distance from the press point: at (100, 100), pressed at (20, 10) and now at (25, 12),
    // it goes to (105, 102).
    if (m_dragging)
        move(pos() + e->pos() - m_press);
    QWidget::mouseMoveEvent(e);
}

void record_crop::closeEvent(QCloseEvent* e) {
    leave();
    e->accept();
}

void record_crop::showEvent(QShowEvent* e) {
    ui->wgt_back->resize(ui->wgt_back->sizeHint());
    QWidget::showEvent(e);
}

// ---- export -----------------------------------------------------------------

void record_crop::on_click_export() {
    mask_wgt::instance()->setMainWidget(ui->main_wgt);
    m_export_options = new crop_export_options(this);
    m_export_options->show();
    const QFileInfo info(m_path);
    // baseName() ends at the first dot, so "a.b.mp4" suggests "a_edit".
    m_export_options->set_filename(info.baseName() + "_edit");
    m_export_options->set_save_dir(info.absolutePath());
    // The lambda holds this very dialog, because m_export_options may point to a newer one, or be
    // null, when it runs.
    crop_export_options* options = m_export_options;
    connect(options, &crop_export_options::sig_close, this, [options]() {
        options->deleteLater();
        mask_wgt::instance()->setMainWidget(nullptr);
    });
    connect(options, &crop_export_options::sig_export_file, this, &record_crop::on_export_file);
}

void record_crop::on_export_file(QString filename, QString folder) {
    if (m_export_options)
        m_export_options->hide();
    // The source's suffix is kept, so the result has the same file type as the source.
    const QString destination = folder + "/" + filename + "." + QFileInfo(m_path).suffix();
    // An existing file is not overwritten. OK brings the options back with the mask still in
    // place; any other answer gives up the export and removes the mask.
    if (QFileInfo::exists(destination)) {
        custom_question_dialog box(tr("File name already exists, please enter again."), window());
        box.setYesButtonText2(tr("OK"));
        box.setFixedHeight(200);
        // exec() runs an event loop in which the options could be deleted; the QPointer is then
        // null.
        if (box.exec() == 1 && m_export_options)
            m_export_options->show();
        else
            mask_wgt::instance()->setMainWidget(nullptr);
        return;
    }
    pause_video(true);
    crop_ffmpeg_logic(destination);
}

bool record_crop::crop_ffmpeg_logic(const QString& destination) {
    m_export_path = destination;
    mask_wgt::instance()->setMainWidget(nullptr);
    QRect crop;
    {
        // A frame may be reading m_crop on another thread, so it is copied under the lock and the
        // lock is not held during the export.
        QMutexLocker hold(&m_frame_mutex);
        crop = m_crop;
    }
    // Shared with the task, which clamps its crop rectangle to the frame.
    auto request = std::make_shared<crop_export_request>(
        crop_export_request{m_path, destination, start_seconds(), end_seconds(), m_crop_applied, crop});
    // Pictures have no range: the whole file.
    if (crop_export::kind_of(m_path) == crop_export::kind_picture)
        request->end_s = request->start_s;
    // Shared with the worker and the cancel handlers, so the job lives as long as any of them may
    // call it.
    auto job = std::make_shared<crop_export>(m_ffmpeg);
    job->set_stall_limit(m_stall_ms);
    m_export = job.get();
    QFuture<crop_export::result> future = QtConcurrent::run([job, request]() { return job->run(*request); });

    crop_wait_widget wait(window());
    wait.move(mapToGlobal(QPoint(width() / 2 - wait.width() / 2, height() / 2 - wait.height() / 2)));
    QFutureWatcher<crop_export::result> watcher;
    // Connected before setFuture(), so the end of a very short job is not missed.
    connect(&watcher, &QFutureWatcher<crop_export::result>::finished, &wait, &QDialog::accept);
    watcher.setFuture(future);
    // Asks first and cancels only on a yes; the export goes on while the question is open.
    connect(&wait, &crop_wait_widget::sig_cancel_crop, this, [this, job]() {
        custom_question_dialog box(tr("While the file is being processed, would you like to stop exporting the video?"),
                                   window());
        box.setYesButtonText(tr("OK"));
        box.setNoButtonText(tr("Cancel"));
        if (box.exec() == 1)
            job->cancel();
    });
    // Closed by the window manager: that is the user's cancel.
    connect(&wait, &QDialog::rejected, this, [job]() { job->cancel(); });
    // The worker stops at each progress report until the box has taken it. This thread must
    // therefore keep handling events while the job runs; a plain blocking wait for the future
    // would leave both threads waiting for each other.
    connect(job.get(), &crop_export::sig_progress, &wait, &crop_wait_widget::on_set_progress,
            Qt::BlockingQueuedConnection);
    // Passes the signal on from the worker's thread. Receivers living in the GUI thread with a
    // default connection get it queued.
    connect(job.get(), &crop_export::sig_progress, this, &record_crop::sig_progress, Qt::DirectConnection);
    if (!future.isFinished())
        wait.exec();
    // The box can be gone while the task runs on (hidden by its Cancel, closed):
    // the rest is waited for with events flowing, so its progress is still taken.
    if (!future.isFinished()) {
        QEventLoop loop;
        connect(&watcher, &QFutureWatcher<crop_export::result>::finished, &loop, &QEventLoop::quit);
        // The finished signal is delivered through this thread's events, so a job that ends
        // between this test and exec() still quits the loop.
        if (!future.isFinished())
            loop.exec();
    }
    disconnect(job.get(), nullptr, &wait, nullptr);
    m_export = nullptr;
    {
        QMutexLocker hold(&m_frame_mutex);
        // Takes over the rectangle as the task left it, so the preview and a later export use the
        // clamped one. The worker has ended, so reading the request needs no lock.
        m_crop = request->crop;
    }
    // Does not block, as the job has ended. A result that is neither done nor failed, such as
    // after a cancel, shows no message and returns false.
    const crop_export::result result = future.result();
    if (result == crop_export::done)
        export_sucess_msgbox(destination);
    else if (result == crop_export::failed)
        export_failed_msgbox();
    return result == crop_export::done;
}

void record_crop::export_failed_msgbox() {
    // The mask lives as long as this function. Being declared before the box, it is destroyed
    // after it and covers the window the whole time.
    mask_wgt mask(QStringList{"record_main_frame"}, ui->main_wgt);
    custom_question_dialog box(tr("The file could not be exported."), window());
    box.setYesButtonText2(tr("OK"));
    box.setFixedHeight(200);
    box.exec();
}

void record_crop::export_sucess_msgbox(const QString& path) {
    {
        mask_wgt mask(QStringList{"record_main_frame"}, ui->main_wgt);
        custom_question_dialog box(tr("Exported successfully!"), window());
        box.setYesButtonText(tr("Open Folder"));
        box.setNoButtonText(tr("OK"));
        box.clickOkNoExit();
        box.setFixedHeight(200);
        const QString folder = QFileInfo(path).absolutePath();
        // The folder is copied into the lambda, and fromLocalFile() turns it into a proper URL
        // even when it holds spaces or a drive letter.
        connect(&box, &custom_question_dialog::sig_click_okbtn, &box,
                [folder]() { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
        box.exec();
    }
    // Reached whichever way the box was closed, with the box and its mask already gone. The new
    // file is entered in the playlist before the view changes to the file page.
    hide();
    record_gmain::instance()->insert_crop_to_playlist(crop_export::crop_file_save_db(path), false);
    record_gmain::instance()->change_wgt(file_manage_frame);
}
