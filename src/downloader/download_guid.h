#pragma once
// The three-step guide to recording streaming videos by address. Its close
// button plays a short animation in which a picture of the guide flies off
// towards the page's help button, then emits sig_close.

#include <QDialog>
#include <QPoint>
#include <QTimer>

namespace Ui {
class download_guidClass;
}
class QLabel;
class QPushButton;

class download_guid : public QDialog {
    Q_OBJECT
public:
    explicit download_guid(QWidget* parent = nullptr);
    ~download_guid() override;

    // The help point: rect's top-left, from global into the guide's coordinates.
    void setHelpBtnRect(QRect rect);
    void showCloseAnimation();
    QPoint helpPoint() const { return m_helpPoint; }
    QLabel* picture() const { return m_picture; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sig_close();

public slots:
    void onTimeout();

protected:
    // Escape and any other close end the same way as the close button, so
    // whoever waits for sig_close is never left waiting.
    void reject() override;

private:
    Ui::download_guidClass* ui;
    QTimer m_timer;
    QPushButton* m_close;
    QLabel* m_picture;
    QPoint m_helpPoint;
    bool m_closed = false;
};
