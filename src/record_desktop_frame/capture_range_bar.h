#pragma once
// A small bar with a region-size choice and two buttons: pick a region, or
// take the full screen.

#include "base_wgt.h"

namespace Ui {
class capture_range_barClass;
}

class capture_range_bar : public base_wgt {
    Q_OBJECT
public:
    explicit capture_range_bar(QWidget* parent = nullptr);
    ~capture_range_bar() override;

    // Shows w x h without choosing a size.
    void set_combox_text(int w, int h);

signals:
    void sig_reset_full_screen();
    void sig_reset_capture();
    void sig_set_dotted_size(int w, int h);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void changeEvent(QEvent* event) override;

private:
    void on_size_chosen(const QString& text);
    void set_tooltips();

    Ui::capture_range_barClass* ui;
};
