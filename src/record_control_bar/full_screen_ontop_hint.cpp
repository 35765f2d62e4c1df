/*
 * Creates the control bar and the drawing bar of a recording, places them on the default screen
 * and passes their signals on as its own. The host itself is never seen; the bars are separate
 * windows without a parent, so it has to delete them itself. Calls that come before a bar exists
 * skip that bar. The two bars are tied together through the pen button: closing the drawing bar
 * clicks it, and showing or hiding the drawing bar sets its check state.
 */
#include "full_screen_ontop_hint.h"

#include "cwgt_utils.h"
#include "floating_window.h"
#include "ganalytics.h"
#include "record_road.h"
#include "shape_ctrl_panel.h"

full_screen_ontop_hint::full_screen_ontop_hint(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Shown, but never on the screen: without a compositor its empty window
    // would be a black box in the corner of every recording.
    setAttribute(Qt::WA_DontShowOnScreen);
}

full_screen_ontop_hint::~full_screen_ontop_hint() {
    // The bars have no parent that would delete them. deleteLater() lets a handler of the bar that
    // is still running finish first.
    if (m_white_board_bar)
        m_white_board_bar->deleteLater();
    // The bar itself tells the application it is gone (at stop and when destroyed).
    if (m_record_ctrl_bar)
        m_record_ctrl_bar->deleteLater();
}

void full_screen_ontop_hint::create_record_ctrl_bar(QString path) {
    // A child of this host would stay off the screen with it, so the bar is created as a window of
    // its own.
    m_record_ctrl_bar = new record_control_bar(false, nullptr);
    floating_window::make(m_record_ctrl_bar, floating_window::layer_bars);
    connect(m_record_ctrl_bar, &record_control_bar::sig_is_show_white_board, this,
            &full_screen_ontop_hint::sig_is_show_white_board);
    connect(m_record_ctrl_bar, &record_control_bar::sig_ctrl_operator_type, this,
            [this](record_control_type type) { emit sig_record_ctrl_operator_type(type); });
    connect(m_record_ctrl_bar, &record_control_bar::sig_visible_spotlight, this,
            &full_screen_ontop_hint::sig_visible_spotlight);
    connect(m_record_ctrl_bar, &record_control_bar::sig_spotlight_size, this,
            &full_screen_ontop_hint::sig_spotlight_size);
    // Frame and path are handed over before the bar is shown.
    m_record_ctrl_bar->set_record_frame(desktop_frame);
    m_record_ctrl_bar->set_record_path(path);
    // Centred, with its lower edge 200 above the bottom of the screen. On a 1920 x 1080 screen a
    // bar of 600 x 60 goes to x = 960 - 300 = 660 and y = 1080 - 60 - 200 = 820.
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    m_record_ctrl_bar->move(screen.width() / 2 - m_record_ctrl_bar->width() / 2,
                            screen.height() - m_record_ctrl_bar->height() - 200);
    m_record_ctrl_bar->show_wgt();
    record_road::current()->set_record_ctrl_bar(m_record_ctrl_bar);
}

void full_screen_ontop_hint::create_record_white_board_bar(bool visible) {
    m_white_board_bar = new shape_ctrl_panel(nullptr);
    floating_window::make(m_white_board_bar, floating_window::layer_bars);
    m_white_board_bar->mosaic_visible(false);
    m_white_board_bar->pin_visible(false);
    connect(m_white_board_bar, &shape_ctrl_panel::sig_darw_shape_option, this,
            [this](shape_option option, QColor color, int size) {
                // Closing goes through the pen button of the control bar first; the option is then
                // passed on like any other, so the owner sees the close as well.
                if (option == shape_close && m_record_ctrl_bar)
                    m_record_ctrl_bar->click_pen();
                emit sig_darw_shape_option(option, color, size);
            });
    const QRect screen = cwgt_utils::get_default_screen_rect(false);
    // Against the right edge with a gap of 5, and centred vertically.
    m_white_board_bar->move(screen.width() - m_white_board_bar->width() - 5,
                            screen.height() / 2 - m_white_board_bar->height() / 2);
    m_white_board_bar->setVisible(visible);
    GAnalytics::instance()->sendEvent(QStringLiteral("recording_screen_annotation"));
}

void full_screen_ontop_hint::show_white_board_ctrl_bar(bool show) {
    if (m_white_board_bar) {
        m_white_board_bar->enable_hide(!show);
        m_white_board_bar->setVisibles(show);
        if (show) {
            m_white_board_bar->default_drawer_none();
            m_white_board_bar->close_white_board();
        }
    }
    // The pen button follows the requested state even when there is no drawing bar.
    if (m_record_ctrl_bar)
        m_record_ctrl_bar->set_check_pen(show);
}

void full_screen_ontop_hint::show_record_ctrl_bar(bool show) {
    if (!m_record_ctrl_bar)
        return;
    m_record_ctrl_bar->setVisible(show);
    // These two get the same state in calls of their own, next to the visibility of the bar
    // itself.
    m_record_ctrl_bar->show_output_device_setting(show);
    m_record_ctrl_bar->show_spotlight_settting(show);
}

void full_screen_ontop_hint::set_white_board_undo_redo_state(bool undo, bool redo, bool clear) {
    if (m_white_board_bar)
        m_white_board_bar->set_undo_redo_state(undo, redo, clear);
}

void full_screen_ontop_hint::set_record_ctrlbar_pos(QPoint pos) {
    if (m_record_ctrl_bar)
        m_record_ctrl_bar->move(pos);
}

void full_screen_ontop_hint::stop_record() {
    if (m_record_ctrl_bar)
        m_record_ctrl_bar->on_stop_record(false);
}
