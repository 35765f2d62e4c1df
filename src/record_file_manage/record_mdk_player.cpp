/*
 * Plays videos, sound files and pictures through a vlc_player engine and keeps the controls and
 * the full-screen layout in step with it. play() numbers each start, loads the file and sets the
 * controls by media type; frames return through video_callback to the display, and engine events
 * are queued to slots here. A paused start is noted in m_pending_pause and carried out at the
 * first frame, or for sound when the engine reports playing. m_follow decides whether position
 * events move the slider. Full screen moves the display, control bar and volume widget into a
 * separate window and back.
 */
#include "record_mdk_player.h"
#include "ui_record_mdk_player.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QWidgetAction>
#include <QtConcurrent>

#include <glog/logging.h>

#include "MediaInfoReader.h"
#include "cfile.h"
#include "cwgt_utils.h"
#include "global_filter.h"
#include "music_background.h"
#include "picture_conversion.h"
#include "play_volume.h"
#include "record_config.h"
#include "video_display.h"

namespace {
// The normal place of the picture inside ui->widget. The error label uses it too, and leaving full
// screen restores it.
constexpr QRect display_rect(0, 0, 930, 522);
constexpr QPoint volume_pos(770, 525);
constexpr int bar_height = 112;
constexpr int slide_ms = 600;

// The order of the rules matters: with equal weight the later one wins, so pressed beats hover
// while the pointer is on the button, and disabled comes last. An empty d leaves out the disabled
// rule.
QString button_look(const QString& n, const QString& h, const QString& p, const QString& d) {
    QString look = QString("QPushButton{border:0px;border-image:url(%1);}"
                           "QPushButton:hover{border-image:url(%2);}"
                           "QPushButton:pressed{border-image:url(%3);}")
                       .arg(n, h, p);
    if (!d.isEmpty())
        look += QString("QPushButton:disabled{border-image:url(%1);}").arg(d);
    return look;
}

// 3725 seconds give 01:02:05. Meant for lengths below 24 hours, since QTime starts again at
// midnight.
QString time_text(qint64 seconds) {
    return QTime(0, 0, 0).addSecs(int(seconds)).toString("HH:mm:ss");
}
}  // namespace

record_mdk_player::record_mdk_player(QWidget* parent) : QWidget(parent), ui(new Ui::record_mdk_playerClass) {
    m_play_look = button_look(":/image/icon_player_play_n.png", ":/image/icon_player_play_h.png",
                              ":/image/icon_player_play_p.png", ":/image/icon_play_disable.png");
    m_pause_look = button_look(":/image/icon_pause_n.png", ":/image/icon_pause_h.png", ":/image/icon_pause_p.png",
                               ":/image/icon_player_pause_disable.png");
    m_volume_look = button_look(":/image/icon_player_val_n.png", ":/image/icon_player_val_h.png",
                                ":/image/icon_player_val_p.png", ":/image/icon_player_val_disable.png");
    m_mute_look = button_look(":/image/icon_close_val_n.png", ":/image/icon_close_val_h.png",
                              ":/image/icon_close_val_h.png", ":/image/icon_player_val_disable.png");
    ui->setupUi(this);
    ui->lab_cover_music->hide();
    ui->btn_play->setToolTips(tr("Play"));
    ui->btn_speed->setToolTips(tr("Speed"));
    ui->btn_volume->setToolTips(tr("Volume"));
    ui->btn_capture->setToolTips(tr("Screenshot"));
    ui->btn_full->setToolTips(tr("Full screen"));
    ui->btn_crop->setToolTips(tr("Edit"));
    ui->btn_crop->hide();

    m_display = new video_display(ui->widget);
    m_display->setGeometry(display_rect);
    m_display->hide();
    // Deleted through the event loop: a snapshot task may hold the last reference on a pool thread.
    m_engine = std::shared_ptr<vlc_player>(new vlc_player(this), [](vlc_player* p) { p->deleteLater(); });
    // Stands until the first play(), which registers a callback carrying its own number instead.
    m_engine->register_video_cb([this](unsigned char* d, int w, int h) { video_callback(d, w, h, 0); });
    m_engine->register_event_cb([this](vlc_event e, float v) { vlc_event_callback(e, v); });
    connect(m_display, &video_display::sig_is_visible_player_bar, this, &record_mdk_player::full_screen_animation);
    connect(m_display, &video_display::sig_close_full_screen, this, [this](bool dclick) {
        if (dclick)
            set_pause(!m_engine->is_pause());
        on_player_full();
    });
    connect(m_display, &video_display::sig_click_playbtn, ui->btn_play, &QPushButton::click);

    m_error_label = new QLabel(ui->widget);
    m_error_label->setAlignment(Qt::AlignCenter);
    m_error_label->setStyleSheet("color:#FFFFFF;font-family: Poppins;font-size: 14px;background:transparent;");
    m_error_label->setGeometry(display_rect);
    m_error_label->hide();

    m_volume = new play_volume(this);
    m_volume->set_value(m_volume_level);
    m_volume->move(volume_pos);
    m_volume->hide();

    ui->widget->installEventFilter(this);

    connect(ui->btn_play, &QPushButton::clicked, this, &record_mdk_player::on_click_play);
    connect(ui->btn_crop, &QPushButton::clicked, this, &record_mdk_player::on_click_crop);
    connect(ui->btn_speed, &QPushButton::clicked, this, &record_mdk_player::on_click_speed);
    connect(ui->slider, &custom_slider::sig_seek_pos, this, [this](float position) {
        if (m_engine)
            m_engine->set_seek(position);
    });
    connect(ui->slider, &QSlider::valueChanged, this, &record_mdk_player::on_play_progress_change);
    connect(ui->btn_capture, &QPushButton::clicked, this, &record_mdk_player::on_click_capture);
    connect(ui->btn_volume, &QPushButton::clicked, this, &record_mdk_player::on_click_volume);
    connect(m_volume, &play_volume::sig_volume_change, this, &record_mdk_player::on_play_volume_change);
    connect(ui->btn_full, &QPushButton::clicked, this, &record_mdk_player::on_player_full);
    connect(global_filter::instance(), &global_filter::sig_mouse_position, this,
            &record_mdk_player::on_global_mouse_pos);
}

record_mdk_player::~record_mdk_player() {
    // Both callbaks are cleared before the engine stops, so that no frame or event raised by
    // stopping reaches an object that is being destroyed.
    m_engine->register_event_cb(nullptr);
    m_engine->register_video_cb(nullptr);
    m_engine->stop_play();
    m_engine.reset();
    if (m_full_screen)
        delete m_display;  // a window of its own, not a child any more
    delete ui;
}

// Loads a file and starts it, or brings it to a paused start when start_paused is set.
// show_display false leaves the display's geometry and visibility alone, which lets on_play_finish
// reload a file during full screen without shrinking the picture.
void record_mdk_player::play(QString path, bool start_paused, bool show_display) {
    // Raised first, so a pause still queued for an earlier play no longer matches and is dropped.
    const unsigned play = ++m_play_count;
    m_first_frame = false;
    path = picture_conversion::playable_path(path);
    // With a paused start the slider ignores position events until the user presses play.
    m_follow = !start_paused;
    m_pending_pause = start_paused;
    m_error_label->hide();
    // Everything is switched on here and the media type switches some of it off again below; that
    // way controls disabled for a picture or after an error come back for the next file.
    set_controls_enabled(true, true);
    m_media_path = path;

    // The media before ends first: its frames delivered while it stops carry
    // its own number, and none can carry this play's.
    m_engine->stop_play();
    m_engine->register_video_cb([this, play](unsigned char* d, int w, int h) { video_callback(d, w, h, play); });
    m_engine->start_play(path);
    // The speed button's text is the one place the chosen speed is kept, so it's applied anew to
    // each file.
    apply_speed(ui->btn_speed->text());
    if (show_display) {
        m_display->setGeometry(display_rect);
        m_display->show();
    }
    ui->slider->set_value(0);
    if (cfile::is_exist_file(path)) {
        MediaInfoReader reader;
        reader.openFileStream(path.toUtf8().constData());
        // An unreadable file counts as one of no length.
        m_media_duration = qint64(qMax(0, reader.getFileDuration())) * 1000;
        // The slider counts in milliseconds: a 12 second file gets the range 0 to 12000 and the
        // text 00:00:00/00:00:12. A length of zero leaves the maximum at 0, which
        // on_play_progress_change checks for before dividing.
        ui->slider->setRange(0, int(m_media_duration));
        ui->lab_progress->setText(time_text(0) + "/" + time_text(m_media_duration / 1000));
        reader.closeFileStream();
    }

    switch (cfile::get_media_type(path)) {
    // A picture has nothing to play, seek or trim, so these controls go off and the progress text
    // is set back to zero. Full screen stays available.
    case 2:
        ui->slider->setEnabled(false);
        ui->btn_play->setEnabled(false);
        ui->btn_volume->setEnabled(false);
        ui->btn_capture->setEnabled(false);
        ui->btn_speed->setEnabled(false);
        ui->lab_progress->setEnabled(false);
        ui->lab_mask->hide();
        ui->lab_cover_music->hide();
        ui->btn_crop->setEnabled(false);
        set_playbtn_style(true);
        m_follow = false;
        ui->lab_progress->setText("00:00:00/00:00:00");
        return;
    case 1:
        ui->btn_capture->setEnabled(false);
        ui->lab_mask->setStyleSheet("background:#9C9C9C;");
        ui->lab_mask->show();
        ui->lab_cover_music->show();
        // Stacks the layers for sound from bottom to top: display, grey mask, music cover.
        m_display->stackUnder(ui->lab_mask);
        ui->lab_mask->stackUnder(ui->lab_cover_music);
        set_playbtn_style(start_paused);
        break;
    default:
        ui->lab_mask->setStyleSheet("background:black;");
        ui->lab_mask->hide();
        ui->lab_cover_music->hide();
        set_playbtn_style(start_paused);
        break;
    }
    LOG(INFO) << "runing play finish line";
}

// Clearing the path matters as much as stopping: later slider changes, deletes and renames then no
// longer take the old file for the current one.
void record_mdk_player::stop() {
    m_engine->stop_play();
    m_media_path.clear();
}

// Nothing to do: outside full screen the display is a child of ui->widget and follows the window
// as it's dragged.
void record_mdk_player::move_event(QPoint) {}

void record_mdk_player::set_controls_enabled(bool enabled, bool with_crop) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->slider, ui->btn_play, ui->btn_volume, ui->btn_capture,
                                                      ui->btn_speed, ui->lab_progress, ui->btn_full})
        w->setEnabled(enabled);
    if (with_crop)
        ui->btn_crop->setEnabled(enabled);
}

// Hands each frame to the display, and on the first frame of a paused start also asks for the
// pause. Waiting for that frame means a still picture is on show instead of an empty display. The
// number guards only the pause; frames are passed on whichever play they belong to.
void record_mdk_player::video_callback(unsigned char* data, int width, int height, unsigned play) {
    if (play == m_play_count && m_pending_pause && !m_first_frame) {
        m_pending_pause = false;
        m_first_frame = true;
        // Queued: by the time it runs, the user may have started another media.
        QMetaObject::invokeMethod(
            this, [this, play] {
                if (play == m_play_count) on_set_pause();
            },
            Qt::QueuedConnection);
    }
    m_display->input_data(data, width, height, false);
}

// Turns engine events into queued calls, so the handlers run from this object's event loop and not
// inside the engine's callback. The slots are found by name at run time: renaming one without
// changing its string still compiles, but the call then fails.
void record_mdk_player::vlc_event_callback(vlc_event event, float value) {
    switch (event) {
    case vlc_playing:
        QMetaObject::invokeMethod(this, "on_playing", Qt::QueuedConnection);
        break;
    case vlc_end_reached:
        QMetaObject::invokeMethod(this, "on_play_finish", Qt::QueuedConnection);
        break;
    case vlc_position:
        QMetaObject::invokeMethod(this, "on_set_slider", Qt::QueuedConnection, Q_ARG(float, value));
        break;
    case vlc_error:
        QMetaObject::invokeMethod(this, "on_play_error", Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void record_mdk_player::on_playing() {
    if (!m_engine)
        return;
    // A sound file has no first frame to pause on: it pauses at its start here.
    if (m_pending_pause && cfile::get_media_type(m_media_path) == 1) {
        m_pending_pause = false;
        m_engine->pause(true);
        m_engine->set_seek(0);
        // Returns without setting the volume; on_click_play does that when the user starts the
        // file.
        return;
    }
    // A video still waiting for its first frame skips this as well, so its volume is also set by
    // on_click_play.
    if (!m_pending_pause) {
        m_engine->set_volume(m_volume_level);
        LOG(INFO) << "on_playing,set_volume:" << m_volume_level;
    }
}

void record_mdk_player::on_play_finish() {
    ui->slider->set_value(0);
    set_playbtn_style(true);
    // Loads the same file again, paused at its start, so the play button can run it once more.
    play(m_media_path, true, false);
}

void record_mdk_player::on_set_slider(float value) {
    // The value is a fraction of the whole: 0.25 with a maximum of 12000 puts the slider at 3000.
    if (m_follow)
        ui->slider->set_value(int(ui->slider->maximum() * value));
}

// Ends a pending pause and the slider's following, then locks the controls that need a working
// file. The message stays until the next play() hides it and enables the controls again.
void record_mdk_player::on_play_error() {
    m_pending_pause = false;
    m_follow = false;
    set_playbtn_style(true);
    ui->slider->setEnabled(false);
    ui->btn_play->setEnabled(false);
    ui->btn_capture->setEnabled(false);
    ui->btn_speed->setEnabled(false);
    m_error_label->setText(tr("This file cannot be played."));
    m_error_label->setGeometry(display_rect);
    m_error_label->show();
    m_error_label->raise();
}

void record_mdk_player::on_play_progress_change(int val) {
    const int maximum = ui->slider->maximum();
    if (maximum == 0 || m_media_path.isEmpty())
        return;
    // Widened to 64 bits before multiplying: for a one hour file both factors can reach 3600000,
    // and their product doesn't fit an int. Value 3000 of 12000 with a length of 12000 ms gives
    // second 3.
    const qint64 seconds = (qint64(val) * m_media_duration / maximum) / 1000;
    ui->lab_progress->setText(time_text(seconds) + "/" + time_text(m_media_duration / 1000));
}

void record_mdk_player::on_click_play() {
    if (!m_engine)
        return;
    // Set on each click because a paused start never reached the volume step in on_playing.
    m_engine->set_volume(m_volume_level);
    set_pause(!m_engine->is_pause());
    // Ends the hold that a paused start put on the slider.
    m_follow = true;
}

void record_mdk_player::set_pause(bool pause) {
    if (m_engine)
        m_engine->pause(pause);
    // The button shows the action a click would take, so a paused player shows the play icon.
    set_playbtn_style(pause);
}

void record_mdk_player::set_playbtn_style(bool show_play) {
    ui->btn_play->setStyleSheet(show_play ? m_play_look : m_pause_look);
    ui->btn_play->setToolTips(show_play ? tr("Play") : tr("Pause"));
}

void record_mdk_player::on_set_pause() {
    if (m_engine)
        m_engine->pause(true);
}

// Serves two kinds of object: a press on the picture area, and a release on a label of the speed
// menu, recognised by its "speed" property.
bool record_mdk_player::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui->widget && e->type() == QEvent::MouseButtonPress) {
        // click() does nothing on a disabled button, so pictures and files that failed to play
        // ignore the press.
        ui->btn_play->click();
    } else if (e->type() == QEvent::MouseButtonRelease && obj->property("speed").isValid()) {
        const QString speed = obj->property("speed").toString();
        ui->btn_speed->setText(speed);
        apply_speed(speed);
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QWidget*>(obj)->parentWidget()))
            menu->close();
        return true;
    }
    return QWidget::eventFilter(obj, e);
}

void record_mdk_player::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
}

void record_mdk_player::set_volume_look(bool muted) {
    m_muted = muted;
    ui->btn_volume->setStyleSheet(muted ? m_mute_look : m_volume_look);
}

void record_mdk_player::on_play_volume_change(int level) {
    // Level 0 counts as muted however it was reached, so dragging down to zero changes the icon
    // too.
    set_volume_look(level == 0);
    if (m_engine)
        m_engine->set_volume(level);
    m_volume_level = level;
}

// Muting keeps the current level in the "val" property before the widget goes to 0, because
// on_play_volume_change overwrites m_volume_level. Muting at 60 stores 60, and the next click sets
// 60 again. If nothing was ever stored, unmuting sets 0.
void record_mdk_player::on_click_volume() {
    set_volume_look(!m_muted);
    if (m_muted) {
        setProperty("val", m_volume_level);
        m_volume->set_value(0);
    } else {
        m_volume->set_value(property("val").isValid() ? property("val").toInt() : 0);
    }
}

// Opens the volume widget when the pointer is over its button and closes it once the pointer
// leaves a larger column around both. Between the two areas nothing changes, so the pointer can
// travel from the button to the widget. The speed button's state serves as the sign that the media
// has playback controls.
void record_mdk_player::on_global_mouse_pos(QPoint point) {
    if (!m_volume || !ui->btn_speed->isEnabled())
        return;
    const QRect button(ui->btn_volume->mapToGlobal(QPoint(0, 0)), ui->btn_volume->size());
    if (button.contains(point) && m_volume->isHidden()) {
        m_volume->show();
        m_volume->raise();
        return;
    }
    // For a button with its top at 600 and a height of 24, and a volume widget 100 high, the
    // column covers rows 520 to 653.
    const QRect column(QPoint(button.left(), button.top() - 80),
                       QPoint(button.right(), button.top() + button.height() + m_volume->height() - 71));
    if (!column.contains(point) && m_volume->isVisible())
        m_volume->hide();
}

void record_mdk_player::apply_speed(const QString& text) {
    QString number = text;
    // "1.25x" becomes 1.25. Text that isn't a number would turn into a rate of 0, so new menu
    // entries must keep this form.
    if (number.endsWith('x'))
        number.chop(1);
    if (m_engine)
        m_engine->set_rate(number.toFloat());
}

void record_mdk_player::on_click_speed() {
    QMenu menu;
    menu.setWindowFlags(menu.windowFlags() | Qt::NoDropShadowWindowHint);
    // The height is four labels of 25 plus the padding of 8 and 7. Another speed needs another 25
    // here, and a larger offset in exec() below.
    menu.setFixedSize(55, 115);
    menu.setStyleSheet(
        "QMenu{background: #F1F4F8;border-radius:2px;padding-top:8px; padding-bottom:7px;border:1px #F1F4F8}");
    const QString chosen =
        "QLabel{font-family: 'Poppins';font-weight: 400;font-size: 14px;color: #FF7D38;background:#F1F4F8;}";
    const QString other =
        "QLabel{font-family: 'Poppins';font-weight: 400;font-size: 14px;color: #797979;background:#F1F4F8;}"
        "QLabel:hover{color: #FFA271;}QLabel:pressed{color: #FF7D38;}";
    for (const char* speed : {"2.0x", "1.5x", "1.25x", "1.0x"}) {
        auto* label = new QLabel(QString::fromLatin1(speed), &menu);
        label->setFixedSize(55, 25);
        label->setAlignment(Qt::AlignCenter);
        // eventFilter knows the label by this property and reads the speed from it.
        label->setProperty("speed", QString::fromLatin1(speed));
        label->setStyleSheet(label->text() == ui->btn_speed->text() ? chosen : other);
        label->installEventFilter(this);
        auto* action = new QWidgetAction(&menu);
        action->setDefaultWidget(label);
        menu.addAction(action);
    }
    // exec() blocks until the menu closes, so the menu can live on the stack and take its labels
    // and actions with it. Going up 120 leaves a gap of 5 above the button for a menu 115 high.
    menu.exec(ui->btn_speed->mapToGlobal(QPoint(0, 0)) - QPoint(0, 120));
}

void record_mdk_player::on_clear_playlist() {
    set_controls_enabled(false, true);
    if (m_engine) {
        // Removed before the black image is drawn, or a late frame could cover it. The next play()
        // registers a callback again.
        m_engine->register_video_cb(nullptr);
        m_engine->stop_play();
    }
    QImage black(900, 506, QImage::Format_RGBA8888);
    black.fill(Qt::black);
    m_display->input_data(black.bits(), black.width(), black.height(), true);
    update();
}

// Stops the engine at once, so the file is no longer playing when its entry is deleted or renamed,
// and locks the controls 200 ms later. A delete also clears the times; a rename leaves them.
void record_mdk_player::entry_going_away(bool reset_progress) {
    m_engine->stop_play();
    QTimer::singleShot(200, this, [this, reset_progress]() {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->slider, ui->btn_play, ui->btn_speed, ui->btn_capture,
                                                          ui->btn_volume, ui->btn_full})
            w->setEnabled(false);
        set_playbtn_style(true);
        ui->slider->set_value(0);
        if (reset_progress)
            ui->lab_progress->setText("00:00:00/00:00:00");
    });
}

void record_mdk_player::on_delete_media(QString path) {
    if (path == m_media_path && m_engine)
        entry_going_away(true);
    // Done for each deleted path, whether or not it's the one loaded.
    picture_conversion::forget(path);
}

// With finish false the engine stops if it has this path loaded; with finish true the given path
// is loaded, paused at its start.
void record_mdk_player::on_rename_media(QString path, bool finish) {
    if (finish) {
        play(path, true, true);
        return;
    }
    if (path == m_media_path && m_engine)
        entry_going_away(false);
}

// The button gets a Leave event by hand, since the window is hidden on sig_crop and the hover look
// could remain. Full screen has to end first: the display is then a window of its own, and hiding
// the library wouldn't hide it.
void record_mdk_player::on_click_crop() {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui->btn_crop, &leave);
    set_pause(true);
    if (m_full_screen)
        on_player_full();
    emit sig_crop(m_media_path);
}

// ---- full screen ------------------------------------------------------------

bool record_mdk_player::wants_sound_cover() const {
    const QString suffix = QFileInfo(m_media_path).suffix();
    return suffix == "mp3" || suffix == "aac" || suffix == "opus";
}

// Switches between the two layouts. Changing a widget's parent or window flags hides it, which is
// why show calls follow these steps in both directions.
void record_mdk_player::on_player_full() {
    const bool cover = wants_sound_cover();
    m_full_screen = !m_full_screen;
    m_display->set_full_screen(m_full_screen);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    if (m_full_screen) {
        m_display->setParent(nullptr);
        m_display->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_display->showFullScreen();
        layout()->removeWidget(ui->widget);
        layout()->removeWidget(ui->ctr_bar);
        ui->ctr_bar->setParent(m_display);
        ui->ctr_bar->show();
        // The bar starts just below the screen's lower edge, and full_screen_animation slides it
        // in.
        ui->ctr_bar->setGeometry(0, screen.height(), screen.width(), ui->ctr_bar->height());
        m_volume->setParent(m_display);
        m_volume->move(screen.width() - 160, screen.height() - ui->ctr_bar->height() - 15);
        m_volume->hide();
        if (cover) {
            if (!m_music_cover)
                m_music_cover = new music_background(m_display);
            m_music_cover->stackUnder(ui->ctr_bar);
            m_music_cover->setGeometry(0, 0, screen.width(), screen.height());
            m_music_cover->show();
        }
        m_display->activateWindow();
        m_display->setFocus();
        return;
    }
    // A running slide must end before the bar returns to the layout, or it would go on moving it.
    if (m_bar_animation) {
        m_bar_animation->stop();
        m_bar_animation->deleteLater();
        m_bar_animation = nullptr;
    }
    ui->ctr_bar->setParent(this);
    m_volume->setParent(this);
    m_volume->move(volume_pos);
    m_volume->hide();
    m_display->setWindowFlags(Qt::SubWindow);
    m_display->showNormal();
    // Also resets the window flags, making the display an ordinary child again, placed on top of
    // its siblings. That's why it's put back under the mask for sound, and the error label raised,
    // further down.
    m_display->setParent(ui->widget);
    m_display->setGeometry(display_rect);
    m_display->show();
    layout()->addWidget(ui->widget);
    layout()->addWidget(ui->ctr_bar);
    ui->ctr_bar->show();
    if (m_music_cover)
        m_music_cover->hide();
    if (cover) {
        m_display->stackUnder(ui->lab_mask);
        ui->lab_mask->setStyleSheet("background:#9C9C9C;");
        ui->lab_mask->show();
    }
    m_error_label->raise();
}

void record_mdk_player::full_screen_animation(bool show) {
    if (!m_full_screen)
        return;
    const QString type = show ? "enter" : "leave";
    if (m_bar_animation) {
        // A finished animation is kept, so its type still tells where the bar is. Repeated
        // requests for the same direction then end here instead of restarting the slide.
        if (m_bar_animation->property("type").toString() == type)
            return;
        m_bar_animation->stop();
        m_bar_animation->deleteLater();
    }
    const int h = cwgt_utils::get_default_screen_rect(false).height();
    auto* animation = new QPropertyAnimation(ui->ctr_bar, "pos", this);
    animation->setDuration(slide_ms);
    // Starting from the current position lets a reversal in mid-slide continue without a jump.
    animation->setStartValue(ui->ctr_bar->pos());
    if (show) {
        ui->ctr_bar->show();
        // On a screen 1080 high the shown bar rests at 968; the hidden one ends at 1080 and is
        // hidden from 1075 on.
        animation->setEndValue(QPoint(0, h - bar_height));
    } else {
        animation->setEndValue(QPoint(0, h));
        connect(animation, &QPropertyAnimation::valueChanged, ui->ctr_bar, [this, h](const QVariant& value) {
            if (value.toPoint().y() >= h - 5)
                ui->ctr_bar->hide();
        });
    }
    animation->setProperty("type", type);
    animation->start(QAbstractAnimation::KeepWhenStopped);
    m_bar_animation = animation;
}

// ---- snapshot ---------------------------------------------------------------

void record_mdk_player::on_click_capture() {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // File names have a resolution of one second, so a second shot within the same second would
    // get the same name.
    if (m_last_capture_second >= now)
        return;
    m_last_capture_second = now;
    if (m_capture.isRunning())
        return;
    // The record folder and the settings are GUI-thread things: the task gets
    // the finished path.
    cfile::create_record_folder();
    const record_config* config = record_config::instance();
    const QString path = config->record_path + "/picture/" +
                         QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + "." +
                         config->screenshot_format.toLower();
    // The task holds its own reference to the engine, so the engine isn't released in the middle
    // of a snapshot.
    std::shared_ptr<vlc_player> engine = m_engine;
    QPointer<record_mdk_player> self = this;
    m_capture = QtConcurrent::run([engine, path, self]() {
        if (engine)
            engine->snapshot(path);
        // The file's existence is the test of success; without it neither the list nor the
        // thumbnail is touched.
        if (!QFileInfo::exists(path))
            return;
        // Never waits on the GUI thread, and finds out there whether the player still exists.
        QMetaObject::invokeMethod(qApp, [self, path]() {
            if (!self)
                return;
            emit self->sig_add_picture(path);
            self->on_screenshot_animation(path);
        }, Qt::QueuedConnection);
    });
}

void record_mdk_player::on_screenshot_animation(QString path) {
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    const int dw = m_display->width(), dh = m_display->height();
    auto* thumb = new QLabel(m_display);
    // In a display of 930 by 522 the thumbnail sits at (770, 410), 50 pixels from the right and
    // lower edges.
    thumb->setGeometry(dw - 160, dh - 112, 110, 62);
    thumb->setPixmap(picture.scaled(110, 62, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    thumb->show();
    thumb->raise();
    QPointer<QLabel> label = thumb;
    // The label belongs to the display and may be gone after this second, hence the QPointer. The
    // mode is read only now, as full screen may have been switched meanwhile.
    QTimer::singleShot(1000, this, [this, label, dw, dh]() {
        if (!label)
            return;
        const QSize area = ui->widget->size();
        const QRect screen = cwgt_utils::get_default_screen_rect(false);
        const QPoint end = m_full_screen ? screen.bottomRight() : QPoint(area.width() - 1, area.height() - 1);
        auto* group = new QParallelAnimationGroup(label);
        auto* shrink = new QPropertyAnimation(label, "geometry", group);
        shrink->setDuration(200);
        shrink->setStartValue(label->geometry());
        shrink->setEndValue(QRect(area.width() - 1, area.height() - 1, 0, 0));
        auto* move = new QPropertyAnimation(label, "pos", group);
        move->setDuration(200);
        move->setStartValue(QPoint(dw - 160, dh - 112));
        move->setEndValue(end);
        group->addAnimation(shrink);
        group->addAnimation(move);
        // The group is a child of the label, so deleting the label removes the animations too.
        connect(group, &QAbstractAnimation::finished, label, &QObject::deleteLater);
        group->start();
    });
}
