/*
 * Shows the export's progress and reports a cancel by signal; stopping the export is up to the
 * receiver.
 */
#include "crop_wait_widget.h"
#include "ui_crop_wait_widget.h"

#include <QMovie>

crop_wait_widget::crop_wait_widget(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::crop_wait_widgetClass) {
    // The translucent panel is all the user sees: the base's caption and frame stay out of sight.
    showCaption(false);
    setAttribute(Qt::WA_TranslucentBackground);
    m_mainFrame->setStyleSheet("background:transparent;border:none;");
    ui->setupUi(m_mainFrame);
    useFrameSize();
    // The dialog is the movie's parent and deletes it; the destructor has only ui to free.
    m_movie = new QMovie(":/image/crop/icon_wait.gif", QByteArray(), this);
    m_movie->setScaledSize(QSize(28, 28));
    ui->lab_gif->setMovie(m_movie);
    m_movie->start();
    connect(ui->btn_cancel, &QPushButton::clicked, this, [this]() {
        // Hidden before the signal, so the box is gone even if a receiver takes its time.
        hide();
        emit sig_cancel_crop();
    });
}

crop_wait_widget::~crop_wait_widget() {
    delete ui;
}

void crop_wait_widget::on_set_progress(int progress) {
    ui->lab_progress->setText(QString::number(qMin(progress, 100)) + "%");
}
