/*
 * Shows a chosen webcam in a floating window above the desktop, with a hint bubble that follows
 * it. switch_webcam drives everything: it ends the old capture, picks a size and rate, starts a
 * new capture and sets up the bubble and its timer. Frames arrive on the capture thread and go
 * straight to the display. That is why the display is made before the first capture, is hidden and
 * not deleted when the webcam goes off, and outlives the capture in the destructor.
 */
#include "desktop_webcam_preview.h"

#include <QTimer>
#include <algorithm>

#include "messagedialog.h"
#include "arrow_tip_wgt.h"
#include "cwgt_utils.h"
#include "record_media_road.h"
#include "record_webcam_frame.h"
#include "webcam_display.h"

desktop_webcam_preview::desktop_webcam_preview(QObject* parent) : QObject(parent) {}

desktop_webcam_preview::~desktop_webcam_preview() {
    // The capture thread stops before the display it feeds goes.
    close_capture();
    delete m_hint;
    delete m_display;
}

arrow_tip_wgt* desktop_webcam_preview::hint() const {
    return m_hint;
}

QTimer* desktop_webcam_preview::hint_timer() const {
    return m_timer;
}

void desktop_webcam_preview::close_capture() {
    if (!m_capture)
        return;
    // Closed before it is deleted, so that no frame is delivered from a dying object. The pointer
    // is cleared so that a second call does nothing.
    m_capture->close();
    delete m_capture;
    m_capture = nullptr;
}

void desktop_webcam_preview::switch_webcam(bool open, const QString& name) {
    if (!open) {
        close_capture();
        if (m_display)
            m_display->hide();
        if (m_hint)
            m_hint->hide();
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
        m_timer = nullptr;
        return;
    }
    if (!m_display) {
        m_display = new webcam_display(true, nullptr);
        connect(m_display, &webcam_display::sig_offset, this, &desktop_webcam_preview::on_display_offset);
    }
    close_capture();
    record_media_road* road = record_media_road::current();
    int fps = 30;
    QString resolution;
    middle_resolution(road->camera_list(), name, resolution, fps);
    m_capture = road->new_preview_capture(this);
    // Registered before open, so the first frame already has a receiver.
    m_capture->register_video_cb(
        [this](unsigned char* data, int width, int height) { webcam_video_callback(data, width, height); });
    m_capture->open(name, resolution, fps);
    m_display->show();
    // Only the first showing places the window, 50 px from the right and bottom edges; later ones
    // keep the spot it was left at. A 320 x 180 display on a 1920 x 1080 screen goes to 1550, 850.
    if (m_first) {
        m_first = false;
        const QRect screen = cwgt_utils::get_default_screen_rect(false);
        m_display->move(screen.width() - m_display->width() - 50, screen.height() - m_display->height() - 50);
    }

    if (m_hint)
        m_hint->deleteLater();
    m_hint = new arrow_tip_wgt(nullptr, true);
    set_hint_text();
    // Read after the display has been placed, because the bubble is centred over it.
    const QPoint top_left = m_display->mapToGlobal(QPoint(0, 0));
    m_hint->move(top_left.x() + m_display->width() / 2 - m_hint->width() / 2, top_left.y() - 30);
    m_hint->show();

    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    // A new timer on each switch makes the time count afresh.
    m_timer = new QTimer(parent());
    connect(m_timer, &QTimer::timeout, this, [this]() {
        if (m_hint)
            m_hint->hide();
    });
    m_timer->start(hint_ms);
}

void desktop_webcam_preview::set_hint_text() {
    m_hint->setText(tr("You need to move the camera into the selection range."), true, 16, 8, 4, 4, 2, false);
}

void desktop_webcam_preview::retranslate() {
    if (m_hint)
        set_hint_text();
}

void desktop_webcam_preview::delete_hint() {
    if (m_hint)
        m_hint->deleteLater();
    // deleteLater acts later, so the pointer is cleared now and on_display_offset no longer moves
    // the old bubble.
    m_hint = nullptr;
}

void desktop_webcam_preview::on_display_offset(QPoint offset) {
    if (m_hint)
        m_hint->move(offset.x() + m_display->x() - 16, offset.y() + m_display->y() - 30);
}

void desktop_webcam_preview::webcam_video_callback(unsigned char* data, int width, int height) {
    if (m_display)
        m_display->input_data(data, width, height);
}

void desktop_webcam_preview::middle_resolution(const QList<stCameraInfo>& cameras, const QString& name,
                                               QString& resolution, int& fps) {
    QStringList list;
    QMap<QString, QList<int>> sizes;
    for (const stCameraInfo& camera : cameras) {
        if (camera.description != name)
            continue;
        list << camera.size_map.keys();
        sizes = camera.size_map;
    }
    // Sorted narrowest first, so scanning from the end finds the widest fitting size: of 640, 1280
    // and 1920 it takes 1280. With just 1920 and 2560, first() stays, which is 1920. An unknown
    // camera gives an empty string and leaves fps alone.
    list = record_webcam_frame::sorted_by_width(list);
    resolution = list.isEmpty() ? QString() : list.first();
    for (int i = list.size() - 1; i >= 0; --i) {
        const QStringList parts = list.at(i).split(QLatin1Char('x'));
        if (parts.size() == 2 && parts.first().toInt() <= 1280) {
            resolution = list.at(i);
            break;
        }
    }
    const QList<int> rates = sizes.value(resolution);
    if (!rates.isEmpty())
        fps = *std::max_element(rates.begin(), rates.end());
}

void desktop_webcam_preview::refuse_without_resolution(QWidget* parent) {
    MessageDialog::information(tr("The webcam offers no resolution to record with."), parent);
}
