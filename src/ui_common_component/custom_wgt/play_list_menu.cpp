/*
 * Shows a popup whose rows light up under the pointer and report a left press by name. The
 * constructor ties each row widget to its icon, text and two pictures in m_rows, then filters the
 * row's events. eventFilter() looks the widget up in that table, so a new entry needs only a form
 * row and a table line.
 */
#include "play_list_menu.h"

#include "ui_play_list_menu.h"

#include <QMouseEvent>

namespace {
const char* sheet_hover =
    "QLabel{color: #FF7D38;font-family: Poppins;font-size: 14px;font-weight: 400;}";
const char* sheet_normal =
    "QLabel{color: #101417;font-family: Poppins;font-size: 14px;font-weight: 400;}";
// picture("play", 'n') gives ":/image/file_manage/icon_play_n.png".
QString picture(const char* name, char state) {
    return QString(":/image/file_manage/icon_%1_%2.png").arg(QLatin1String(name)).arg(QChar(state));
}
}  // namespace

play_list_menu::play_list_menu(QWidget* parent) : QWidget(parent), ui(new Ui::play_list_menuClass) {
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlag(Qt::NoDropShadowWindowHint);
    // Must be filled before the filters go in. The order in a line is that of struct row: widget,
    // icon, text, normal picture, hover picture.
    m_rows = {
        {ui->wgt_play, ui->label, ui->label_2, picture("play", 'n'), picture("play", 'p')},
        {ui->wgt_edit, ui->label_3, ui->label_4, picture("edit", 'n'), picture("edit", 'p')},
        {ui->wgt_file, ui->label_5, ui->label_6, picture("file", 'n'), picture("file", 'p')},
        {ui->wgt_name, ui->label_7, ui->label_8, picture("rename", 'n'), picture("rename", 'p')},
        {ui->wgt_del, ui->label_9, ui->label_10, picture("delete", 'n'), picture("delete", 'p')},
    };
    for (const row& r : qAsConst(m_rows))
        r.wgt->installEventFilter(this);
}

play_list_menu::~play_list_menu() {
    delete ui;
}

void play_list_menu::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(e);
}

// The row stays in m_rows; while hidden it gets no mouse events.
void play_list_menu::visible_edit(bool visible) {
    ui->wgt_edit->setVisible(visible);
}

// The pointer goes into m_rows and stays valid because the list is not changed after the
// constructor.
const play_list_menu::row* play_list_menu::find_row(QObject* obj) const {
    for (const row& r : m_rows)
        if (r.wgt == obj)
            return &r;
    return nullptr;
}

bool play_list_menu::eventFilter(QObject* obj, QEvent* e) {
    if (const row* r = find_row(obj)) {
        switch (e->type()) {
        case QEvent::Enter:
            r->text->setStyleSheet(sheet_hover);
            r->icon->setPixmap(QPixmap(r->hover));
            break;
        case QEvent::Leave:
            r->text->setStyleSheet(sheet_normal);
            r->icon->setPixmap(QPixmap(r->normal));
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                // Receivers get the row widget's object name, such as wgt_play, so renaming a row
                // in the form changes what they must compare with. Directly connected slots run
                // before the menu hides.
                emit sig_click_action(obj->objectName());
                hide();
            }
            break;
        default:
            break;
        }
    }
    // Row events are not swallowed; they go on to the row widget.
    return QWidget::eventFilter(obj, e);
}
