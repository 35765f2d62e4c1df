/*
 * Offers fixed region sizes, region picking and full screen, and passes the user's choice on as
 * signals without touching the recording frame itself. lab_display carries the visible size text,
 * while com_fixed supplies the popup list and reports a choice through on_size_chosen. Code that
 * only wants to show a size goes through set_combox_text, which sends no signal.
 */
#include "capture_range_bar.h"
#include "ui_capture_range_bar.h"

#include <QListView>
#include <QMouseEvent>

#include "cwgt_utils.h"

capture_range_bar::capture_range_bar(QWidget* parent) : base_wgt(parent), ui(new Ui::capture_range_barClass) {
    ui->setupUi(this);
    set_wgt_shadow(ui->main_wgt);
    ui->com_fixed->setView(new QListView(ui->com_fixed));
    ui->com_fixed->setCurrentIndex(-1);
    ui->lab_display->installEventFilter(this);
    set_tooltips();
    // Connected after the index is cleared, so building the bar announces no size.
    connect(ui->com_fixed, &QComboBox::currentTextChanged, this, &capture_range_bar::on_size_chosen);
    connect(ui->btn_fixed, &QPushButton::clicked, this, &capture_range_bar::sig_reset_capture);
    connect(ui->btn_full_screen, &QPushButton::clicked, this, [this]() {
        ui->com_fixed->setCurrentIndex(-1);
        const QRect screen = cwgt_utils::get_default_screen_rect(true);
        set_combox_text(screen.width(), screen.height());
        emit sig_reset_full_screen();
    });
}

capture_range_bar::~capture_range_bar() {
    delete ui;
}

void capture_range_bar::set_tooltips() {
    ui->btn_fixed->setToolTips(tr("Select region"));
    ui->btn_full_screen->setToolTips(tr("Full screen"));
}

// With the index at -1, picking the size that was chosen before counts as a change again and is
// reported. The earlier blocking state is put back, so a caller's own block survives.
void capture_range_bar::set_combox_text(int w, int h) {
    const bool blocked = ui->com_fixed->blockSignals(true);
    ui->com_fixed->setCurrentIndex(-1);
    ui->com_fixed->blockSignals(blocked);
    ui->lab_display->setText(QStringLiteral("%1 x %2").arg(w).arg(h));
}

void capture_range_bar::on_size_chosen(const QString& text) {
    // Clearing the choice (full screen) chooses no size.
    if (text.isEmpty())
        return;
    ui->lab_display->setText(text);
    // 640 x 480 is the fallback for a text with neither 1280 nor 854 in it; a text containing 1280
    // gives 1280 x 720.
    int w = 640, h = 480;
    if (text.contains(QLatin1String("1280"))) {
        w = 1280;
        h = 720;
    } else if (text.contains(QLatin1String("854"))) {
        w = 854;
        h = 480;
    }
    emit sig_set_dotted_size(w, h);
}

bool capture_range_bar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->lab_display && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ui->com_fixed->showPopup();
    // The press is passed on, not swallowed, after the popup opens.
    return base_wgt::eventFilter(watched, event);
}

void capture_range_bar::enterEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    base_wgt::enterEvent(event);
}

void capture_range_bar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        set_tooltips();
    }
    base_wgt::changeEvent(event);
}
