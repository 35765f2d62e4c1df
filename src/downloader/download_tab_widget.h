#pragma once
// The download page's three-tab switch: "Pre-Record", "Recording", "Recorded".
// It only reports the chosen tab; a red dot on "Recorded" marks a download
// finished since that tab was last clicked.

#include <QWidget>

namespace Ui {
class download_tab_widgetClass;
}
class QLabel;

class download_tab_widget : public QWidget {
    Q_OBJECT
public:
    explicit download_tab_widget(QWidget* parent = nullptr);
    ~download_tab_widget() override;

    void check_tab(int tab);
    void show_red_point(bool on);
    QLabel* redPoint() const { return m_redPoint; }

signals:
    void sig_check_tab(int tab);

private slots:
    void on_check_tab();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeRedPoint();

    Ui::download_tab_widgetClass* ui;
    QLabel* m_redPoint;
};
