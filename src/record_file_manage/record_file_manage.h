#pragma once
// The recordings library window. A small stand-in until the real window joins.

#include <QJsonObject>
#include <QList>
#include <QWidget>

class record_file_manage : public QWidget {
    Q_OBJECT
public:
    explicit record_file_manage(QWidget* parent = nullptr);

    void enable_hotkeys(bool on) { m_hotkeys = on; }
    void stop_play() {}
    void insert_media_item(QJsonObject row, bool) { m_inserted.prepend(row); }
    void visible_crop_widget(bool) {}

    bool hotkeys_enabled() const { return m_hotkeys; }
    QList<QJsonObject> inserted_items() const { return m_inserted; }

private:
    bool m_hotkeys = false;
    QList<QJsonObject> m_inserted;
};
