#pragma once

#include <QWidget>


namespace Ui {
class select_size_menuClass;
}

// Size list with the look of the region-size menu.
class select_size_menu : public QWidget {
    Q_OBJECT
public:
    explicit select_size_menu(QWidget* parent = nullptr);
    ~select_size_menu() override;

signals:
    void sig_hide_menu();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    Ui::select_size_menuClass* ui;
};
