#pragma once
// A menu row made of a check box with a text, for menus that need a visible
// check box: each time the menu shows the action it builds a new row.

#include <QWidgetAction>

class QCheckBox;

class custom_widget_action : public QWidgetAction {
    Q_OBJECT
public:
    custom_widget_action(QString text, QWidget* parent);

    // The check state and the text of the next row made; rows already made keep theirs.
    void set_checkbox_state(bool check) { m_check_state = check; }
    void set_text(QString text) { m_text = std::move(text); }
    QCheckBox* check_box() const { return m_check_box; }

signals:
    void sig_is_check_state(bool check);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QString m_text;
    bool m_check_state = true;
    QCheckBox* m_check_box = nullptr;
};
