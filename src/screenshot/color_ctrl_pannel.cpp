/*
 * Gives the colour and size popups their common behaviour: two groups of buttons, one for colour
 * and one for size, feed the stored pair m_color and m_size. A click reaches the handler from
 * wire_group, which settles the checks and passes the button to the subclass's set_color_and_size;
 * apply_pick turns a button into a stored value and emits the pair. init_popup finds the buttons
 * by object name, so they must exist as children before it runs.
 */
#include "color_ctrl_pannel.h"

#include <QApplication>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "floating_window.h"

color_ctrl_pannel::color_ctrl_pannel(QWidget* parent) : base_wgt(parent) {}

QColor color_ctrl_pannel::colour_of(const QString& object_name) {
    static const QMap<QString, QColor> colours{
        {"btn_red", QColor("#F14B48")},   {"btn_yellow", QColor("#FEC609")}, {"btn_green", QColor("#34BD4B")},
        {"btn_blue", QColor("#336DF3")},  {"btn_black", QColor("#000000")},  {"btn_gray", QColor("#8E959F")},
        {"btn_white", QColor("#ffffff")}};
    // An unknown name yields a default QColor, which is invalid; apply_pick relies on this to
    // ignore buttons that are neither a size nor a colour.
    return colours.value(object_name);
}

void color_ctrl_pannel::wire_group(const QList<QPushButton*>& group) {
    for (QPushButton* button : group) {
        const QString name = button->objectName();
        connect(button, &QPushButton::clicked, this, [this, group, name] {
            QPushButton* picked = nullptr;
            for (QPushButton* b : group) {
                // setChecked does not emit clicked, so this loop cannot start the handler again.
                // It also checks the picked button again if the click had just unchecked it.
                b->setChecked(b->objectName() == name);
                if (b->objectName() == name)
                    picked = b;
            }
            set_color_and_size(picked);
        });
    }
}

void color_ctrl_pannel::init_popup(QWidget* panel, int width, QMap<QString, int> sizes,
                                   const QString& default_size) {
    m_panel = panel;
    m_sizes = std::move(sizes);
    // A pick must not take the keyboard from the window being drawn on, and the
    // popup floats with its bar over the overlays.
    setWindowFlags(Qt::WindowDoesNotAcceptFocus);
    floating_window::make(this, floating_window::layer_popups);
    setFixedWidth(width);
    // No taller than its panel: below it there is nothing to show.
    resize(width, panel->height());
    setAttribute(Qt::WA_TranslucentBackground);
    QList<QPushButton*> colours, sizes_group;
    for (const char* name : {"btn_red", "btn_yellow", "btn_green", "btn_blue", "btn_black", "btn_gray", "btn_white"})
        colours << findChild<QPushButton*>(QLatin1String(name));
    for (auto it = m_sizes.cbegin(); it != m_sizes.cend(); ++it)
        sizes_group << findChild<QPushButton*>(it.key());
    wire_group(colours);
    wire_group(sizes_group);
    // Defaults are checked directly: nothing is reported.
    colours.first()->setChecked(true);
    findChild<QPushButton*>(default_size)->setChecked(true);
    // Must equal the btn_red entry of colour_of, since that button is the first in the list and
    // was checked above.
    m_color = QColor("#F14B48");
    m_size = m_sizes.value(default_size);
}

void color_ctrl_pannel::panel_size(int& width, int& height) const {
    width = m_panel->width();
    height = m_panel->height();
}

void color_ctrl_pannel::paintEvent(QPaintEvent*) { paint_pointer(); }

// Size names are tried before colours. A null or unknown button changes nothing, yet the current
// pair is still emitted.
void color_ctrl_pannel::apply_pick(QPushButton* button) {
    if (button) {
        const QString name = button->objectName();
        if (m_sizes.contains(name))
            m_size = m_sizes.value(name);
        else if (colour_of(name).isValid())
            m_color = colour_of(name);
    }
    emit sig_choose_color_and_size(m_color, m_size);
}

// With m_arrow_pos at 20 the corners are (24,20), (24,30) and (28,25), so the tip points right,
// halfway down the 10-pixel edge.
void color_ctrl_pannel::paint_pointer() {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(92, 92, 92);
    painter.setPen(grey);
    painter.setBrush(grey);
    QPainterPath triangle;
    triangle.moveTo(24, m_arrow_pos);
    triangle.lineTo(24, m_arrow_pos + 10);
    triangle.lineTo(28, m_arrow_pos + 5);
    triangle.closeSubpath();
    painter.drawPath(triangle);
}

void color_ctrl_pannel::enterEvent(QEvent* event) {
    // Override cursors form a stack: this push is matched by the single pop in leaveEvent.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    base_wgt::enterEvent(event);
}

void color_ctrl_pannel::leaveEvent(QEvent* event) {
    QApplication::restoreOverrideCursor();
    base_wgt::leaveEvent(event);
}
