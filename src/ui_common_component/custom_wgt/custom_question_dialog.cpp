/*
 * Asks a question in a frameless box and returns the answer as the dialog's accept or reject. The
 * form is built inside the base's m_mainFrame, and its stacked widget switches between the
 * question page and the single-button page. Texts should be set before the box is shown, because
 * setVisible measures them at that moment.
 */
#include "custom_question_dialog.h"

#include <QFrame>
#include <QLayout>

#include "ui_custom_question_dialog.h"

custom_question_dialog::custom_question_dialog(const QString& text, QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::custom_question_dialog) {
    // Dialog | Popup gives a tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    centerWindow(false);
    ui->msgLabel->setText(text);
    ui->msgLabel->adjustSize();
    // Both confirm connections are kept so that clickOkNoExit can cut exactly these.
    m_yes_accept = connect(ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    m_yes2_accept = connect(ui->yesBtn_2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    setStyleSheet("QFrame{background: rgb(255, 255, 255);border: none;border-radius: 16px;}");
    ui->stackedWidget->setCurrentIndex(0);
}

custom_question_dialog::~custom_question_dialog() {
    delete ui;
}

void custom_question_dialog::setVisible(bool visible) {
    // Sized before the window is mapped: callers fix the height for the texts
    // they expect, and a longer message wins.
    QLayout* layout = m_mainFrame->layout();
    // Measured just on the way from hidden to visible, so a repeated show does not resize the box
    // again.
    if (visible && !isVisible() && layout) {
        // Polishing applies the style sheet first, so that its fonts count in the measured height.
        m_mainFrame->ensurePolished();
        layout->activate();
        const int need = layout->hasHeightForWidth() ? layout->heightForWidth(m_mainFrame->width())
                                                      : layout->minimumSize().height();
        // If the text needs 230 and the frame has 200, the window grows by 30 and moves up by 15,
        // which keeps its middle in place. A frame that is already tall enough is left alone.
        const int extra = need - m_mainFrame->height();
        if (extra > 0) {
            const int height = this->height() + extra;
            // With equal minimum and maximum heights a plain resize would have no effect, so the
            // fixed height itself is raised.
            if (minimumHeight() == maximumHeight())
                setFixedHeight(height);
            else
                resize(width(), height);
            move(x(), y() - extra / 2);
        }
    }
    BaseDialog::setVisible(visible);
}

void custom_question_dialog::setYesButtonText(const QString& text) {
    ui->yesBtn->setText(text);
}

void custom_question_dialog::setNoButtonText(const QString& text) {
    ui->cancelBtn->setText(text);
}

void custom_question_dialog::setYesButtonText2(const QString& text) {
    ui->stackedWidget->setCurrentIndex(1);
    ui->yesBtn_2->setText(text);
}

void custom_question_dialog::setStyleSheets(QString first, QString second, QString third) {
    // One multi-argument fill, so a "%" marker inside one text is never
    // replaced by the next text.
    ui->msgLabel->setText(
        QString("<div style= 'text-align:left; margin-left:20px;'>%1</div><div style='text-align: "
                "left; margin-left: 20px;color:#FF6800;'>%2</div><div style= 'text-align:left; "
                "margin-left:20px;'>%3</div>")
            .arg(first, second, third));
}

void custom_question_dialog::setAlignMent(bool) {
    ui->msgLabel->setAlignment(Qt::AlignLeft);
}

// Close and cancel still reject the box. Call it once: a second call would connect the signal
// again and each confirm click would emit it twice.
void custom_question_dialog::clickOkNoExit() {
    disconnect(m_yes_accept);
    disconnect(m_yes2_accept);
    connect(ui->yesBtn, &QPushButton::clicked, this, &custom_question_dialog::sig_click_okbtn);
    connect(ui->yesBtn_2, &QPushButton::clicked, this, &custom_question_dialog::sig_click_okbtn);
}
