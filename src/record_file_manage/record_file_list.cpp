/*
 * Keeps a list of recorded files that grows page by page from the database, one record_file_item
 * to a row. total_media_cnt fills m_counts, which bounds the paging, while m_cursor and m_pages
 * hold the position of each tab; check_tabpage empties the list and resets both. add_entry
 * connects the signals of an entry, which select rows, open the menu and leave as requests to play
 * or rename. Single removals end in forget_entry, which drops the database row and the list row,
 * and a cleared list goes through delete_list.
 */
#include "record_file_list.h"
#include "ui_record_file_list.h"

#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <functional>
#include <limits>

#include "cfile.h"
#include "cjson.h"
#include "custom_delegate.h"
#include "custom_question_dialog.h"
#include "mask_wgt.h"
#include "play_list_menu.h"
#include "qss_settings.h"
#include "record_file_item.h"
#include "sqlite.h"

#include <glog/logging.h>

void record_file_list::set_tool_tips() {
    ui->btn_all->setToolTips(tr("All"));
    ui->btn_video->setToolTips(tr("Video"));
    ui->btn_music->setToolTips(tr("Audio"));
    ui->btn_picture->setToolTips(tr("Picture"));
    ui->btn_del->setToolTips(tr("Delete"));
}

void record_file_list::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        set_tool_tips();
    }
    base_wgt::changeEvent(e);
}

record_file_list::record_file_list(QWidget* parent) : base_wgt(parent), ui(new Ui::record_file_list) {
    ui->setupUi(this);
    set_tool_tips();
    ui->lineEdit->installEventFilter(this);

    // Rows are 70 high for entries of 65, which leaves 5 pixels over; the delegate's size is used,
    // not the hint set on the item in add_entry.
    ui->all_list_wgt->setItemDelegate(new custom_delegate(QSize(254, 70), ui->all_list_wgt));
    QScrollBar* bar = ui->all_list_wgt->verticalScrollBar();
    // Reaching the bottom loads the next page; the maximum is read afresh because it grows with
    // the rows.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (value == bar->maximum())
            load_next_page();
    });
    qss_settings::setScrollBarQss(bar, "white", "#D9D9D9", "#D9D9D9", "#D9D9D9", 6, 3, 6);

    // Counted before loading: with m_counts at zero, pages after the first would be refused.
    total_media_cnt();
    insert_media_to_playlist(0, media_all);

    const std::pair<QPushButton*, int> tabs[] = {
        {ui->btn_all, media_all}, {ui->btn_video, media_video}, {ui->btn_music, media_audio},
        {ui->btn_picture, media_picture}};
    for (const auto& tab : tabs) {
        const int kind = tab.second;
        connect(tab.first, &QPushButton::clicked, this, [this, kind]() { check_tabpage(kind); });
    }
    connect(ui->btn_seach, &QPushButton::clicked, this, [this]() { fuzzy_seacher(ui->lineEdit->text(), m_kind); });
    connect(ui->btn_del, &QPushButton::clicked, this, &record_file_list::on_delete_diff_all_media);
}

record_file_list::~record_file_list() {
    delete m_menu;
    delete ui;
}

QLabel* record_file_list::count_label(int kind) {
    switch (kind) {
    case media_all: return ui->lab_all;
    case media_video: return ui->lab_video;
    case media_audio: return ui->lab_music;
    case media_picture: return ui->lab_picture;
    default: return nullptr;
    }
}

QList<record_file_item*> record_file_list::entries() const {
    QList<record_file_item*> list;
    for (int i = 0; i < ui->all_list_wgt->count(); ++i) {
        if (auto* entry = qobject_cast<record_file_item*>(ui->all_list_wgt->itemWidget(ui->all_list_wgt->item(i))))
            list << entry;
    }
    return list;
}

void record_file_list::total_media_cnt() {
    int counts[3] = {0, 0, 0};
    int total = 0;
    sqlite::instance()->count_media_kinds(counts, &total);
    // Slot 0 holds the total and kind n sits in slot n + 1, the numbering tab_index gives.
    m_counts[0] = total;
    for (int kind = 0; kind < 3; ++kind)
        m_counts[kind + 1] = counts[kind];
    ui->lab_all->setText(QString::number(total));
    ui->lab_video->setText(QString::number(counts[0]));
    ui->lab_music->setText(QString::number(counts[1]));
    ui->lab_picture->setText(QString::number(counts[2]));
}

void record_file_list::get_diff_media_type_list(int kind, QStringList& paths, QStringList& extends) {
    QList<qint64> ids;
    // The highest possible cursor and a limit of -1 ask for the whole kind at once, which
    // delete_list needs for rows never loaded.
    sqlite::instance()->read_media_page(kind, std::numeric_limits<qint64>::max(), -1, ids, paths, extends);
}

int record_file_list::tab_index(int kind) {
    return kind >= 0 && kind <= 2 ? kind + 1 : 0;
}

void record_file_list::insert_media_to_playlist(int page, int kind) {
    const int tab = tab_index(kind);
    // Rounded up: with a page_size of 20, 41 rows would give 60 / 20 = 3. The page number is only
    // checked against this bound; where reading resumes is up to m_cursor.
    const int pages = (m_counts[tab] + page_size - 1) / page_size;
    if (page > pages)
        return;
    // Each page continues below the oldest row shown: rows deleted or added
    // meanwhile neither repeat nor hide one.
    QList<qint64> ids;
    QStringList paths, extends;
    sqlite::instance()->read_media_page(kind, m_cursor[tab], page_size, ids, paths, extends);
    qDebug().noquote() << QString(64, '-');
    QVector<record_file_item*> made;
    for (int i = 0; i < paths.size(); ++i) {
        QJsonObject row{{"record_path", paths.at(i)}, {"extend", extends.at(i)}};
        qDebug().noquote() << "record_path:" << cjson::json_to_string(row);
        made << add_entry(row, false, true, true);
    }
    qDebug().noquote() << QString(64, '-');
    // Covers are full frames: the page's are decoded side by side, not one after another.
    if (!made.isEmpty()) {
        const QSize tile = made.first()->tile_size();
        QStringList sources;
        // Sound adds an empty source, which keeps sources, tiles and made in step by index.
        for (record_file_item* entry : qAsConst(made))
            sources << entry->tile_source();
        // Runs on pool threads, so it holds only the size and calls the static make_tile. It is a
        // std::function because QtConcurrent may need a functor that names its result_type.
        const std::function<QImage(const QString&)> decode = [tile](const QString& source) {
            return record_file_item::make_tile(source, tile);
        };
        // Returns the tiles in the order of sources and holds up the main thread until the last is
        // done, so no entry can go away in between.
        const QList<QImage> tiles = QtConcurrent::blockingMapped<QList<QImage>>(sources, decode);
        for (int i = 0; i < made.size(); ++i)
            made[i]->set_tile(tiles.at(i));
    }
    if (!ids.isEmpty())
        m_cursor[tab] = ids.last();
    // Counted even when nothing came, so scrolling on at the end soon exceeds the bound and stops
    // querying.
    ++m_pages[tab];
}

void record_file_list::load_next_page() {
    insert_media_to_playlist(m_pages[tab_index(m_kind)], m_kind);
    ui->all_list_wgt->update();
}

void record_file_list::push_back_item(const QJsonObject& row, bool checked, bool append) {
    add_entry(row, checked, append, false);
}

record_file_item* record_file_list::add_entry(const QJsonObject& row, bool checked, bool append, bool defer_tile) {
    auto* entry = new record_file_item(this);
    connect(entry, &record_file_item::sig_raname, this,
            [this, entry](bool finish) { emit sig_rename_media(entry->record_path(), finish); });
    connect(entry, &record_file_item::dclicked, this, [this, entry](QString) { on_item_dclicked(entry); });
    connect(entry, &record_file_item::sigclicked, this, [this, entry](QString path) {
        // The row is selected before the play request goes out. A click passes true, a double
        // click or the menu's play action false.
        select_entry(entry);
        qDebug() << "sigclicked path:" << path;
        emit sig_play_media(path, true);
    });
    connect(entry, &record_file_item::sig_popup_menu, this, [this, entry](QPoint) { on_popup_menu(entry); });

    auto* item = new QListWidgetItem();
    if (append)
        ui->all_list_wgt->addItem(item);
    else
        ui->all_list_wgt->insertItem(0, item);
    entry->set_param_info(row, checked, defer_tile);
    item->setSizeHint(entry->size());
    // Works only for an item already in the list, hence after addItem or insertItem; the view then
    // owns the entry.
    ui->all_list_wgt->setItemWidget(item, entry);
    return entry;
}

void record_file_list::select_entry(record_file_item* entry) {
    // Clears all rows first, so exactly one entry is checked afterwards.
    for (record_file_item* e : entries())
        e->set_check(false);
    entry->set_check(true);
}

bool record_file_list::ask_missing_file() {
    QWidget* frame = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : window();
    mask_wgt mask(QStringList{"record_file_manageClass"}, frame);
    custom_question_dialog box(tr("This file might have been renamed, moved, or deleted. Do you want to remove it?"));
    box.setYesButtonText(tr("OK"));
    box.setNoButtonText(tr("Cancel"));
    box.setFixedHeight(200);
    // exec() keeps the event loop running, so rows may change before it returns; a result other
    // than 1 counts as no.
    return box.exec() == 1;
}

void record_file_list::forget_entry(const QString& path, QPoint global_pos, record_file_item* entry) {
    // The database row goes even when no list row is found below.
    sqlite::instance()->remove_media_path(path);
    QListWidget* list = ui->all_list_wgt;
    // The row goes by its entry when it is known: the pointer may have moved on
    // to another row while the question was open.
    QListWidgetItem* item = nullptr;
    for (int i = 0; entry && i < list->count() && !item; ++i) {
        if (list->itemWidget(list->item(i)) == entry)
            item = list->item(i);
    }
    // Without an entry the row is the one under the given global position, and there may be none.
    if (!item && !entry)
        item = list->itemAt(list->viewport()->mapFromGlobal(global_pos));
    if (!item)
        return;
    auto* gone = qobject_cast<record_file_item*>(list->itemWidget(item));
    // Read while the entry still exists, for the count at the end; a row without an entry counts
    // as video.
    const int kind = gone ? gone->get_media_type() : media_video;
    delete list->takeItem(list->row(item));
    // Later: the removal may run inside the entry's own mouse handler.
    if (gone) {
        gone->hide();
        gone->deleteLater();
    }
    lower_counts(kind);
}

void record_file_list::lower_counts(int kind) {
    // Works on the shown text, not on m_counts, so the match count of a running search stays
    // right; m_counts keeps its value until total_media_cnt runs. A kind outside 0 to 2 lowers
    // only the total.
    for (QLabel* label : {ui->lab_all, kind >= 0 && kind <= 2 ? count_label(kind) : nullptr}) {
        if (label)
            label->setText(QString::number(label->text().toInt() - 1));
    }
}

void record_file_list::on_item_dclicked(record_file_item* entry) {
    const QString path = entry->record_path();
    if (cfile::is_exist_file(path)) {
        emit sig_play_media(path, false);
        select_entry(entry);
        return;
    }
    if (ask_missing_file())
        forget_entry(path, QCursor::pos(), entry);
    else
        select_entry(entry);
}

void record_file_list::on_popup_menu(record_file_item* entry) {
    if (m_menu)
        m_menu->deleteLater();
    const QPoint pos = QCursor::pos();
    auto* menu = new play_list_menu(this);
    m_menu = menu;
    menu->visible_edit(false);
    const QString suffix = QFileInfo(entry->record_path()).suffix().toLower();
    if (suffix == "png" || suffix == "jpg" || suffix == "tiff")
        menu->visible_edit(false);
    // The entry may be deleted while the menu is open; the pointer then turns null and the choice
    // is dropped.
    QPointer<record_file_item> target = entry;
    connect(menu, &play_list_menu::sig_click_action, this, [this, target, pos](QString name) {
        if (!target)
            return;
        const QString path = target->record_path();
        if (name == "wgt_play") {
            emit sig_play_media(path, false);
        } else if (name == "wgt_file") {
            open_folder(path, pos, target);
        } else if (name == "wgt_name") {
            // False marks the start of the edit; the flag that sig_raname carries at its end is
            // passed on in add_entry.
            emit sig_rename_media(path, false);
            target->set_rename_edit_visible(true);
        } else if (name == "wgt_del") {
            on_del_item(path, pos, target);
        } else if (name == "wgt_edit") {
            emit sig_crop(path);
        }
    });
    menu->adjustSize();
    menu->show();
    menu->move(pos);
}

void record_file_list::on_open_folder(QString record_path, QPoint pos) {
    // No entry is known here, so pos decides which row goes when the file is missing.
    open_folder(record_path, pos, nullptr);
}

void record_file_list::open_folder(const QString& path, QPoint pos, record_file_item* entry) {
    if (cfile::is_exist_file(path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        return;
    }
    if (ask_missing_file())
        forget_entry(path, pos, entry);
}

void record_file_list::on_del_item(QString path, QPoint pos, record_file_item* wgt) {
    if (cfile::is_exist_file(path)) {
        // Sent before the file is removed, so that a receiver still holding it open can let go;
        // when the removal fails, the list row and the database row stay.
        emit sig_delete_media(path);
        if (cfile::remove(path) != 0) {
            LOG(INFO) << "del file failed:" << path.toStdString();
            return;
        }
    } else if (!ask_missing_file()) {
        return;
    }
    forget_entry(path, pos, wgt);

    QListWidget* list = ui->all_list_wgt;
    if (list->count() == 0) {
        emit sig_clear_playlist();
        return;
    }
    list->setCurrentRow(0);
    // Guarded because the row may be deleted during the second before the play request.
    QPointer<record_file_item> first = qobject_cast<record_file_item*>(list->itemWidget(list->item(0)));
    if (!first)
        return;
    first->set_check(true);
    QTimer::singleShot(1000, this, [this, first]() {
        if (first)
            emit sig_play_media(first->record_path(), true);
    });
}

void record_file_list::on_delete_diff_all_media() {
    // Counted afresh because lower_counts changes only the labels, so m_counts can be too high
    // after single deletions.
    total_media_cnt();
    if (m_counts[tab_index(m_kind)] == 0)
        return;
    QWidget* frame = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : window();
    mask_wgt mask(QStringList{"record_file_manageClass"}, frame);
    custom_question_dialog box(tr("Are you sure you want to clear the list?"), window());
    box.setYesButtonText(tr("OK"));
    box.setNoButtonText(tr("Cancel"));
    box.setFixedHeight(200);
    if (box.exec() == 1)
        delete_list(m_kind);
}

void record_file_list::delete_list(int kind) {
    QListWidget* list = ui->all_list_wgt;
    while (list->count() > 0) {
        QListWidgetItem* item = list->item(0);
        if (auto* entry = qobject_cast<record_file_item*>(list->itemWidget(item))) {
            emit sig_delete_media(entry->record_path());
            // Deleted at once, unlike in forget_entry: a click on btn_del leads here, not the
            // entry's own mouse handler. Its path has been sent by then.
            delete entry;
        }
        delete list->takeItem(0);
    }
    // Every file of the kind goes, loaded or not.
    QStringList paths, extends;
    // The paths are collected in full before the loop removes the rows they come from.
    get_diff_media_type_list(kind, paths, extends);
    for (const QString& path : qAsConst(paths)) {
        sqlite::instance()->remove_media_path(path);
        cfile::remove(path);
    }
    total_media_cnt();
    if (kind == media_all)
        emit sig_clear_playlist();
}

void record_file_list::check_tabpage(int kind) {
    m_kind = kind;
    for (QPushButton* b : {ui->btn_all, ui->btn_video, ui->btn_music, ui->btn_picture})
        b->setChecked(false);
    switch (kind) {
    case media_video: ui->btn_video->setChecked(true); break;
    case media_audio: ui->btn_music->setChecked(true); break;
    case media_picture: ui->btn_picture->setChecked(true); break;
    default: ui->btn_all->setChecked(true); break;
    }
    total_media_cnt();
    QListWidget* list = ui->all_list_wgt;
    while (list->count() > 0) {
        delete list->itemWidget(list->item(0));
        delete list->takeItem(0);
    }
    ui->lineEdit->clear();
    // The tabs share one list widget, which is now empty, so the position of each starts over at
    // the newest row.
    for (int& page : m_pages)
        page = 0;
    for (qint64& cursor : m_cursor)
        cursor = std::numeric_limits<qint64>::max();
    insert_media_to_playlist(0, kind);
    list->update();
}

void record_file_list::fuzzy_seacher(const QString& text, int kind) {
    QListWidget* list = ui->all_list_wgt;
    int shown = 0;
    for (int i = 0; i < list->count(); ++i) {
        auto* entry = qobject_cast<record_file_item*>(list->itemWidget(list->item(i)));
        // Looks in the whole path, folders included, and only in rows loaded so far: "rec" also
        // finds a.mp4 in a folder named Records. Empty text is contained in any path, so it brings
        // hidden rows back.
        const bool match = entry && entry->record_path().contains(text, Qt::CaseInsensitive);
        list->item(i)->setHidden(!match);
        shown += match ? 1 : 0;
    }
    if (text.isEmpty()) {
        // The label may still show a number of matches; this puts the stored totals back.
        total_media_cnt();
        return;
    }
    if (QLabel* label = count_label(kind))
        label->setText(QString::number(shown));
}

void record_file_list::on_add_picture(QString path) {
    QString size;
    cfile::get_file_size(path, size);
    const QString extend = cjson::json_to_string(QJsonObject{{"size", size}, {"type", media_picture}});
    sqlite::instance()->insert_media(path, extend);
    // Goes in on top, ahead of older rows, and only if the open tab shows pictures. Its tile is
    // made at once, not deferred.
    if (m_kind == media_picture || m_kind == media_all)
        push_back_item(QJsonObject{{"record_path", path}, {"extend", extend}}, false, false);
    total_media_cnt();
}

void record_file_list::play_default_media() {
    QList<qint64> ids;
    QStringList paths, extends;
    // Asks for the newest row of any kind, a page of one. It comes from the database, so the open
    // tab and a search play no part; an empty library sends nothing.
    sqlite::instance()->read_media_page(media_all, std::numeric_limits<qint64>::max(), 1, ids, paths, extends);
    if (!paths.isEmpty())
        emit sig_play_media(paths.first(), true);
}

bool record_file_list::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ui->lineEdit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Return searches just as btn_seach does, and the key still goes on to the line edit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            fuzzy_seacher(ui->lineEdit->text(), m_kind);
    }
    return base_wgt::eventFilter(obj, e);
}
