#pragma once
// The modal "Select window" dialog: one row per window the engine lists, one
// of them checked; refresh lists the windows again.

#include <QDialog>

namespace Ui {
class window_select_list;
}
class QListWidget;
class window_select_item;

class window_select_list : public QDialog {
    Q_OBJECT
public:
    explicit window_select_list(QWidget* parent = nullptr);
    ~window_select_list() override;

    void push_back_item(int index, QString name, QString id, void* handle);
    void set_check(int row);
    // The checked row's name, id and handle (outputs untouched when none is checked); returns the row count.
    int get_window_info(QString& name, QString& id, void** handle);

    QListWidget* list() const;
    window_select_item* item_at(int row) const;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void set_tool_tips();
    void refresh();
    void on_item_check();

    Ui::window_select_list* ui;
};
