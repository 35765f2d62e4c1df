/*
 * Answers geometry questions about the primary screen and fits label texts to their space. The
 * placement rules work on plain rectangles, and thin wrappers feed them the primary screen.
 * Without a screen the lookups fall back to ratio 1.0, an empty rectangle or direction 2.
 * fit_label_texts stands apart, as it changes the widgets it is given.
 */
#include "cwgt_utils.h"

#include <QLabel>
#include <QLayout>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
qreal primary_ratio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
}  // namespace

QRect cwgt_utils::scaled_rect(const QRect& rect, qreal ratio) {
    // Each of the four values is cut toward zero on its own: a width of 3 at ratio 1.5 becomes 4.
    return QRect(static_cast<int>(rect.x() * ratio), static_cast<int>(rect.y() * ratio),
                 static_cast<int>(rect.width() * ratio), static_cast<int>(rect.height() * ratio));
}

QRect cwgt_utils::get_default_screen_rect(bool device) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    const QRect geometry = screen->geometry();
    return device ? scaled_rect(geometry, screen->devicePixelRatio()) : geometry;
}

QRect cwgt_utils::device_pixel_ratio(QRect rect) {
    return scaled_rect(rect, primary_ratio());
}

QPoint cwgt_utils::get_pixel_ratio_point(QPoint point) {
    const qreal ratio = primary_ratio();
    return QPoint(static_cast<int>(point.x() / ratio), static_cast<int>(point.y() / ratio));
}

QString cwgt_utils::elided_text(const QString& text, const QFont& font, int width) {
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QPoint cwgt_utils::ctrlbar_position(const QRect& screen, const QRect& region) {
    // Below the region is tried first, then above it, then inside its lower edge. On a 1920x1080
    // screen at the origin, a region ending at right 1499, bottom 899 leaves 181, so the bar goes
    // to 875, 909. A full-screen region leaves 1 and has top 0, so the bar goes inside, to 1279,
    // 969.
    const int below = screen.bottom() - region.bottom() - screen.top() + 1;
    int x = 0;
    int y = 0;
    if (below >= 61) {
        y = region.bottom() + 10;
        x = region.right() - 625;
    } else if (region.top() >= 61) {
        y = region.top() - 75;
        x = region.right() - 625;
    } else {
        y = region.bottom() - 110;
        x = region.right() - 640;
    }
    // Narrow regions near the left edge would give a negative x, so it is held at 0; y is returned
    // as computed.
    return QPoint(x < 0 ? 0 : x, y);
}

QPoint cwgt_utils::get_record_ctrlbar_rect(QRect region) {
    return ctrlbar_position(get_default_screen_rect(false), region);
}

int cwgt_utils::taskbar_direction(const QRect& geometry, const QRect& available) {
    const int vertical = std::abs((geometry.bottom() - geometry.top()) - (available.bottom() - available.top()));
    const int horizontal = std::abs((geometry.right() - geometry.left()) - (available.right() - available.left()));
    // The larger loss of space tells the axis, and where the free area starts tells the side. A
    // 1080 high screen with 1040 free from top 0 gives 3; free from top 40 gives 1. With no loss
    // at all the test fails and a free area starting at left 0 gives 2.
    if (vertical > horizontal)
        return available.top() <= 0 ? 3 : 1;
    return available.left() <= 0 ? 2 : 0;
}

int cwgt_utils::get_taskbar_direction() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 2;
    return taskbar_direction(screen->geometry(), screen->availableGeometry());
}

QRect cwgt_utils::get_app_geometry(void*) {
    return QRect();
}

void* cwgt_utils::get_window_hwnd(const QString&) {
    return nullptr;
}

int cwgt_utils::get_system_taskbar_height() {
    return 0;
}

void cwgt_utils::get_system_taskbar_width() {}

void cwgt_utils::active_widget(void*) {}

void cwgt_utils::is_desktop_icon(bool) {}

void cwgt_utils::is_desktop_taskbar(bool) {}

void cwgt_utils::fit_label_texts(QWidget* root) {
    if (!root)
        return;
    // Polishing applies the style's font first; measuring earlier could use the wrong metrics.
    root->ensurePolished();
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* parent = label->parentWidget();
        if (!parent || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        label->ensurePolished();
        const auto laid_out = [](QWidget* w) {
            QWidget* p = w->parentWidget();
            return p && p->layout() && p->layout()->indexOf(w) >= 0;
        };
        // A layout sizes what it holds.
        if (laid_out(label))
            continue;
        const QMargins m = label->contentsMargins();
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                label->resize(label->width(), need);
            continue;
        }
        const int need = label->fontMetrics().horizontalAdvance(label->text()) + m.left() + m.right() + 2;
        if (need <= label->width())
            continue;
        // Widening keeps the centre: a label at x 100, width 80, needing 120 in a 400 wide parent
        // has centre 139 and moves to x 79. The width never exceeds the parent's, which keeps the
        // upper bound at 0 or more.
        if (label->alignment() & Qt::AlignHCenter) {
            const int width = qMin(need, parent->width());
            const int centre = label->geometry().center().x();
            const int left = qBound(0, centre - width / 2, parent->width() - width);
            label->setGeometry(left, label->y(), width, label->height());
            // A parent too narrow for the whole text leaves the label at full parent width, and
            // the text is elided below.
            if (width >= need)
                continue;
        }
        // The tool tip must be taken before setText replaces the whole text with the elided one.
        label->setToolTip(label->text());
        label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight,
                                                       label->width() - m.left() - m.right()));
    }
}
