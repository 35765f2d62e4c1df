/*
 * Draws one selectable row with a radio button and a shortened window name, and carries the
 * window's full name, id and handle for whoever reads the choice. A press marks the row and emits
 * sig_check; the receiver is then expected to call set_check on the rows, which updates colour and
 * radio button.
 */
#include "window_select_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "cwgt_utils.h"

namespace {

const char* name_style = "color: %1;font-family: Poppins;font-size: 14px;font-weight: 400;";
constexpr int name_width = 380;

}  // namespace

window_select_item::window_select_item(QWidget* parent) : base_wgt(parent) {
    setObjectName(QStringLiteral("select"));
    // The chooser uses this size as the list item's size hint, so it also sets the row height.
    setFixedSize(512, 37);
    // A plain QWidget subclass needs this attribute for the style sheet's border and background to
    // be painted.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#select{border-top: 1px solid #F1F4F8;background: transparent;}"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    m_radio = new QRadioButton(this);
    m_radio->setFixedSize(24, 24);
    // A press on the button is a press on the row.
    m_radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_radio->setFocusPolicy(Qt::NoFocus);
    m_radio->setStyleSheet(QStringLiteral(
        "QRadioButton{font-family: Poppins;font-size: 14px;font-weight: 400;color: #5C5C5C;spacing: 8px;}"
        "QRadioButton::indicator{width: 20px;height: 20px;}"
        "QRadioButton::indicator:unchecked,QRadioButton::indicator:unchecked:hover,"
        "QRadioButton::indicator:unchecked:pressed{image: url(:/image/icon_unradio.png);}"
        "QRadioButton::indicator:checked,QRadioButton::indicator:checked:hover,"
        "QRadioButton::indicator:checked:pressed{image: url(:/image/icon_radio.png);}"
        "QRadioButton::indicator:checked:disabled{image: url(:/image/icon_radio_disable.png);}"));

    m_icon = new QLabel(this);
    m_icon->hide();

    m_name_label = new QLabel(this);
    m_name_label->setFixedHeight(24);

    layout->addWidget(m_radio, 1);
    layout->addWidget(m_icon);
    layout->addWidget(m_name_label, 1);
    set_check(false);
}

void window_select_item::set_text(QString name) {
    m_name = name;
    // The font comes from the style sheet and applies only once the label is polished; measuring
    // earlier would shorten the name by the wrong font.
    m_name_label->ensurePolished();
    m_name_label->setText(cwgt_utils::elided_text(name, m_name_label->font(), name_width));
    m_name_label->setToolTip(QString());
}

QString window_select_item::shown_text() const {
    return m_name_label->text();
}

void window_select_item::set_check(bool check) {
    m_checked = check;
    m_name_label->setStyleSheet(QString::fromLatin1(name_style).arg(check ? "#FF7D38" : "#5C5C5C"));
    // Each radio button is the only one under its parent, so Qt's automatic exclusion doesn't
    // reach other rows and unchecking works.
    m_radio->setChecked(check);
}

void window_select_item::mousePressEvent(QMouseEvent* event) {
    // Only the flag changes here; the look follows when the receiver of sig_check calls set_check.
    m_checked = true;
    emit sig_check(true);
    // The plain widget's handling: no click signal, no dragging of the dialog.
    QWidget::mousePressEvent(event);
}
