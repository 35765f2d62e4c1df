/*
 * Asks for a confirmation and carries a checkbox choice, in a frameless dialog that can be dragged
 * with the mouse. It deletes nothing itself: the caller looks at the dialog's result first,
 * because isAlsoDeleteFile() returns the checkbox state even after a rejection.
 */
#include "stddeletefilequestiondialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "converter.h"
#include "ui_stddeletefilequestiondialog.h"

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::StdDeleteFileQuestionDialog) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty("shapedWindow", true);  // its rounded panel, without a compositor too
    m_close = new QPushButton(this);
    m_close->setObjectName("btnClose");
    m_close->setFixedSize(40, 40);
    m_close->setStyleSheet(converter::toolbutton_stylesheet());
    m_close->setToolTip(tr("Close"));
    m_close->setIcon(QIcon(":/image/dialog_close@2x.png"));
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->move(10, 10);
    m_close->raise();
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnDelete, &QPushButton::clicked, this, &QDialog::accept);
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog() { delete ui; }

bool StdDeleteFileQuestionDialog::isAlsoDeleteFile() const { return ui->checkBox_alsoDeleteFile->isChecked(); }
void StdDeleteFileQuestionDialog::setDeleteFileCheckboxText(const QString& text) { ui->checkBox_alsoDeleteFile->setText(text); }
void StdDeleteFileQuestionDialog::setAlsoDeleteFile(bool on) { ui->checkBox_alsoDeleteFile->setChecked(on); }

void StdDeleteFileQuestionDialog::setTitle(const QString& text) {
    ui->lblTitle->setText(text);
    ui->lblTitle->adjustSize();
}

// QDialog's own handler would click the default button on these two keys, so they return before
// reaching it.
void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent* event) {
    // Return and Enter decide nothing here; Escape rejects as usual.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void StdDeleteFileQuestionDialog::mousePressEvent(QMouseEvent* event) {
    m_press = event->pos();
    m_dragging = true;
    QDialog::mousePressEvent(event);
}

void StdDeleteFileQuestionDialog::mouseMoveEvent(QMouseEvent* event) {
    // Positions are relative to the dialog: pressed at (30,20) and now at (35,22), a dialog at
    // (100,100) moves to (105,102). That puts the cursor over m_press again, so m_press needs no
    // update.
    if (m_dragging)
        move(pos() + event->pos() - m_press);
    QDialog::mouseMoveEvent(event);
}

void StdDeleteFileQuestionDialog::mouseReleaseEvent(QMouseEvent* event) {
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void StdDeleteFileQuestionDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() renews only the form's own texts; the tooltip of the button built in the
        // constructor has to be set again by hand.
        ui->retranslateUi(this);
        m_close->setToolTip(tr("Close"));
    }
    QDialog::changeEvent(event);
}
