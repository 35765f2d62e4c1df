/*
 * Captures one picture from a source or the engine's whole scene, saves it, adds it to the library
 * and shows a short preview. The capture is spread over three engine ticks counted by m_stage,
 * then a queued call moves the work to the object's own thread for the file and the widgets. A
 * picture that already exists enters at stage 3 and goes straight to saving. The object has to be
 * created with new, since it ends its own life through deleteLater.
 */
#include "obs_screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>

#include <glog/logging.h>

#include <cstring>

#include "autoclosefloattip.h"
#include "cfile.h"
#include "cwgt_utils.h"
#include "disk_write.h"
#include "ganalytics.h"
#include "sqlite.h"

obs_screenshot::obs_screenshot(obs_source_t* source, QString path) : QObject(nullptr), m_path(std::move(path)) {
    // Set before the tick callback is added, because a tick may come from the engine's thread at
    // once. A weak reference does not keep the source alive.
    if (source) m_weak_source = obs_source_get_weak_source(source);
    obs_add_tick_callback(ScreenshotTick, this);
    GAnalytics::instance()->sendEvent("recording_action_bar");
}

// Starting at stage 3 means there is nothing to capture, so no tick callback is added.
obs_screenshot::obs_screenshot(QImage image, QString path)
    : QObject(nullptr), m_path(std::move(path)), m_image(std::move(image)), m_stage(3) {}

// Saves before it returns and may touch the clipboard and widgets, so it belongs on the GUI
// thread.
void obs_screenshot::save(const QImage& image, const QString& path) {
    if (image.isNull()) {
        LOG(INFO) << "engine screenshot: no picture for " << path.toStdString();
        return;
    }
    (new obs_screenshot(image, path))->MuxAndFinish();
}

obs_screenshot::~obs_screenshot() {
    obs_enter_graphics();
    gs_stagesurface_destroy(m_stagesurf);
    gs_texrender_destroy(m_texrender);
    obs_leave_graphics();
    obs_remove_tick_callback(ScreenshotTick, this);
    obs_weak_source_release(m_weak_source);
}

void obs_screenshot::ScreenshotTick(void* param, float) {
    auto* self = static_cast<obs_screenshot*>(param);
    if (self->m_stage == 3) return;
    obs_enter_graphics();
    // One stage a tick: draw, ask for the copy to memory, then read it. The gap gives the graphics
    // card time to finish the copy before it is mapped, where mapping at once could stall
    // rendering.
    switch (self->m_stage) {
        case 0: self->Screenshot(); break;
        case 1: self->Download(); break;
        case 2: self->Copy(); break;
        default: break;
    }
    obs_leave_graphics();
    ++self->m_stage;
}

void obs_screenshot::Screenshot() {
    // Gives a strong reference, released below, or null when the source is gone; the whole scene
    // is then captured instead.
    obs_source_t* source = obs_weak_source_get_source(m_weak_source);
    if (source) {
        m_cx = obs_source_get_base_width(source);
        m_cy = obs_source_get_base_height(source);
    } else {
        obs_video_info ovi = {};
        obs_get_video_info(&ovi);
        m_cx = ovi.base_width;
        m_cy = ovi.base_height;
    }
    if (!m_cx || !m_cy) {
        blog(LOG_WARNING, "Cannot screenshot, invalid target size");
        obs_remove_tick_callback(ScreenshotTick, this);
        m_stage = 2;  // raised to 3 on return: nothing more on this thread
        QMetaObject::invokeMethod(this, "deleteLater", Qt::QueuedConnection);
        obs_source_release(source);
        return;
    }
    m_texrender = gs_texrender_create(GS_RGBA, GS_ZS_NONE);
    m_stagesurf = gs_stagesurface_create(m_cx, m_cy, GS_RGBA);
    if (gs_texrender_begin(m_texrender, m_cx, m_cy)) {
        vec4 zero;
        vec4_zero(&zero);
        gs_clear(GS_CLEAR_COLOR, &zero, 0.0f, 0);
        gs_ortho(0.0f, float(m_cx), 0.0f, float(m_cy), -100.0f, 100.0f);
        gs_blend_state_push();
        // One and zero replace the target's pixels with the drawn ones, alpha included, instead of
        // mixing them with the cleared background.
        gs_blend_function(GS_BLEND_ONE, GS_BLEND_ZERO);
        if (source) {
            obs_source_inc_showing(source);
            obs_source_video_render(source);
            obs_source_dec_showing(source);
        } else {
            obs_render_main_texture();
        }
        gs_blend_state_pop();
        gs_texrender_end(m_texrender);
    }
    obs_source_release(source);
}

void obs_screenshot::Download() { gs_stage_texture(m_stagesurf, gs_texrender_get_texture(m_texrender)); }

void obs_screenshot::Copy() {
    m_image = QImage(int(m_cx), int(m_cy), QImage::Format_RGBX8888);
    uint8_t* data = nullptr;
    uint32_t linesize = 0;
    if (gs_stagesurface_map(m_stagesurf, &data, &linesize)) {
        // Rows on the card may be padded, so reading steps by linesize while the copy takes the
        // shorter length. A width of 1366 needs 5464 bytes; with a linesize of 5632, the last 168
        // of a row are skipped.
        const int row_bytes = m_image.bytesPerLine();
        for (uint32_t y = 0; y < m_cy; ++y)
            std::memcpy(m_image.scanLine(int(y)), data + size_t(y) * linesize,
                        size_t(std::min<uint32_t>(linesize, uint32_t(row_bytes))));
        gs_stagesurface_unmap(m_stagesurf);
    }
    QMetaObject::invokeMethod(this, "Save", Qt::QueuedConnection);
    obs_remove_tick_callback(ScreenshotTick, this);
}

void obs_screenshot::Save() { QTimer::singleShot(10, this, &obs_screenshot::MuxAndFinish); }

// Both ways out call deleteLater, so the object must not be used after this.
void obs_screenshot::MuxAndFinish() {
    write_failure why = write_failure::none;
    if (!disk_write::save_picture(m_image, m_path, &why)) {
        // No row or preview for a file that is not there; the picture is not
        // lost: it goes to the clipboard, and a toast that takes no input
        // (a recording runs) says so.
        LOG(INFO) << "engine screenshot not saved (" << int(why) << "): " << m_path.toStdString();
        QApplication::clipboard()->setImage(m_image);
        AutoCloseFloatTip::error(nullptr, disk_write::picture_failure_text(why, m_path), false, 5000);
        deleteLater();
        return;
    }

    QString size;
    cfile::get_file_size(m_path, size);
    QJsonObject extend{{"size", size}, {"type", 2}};
    if (!sqlite::instance()->insert_media(m_path, QString::fromUtf8(QJsonDocument(extend).toJson(QJsonDocument::Compact))))
        LOG(INFO) << "engine screenshot not added to the library: " << m_path.toStdString();

    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    const int w = screen.width();
    const int h = screen.height();
    QPixmap pixmap;
    // Loaded back from the file, so a preview appears just for a picture that can be read from
    // disk.
    if (pixmap.load(m_path)) {
        auto* label = new QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        label->setObjectName("engine_screenshot_preview");
        // QRect counts both corner points, so the label is 220x124. On a 1920x1080 screen it runs
        // from (1650, 906) to (1869, 1029).
        label->setGeometry(QRect(QPoint(w - 270, h - 174), QPoint(w - 51, h - 51)));
        label->setPixmap(pixmap.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        label->show();
        const QPoint corner = screen.bottomRight();
        // The preview outlives this object, so the lambda captures values and not this. With the
        // label as context, the timer does nothing if the label goes first.
        QTimer::singleShot(preview_stand_ms, label, [label, corner, w, h] {
            auto* group = new QParallelAnimationGroup(label);
            auto* shrink = new QPropertyAnimation(label, "geometry", group);
            shrink->setDuration(preview_shrink_ms);
            shrink->setStartValue(label->geometry());
            shrink->setEndValue(QRect(corner, QSize(0, 0)));
            auto* move = new QPropertyAnimation(label, "pos", group);
            move->setDuration(preview_shrink_ms);
            move->setStartValue(QPoint(w - 270, h - 174));
            move->setEndValue(corner);
            group->addAnimation(shrink);
            group->addAnimation(move);
            // Deleting the label also deletes the group and both animations, which are its
            // children.
            QObject::connect(group, &QAbstractAnimation::finished, label, &QObject::deleteLater);
            group->start();
        });
    }
    deleteLater();
}
