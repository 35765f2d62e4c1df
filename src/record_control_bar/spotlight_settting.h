#pragma once
// The spotlight's size popup below the control bar's spotlight button: a slider
// (30 to 99) and a percent field; the size goes out as a ratio of the region's
// height, value / maximum x 0.5.

#include <QWidget>

namespace Ui {
class spotlight_setttingClass;
}

class spotlight_settting : public QWidget {
    Q_OBJECT
public:
    explicit spotlight_settting(QWidget* parent = nullptr);
    ~spotlight_settting() override;

    float spotlight_size() const;

signals:
    void sig_spotlight_size(float val);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void on_slider_changed(int value);
    void on_return_pressed();
    // The field's number limited to 30..100; text that is no number counts as 0.
    int field_value() const;

    Ui::spotlight_setttingClass* ui;
};
