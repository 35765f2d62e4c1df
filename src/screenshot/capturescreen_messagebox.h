#pragma once
// The box that confirms a screenshot. A small stand-in until the real box
// joins: "Open folder" accepts (1), "Ok" and closing reject (0).

#include <QDialog>

class QCheckBox;

class capturescreen_messagebox : public QDialog {
    Q_OBJECT
public:
    explicit capturescreen_messagebox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    class QLabel* m_text = nullptr;
    class QPushButton* m_open = nullptr;
    class QPushButton* m_ok = nullptr;
    QCheckBox* m_again = nullptr;
};
