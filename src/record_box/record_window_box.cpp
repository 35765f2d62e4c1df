/*
 * Draws a selectable card whose border shows whether it is plain, hovered or selected. Button
 * clicks leave through clicked(), while the name to display and the selected state come in through
 * the two setters. m_checked decides whether pointer movement may recolour the border, and m_hint
 * stays null until the question mark is first hovered.
 */
#include "record_window_box.h"

#include <QCursor>
#include <QEvent>

#include "arrow_tip_wgt.h"
#include "record_box_look.h"
#include "ui_record_window_box.h"

record_window_box::record_window_box(QWidget* parent) : base_wgt(parent), ui(new Ui::record_window_box) {
    ui->setupUi(this);
    setMouseTracking(true);
    set_border(record_box_look::plain_border);
    // Enter and leave events of the label go to the label, not to the card, so the card has to
    // filter them to drive the bubble.
    ui->lab_question->installEventFilter(this);
    connect(ui->btn_select, &QPushButton::clicked, this, &record_window_box::clicked);
}

record_window_box::~record_window_box() {
    delete ui;
}

void record_window_box::set_check_window_name(QString name) {
    ui->btn_select->setText(name);
}

void record_window_box::set_current_check(bool check) {
    m_checked = check;
    set_border(check ? record_box_look::selected_border : record_box_look::plain_border);
}

bool record_window_box::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->lab_question) {
        if (event->type() == QEvent::Leave && m_hint)
            m_hint->hide();
        else if (event->type() == QEvent::Enter)
            show_hint();
    }
    return base_wgt::eventFilter(watched, event);
}

void record_window_box::show_hint() {
    if (!m_hint)
        m_hint = new arrow_tip_wgt(this);
    set_hint_text();
    m_hint->point_at(ui->lab_question);
    m_hint->show();
}

// Needs m_hint to exist; both callers see to that. The text must be set before adjustSize(), and
// the arrow comes last because it depends on the final width: 200 wide gives qMin(24, 188) = 24,
// 30 wide gives 18.
void record_window_box::set_hint_text() {
    m_hint->setText(tr("Open the window that requires recording, and click \non \"Select Window\" to lock your "
                       "desired window."),
                    true, 0, 8, 4, 4, 2, false);
    m_hint->adjustSize();
    // The arrow stands over the question mark, which sits at the card's left: a
    // bubble as wide as the text reaches from a little left of it to the right.
    m_hint->setStartPos(qMin(24, m_hint->width() - 12));
}

void record_window_box::enterEvent(QEvent* event) {
    if (!m_checked)
        set_border(record_box_look::hover_border);
    base_wgt::enterEvent(event);
}

void record_window_box::leaveEvent(QEvent* event) {
    // Moving onto the button or the question mark also leaves the card itself.
    if (!m_checked && !rect().contains(mapFromGlobal(QCursor::pos())))
        set_border(record_box_look::plain_border);
    base_wgt::leaveEvent(event);
}

void record_window_box::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The bubble is not part of the form, so retranslateUi() does not reach its text.
        if (m_hint)
            set_hint_text();
    }
    base_wgt::changeEvent(event);
}

void record_window_box::set_border(const char* color) {
    ui->main_wgt->setStyleSheet(record_box_look::card_style(QLatin1String(color)));
}
