/*
 * Builds a menu row holding a check box each time a menu asks for one, filled from the text and
 * state stored in the action, and passes the box's changes on as sig_is_check_state.
 */
#include "custom_widget_action.h"

#include <QCheckBox>
#include <QHBoxLayout>

custom_widget_action::custom_widget_action(QString text, QWidget* parent)
    : QWidgetAction(parent), m_text(std::move(text)) {}

QWidget* custom_widget_action::createWidget(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Holds the box of the newest row only; the row owns the box, not the action.
    m_check_box = new QCheckBox(m_text, row);
    // Set before the connect below, so the starting state is not reported as a change.
    m_check_box->setChecked(m_check_state);
    m_check_box->setStyleSheet(QStringLiteral(
        "QCheckBox{padding-left:12px;spacing: 8px; font-family: Poppins;font-size: 12px;color: #101417;}"
        "QCheckBox:hover{spacing: 8px; font-family: Poppins;font-size: 12px;color: #FF7D38;}"
        "                            QCheckBox::indicator {width: 14px; height: 14px;}"
        "                            QCheckBox::indicator:enabled:checked {border-image: url(:/image/icon_check.png);}"
        "                            QCheckBox::indicator:enabled:unchecked { border-image: url(:/image/icon_uncheck.png);}"));
    connect(m_check_box, &QCheckBox::stateChanged, this,
            [this](int state) { emit sig_is_check_state(state == Qt::Checked); });
    layout->addWidget(m_check_box);
    layout->addStretch();
    row->setContentsMargins(0, 0, 8, 0);
    row->setFixedHeight(24);
    return row;
}
