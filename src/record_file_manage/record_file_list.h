#pragma once
// The library's list column: kind tabs with counts, the entries newest first in
// pages of eight, search over the loaded rows, the entry menu and the deletes.
// Counts and pages are read from the database as they are needed, never the
// whole table. It plays nothing itself: it tells the player through its signals.

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <limits>

#include "base_wgt.h"

namespace Ui {
class record_file_list;
}
class QLabel;
class QListWidgetItem;
class play_list_menu;
class record_file_item;

// The entry kinds; -1 is the list's All tab.
enum media_type { media_all = -1, media_video = 0, media_audio = 1, media_picture = 2 };

class record_file_list : public base_wgt {
    Q_OBJECT
public:
    static constexpr int page_size = 8;

    explicit record_file_list(QWidget* parent = nullptr);
    ~record_file_list() override;

    void play_default_media();
    void push_back_item(const QJsonObject& row, bool checked, bool append);

    int current_kind() const { return m_kind; }
    // The PATH and EXTEND texts of one kind (-1: all rows), newest first.
    void get_diff_media_type_list(int kind, QStringList& paths, QStringList& extends);
    // Loads the current tab's next page, as reaching the end of the scroll bar does.
    void load_next_page();

signals:
    void sig_play_media(QString path, bool is_pause);
    void sig_delete_media(QString path);
    void sig_clear_playlist();
    void sig_rename_media(QString path, bool finish);
    void sig_crop(QString filename);

public slots:
    void on_add_picture(QString path);
    void on_open_folder(QString record_path, QPoint pos);
    void on_del_item(QString path, QPoint pos, record_file_item* wgt);
    void on_delete_diff_all_media();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void set_tool_tips();
    void total_media_cnt();
    // 0 All, 1 Video, 2 Audio, 3 Picture.
    static int tab_index(int kind);
    void insert_media_to_playlist(int page, int kind);
    void check_tabpage(int kind);
    void fuzzy_seacher(const QString& text, int kind);
    void delete_list(int kind);
    record_file_item* add_entry(const QJsonObject& row, bool checked, bool append, bool defer_tile);
    void select_entry(record_file_item* entry);
    void on_item_dclicked(record_file_item* entry);
    void on_popup_menu(record_file_item* entry);
    bool ask_missing_file();
    void open_folder(const QString& path, QPoint pos, record_file_item* entry);
    // Drops the path's rows, the entry's list row and lowers the counts.
    void forget_entry(const QString& path, QPoint global_pos, record_file_item* entry);
    void lower_counts(int kind);
    QLabel* count_label(int kind);
    QList<record_file_item*> entries() const;

    Ui::record_file_list* ui;
    int m_kind = media_all;
    int m_counts[4] = {0, 0, 0, 0};  // per tab, as of the last recount
    int m_pages[4] = {0, 0, 0, 0};
    // Per tab: the ID of the oldest row shown; the next page starts below it.
    qint64 m_cursor[4] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(),
                          std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    QPointer<play_list_menu> m_menu;
};
