#include "capturescreen_messagebox.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "record_config.h"

capturescreen_messagebox::capturescreen_messagebox(QWidget* parent)
    : QDialog(parent),
      m_text(new QLabel(this)),
      m_open(new QPushButton(this)),
      m_ok(new QPushButton(this)),
      m_again(new QCheckBox(this)) {
    setObjectName(QStringLiteral("capturescreen_messagebox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_again);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_again, &QCheckBox::toggled, this, [](bool checked) {
        record_config* config = record_config::instance();
        config->capture_tool_messagebox = !checked;
        config->write_db_setting();
    });
    retranslate();
}

void capturescreen_messagebox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void capturescreen_messagebox::retranslate() {
    m_text->setText(tr("Screenshot copied to clipboard."));
    m_open->setText(tr("Open folder"));
    m_ok->setText(tr("Ok"));
    m_again->setText(tr("Don't show this again"));
}
