#pragma once
// "Delete the selected item?", with the choice to delete the file as well.
// Accepted for Delete; Rejected for Cancel, the close button and Escape.

#include <QDialog>

namespace Ui {
class StdDeleteFileQuestionDialog;
}
class QPushButton;

class StdDeleteFileQuestionDialog : public QDialog {
    Q_OBJECT
public:
    explicit StdDeleteFileQuestionDialog(QWidget* parent = nullptr);
    ~StdDeleteFileQuestionDialog() override;

    bool isAlsoDeleteFile() const;
    void setDeleteFileCheckboxText(const QString& text);
    void setAlsoDeleteFile(bool on);
    void setTitle(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::StdDeleteFileQuestionDialog* ui;
    QPushButton* m_close;
    QPoint m_press;
    bool m_dragging = false;
};
