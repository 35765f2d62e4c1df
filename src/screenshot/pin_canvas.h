#pragma once
// A floating, frameless, stay-on-top window showing one pinned screenshot:
// dragged with the left button, zoomed by the wheel or its menu (25 to 200 per
// cent), copied, kept on top or not, closed by a double click, its close
// button or the menu. It deletes itself when closed.

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class Ui_pin_canvasClass;
class pin_pixmap;

class pin_canvas : public QWidget {
    Q_OBJECT
public:
    pin_canvas(QPixmap picture, QWidget* parent);
    ~pin_canvas() override;

    void pintop_widget(bool on);
    void popue_menu();
    void show_zoom_scale_tip();

    int zoom() const { return m_zoom; }
    int menu_zoom() const { return m_menu_zoom; }
    bool on_top() const { return m_on_top; }
    QPushButton* close_button() const { return m_close_btn; }
    QLabel* zoom_tip() const { return m_zoom_tip; }
    const QPixmap& picture() const { return m_picture; }
    // The context menu while it runs, for a caller that must answer it.
    QMenu* open_menu() const { return m_menu; }

public slots:
    void on_check_menu_zoom(bool check);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void set_zoom(int zoom);
    void set_on_top(bool on);
    QMenu* make_menu(QWidget* parent, QSize minimum);

    Ui_pin_canvasClass* ui;
    QPixmap m_picture;
    pin_pixmap* m_view = nullptr;
    QPushButton* m_close_btn = nullptr;
    QLabel* m_zoom_tip = nullptr;
    QTimer* m_tip_timer = nullptr;
    QMenu* m_menu = nullptr;
    bool m_dragging = false;
    QPoint m_press_point;
    int m_zoom = 100;
    int m_menu_zoom = 100;
    bool m_on_top = true;
};
