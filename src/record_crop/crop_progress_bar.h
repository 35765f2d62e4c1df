#pragma once
// The editor's timeline: seventeen thumbnail cells, a left and a right handle
// choosing the range, masks outside it and a line at the playing position.
// Positions are fractions of the file; a handle lies outside the range it ends.

#include <QList>
#include <QWidget>

class QLabel;
class crop_slider;
class crop_thumbnail;

class crop_progress_bar : public QWidget {
    Q_OBJECT
public:
    static constexpr int margin = 16;
    static constexpr int cw = 1106;  // strip width
    static constexpr int cells = 17;

    explicit crop_progress_bar(QWidget* parent = nullptr);

    void set_thumbnail(int index, const QImage& image, bool small);
    float get_left_slider_pos() const;
    float get_right_slider_pos() const;
    void set_crop_start_time(float f);
    void set_crop_end_time(float f);
    void set_duration(qint64 seconds) { m_duration = seconds; }
    void set_scale_pos(float pos, bool visible, bool left_scale);

    crop_slider* left_handle() const { return m_left; }
    crop_slider* right_handle() const { return m_right; }
    QLabel* left_mask() const { return m_left_mask; }
    QLabel* right_mask() const { return m_right_mask; }
    QLabel* position_line() const { return m_line; }
    crop_thumbnail* cell(int i) const { return m_cells.value(i); }

signals:
    void sig_seek(float val, bool left_slider);
    void sig_click_seek(float val);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void on_left_offset(QPoint offset);
    void on_right_offset(QPoint offset);
    float pixels_per_second() const;
    void set_left_mask(int x);
    void set_right_mask(int x);

    crop_slider* m_left = nullptr;
    crop_slider* m_right = nullptr;
    QLabel* m_left_mask = nullptr;
    QLabel* m_right_mask = nullptr;
    QLabel* m_line = nullptr;
    QWidget* m_center = nullptr;
    QList<crop_thumbnail*> m_cells;
    qint64 m_duration = 0;
};
