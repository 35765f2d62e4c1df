#pragma once
// The recordings library window: the player on the left, the list on the
// right, a title bar with Back, minimise and close. It wires the two, takes
// the screenshot hotkey while current and swaps itself for the trim editor.

#include <QJsonObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "record_crop.h"

namespace Ui {
class record_file_manageClass;
}
class record_file_list;
class record_mdk_player;

class record_file_manage : public QWidget {
    Q_OBJECT
public:
    explicit record_file_manage(QWidget* parent = nullptr);
    ~record_file_manage() override;

    void enable_hotkeys(bool enable);
    void insert_media_item(QJsonObject row, bool);
    void stop_play();
    // Shows (normal and active) or hides the open trim editor, when there is one.
    void visible_crop_widget(bool visible);

    bool hotkeys_enabled() const { return m_hotkeys; }
    record_mdk_player* player() const;
    record_file_list* file_list() const;
    record_crop* editor() const { return m_editor; }

public slots:
    void on_crop(QString filename);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void set_tool_tips();
    void on_play_media(const QString& path, bool is_pause);
    void leave_library();

    Ui::record_file_manageClass* ui;
    bool m_dragging = false;
    QPoint m_press_pos;
    bool m_hotkeys = false;
    QPointer<record_crop> m_editor;
};
