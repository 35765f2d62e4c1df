#pragma once
// The sound page's level display: 45 columns of small squares whose heights
// follow batches of ten levels in whole decibels. Batches arrive on the
// engine's audio thread; painting runs on the main thread.

#include <QMutex>

#include "base_wgt.h"

class QLabel;

class music_animation : public base_wgt {
    Q_OBJECT
public:
    explicit music_animation(QWidget* parent = nullptr);

    // Any thread. Turns the ten levels into square counts in place and sets the
    // columns; exact false shortens each column by a random part.
    void input_valume(int* levels, bool exact);
    // The silent baseline: one square in every column.
    void clear_audio_buffer();
    int get_block_column() const { return column_count; }
    void draw_block(QPainter* painter, int count, int column);

    // Squares of one column as painted now.
    int block_height(int column) const;

    static constexpr int column_count = 45;
    static constexpr int batch_size = 10;

public slots:
    void on_update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    mutable QMutex m_lock;  // the heights, written by the audio thread
    int m_heights[column_count] = {};
    QLabel* m_title = nullptr;
};
