#include "window_shaper.h"

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Set on windows of other kinds (and of the widgets library) to be cut as well.
const char* const shape_property = "shapedWindow";

// The frameless kinds of this program that paint rounded panels (or bubbles),
// and any other window that asks for it with the property "shapedWindow".
bool is_shaped_kind(const QWidget* w) {
    return w->isWindow() && w->testAttribute(Qt::WA_TranslucentBackground) &&
           (w->inherits("BaseDialog") || w->inherits("base_dlg") || w->inherits("base_wgt") ||
            w->inherits("QMenu") || w->inherits("arrow_tip_wgt") || w->property(shape_property).toBool());
}

bool ask_compositor_running() {
    static xcb_connection_t* connection = nullptr;
    static int screen = 0;
    if (!connection) {
        connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return true;
        }
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool running = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    return running;
}

}  // namespace

window_shaper::window_shaper(QObject* parent) : QObject(parent) {}

void window_shaper::install() {
    static window_shaper* shaper = nullptr;
    if (shaper || !qApp)
        return;
    shaper = new window_shaper(qApp);
    qApp->installEventFilter(shaper);
}

void window_shaper::shape_to_paint(QWidget* window) {
    window->setProperty(shape_property, true);
}

bool window_shaper::compositor_running() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // A compositor may come and go while the program runs; the cursor effects ask
    // with every pointer move.
    static QElapsedTimer asked;
    static bool answer = true;
    if (!asked.isValid() || asked.elapsed() > 1000) {
        answer = ask_compositor_running();
        asked.start();
    }
    return answer;
}

void window_shaper::shape(QWidget* window) {
    if (!window || !window->isVisible())
        return;
    if (compositor_running()) {
        if (!window->mask().isEmpty())
            window->clearMask();
        return;
    }
    // The layout may still owe the new size to the panels inside.
    if (window->layout())
        window->layout()->activate();
    QImage painted(window->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // Rendering keeps to the old cut; the whole window is measured.
    window->clearMask();
    window->render(&painted, QPoint(), QRegion(window->rect()), QWidget::DrawChildren);
    // Without a compositor a half-transparent pixel shows its colour darkened
    // toward black (a dark fringe, a hard dark shadow edge): only what is
    // wholly opaque stays.
    QImage alpha = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(alpha.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x)
            if (qAlpha(line[x]) != 255)
                line[x] = 0;
    }
    const QBitmap opaque = QBitmap::fromImage(alpha.createAlphaMask(Qt::ThresholdAlphaDither));
    const QRegion region(opaque);
    if (!region.isEmpty())
        window->setMask(region);
}

void window_shaper::schedule(QWidget* window) {
    if (m_pending.contains(window))
        return;
    m_pending.insert(window);
    QPointer<QWidget> guard(window);
    // After the show or resize has been laid out and styled.
    QTimer::singleShot(0, this, [this, window, guard] {
        m_pending.remove(window);
        if (guard)
            shape(guard);
    });
}

bool window_shaper::eventFilter(QObject* obj, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((t == QEvent::Show || t == QEvent::Resize) && obj->isWidgetType()) {
        auto* w = static_cast<QWidget*>(obj);
        if (is_shaped_kind(w))
            schedule(w);
    }
    return QObject::eventFilter(obj, event);
}
