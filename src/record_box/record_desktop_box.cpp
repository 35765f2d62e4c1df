/*
 * Runs the screen card's form: two size fields, the full-screen and custom buttons, a lock, a
 * screen list and an on/off switch. User input passes through the handlers here, which correct the
 * fields, restyle the buttons and emit signals. In the other direction, set_record_size() writes
 * an outside rectangle into the fields and emits no signal of the card. Screen sizes are fetched
 * afresh by the methods that need them, and the checked and locked flags decide the border and
 * whether the fields take input.
 */
#include "record_desktop_box.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>

#include "cwgt_utils.h"
#include "global_filter.h"
#include "record_box_engine.h"
#include "record_box_look.h"
#include "ui_record_desktop_box.h"

namespace {

const char* const size_field_style =
    "QLineEdit{font-family: Poppins; font-weight: 400; font-size: 12px; line-height: 18px;"
    "color: #9C9C9C; background: #F1F4F8; border-radius: 2px; border: none;}";

QString picture_button_style(const char* enabled_picture, const char* disabled_picture) {
    return QStringLiteral(
               "QPushButton{font-family: Poppins; font-weight: 500; font-size: 12px; line-height: 18px;"
               "color: #797979; border: none; border-image: url(%1);}"
               "QPushButton:disabled{border-image: url(%2);}")
        .arg(QLatin1String(enabled_picture), QLatin1String(disabled_picture));
}

QRect full_screen() {
    return cwgt_utils::get_default_screen_rect(true);
}

}  // namespace

record_desktop_box::record_desktop_box(QWidget* parent) : QWidget(parent), ui(new Ui::record_desktop_box) {
    ui->setupUi(this);
    // Lets a click on the card's bare area take the focus from a size field, whose FocusOut then
    // applies the typed size.
    setFocusPolicy(Qt::ClickFocus);

    const QRect screen = full_screen();
    ui->edit_width->setText(QString::number(screen.width()));
    ui->edit_height->setText(QString::number(screen.height()));
    for (QLineEdit* edit : {ui->edit_width, ui->edit_height}) {
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        edit->setStyleSheet(size_field_style);
        edit->setTextMargins(10, 0, 0, 0);
        // The range is wide so that a number can be typed digit by digit, such as 1 on the way to
        // 1280. The real limits, 100 and the screen's size, are applied in on_edit_change().
        edit->setValidator(new QIntValidator(0, 9999, edit));
        edit->installEventFilter(this);
    }
    set_lock_look();
    ui->btn_open->loadPixmap(QStringLiteral(":/image/icon_switch_h.png"),
                             QStringLiteral(":/image/icon_unswitch.png"));
    set_full_look(true);
    // The page sets the real selection right after building the card.
    set_border(record_box_look::selected_border);
    record_box_look::use_plain_popup(ui->com_desktop);
    fill_screen_list();
    fit_screen_row();

    connect(ui->btn_full, &QPushButton::clicked, this, &record_desktop_box::on_full_clicked);
    connect(ui->btn_custom, &QPushButton::clicked, this, &record_desktop_box::on_custom_clicked);
    connect(ui->btn_lock, &QPushButton::clicked, this, &record_desktop_box::on_lock_clicked);
    connect(ui->btn_open, &switch_btn::switchBtnStatu, this, &record_desktop_box::on_is_record_desktop);
}

record_desktop_box::~record_desktop_box() {
    delete ui;
}

void record_desktop_box::set_current_check(bool check) {
    // Kept for enterEvent() and leaveEvent(), which leave the border of a selected card alone.
    m_checked = check;
    set_border(check ? record_box_look::selected_border : record_box_look::plain_border);
}

void record_desktop_box::set_record_size(QRect rect) {
    const QRect screen = full_screen();
    // Regions narrower than 104 snap to the 100 minimum.
    int w = rect.width() >= 104 ? rect.width() : 100;
    // The screen's size is applied last and so wins over the minimum. On a 1920 × 1080 screen a
    // region of 103 × 2000 becomes 100 × 1080, and the card shows the custom look because only the
    // height matches.
    if (w >= screen.width())
        w = screen.width();
    int h = rect.height() >= 104 ? rect.height() : 100;
    if (h >= screen.height())
        h = screen.height();
    ui->edit_width->setText(QString::number(w));
    ui->edit_height->setText(QString::number(h));
    set_full_look(w == screen.width() && h == screen.height());
}

void record_desktop_box::switch_btn_state(bool on) {
    ui->btn_open->setSwitchStatu(on);
    ui->btn_full->setEnabled(on);
    ui->btn_custom->setEnabled(on);
    // A locked size stays frozen even while the card is on.
    ui->edit_width->setEnabled(on && !m_locked);
    ui->edit_height->setEnabled(on && !m_locked);
    ui->com_desktop->setEnabled(on);
}

void record_desktop_box::listen_global_mouse_ev(bool listen) {
    if (listen) {
        // The stored handle is false while no connection stands, so repeated calls with the same
        // value change nothing. A second connection would handle one click twice.
        if (!m_global_click)
            m_global_click = connect(global_filter::instance(), &global_filter::clicked, this,
                                     &record_desktop_box::judge_is_click_full);
    } else if (m_global_click) {
        disconnect(m_global_click);
        m_global_click = {};
    }
}

void record_desktop_box::judge_is_click_full(QPoint pos) {
    // The button's rectangle is mapped to global coordinates, so pos must be global too. Emitting
    // the button's own signal then runs on_full_clicked() through the usual connection.
    const QRect full(ui->btn_full->mapToGlobal(QPoint(0, 0)), ui->btn_full->size());
    if (full.contains(pos))
        emit ui->btn_full->clicked();
}

bool record_desktop_box::is_open() const {
    return ui->btn_open->getSwitchStatu();
}

int record_desktop_box::get_screen_index() const {
    // The position follows the order of enum_monitor_list() and is -1 while the list is empty.
    return ui->com_desktop->currentIndex();
}

void record_desktop_box::block_edit_sig(bool block) {
    // This silences the fields' own signals only. Event filters still run, so Return and a lost
    // focus go on reaching on_edit_change().
    ui->edit_width->blockSignals(block);
    ui->edit_height->blockSignals(block);
}

void record_desktop_box::on_edit_change() {
    qDebug() << "on_edit_change";
    const QRect screen = full_screen();
    auto clamp_field = [](QLineEdit* edit, int max) {
        // An empty field reads as 0 and so becomes 100. On a screen 1920 wide, 50 becomes 100,
        // 4000 becomes 1920 and 1280 stays.
        const int v = edit->text().toInt();
        if (v < 100)
            edit->setText(QStringLiteral("100"));
        else if (v > max)
            edit->setText(QString::number(max));
        // Read again after the correction, so that the reported size is the one the field shows.
        return edit->text().toInt();
    };
    const int w = clamp_field(ui->edit_width, screen.width());
    const int h = clamp_field(ui->edit_height, screen.height());
    set_full_look(w == screen.width() && h == screen.height());
    // Emitted even if the size is unchanged: Return followed by a loss of focus reports the same
    // size twice.
    emit sig_change_dotted_size(w, h);
}

void record_desktop_box::on_is_record_desktop(bool on) {
    // The list's type is spelled out because the children have different classes and no common
    // type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->btn_full, ui->btn_custom, ui->edit_width,
                                                      ui->edit_height, ui->com_desktop, ui->btn_lock})
        w->setEnabled(on);
    // The loop has just set the fields without regard to the lock, so the lock is dropped to match
    // them. Switching the card in either direction thus ends unlocked.
    m_locked = false;
    set_lock_look();
    emit sig_enable_record_desktop(on);
}

bool record_desktop_box::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->edit_width || watched == ui->edit_height) {
        // Return is taken here: the field's own returnPressed stays silent while it is empty.
        const bool enter = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (enter || event->type() == QEvent::FocusOut)
            on_edit_change();
    }
    // The event is not consumed: the field still gets the key or focus change after the size has
    // been applied.
    return QWidget::eventFilter(watched, event);
}

void record_desktop_box::mousePressEvent(QMouseEvent* event) {
    // Reported on the press, not the release. The base handler then ignores the event, so the
    // parent widget can receive it as well.
    emit clicked();
    QWidget::mousePressEvent(event);
}

void record_desktop_box::enterEvent(QEvent* event) {
    if (!m_checked)
        set_border(record_box_look::hover_border);
    QWidget::enterEvent(event);
}

void record_desktop_box::leaveEvent(QEvent* event) {
    // A leave towards a child arrives while the cursor is still over the card.
    if (!m_checked && !rect().contains(mapFromGlobal(QCursor::pos())))
        set_border(record_box_look::plain_border);
    QWidget::leaveEvent(event);
}

void record_desktop_box::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The new texts must be in place before the two fit methods measure them.
        ui->retranslateUi(this);
        fit_custom_width();
        fit_screen_row();
        // These entries were added in code, so retranslateUi() does not cover them. Their text is
        // rebuilt from the position: index 0 is "screen 1".
        for (int i = 0; i < ui->com_desktop->count(); ++i)
            ui->com_desktop->setItemText(i, tr("screen %1").arg(i + 1));
    }
    QWidget::changeEvent(event);
}

void record_desktop_box::on_full_clicked() {
    const QRect screen = full_screen();
    ui->edit_width->setText(QString::number(screen.width()));
    ui->edit_height->setText(QString::number(screen.height()));
    set_full_look(true);
    // The new size in the fields is not reported through sig_change_dotted_size; the listener
    // learns only that full screen was chosen.
    emit sig_click_record_type(true);
}

void record_desktop_box::on_custom_clicked() {
    // The fields keep their numbers, so the custom region starts from the size shown last.
    set_full_look(false);
    emit sig_click_record_type(false);
}

void record_desktop_box::on_lock_clicked() {
    // The lock only bars typing: on_full_clicked() and set_record_size() can still write new
    // numbers into the fields.
    m_locked = !m_locked;
    ui->edit_width->setEnabled(!m_locked);
    ui->edit_height->setEnabled(!m_locked);
    set_lock_look();
}

void record_desktop_box::set_full_look(bool full) {
    // The buttons are drawn as a pair, one selected and the other not. The choice lives in these
    // style sheets alone; no flag records it.
    if (full) {
        ui->btn_full->setStyleSheet(picture_button_style(":/image/icon_full.png", ":/image/icon_unfull_disable.png"));
        ui->btn_custom->setStyleSheet(picture_button_style(":/image/icon_unarea.png", ":/image/icon_area_disable.png"));
    } else {
        ui->btn_full->setStyleSheet(picture_button_style(":/image/icon_unfull.png", ":/image/icon_unfull.png"));
        ui->btn_custom->setStyleSheet(picture_button_style(":/image/icon_area.png", ":/image/icon_area_disable.png"));
    }
}

void record_desktop_box::set_lock_look() {
    const char* normal = m_locked ? ":/image/icon_lock_n.png" : ":/image/icon_unlock_n.png";
    const char* hover = m_locked ? ":/image/icon_lock_h.png" : ":/image/icon_unlock_h.png";
    ui->btn_lock->setStyleSheet(QStringLiteral("QPushButton{border: none; border-image: url(%1);}"
                                               "QPushButton:hover{border-image: url(%2);}"
                                               "QPushButton:disabled{border-image: url(:/image/icon_lock_disable.png);}")
                                    .arg(QLatin1String(normal), QLatin1String(hover)));
}

void record_desktop_box::set_border(const char* color) {
    ui->main_wgt->setStyleSheet(record_box_look::card_style(QLatin1String(color)));
}

void record_desktop_box::fill_screen_list() {
    // The engine's keys are not stored with the entries, so an entry is tied to its screen by
    // position alone.
    const QStringList screens = record_box_engine::current()->enum_monitor_list();
    for (int i = 0; i < screens.size(); ++i)
        ui->com_desktop->addItem(tr("screen %1").arg(i + 1));
}

void record_desktop_box::fit_screen_row() {
    // The label and the screen list share the row: the list takes what the
    // label leaves, so "screen 1" shows whole beside a long label and a long
    // entry beside a short one.
    QLabel* label = ui->lab_select_desktp;
    // Applies the style sheet's font now; before the first show the metrics could still be those
    // of the default font.
    label->ensurePolished();
    const int text_end = label->x() + label->fontMetrics().horizontalAdvance(label->text());
    const int right = 172;
    // The list starts 6 after the text, kept between 60 and 102. Text ending at 70 gives a left
    // edge of 76 and a width of 96; text ending at 40 gives 60 and 112; text ending at 110 gives
    // 102 and 70.
    const int left = qBound(60, text_end + 6, 102);
    ui->com_desktop->setGeometry(left, ui->com_desktop->y(), right - left, ui->com_desktop->height());
    // The label stops 2 short of the list, so a long text is cut there and does not run under it.
    label->resize(left - label->x() - 2, label->height());
}

void record_desktop_box::fit_custom_width() {
    const int text_width = ui->btn_custom->fontMetrics().horizontalAdvance(ui->btn_custom->text());
    // Text up to 60 wide keeps the normal 68; beyond that the button grows with 8 to spare, so 61
    // gives 69.
    const int width = text_width <= 60 ? 68 : text_width + 8;
    ui->btn_custom->setFixedWidth(width);
    // A widened "Custom" would reach the card's edge and cover its border: the
    // pair moves left as far as the card's margin allows, keeping its gap.
    constexpr int full_left = 17, custom_left = 94, card_right = 172, margin = 8;
    // Text 75 wide makes the button 83, which passes the limit by 5, so both buttons move left by
    // 5. Text 80 wide passes it by 10, but the shift stops at 9, where the left button reaches the
    // margin of 8.
    const int overflow = qMax(0, custom_left + width - card_right);
    const int shift = qMin(overflow, full_left - margin);
    // Positions are worked out from the fixed starting points, not the current ones, so repeated
    // language changes do not add up.
    ui->btn_full->move(full_left - shift, ui->btn_full->y());
    ui->btn_custom->move(custom_left - shift, ui->btn_custom->y());
}
