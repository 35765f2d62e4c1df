/*
 * Draws a level meter: columns of small squares rising from the bottom of a white rounded panel
 * with a title. input_valume turns a batch of levels into one height per column, stores the
 * heights under m_lock and queues a repaint, and paintEvent draws from its own copy.
 * clear_audio_buffer sends a quiet batch down the same path.
 */
#include "music_animation.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator64>

namespace {
constexpr int block_size = 6;
constexpr int block_step = 8;
constexpr int first_left = 12;
}  // namespace

music_animation::music_animation(QWidget* parent) : base_wgt(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(384, 166);
    m_title = new QLabel(this);
    m_title->setGeometry(0, 7, 384, 18);  // room for the letters below the line
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_title->setStyleSheet(QStringLiteral(
        "font-family: 'Poppins';font-style: normal;font-weight: 500;font-size: 14px;line-height: 21px;color: #101417;"));
    m_title->setText(tr("Audio Display"));
}

void music_animation::input_valume(int* levels, bool exact) {
    // Rescales the caller's array in place, -100 to 0 becoming 0 to 15: -93 gives 1, -50 gives 7.
    for (int i = 0; i < batch_size; ++i)
        levels[i] = int((double(levels[i]) + 100.0) / 100.0 * 15.0);
    int heights[column_count];
    for (int i = 0; i < column_count; ++i) {
        const int c = levels[i % batch_size];
        if (exact || c <= 1) {
            heights[i] = c;
            continue;
        }
        // Takes a random part off so that columns sharing a level differ. For c = 12, m is 9 and r
        // runs from 0 to 8, leaving a height of 4 to 12.
        const quint64 m = quint64(qMax(c * 3 / 4, 1));
        const quint64 r = (m * quint64(quint32(QRandomGenerator64::global()->generate()))) >> 32;
        heights[i] = c - int(r);
    }
    {
        QMutexLocker lock(&m_lock);
        std::copy(heights, heights + column_count, m_heights);
    }
    // Queued, so the repaint is requested in the widget's own thread whichever thread brought the
    // levels.
    QMetaObject::invokeMethod(this, "on_update", Qt::QueuedConnection);
}

void music_animation::clear_audio_buffer() {
    int levels[batch_size];
    // With exact set, -93 leaves one square in each column.
    std::fill(levels, levels + batch_size, -93);
    input_valume(levels, true);
    update();
}

int music_animation::block_height(int column) const {
    QMutexLocker lock(&m_lock);
    return column >= 0 && column < column_count ? m_heights[column] : 0;
}

void music_animation::on_update() {
    update();
}

void music_animation::draw_block(QPainter* painter, int count, int column) {
    for (int k = 0; k < count; ++k)
        painter->drawRect(first_left + block_step * column, block_step * k, block_size, block_size);
}

void music_animation::paintEvent(QPaintEvent*) {
    int heights[column_count];
    {
        // Copied so that the lock is not held while drawing.
        QMutexLocker lock(&m_lock);
        std::copy(m_heights, m_heights + column_count, heights);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // y grows upwards from the bottom edge.
    painter.translate(0, height());
    painter.scale(1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), 8, 8);
    painter.setBrush(QColor("#FF7D38"));
    // A meter far above full scale would ask for squares no widget shows.
    const int fits = height() / block_step + 1;
    // At a height of 166, fits is 166 / 8 + 1 = 21.
    for (int e = 0; e < column_count; ++e)
        if (heights[e] > 0)
            draw_block(&painter, qMin(heights[e], fits), e);
}

void music_animation::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_title->setText(tr("Audio Display"));
    base_wgt::changeEvent(event);
}
