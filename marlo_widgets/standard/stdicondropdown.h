#pragma once
// A combo box with a leading icon and a trailing up/down arrow.

#include <QComboBox>
#include <QPixmap>

#include "marlo_widgets_global.h"

class QHBoxLayout;
class QLabel;

class MARLO_WIDGETS_EXPORT StdIconDropdown : public QComboBox {
    Q_OBJECT
public:
    explicit StdIconDropdown(QWidget* parent = nullptr);

    void setIcon(QPixmap pixmap);
    void setTailIcon(QPixmap pixmap);
    // Also puts the down arrow back.
    void hidePopup() override;

public slots:
    // Puts the dropdown's own rules in front of the given sheet.
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString defaultRules() const;

    int m_sizeBasis = 30;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_tailLabel = nullptr;
    bool m_popupOpen = false;
    QPixmap m_downArrow;
    QPixmap m_upArrow;
};
