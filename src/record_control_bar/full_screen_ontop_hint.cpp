#include "full_screen_ontop_hint.h"

#include "cwgt_utils.h"
#include "record_road.h"

full_screen_ontop_hint::full_screen_ontop_hint(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // It shows nothing of its own.
    setAttribute(Qt::WA_DontShowOnScreen);
}

full_screen_ontop_hint::~full_screen_ontop_hint() {
    if (m_ctrl_bar)
        m_ctrl_bar->deleteLater();
}

void full_screen_ontop_hint::create_record_ctrl_bar(QString path) {
    m_ctrl_bar = new record_control_bar(false, nullptr);
    m_ctrl_bar->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(m_ctrl_bar, &record_control_bar::sig_is_show_white_board, this,
            &full_screen_ontop_hint::sig_is_show_white_board);
    connect(m_ctrl_bar, &record_control_bar::sig_ctrl_operator_type, this,
            [this](record_control_type type) { emit sig_record_ctrl_operator_type(type); });
    connect(m_ctrl_bar, &record_control_bar::sig_visible_spotlight, this,
            &full_screen_ontop_hint::sig_visible_spotlight);
    connect(m_ctrl_bar, &record_control_bar::sig_spotlight_size, this, &full_screen_ontop_hint::sig_spotlight_size);
    m_ctrl_bar->set_record_frame(desktop_frame);
    m_ctrl_bar->set_record_path(path);
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    m_ctrl_bar->move(screen.width() / 2 - m_ctrl_bar->width() / 2, screen.height() - m_ctrl_bar->height() - 200);
    m_ctrl_bar->show_wgt();
    record_road::current()->set_record_ctrl_bar(m_ctrl_bar);
}

void full_screen_ontop_hint::create_record_white_board_bar(bool) {}

void full_screen_ontop_hint::show_white_board_ctrl_bar(bool show) {
    if (m_ctrl_bar)
        m_ctrl_bar->set_check_pen(show);
}

void full_screen_ontop_hint::show_record_ctrl_bar(bool show) {
    if (!m_ctrl_bar)
        return;
    m_ctrl_bar->setVisible(show);
    m_ctrl_bar->show_output_device_setting(show);
    m_ctrl_bar->show_spotlight_settting(show);
}

void full_screen_ontop_hint::set_record_ctrlbar_pos(QPoint pos) {
    if (m_ctrl_bar)
        m_ctrl_bar->move(pos);
}

void full_screen_ontop_hint::stop_record() {
    if (m_ctrl_bar)
        m_ctrl_bar->on_stop_record(false);
}
