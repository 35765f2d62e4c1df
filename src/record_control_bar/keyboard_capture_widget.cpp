/*
 * Shows typed keys in a frameless strip that does not take the focus. Each append_text() call
 * works out the new text from what is shown and the key, fits the width and restarts the timer,
 * whose timeout hides the strip and empties it.
 */
#include "keyboard_capture_widget.h"

#include <QDebug>
#include <QTimer>

#include "ui_keyboard_capture_widget.h"

keyboard_capture_widget::keyboard_capture_widget(QWidget* parent)
    : QWidget(parent), ui(new Ui::keyboard_capture_widgetClass) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->lineEdit->setEnabled(false);
    m_hide_timer = new QTimer(this);
    connect(m_hide_timer, &QTimer::timeout, this, [this] {
        hide();
        ui->lineEdit->clear();
    });
}

keyboard_capture_widget::~keyboard_capture_widget() { delete ui; }

// Until this is called the limit is 0, no width is below it, and the strip stays at min_width.
void keyboard_capture_widget::set_max_len(int max_len) { m_max_width = max_len; }

QString keyboard_capture_widget::shown_text() const { return ui->lineEdit->text(); }

void keyboard_capture_widget::append_text(QString text, QString special_key) {
    qDebug() << "specia_key:" << special_key;
    qDebug() << "text:" << text;
    // A modifier pressed alone arrives as both parts. Matched against whole
    // parts, so the C of Ctrl + C is kept.
    bool alone = text.isEmpty();
    for (const QString& part : special_key.split('+'))
        if (part.trimmed() == text) alone = true;
    if (alone) text.clear();
    // A combination replaces what is shown.
    if (!special_key.isEmpty()) ui->lineEdit->clear();
    QString current = ui->lineEdit->text();
    qDebug() << "edit_text:" << current;
    // After a combination the next key starts afresh.
    if (current.contains("ctrl") || current.contains("alt") || current.contains("shift")) {
        ui->lineEdit->clear();
        current.clear();
    }
    if (isHidden()) {
        setFixedWidth(min_width);
        ui->lineEdit->clear();
    }
    // With both parts present, "ctrl" and "c" become "ctrl + c"; a modifier alone gets no trailing
    // plus.
    if (!special_key.isEmpty() && !text.isEmpty()) special_key += " + ";
    const QString shown = current + special_key + text;
    // Applies the style sheet's font first, otherwise the text would be measured in the wrong one.
    ui->lineEdit->ensurePolished();
    const int width = ui->lineEdit->fontMetrics().horizontalAdvance(shown) + 40;
    // A text 100 wide asks for 140, one 10 wide gets the minimum of 70. At or above the limit the
    // last width is kept.
    if (width < m_max_width) setFixedWidth(qMax(width, int(min_width)));
    ui->lineEdit->setText(shown);
    show();
    m_hide_timer->stop();
    m_hide_timer->start(hide_ms);
}
