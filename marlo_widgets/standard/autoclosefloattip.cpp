/*
 * Shows short messages as toasts: each public function picks an icon and colours and hands them to
 * showToast(), which blocks until the toast closes or returns at once, depending on modal.
 */
#include "autoclosefloattip.h"

#include <QPixmap>

#include "toastwidget.h"

namespace {

QWidget* showToast(QWidget* parent, const QString& text, const QPixmap& icon, const QColor& fill,
               const QColor& border, const QColor& textColor, bool modal, int msec) {
    auto* toast = new ToastWidget(text, icon, fill, border, textColor, msec, parent);
    // Nobody keeps a handle on a toast, so it goes once it has closed.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) {
        toast->exec();
        // The toast deletes itself on closing, so its pointer would be stale by now.
        return nullptr;
    }
    toast->show();
    return toast;
}

}  // namespace

QWidget* AutoCloseFloatTip::error(QWidget* parent, const QString& text, bool modal, int msec) {
    return showToast(parent, text, QPixmap(QStringLiteral(":/image/msg_failed_icon@2x.png")), QColor("#FEF0F0"),
              QColor("#FDE2E2"), QColor("#F85959"), modal, msec);
}

QWidget* AutoCloseFloatTip::success(QWidget* parent, const QString& text, bool modal, int msec) {
    return showToast(parent, text, QPixmap(QStringLiteral(":/image/msg_success_icon@2x.png")), QColor("#F0F9EB"),
              QColor("#E1F3D8"), QColor("#42C546"), modal, msec);
}

QWidget* AutoCloseFloatTip::message(QWidget* parent, const QString& text, bool modal, int msec) {
    // Black with alpha 204 of 255, which is 80 percent opaque; fill and border share it.
    const QColor dark(0, 0, 0, 204);
    return showToast(parent, text, QPixmap(), dark, dark, QColor("#FFFFFF"), modal, msec);
}
