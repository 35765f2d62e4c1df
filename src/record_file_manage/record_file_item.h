#pragma once
// One row of the library list: thumbnail tile, name, duration or size, menu
// button and an inline rename editor that renames the file and its library row.

#include <QImage>
#include <QJsonObject>
#include <QString>

#include "base_wgt.h"

namespace Ui {
class record_file_item;
}

class record_file_item : public base_wgt {
    Q_OBJECT
public:
    explicit record_file_item(QWidget* parent = nullptr);
    ~record_file_item() override;

    // With defer_tile the thumbnail is left to set_tile: a page of entries
    // decodes its pictures together, off the main thread.
    void set_param_info(const QJsonObject& row, bool checked, bool defer_tile = false);
    void set_check(bool on);
    bool is_checked() const { return m_checked; }
    QString record_path() const { return m_path; }
    int get_media_type() const { return m_type; }
    void set_rename_edit_visible(bool visible);
    void set_pixmap(const QString& path, int kind);
    // The picture the tile shows (a video's cover, a picture itself); empty for sound.
    QString tile_source() const { return m_tile_source; }
    QSize tile_size() const;
    // The tile for a picture file, letterboxed on black; null when it cannot be read. Any thread.
    static QImage make_tile(const QString& path, QSize tile);
    // The list's tile, as the form lays it out.
    static constexpr int list_tile_width = 88, list_tile_height = 50;
    // Keeps the list's tile of a cover just saved from `picture`: the first
    // opening of the library then reads a small tile, not a full frame.
    static void keep_tile_of(const QString& cover, const QImage& picture);
    // Shows a tile made by make_tile (a null one: the kind's grey tile).
    void set_tile(const QImage& tile);

    // "%02d:%02d:%02d", hours unbounded.
    static QString duration_text(int seconds);

signals:
    void sigclicked(QString path);
    void dclicked(QString path);
    void sig_popup_menu(QPoint point);
    void sig_raname(bool finish);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void commit_rename();
    void grey_tile(int icon_size, const QString& icon);
    void show_name(const QString& base, const QString& suffix, const QFont& font, int width);

    Ui::record_file_item* ui;
    QString m_path;
    QString m_tile_source;
    int m_type = 0;
    bool m_checked = false;
    bool m_skip_press = false;
    QString m_rename_start;
};
