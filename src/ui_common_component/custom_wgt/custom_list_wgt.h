#pragma once

#include <QListWidget>

class QScrollBar;

// List that asks for more rows while it is not full and reports its scrolling.
class custom_list_wgt : public QListWidget {
    Q_OBJECT
public:
    explicit custom_list_wgt(QWidget* parent = nullptr);

    void set_value(int v);
    int get_value() const;
    // Range second..first.
    void set_min_max_slider(int first, int second);

signals:
    void sig_slider_changed(int p);
    void sig_slider_max_value();
    void sig_load_more_item();
    void sig_show_scroll_bar(bool is_show);

public slots:
    void slot_slider_changed(int p);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QScrollBar* m_scroll = nullptr;
};
