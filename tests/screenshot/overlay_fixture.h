/*
 * Shows a capture_screen whose picture comes from a fixed 800 x 600 image instead of the desktop,
 * and drives it with mouse gestures. The grab source is shared by the class, so it is set before
 * the overlay is made and emptied again afterwards.
 */
#pragma once
// A screenshot overlay over a frozen picture the test makes: every pixel tells
// its place, so crops can be checked exactly.

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include "../custom_wgt/mouse_helpers.h"
#include "capture_screen.h"

// Red and green repeat every 256 pixels, so blue carries the block: (300, 10) gives (44, 10, 100).
inline QColor frozen_colour(int x, int y) { return QColor(x % 256, y % 256, (x / 256) * 60 + (y / 256) * 20 + 40); }

inline QPixmap frozen_picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, frozen_colour(x, y));
    return QPixmap::fromImage(image);
}

struct overlay_fixture {
    capture_screen* overlay;
    QSignalSpy* finished;

    overlay_fixture() {
        static const QPixmap frozen = frozen_picture(QSize(800, 600));
        capture_screen::set_grab_source([] { return frozen; });
        overlay = new capture_screen(nullptr);
        overlay->show();
        finished = new QSignalSpy(overlay, &capture_screen::sig_capture_finish);
    }
    ~overlay_fixture() {
        delete finished;
        delete overlay;
        capture_screen::set_grab_source({});
    }
    void select(QPoint from, QPoint to) {
        mouse::press(overlay, from);
        mouse::move(overlay, (from + to) / 2, Qt::LeftButton);
        mouse::move(overlay, to, Qt::LeftButton);
        mouse::release(overlay, to);
        overlay->grab();  // paints: the handles' hit areas are set by painting
    }
    // Unlike select, hovers over the start before pressing. The grab at the end repaints, so the
    // next gesture meets handles at their new places.
    void drag(QPoint from, QPoint to) {
        mouse::move(overlay, from);
        mouse::press(overlay, from);
        mouse::move(overlay, (from + to) / 2, Qt::LeftButton);
        mouse::move(overlay, to, Qt::LeftButton);
        mouse::release(overlay, to);
        overlay->grab();
    }
};
