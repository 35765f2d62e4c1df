/*
 * Runs a vertical bar of drawing tools and turns clicks into sig_darw_shape_option, which carries
 * an action code, a colour and a size. A tool click checks that button, opens its colour popup
 * left of the bar and reports the popup's current choice; a later pick in the popup is reported
 * again for the current tool. Popups are created at first use and kept per button. The bar
 * remembers the current popup and index so that the popup can follow when the bar moves. Unless
 * hiding has been allowed, a hidden bar shows itself again.
 */
#include "shape_ctrl_panel.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "shape_color_ctrl_pannel.h"
#include "stdbutton.h"
#include "text_color_ctrl_pannel.h"
#include "ui_shape_ctrl_panel.h"

namespace {
// The options of the tool list, in its order.
const shape_option tool_options[] = {shape_cursor, shape_pen,       shape_highlight, shape_line,
                                     shape_arrow,  shape_rect,      shape_ellipse,   shape_numbering,
                                     shape_text,   shape_pin,       shape_mosaic};

// The popup's column left of the bar (its panel, its pointer and the gap), and a margin.
constexpr int popup_clearance = 24 + 10 + 6;

// Where a popup goes for one tool: top is added to the bar's y, and pointer is handed to
// set_arrow_pos.
struct popup_place {
    int top;
    int pointer;
};
}  // namespace

shape_ctrl_panel::shape_ctrl_panel(QWidget* parent) : base_wgt(parent), ui(new Ui_shape_ctrl_panelClass) {
    ui->setupUi(this);
    // The bar follows its buttons' height: which buttons show differs by user.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(ui->main_wgt);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedWidth(40);
    setAttribute(Qt::WA_TranslucentBackground);
    enable_move(true);
    ui->btn_pre->setEnabled(false);
    ui->btn_next->setEnabled(false);
    ui->btn_clear->setEnabled(false);
    // show_color_ctrl_panel reads this property to choose the text popup; the other tools get the
    // shape popup.
    ui->btn_text->setProperty("type", "text");
    for (QPushButton* tool : tool_buttons()) {
        const QString name = tool->objectName();
        connect(tool, &QPushButton::clicked, this, [this, name] { on_tool_clicked(name); });
    }
    // The board button is not in tool_buttons(), so on_tool_clicked does not run for it and
    // m_cur_option keeps the tool chosen before.
    connect(ui->btn_board, &QPushButton::clicked, this, [this] { emit sig_darw_shape_option(shape_white_board, Qt::white, 0); });
    for (QPushButton* command : {ui->btn_pre, ui->btn_next, ui->btn_clear, ui->btn_close})
        connect(command, &QPushButton::clicked, this, [this, command] { on_command_clicked(command); });
    retranslate_tips();
    fit_height();
}

// Shrinks or grows the bar to the buttons now showing. The inner layout goes first because the
// outer one takes its size from main_wgt.
void shape_ctrl_panel::fit_height() {
    // The layouts learn of a hidden button only when activated.
    ui->main_wgt->layout()->activate();
    layout()->activate();
    adjustSize();
}

shape_ctrl_panel::~shape_ctrl_panel() {
    for (color_ctrl_pannel* pannel : qAsConst(m_color_pannels))
        pannel->deleteLater();
    delete ui;
}

// The order is shared with tool_options and with the names in retranslate_tips, and the index also
// selects the popup's place, so a new tool must go to the same position in each. Position and code
// differ: btn_pin is at index 9, while tool_options[9] is shape_pin with the value 10.
QList<QPushButton*> shape_ctrl_panel::tool_buttons() const {
    return {ui->btn_cursor, ui->btn_free_pen, ui->btn_highlight, ui->btn_line, ui->btn_arrow, ui->btn_rect,
            ui->btn_ellipse, ui->btn_label, ui->btn_text, ui->btn_pin, ui->btn_mosaic};
}

void shape_ctrl_panel::retranslate_tips() {
    const QStringList names{tr("Mouse cursor"), tr("Pen"),       tr("Highlight"), tr("Line"),
                            tr("Arrow"),        tr("Rectangle"), tr("Ellipse"),   tr("Numbering"),
                            tr("Text"),         tr("Pin"),       tr("Mosaic")};
    const QList<QPushButton*> tools = tool_buttons();
    for (int i = 0; i < tools.size(); ++i) {
        // The cast is unchecked, so each button in tool_buttons() has to be a StdButton in the
        // form.
        auto* tool = static_cast<StdButton*>(tools.at(i));
        tool->setToolTips(names.at(i));
        // Below a button of this vertical bar the tip would cover the next one;
        // beside the bar it clears the colour popup too.
        tool->setToolTipsBeside(popup_clearance);
    }
}

// Visits all the tools so that the clicked one ends up checked and the others unchecked, even if
// the clicked button had just toggled itself off.
void shape_ctrl_panel::on_tool_clicked(const QString& name) {
    const QList<QPushButton*> tools = tool_buttons();
    for (int i = 0; i < tools.size(); ++i) {
        QPushButton* button = tools.at(i);
        // Stored before the popup opens, because show_color_ctrl_panel reads it to place the
        // popup.
        button->setProperty("index", i);
        button->setChecked(button->objectName() == name);
        if (button->objectName() != name)
            continue;
        QColor color;
        int size = 0;
        // The cursor has no popup: it is reported with an invalid colour and size 0, and a popup
        // left open by another tool is hidden below.
        if (name != QLatin1String("btn_cursor")) {
            show_color_ctrl_panel(button);
            m_cur_pannel->get_color_and_size(color, size);
        }
        m_cur_option = tool_options[i];
        if (name == QLatin1String("btn_cursor") && m_cur_pannel)
            m_cur_pannel->hide();
        emit sig_darw_shape_option(m_cur_option, color, size);
    }
}

void shape_ctrl_panel::on_command_clicked(QPushButton* sender) {
    if (sender == ui->btn_pre)
        emit sig_darw_shape_option(shape_undo, Qt::black, 0);
    else if (sender == ui->btn_next)
        emit sig_darw_shape_option(shape_redo, Qt::black, 0);
    else if (sender == ui->btn_clear)
        emit sig_darw_shape_option(shape_clear, Qt::black, 0);
    else {
        // Lifts the block in hideEvent before the signal goes out, so a receiver that hides the
        // bar in response does not see it come back.
        m_enable_hide = true;
        emit sig_darw_shape_option(shape_close, Qt::black, 0);
    }
}

// Opens the button's own popup, creating it at the first click. Since the popup stays in
// m_color_pannels, each tool keeps its own colour and size between uses.
void shape_ctrl_panel::show_color_ctrl_panel(QPushButton* button) {
    const QString type = button->property("type").toString();
    color_ctrl_pannel* pannel = m_color_pannels.value(button);
    if (!pannel) {
        if (type == QLatin1String("text"))
            pannel = new text_color_ctrl_pannel(this);
        else
            pannel = new shape_color_ctrl_pannel(this);
        // Connected once per popup. The tool is read when the signal arrives, not when the popup
        // is created.
        connect(pannel, &color_ctrl_pannel::sig_choose_color_and_size, this,
                [this](QColor color, int size) { emit sig_darw_shape_option(m_cur_option, color, size); });
        m_color_pannels.insert(button, pannel);
    }
    if (m_cur_pannel && m_cur_pannel != pannel)
        m_cur_pannel->hide();
    m_cur_pannel = pannel;
    pannel->show();
    // Kept for moveEvent, which places the popup again without knowing the button.
    m_cur_index = button->property("index").toInt();
    reset_color_ctrl_pannel_pos(m_cur_index);
}

// Puts the current popup 10 pixels left of the bar. With the bar at (500, 300), a popup 160 wide
// and index 5, it moves to x = 500 - 160 - 10 = 330 and y = 300 + 85 = 385, with its pointer at
// 126. An index without an entry, such as 9 or 10, lines the popup up with the bar's top and
// leaves the pointer as it was.
void shape_ctrl_panel::reset_color_ctrl_pannel_pos(int index) {
    if (!m_cur_pannel)
        return;
    int width = 0, height = 0;
    m_cur_pannel->get_width_and_height(width, height);
    static const QMap<int, popup_place> places{{1, {0, 65}},    {2, {0, 105}},   {3, {0, 143}},  {4, {50, 118}},
                                               {5, {85, 126}},  {6, {125, 121}}, {7, {170, 121}}, {8, {200, 121}}};
    int top = 0;
    if (places.contains(index)) {
        top = places.value(index).top;
        m_cur_pannel->set_arrow_pos(places.value(index).pointer);
    }
    m_cur_pannel->move(x() - width - 10, y() + top);
}

// Goes through a real click, so the checked state, the popup and the signal change just as they do
// for the user.
void shape_ctrl_panel::default_drawer_none() { ui->btn_cursor->click(); }

void shape_ctrl_panel::setVisibles(bool visible) {
    setVisible(visible);
    if (m_cur_pannel)
        m_cur_pannel->setVisible(visible);
}

void shape_ctrl_panel::set_undo_redo_state(bool undo, bool redo, bool clear) {
    ui->btn_pre->setEnabled(undo);
    ui->btn_next->setEnabled(redo);
    ui->btn_clear->setEnabled(clear);
}

void shape_ctrl_panel::mosaic_visible(bool visible) {
    ui->btn_mosaic->setVisible(visible);
    fit_height();
}

void shape_ctrl_panel::pin_visible(bool visible) {
    ui->btn_pin->setVisible(visible);
    fit_height();
}

void shape_ctrl_panel::board_visible(bool visible) {
    ui->btn_board->setVisible(visible);
    fit_height();
}

void shape_ctrl_panel::hide_shape_ctrl_panel() {
    hide();
    if (m_cur_pannel)
        m_cur_pannel->hide();
}

void shape_ctrl_panel::close_white_board() {
    // Unchecking would otherwise emit toggled. The earlier blocking state is put back rather than
    // simply cleared.
    const bool blocked = ui->btn_board->blockSignals(true);
    ui->btn_board->setChecked(false);
    ui->btn_board->blockSignals(blocked);
}

void shape_ctrl_panel::enable_hide(bool enable) { m_enable_hide = enable; }

void shape_ctrl_panel::enterEvent(QEvent* event) { base_wgt::enterEvent(event); }

void shape_ctrl_panel::leaveEvent(QEvent* event) { base_wgt::leaveEvent(event); }

void shape_ctrl_panel::moveEvent(QMoveEvent* event) {
    reset_color_ctrl_pannel_pos(m_cur_index);
    base_wgt::moveEvent(event);
}

// While m_enable_hide is false a hide is undone on the next turn of the event loop, after the
// current hide has finished. Code that wants the bar to stay hidden, through setVisibles(false) or
// hide_shape_ctrl_panel(), must call enable_hide(true) first.
void shape_ctrl_panel::hideEvent(QHideEvent* event) {
    if (!m_enable_hide)
        QTimer::singleShot(0, this, [this] { show(); });
    base_wgt::hideEvent(event);
}

void shape_ctrl_panel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The tips are set in code from tr(), so they have to be fetched again for the new
        // language.
        retranslate_tips();
    }
    base_wgt::changeEvent(event);
}
