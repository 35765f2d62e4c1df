#pragma once

#include <QComboBox>

// Combo box whose wheel never changes the choice (an enclosing scroll area
// scrolls instead) and whose list opens slightly lower.
class custom_combox : public QComboBox {
    Q_OBJECT
public:
    explicit custom_combox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;
};
