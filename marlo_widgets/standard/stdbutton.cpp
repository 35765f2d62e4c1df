/*
 * A push button that swaps its icon as the pointer enters, presses, releases and leaves, and shows
 * its own tooltip window. The icon setters only store pixmaps; a stored one appears at the next
 * matching event, so the initial icon must be set separately. The tooltip is created on first use,
 * placed on enter, and hidden on leave or when the button is hidden.
 */
#include "stdbutton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

StdButton::StdButton(QWidget* parent) : QPushButton(parent) {}

StdButton::~StdButton() {
    // The tooltip window has no parent; it may be mid-event, so let the loop free it.
    if (m_tipWindow)
        m_tipWindow->deleteLater();
}

void StdButton::setUseHover(emStdButtonType type) {
    m_hoverMode = type;
}

void StdButton::setUseHoverAndSize(emStdButtonType type, QSize normalSize, QSize hoverSize) {
    // The mode governs only the icon size; the hover pixmap is used on enter whatever the mode.
    m_hoverMode = type;
    m_normalSize = normalSize;
    m_hoverSize = hoverSize;
    setIconSize(normalSize);
}

void StdButton::setNormalIcon(QPixmap pixmap) {
    m_normal = pixmap;
}

void StdButton::setHoverIcon(QPixmap pixmap) {
    m_hover = pixmap;
}

void StdButton::setPressedIcon(QPixmap pixmap) {
    m_pressed = pixmap;
}

void StdButton::setDisabledIcon(QPixmap pixmap) {
    m_disabled = pixmap;
}

void StdButton::setSelect(bool selected) {
    m_selected = selected;
}

bool StdButton::IsSelect() {
    return m_selected;
}

void StdButton::setToolTips(QString text) {
    if (!m_tipWindow) {
        // Outside the window manager's hands, so that showing it neither takes the
        // keyboard nor restacks the windows under the pointer.
        m_tipWindow = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_tipWindow->setAttribute(Qt::WA_TranslucentBackground);
        m_tipWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_tipWindow->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a compositing manager the program cuts it to its rounded strip.
        m_tipWindow->setProperty("shapedWindow", true);
        m_tipLabel = new QLabel(m_tipWindow);
        m_tipLabel->setStyleSheet(QStringLiteral(
            "color:#ffffff;font-family: Poppins;font-size: 10px;font-weight:400;padding: 4px 5px; "
            "border-radius:2px;background: #5C5C5C; "));
    }
    m_tipLabel->setText(text);
    m_tipLabel->adjustSize();
    // Later calls reuse the window, so it is refitted to the label for each new text.
    m_tipWindow->setFixedSize(m_tipLabel->size());
}

void StdButton::setToolTipsBeside(int clearance) {
    // A negative clearance puts the tip below the button; zero or more puts it beside the whole
    // window.
    m_besideClearance = clearance;
}

void StdButton::mousePressEvent(QMouseEvent* event) {
    if (isEnabled()) {
        // Keeps whatever is showing, usually the hover icon, so that release can bring it back.
        m_saved = icon().pixmap(iconSize());
        setIcon(QIcon(m_pressed));
    }
    QPushButton::mousePressEvent(event);
}

void StdButton::mouseReleaseEvent(QMouseEvent* event) {
    // Restored before the base class emits clicked: if a slot disables the button, the disabled
    // icon set by changeEvent then stays.
    if (isEnabled())
        setIcon(QIcon(m_saved));
    QPushButton::mouseReleaseEvent(event);
}

void StdButton::enterEvent(QEvent* event) {
    if (isEnabled()) {
        setIcon(QIcon(m_hover));
        if (m_hoverMode == StdButtonHoverIconAndSize)
            setIconSize(m_hoverSize);
    }
    if (m_tipWindow) {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        if (m_besideClearance < 0) {
            // Centred below with a gap of 10: a button at x 100, 40 wide, with a tip 60 wide gives
            // 100 + 20 - 30 = 90.
            m_tipWindow->move(topLeft.x() + width() / 2 - m_tipWindow->width() / 2, topLeft.y() + height() + 10);
        } else {
            const QRect bar = window()->frameGeometry();
            const QScreen* screen = QGuiApplication::screenAt(topLeft);
            const int screenLeft = screen ? screen->geometry().left() : 0;
            // With the window's left edge at 500, a clearance of 10 and a tip 60 wide, x is 430.
            // With the edge at 50 it is -20, off a screen starting at 0, so the tip moves to the
            // right side.
            int x = bar.left() - m_besideClearance - m_tipWindow->width();
            if (x < screenLeft)
                x = bar.right() + 1 + 8;
            m_tipWindow->move(x, topLeft.y() + height() / 2 - m_tipWindow->height() / 2);
        }
        m_tipWindow->show();
    }
    QPushButton::enterEvent(event);
}

void StdButton::leaveEvent(QEvent* event) {
    if (m_tipWindow)
        m_tipWindow->hide();
    if (isEnabled()) {
        setIcon(QIcon(m_normal));
        if (m_hoverMode == StdButtonHoverIconAndSize)
            setIconSize(m_normalSize);
    }
    QPushButton::leaveEvent(event);
}

void StdButton::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
}

void StdButton::hideEvent(QHideEvent* event) {
    // The tip is a separate top-level window and would not disappear along with the button.
    if (m_tipWindow)
        m_tipWindow->hide();
    QPushButton::hideEvent(event);
}

void StdButton::changeEvent(QEvent* event) {
    // A button enabled again under the pointer shows the normal icon until the pointer next
    // enters.
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normal : m_disabled));
    QPushButton::changeEvent(event);
}
