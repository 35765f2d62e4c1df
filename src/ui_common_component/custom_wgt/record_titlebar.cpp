/*
 * Builds the strip along the top of a window and turns what the user does on it into signals,
 * leaving the window's movement, menu and closing to the receivers. A drag runs through the mouse
 * handlers: the press stores where pointer and window stood, each move emits the distance still to
 * go, and the left release ends it. The countdown and the minimise and close buttons start hidden
 * and appear through set_record_task_cutdown() and show_window_buttons(). The countdown's tip is a
 * separate window, shown and hidden by the event filter.
 */
#include "record_titlebar.h"

#include "ui_record_titlebar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include "build_settings.h"
#include "endpoint_settings.h"
#include "wgt_press_drag.h"

namespace {
const char* help_path = "/screen-recorder/guide/?_client";
// In the strip's own coordinates; eventFilter() maps it to the screen.
const QPoint tip_anchor(685, 40);
}  // namespace

record_titlebar::record_titlebar(QWidget* parent) : QWidget(parent), ui(new Ui::titlebar) {
    ui->setupUi(this);
    setObjectName("titlebar");
    // Renamed after setupUi(), so this is the name that style sheet #id selectors and findChild()
    // see.
    ui->btn_menu->setObjectName("title_menu");
    ui->label_version->setText(QStringLiteral(REKORA_APP_VERSION));
    set_tooltips();
    ui->btn_close->hide();
    ui->btn_min->hide();
    ui->cutdown->hide();
    // Enter and Leave go to the countdown widget itself, so the strip sees them only through this
    // filter.
    ui->cutdown->installEventFilter(this);
    ui->cutdown->setMouseTracking(true);

    // Without a parent the tip is a window of its own and is not clipped to the strip; the
    // destructor therefore has to delete it.
    m_tip = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_tip->setAttribute(Qt::WA_TranslucentBackground);
    m_tip_label = new QLabel(tr("Countdown Timer for Recording Task"), m_tip);
    m_tip_label->setStyleSheet(
        "color:#FFFFFF;font-family: Poppins;font-size:10px;border-radius: 2px;background: #5C5C5C;");
    // The label is measured first, then padded: a text 150 wide gives a label of 160 and a tip
    // window of 170.
    m_tip_label->adjustSize();
    m_tip_label->resize(m_tip_label->width() + 10, m_tip_label->height() + 6);
    m_tip_label->setContentsMargins(5, 0, 4, 0);
    m_tip->resize(m_tip_label->width() + 10, m_tip_label->height() + 6);
    m_tip->hide();

    connect(ui->btn_setting, &QPushButton::clicked, this, &record_titlebar::sig_click_setting);
    connect(ui->btn_question, &QPushButton::clicked, this, &record_titlebar::open_help);
    connect(ui->btn_menu, &QPushButton::clicked, this,
            [this] { emit sig_popup_menu(ui->btn_menu->mapToGlobal(QPoint(0, 0))); });
    connect(ui->btn_min, &QPushButton::clicked, this, &record_titlebar::minimise);
    connect(ui->btn_close, &QPushButton::clicked, this, &record_titlebar::sig_wgt_close);
}

record_titlebar::~record_titlebar() {
    delete ui;
    delete m_tip;
}

// Called by the constructor and again on a language change, because tr() picks the language at the
// time of the call.
void record_titlebar::set_tooltips() {
    ui->btn_min->setToolTips(tr("Minimize"));
    ui->btn_setting->setToolTips(tr("Setting"));
    ui->btn_question->setToolTips(tr("Help & Support"));
    ui->btn_menu->setToolTips(tr("Menu"));
    ui->btn_close->setToolTips(tr("Close"));
}

void record_titlebar::open_help() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(REKORA_WEB_HOST) + QLatin1String(help_path)));
}

void record_titlebar::minimise() {
    // The window to minimise is taken to be the grandparent; if there is none, only the signal
    // goes out.
    if (QWidget* main = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        main->showMinimized();
    emit sig_wgt_min();
}

void record_titlebar::set_record_task_cutdown(qint64 seconds) {
    if (seconds < 1) {
        if (ui->cutdown->isVisible())
            ui->cutdown->hide();
        return;
    }
    // isHidden() tells whether this widget itself was hidden, not whether its window is on the
    // screen, so the countdown can be switched on before the window shows.
    if (ui->cutdown->isHidden())
        ui->cutdown->show();
    const QChar zero('0');
    // 3725 seconds give "01 : 02 : 05". Hours do not wrap into days: 90000 seconds give "25 : 00 :
    // 00".
    ui->lab_time->setText(QString("%1 : %2 : %3")
                             .arg(seconds / 3600, 2, 10, zero)
                             .arg((seconds % 3600) / 60, 2, 10, zero)
                             .arg(seconds % 60, 2, 10, zero));
}

void record_titlebar::send_menu_close_event() {
    // sendEvent() delivers before it returns, so the event may live on the stack; a posted one
    // would have to be on the heap.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui->btn_menu, &leave);
}

void record_titlebar::show_window_buttons() {
    ui->btn_min->show();
    ui->btn_close->show();
}

void record_titlebar::switch_file_manage() {
    ui->btn_setting->hide();
    ui->btn_question->hide();
    ui->btn_menu->hide();
}

bool record_titlebar::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui->cutdown && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
        // Mapped anew on each event, so the tip follows a window that has moved since.
        m_tip->move(mapToGlobal(tip_anchor));
        m_tip->setVisible(e->type() == QEvent::Enter);
    }
    return QWidget::eventFilter(obj, e);
}

void record_titlebar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_press_pos = e->localPos().toPoint();
        m_press_global = e->globalPos();
        m_press_window = window()->pos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(e);
}

void record_titlebar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(e);
}

// With the window at (100, 100) at the press and the pointer now 30 to the right, the target is
// (130, 100); if the window already stands at (120, 100), the signal carries (10, 0).
void record_titlebar::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging) {
        // Counted on the screen, not in the bar: a window manager that applies
        // the last move late still reports the pointer from the old place, and
        // the window would run ahead of the pointer.
        emit sig_wgt_offset(m_press_window + (e->globalPos() - m_press_global) - window()->pos());
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void record_titlebar::paintEvent(QPaintEvent* e) {
    // A QWidget subclass does not draw its style sheet background by itself, so it is painted
    // here.
    wgt_press_drag::paint_style_background(this);
    QWidget::paintEvent(e);
}

void record_titlebar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        set_tooltips();
    }
    QWidget::changeEvent(e);
}
