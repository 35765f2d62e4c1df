#pragma once
// The spotlight's size popup under the control bar.
// Least body: the size ratio of its initial slider value, no controls yet.

#include <QWidget>

class spotlight_settting : public QWidget {
    Q_OBJECT
public:
    explicit spotlight_settting(QWidget* parent = nullptr);

    // The current size ratio (slider value / slider maximum × 0.5).
    float spotlight_size() const;

signals:
    void sig_spotlight_size(float val);
};
