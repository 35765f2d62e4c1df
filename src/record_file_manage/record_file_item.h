#pragma once
// One row of the library list: thumbnail tile, name, duration or size, menu
// button and an inline rename editor that renames the file and its library row.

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

    void set_param_info(const QJsonObject& row, bool checked);
    void set_check(bool on);
    bool is_checked() const { return m_checked; }
    QString record_path() const { return m_path; }
    int get_media_type() const { return m_type; }
    void set_rename_edit_visible(bool visible);
    void set_pixmap(const QString& path, int kind);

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
    int m_type = 0;
    bool m_checked = false;
    bool m_skip_press = false;
    QString m_rename_start;
};
