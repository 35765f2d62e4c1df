#pragma once
// The toast a finished download brings up. It stays until its close button
// hides it or its owner deletes it.

#include <QWidget>

namespace Ui {
class download_tip_widgetClass;
}
class QPushButton;

class download_tip_widget : public QWidget {
    Q_OBJECT
public:
    explicit download_tip_widget(QWidget* parent = nullptr);
    ~download_tip_widget() override;

    QPushButton* closeButton() const { return m_close; }

private:
    Ui::download_tip_widgetClass* ui;
    QPushButton* m_close;
};
