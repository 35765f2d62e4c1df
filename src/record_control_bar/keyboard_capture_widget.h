#pragma once
// A strip that shows the keys typed during a recording in large white letters
// and hides itself 1200 ms after the last key. Nothing creates it yet.

#include <QWidget>

namespace Ui {
class keyboard_capture_widgetClass;
}
class QTimer;

class keyboard_capture_widget : public QWidget {
    Q_OBJECT
public:
    explicit keyboard_capture_widget(QWidget* parent = nullptr);
    ~keyboard_capture_widget() override;

    // special_key is the modifier part (such as Ctrl), text the key itself.
    void append_text(QString text, QString special_key);
    // The strip widens with its text only while it stays below this width.
    void set_max_len(int max_len);

    QString shown_text() const;

    static constexpr int min_width = 70;
    static constexpr int hide_ms = 1200;

private:
    Ui::keyboard_capture_widgetClass* ui;
    int m_max_width = 0;
    QTimer* m_hide_timer = nullptr;
};
