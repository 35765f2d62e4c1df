#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QVariant>

// Push button drawn from four state pictures (normal, hover, pressed, disabled).
class image_btn : public QPushButton {
    Q_OBJECT
public:
    enum emButtonStatu { statu_normal = 0, statu_hover = 1, statu_pressed = 2, statu_disabled = 3 };

    explicit image_btn(QWidget* parent = nullptr);

    // One picture of four equal frames side by side.
    void loadPixmap(QString strip);
    void loadPixmap(QString normal, QString hover, QString pressed, QString disabled);
    // Keeps the button's own enabled state; only the look and the clicks change.
    void setEnabled(bool enabled);
    void setData(QVariant data);
    QVariant getData() const;
    void setTipText(QString text);
    QString getTipText() const;
    QPixmap getStatuPixmap(emButtonStatu statu) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QVariant m_data;
    QPixmap m_pixmaps[4];
    QString m_tip;
    int m_frame_width = 0;
    int m_frame_height = 0;
    int m_statu = statu_normal;
    bool m_pressed = false;
    bool m_enabled = true;
    QPoint m_press_pos;
};
