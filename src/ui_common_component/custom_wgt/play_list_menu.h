/*
 * Declares a popup menu that handles its rows through one event filter and a table, and reports
 * the chosen row by its object name.
 */
#pragma once

#include <QWidget>

class QLabel;


namespace Ui {
class play_list_menuClass;
}

// Popup menu of a library entry: Play, Edit, Open folder, Rename, Delete.
class play_list_menu : public QWidget {
    Q_OBJECT
public:
    explicit play_list_menu(QWidget* parent = nullptr);
    ~play_list_menu() override;

    void visible_edit(bool visible);

signals:
    void sig_click_action(QString object_name);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The widgets belong to the form; a row only points to them.
    struct row {
        QWidget* wgt;
        QLabel* icon;
        QLabel* text;
        QString normal;
        QString hover;
    };
    const row* find_row(QObject* obj) const;

    Ui::play_list_menuClass* ui;
    QList<row> m_rows;
};
