/*
 * Runs the guide's frameless window and its way out. Closing, by button or by reject, does not end
 * the dialog at once: showCloseAnimation swaps the form for a picture, and a timer lets onTimeout
 * shrink and move it until sig_close goes out. The owner has to give the help button's rectangle
 * first, as the flight aims at that point.
 */
#include "download_guid.h"

#include <QLabel>
#include <QPushButton>

#include "ui_download_guid.h"

download_guid::download_guid(QWidget* parent) : QDialog(parent), ui(new Ui::download_guidClass) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_close = new QPushButton(this);
    m_close->setObjectName("btn_close");
    m_close->setGeometry(832, 16, 32, 32);
    m_close->setIcon(QIcon(QPixmap(":/image/download/icon_close.png")));
    m_close->setIconSize(QSize(30, 30));
    m_close->setStyleSheet("border:0px;");
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QPushButton::clicked, this, &download_guid::showCloseAnimation);
    m_picture = new QLabel(this);
    m_picture->setObjectName("guid_picture");
    m_picture->setPixmap(QPixmap(":/image/download/guid.png"));
    m_picture->setScaledContents(true);
    m_picture->hide();
    connect(&m_timer, &QTimer::timeout, this, &download_guid::onTimeout);
}

download_guid::~download_guid() { delete ui; }

// Converted with the dialog's position at this moment, so a later move of the dialog would shift
// the target.
void download_guid::setHelpBtnRect(QRect rect) { m_helpPoint = mapFromGlobal(rect.topLeft()); }

void download_guid::showCloseAnimation() {
    if (m_closed)
        return;
    ui->widget->hide();
    m_timer.start(15);
    m_picture->show();
    m_picture->raise();
    m_picture->setGeometry(0, 0, width(), height());
}

void download_guid::onTimeout() {
    const QRect g = m_picture->geometry();
    const int x = g.x(), y = g.y(), w = g.width();
    if (w < 25) {
        m_timer.stop();
        if (!m_closed) {
            m_closed = true;
            emit sig_close();
        }
        return;
    }
    // Shrinks the width to about 1/1.2 a tick: 880 gives d 146, a new width of 734 and a height of
    // 517.
    const int d = int(w - w / 1.2);
    const int nw = w - d;
    const int nh = int(w / 1.7);
    // Halving the remaining gap on each tick makes the flight start fast and slow down near the
    // target.
    const int sx = (x + nw - m_helpPoint.x() - 20) / 2;
    const int sy = (y - m_helpPoint.y() - 6) / 2;
    m_picture->setGeometry(x - sx, y - sy, nw, nh);
}

void download_guid::reject() {
    // The guide is closed by its animation; the dialog itself stays until its owner deletes it.
    showCloseAnimation();
}
