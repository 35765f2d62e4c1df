/*
 * Lets the user pick one window from a list of custom row widgets. The caller fills the list with
 * push_back_item, marks a row with set_check, runs the dialog and, once it is accepted, reads the
 * choice with get_window_info. The checked state lives in the rows themselves, and on_item_check
 * keeps it to one row after each press.
 */
#include "window_select_list.h"
#include "ui_window_select_list.h"

#include <QEvent>
#include <QListWidgetItem>

#include "item_delegate.h"
#include "record_window_engine.h"
#include "window_select_item.h"

window_select_list::window_select_list(QWidget* parent) : QDialog(parent), ui(new Ui::window_select_list) {
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    set_tool_tips();
    ui->list_wgt->setItemDelegate(new item_delegate(ui->list_wgt));
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_refresh, &QPushButton::clicked, this, &window_select_list::refresh);
}

window_select_list::~window_select_list() {
    delete ui;
}

void window_select_list::set_tool_tips() {
    ui->btn_refresh->setToolTips(tr("Refresh"));
    ui->btn_close->setToolTips(tr("Close"));
}

void window_select_list::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // This resets only the texts from the form. The tool tips are set in code and need their
        // own call.
        ui->retranslateUi(this);
        set_tool_tips();
    }
    QDialog::changeEvent(event);
}

// Deliberately empty: a press that no child has taken ends here without effect.
void window_select_list::mousePressEvent(QMouseEvent*) {}

QListWidget* window_select_list::list() const {
    return ui->list_wgt;
}

window_select_item* window_select_list::item_at(int row) const {
    QListWidgetItem* item = ui->list_wgt->item(row);
    // QListWidget returns null for a row out of range, so callers can pass any number and test the
    // result.
    return item ? qobject_cast<window_select_item*>(ui->list_wgt->itemWidget(item)) : nullptr;
}

void window_select_list::push_back_item(int index, QString name, QString id, void* handle) {
    // Created without a parent; setItemWidget below hands the row to the list, which deletes it
    // together with its item.
    auto* row = new window_select_item(nullptr);
    row->setProperty("index", index);
    row->set_text(name);
    row->set_window_id(id);
    row->set_window_handle(handle);
    QLabel* icon = row->icon_label();
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap());
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);

    auto* item = new QListWidgetItem(ui->list_wgt);
    item->setSizeHint(row->size());
    ui->list_wgt->addItem(item);
    ui->list_wgt->setItemWidget(item, row);
    connect(row, &window_select_item::sig_check, this, &window_select_list::on_item_check);
}

void window_select_list::on_item_check() {
    // One row checked at a time: the one pressed.
    for (int i = 0; i < ui->list_wgt->count(); ++i)
        if (window_select_item* row = item_at(i))
            row->set_check(row == sender());
}

void window_select_list::set_check(int row) {
    window_select_item* item = item_at(row);
    if (!item)
        return;
    // Other rows are not unchecked here, so this is meant for a freshly filled list in which
    // nothing is checked yet.
    item->set_check(true);
    ui->list_wgt->setCurrentRow(row);
}

int window_select_list::get_window_info(QString& name, QString& id, void** handle) {
    for (int i = 0; i < ui->list_wgt->count(); ++i) {
        window_select_item* row = item_at(i);
        // The loop runs on after a match, so if several rows were checked the last one would win.
        if (!row || !row->is_check())
            continue;
        name = row->name();
        id = row->window_id();
        if (handle)
            *handle = row->window_handle();
    }
    return ui->list_wgt->count();
}

void window_select_list::refresh() {
    // Deletes the row widgets along with the items. The earlier choice goes with them, and the
    // first row is checked instead.
    ui->list_wgt->clear();
    const QMap<QString, QString> windows = record_window_engine::current()->enum_window_list();
    int index = 0;
    // The enumeration gives no window handles.
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        push_back_item(index++, it.key(), it.value(), nullptr);
    if (ui->list_wgt->count() > 0)
        set_check(0);
}
