#pragma once
// One row of the window chooser: a radio button and the window's name. A press
// anywhere on the row chooses it.

#include "base_wgt.h"

class QLabel;
class QRadioButton;

class window_select_item : public base_wgt {
    Q_OBJECT
public:
    explicit window_select_item(QWidget* parent = nullptr);

    void set_text(QString name);
    void set_check(bool check);
    bool is_check() const { return m_checked; }

    QString name() const { return m_name; }
    QString window_id() const { return m_window_id; }
    void* window_handle() const { return m_handle; }
    void set_window_id(const QString& id) { m_window_id = id; }
    void set_window_handle(void* handle) { m_handle = handle; }
    QLabel* icon_label() const { return m_icon; }
    // The name as shown, elided to the row.
    QString shown_text() const;

signals:
    void sig_check(bool check);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_name;
    QLabel* m_name_label = nullptr;
    QLabel* m_icon = nullptr;
    QRadioButton* m_radio = nullptr;
    QString m_window_id;
    void* m_handle = nullptr;
    bool m_checked = false;
};
