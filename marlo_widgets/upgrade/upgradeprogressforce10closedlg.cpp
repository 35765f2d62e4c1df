/*
 * Asks whether to leave the forced download. Yes quits the application and closes the dialog,
 * while No and the close button only close it, so the program goes on. The caller supplies the
 * question through setMsgText().
 */
#include "upgradeprogressforce10closedlg.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>

#include "ui_upgradeprogressforce10closedlg.h"
#include "upgrade.h"

UpgradeProgressForce10CloseDlg::UpgradeProgressForce10CloseDlg(QWidget* parent)
    : ugBaseDialog(parent), ui(new Ui::UpgradeProgressForce10CloseDlg) {
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    Upgrade::setCenterPosition(this);
    setShadowEffect(ui->widget);
    // The No button gets an effect of its own because a QGraphicsEffect can serve only one widget
    // at a time.
    auto* buttonShadow = new QGraphicsDropShadowEffect(this);
    buttonShadow->setBlurRadius(16);
    buttonShadow->setColor(QColor(255, 125, 56, 80));
    buttonShadow->setOffset(2, 4);
    ui->noBtn->setGraphicsEffect(buttonShadow);
    connect(ui->okBtn, &QPushButton::clicked, this, [this] {
        // quit() asks the event loop to end and returns, so close() still runs.
        QCoreApplication::quit();
        close();
    });
    connect(ui->noBtn, &QPushButton::clicked, this, &QDialog::close);
    // Goes to plain close(), not to onCloseClicked(), which would quit the program.
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::close);
}

UpgradeProgressForce10CloseDlg::~UpgradeProgressForce10CloseDlg() {
    delete ui;
}

void UpgradeProgressForce10CloseDlg::setMsgText(const QString& text) {
    ui->labContent->setText(text);
}

void UpgradeProgressForce10CloseDlg::onCloseClicked() {
    QCoreApplication::quit();
    close();
}

void UpgradeProgressForce10CloseDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    ugBaseDialog::changeEvent(event);
}
