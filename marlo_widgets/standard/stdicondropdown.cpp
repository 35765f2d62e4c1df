/*
 * Draws a combo box whose text comes from the style and whose leading icon and trailing arrow are
 * child labels laid over it. The constructor sets up the popup window and labels; each resize sets
 * margins and label sizes again from the height. Mouse presses and hidePopup share m_popupOpen and
 * the arrow label, which keeps the arrow in step with the list.
 */
#include "stdicondropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "comboview.h"

namespace {
// Equals the 28px item height in defaultRules(); change both together, or the popup's minimum
// height no longer fits its rows.
constexpr int kItemHeight = 28;
constexpr int kPopupRowsCounted = 8;
}  // namespace

StdIconDropdown::StdIconDropdown(QWidget* parent)
    : QComboBox(parent),
      m_downArrow(QStringLiteral(":/image/std_dropdown.png")),
      m_upArrow(QStringLiteral(":/image/std_dropup.png")) {
    setAttribute(Qt::WA_TranslucentBackground);

    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);

    // This setting is application-wide, so it reaches every other combo box too.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setMaxVisibleItems(6);
    setStyleSheet(QString());

    const int basis = m_sizeBasis;
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(basis / 2, 0, basis / 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(basis * 2 / 3, basis * 2 / 3);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_tailLabel = new QLabel(this);
    m_tailLabel->setFixedSize(basis * 2 / 3, basis * 2 / 3);
    m_tailLabel->setScaledContents(true);
    m_tailLabel->setPixmap(m_downArrow);
    m_layout->addWidget(m_tailLabel);

    m_popupOpen = false;
    setView(new ComboView(this));
}

void StdIconDropdown::setIcon(QPixmap pixmap) {
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->show();
}

void StdIconDropdown::setTailIcon(QPixmap pixmap) {
    m_tailLabel->setPixmap(pixmap);
}

QString StdIconDropdown::defaultRules() const {
    return QStringLiteral(
               "StdIconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding-left: 12px; "
               "border: 1px solid #DFE5EA; font-size: 12px; font-weight: 400;} "
               "StdIconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
               "StdIconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); "
               "font-size: 12px; border-radius: 4px; margin: %1px 0 0 0;}"
               "StdIconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
               "border-top-left-radius: 4px; border-top-right-radius: 4px; "
               "border-bottom: 1px solid rgba(0,0,0,0.05); }"
               "StdIconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }"
               "StdIconDropdown:disabled { background-color: transparent; color:#c0c0c0; }")
        .arg(m_sizeBasis / 5);
}

void StdIconDropdown::setStyleSheet(const QString& styleSheet) {
    const QString rules = defaultRules();
    QString sheet = styleSheet;
    // The rules go first so that a caller's equally specific rules, coming later, win. A sheet
    // that already holds the current rules gets no second copy, as when onToggled hands the
    // widget's own sheet back.
    if (!sheet.contains(rules))
        sheet.prepend(rules);
    QComboBox::setStyleSheet(sheet);
}

void StdIconDropdown::onToggled(bool) {
    setStyleSheet(styleSheet());
}

void StdIconDropdown::resizeEvent(QResizeEvent*) {
    // A height of 30 gives side margins of 15 and a 20 x 20 icon; the arrow stays 8 x 5 at any
    // height.
    const int h = height();
    m_sizeBasis = h;
    m_layout->setContentsMargins(h / 2, 0, h / 2, 0);
    m_iconLabel->setFixedSize(h * 2 / 3, h * 2 / 3);
    m_tailLabel->setFixedSize(8, 5);
    setStyleSheet(styleSheet());
}

void StdIconDropdown::changeEvent(QEvent* event) {
    // At most 8 rows count, plus one spare: 3 items give 3 * 28 + 28 = 112 pixels, 10 items give 8
    // * 28 + 28 = 252.
    view()->window()->setMinimumHeight(qMin(count(), kPopupRowsCounted) * kItemHeight + kItemHeight);
    QComboBox::changeEvent(event);
}

void StdIconDropdown::mousePressEvent(QMouseEvent* event) {
    if (m_popupOpen) {
        m_popupOpen = false;
        clearFocus();
    } else {
        m_popupOpen = true;
        m_tailLabel->setPixmap(m_upArrow);
    }
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::hidePopup() {
    m_tailLabel->setPixmap(m_downArrow);
    // A list can also close by a choice or a click elsewhere; without this reset the next press
    // would be taken as a closing one.
    m_popupOpen = false;
    QComboBox::hidePopup();
}

void StdIconDropdown::wheelEvent(QWheelEvent*) {
    // Scrolling a page must never change the choice under the pointer.
}

void StdIconDropdown::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Item icons belong to the list; the box itself shows only the text.
    option.currentIcon = QIcon();
    // The frame and background go first, since they would cover the text.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
