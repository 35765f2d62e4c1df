/*
 * Lays a widget over another one and ties its visibility to windows chosen by object name. An
 * event filter on the application sees their show and hide events and shows or hides the mask to
 * match.
 */
#include "mask_wgt.h"

#include <QApplication>
#include <QEvent>

#include "ui_mask_wgt.h"

mask_wgt* mask_wgt::s_instance = nullptr;

namespace {
constexpr Qt::WindowFlags mask_flags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
}

mask_wgt::mask_wgt(QStringList names, QWidget* main_widget, QWidget* parent)
    : QDialog(parent), ui(new Ui::MaskWidget) {
    ui->setupUi(this);
    setWindowFlags(mask_flags);
    qApp->installEventFilter(this);
    // setParent() hides the widget and makes it a child, so move(0, 0) is relative to main_widget
    // and show() must come afterwards.
    setParent(main_widget);
    if (main_widget) {
        setFixedSize(main_widget->size());
        move(0, 0);
    }
    m_names = std::move(names);
    show();
}

mask_wgt::mask_wgt(QWidget* parent) : QDialog(parent), ui(new Ui::MaskWidget) {
    ui->setupUi(this);
    hide();
    setWindowFlags(mask_flags);
    qApp->installEventFilter(this);
}

mask_wgt::~mask_wgt() {
    delete ui;
}

mask_wgt* mask_wgt::instance() {
    if (!s_instance)
        s_instance = new mask_wgt(nullptr);
    return s_instance;
}

void mask_wgt::setMainWidget(QWidget* w) {
    setParent(w);
    if (w) {
        // Copies the size as it is now.
        setFixedSize(w->size());
        move(0, 0);
    }
    setVisible(w != nullptr);
}

QStringList mask_wgt::names() const {
    return m_names;
}

void mask_wgt::setNames(const QStringList& names) {
    m_names = names;
}

bool mask_wgt::eventFilter(QObject* obj, QEvent* e) {
    const QEvent::Type type = e->type();
    // The mask's own show and hide events pass through this filter too, hence the obj != this
    // test.
    if ((type == QEvent::Show || type == QEvent::Hide) && obj != this &&
        m_names.contains(obj->objectName(), Qt::CaseSensitive)) {
        if (type == QEvent::Show) {
            show();
            if (auto* w = qobject_cast<QWidget*>(obj)) {
                w->activateWindow();
                w->setFocus(Qt::ActiveWindowFocusReason);
                // Works only when w and the mask have the same parent.
                stackUnder(w);
            }
        } else {
            hide();
        }
    }
    return QDialog::eventFilter(obj, e);
}
