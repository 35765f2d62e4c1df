#pragma once

#include "base_wgt.h"

namespace Ui {
class select_dev_menuClass;
}

// Region-size menu of the screen page: a custom region or one of three sizes.
class select_dev_menu : public base_wgt {
    Q_OBJECT
public:
    explicit select_dev_menu(QWidget* parent = nullptr);
    ~select_dev_menu() override;

    void drawShadow(QPainter* p);

signals:
    // Never emitted by the menu; as a signal it stands in front of
    // QWidget::hide(), so callers' hide() does not hide the menu.
    void hide();
    void sig_custom_select(bool is_fixed_size, int width, int height);

public slots:
    void on_click_btn();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int select_text_width() const;
    void fit_width();

    Ui::select_dev_menuClass* ui;
};
