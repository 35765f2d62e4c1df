#pragma once
// The main window. A small stand-in until the real window joins: it shows
// itself on the page it is given and offers the operations others call.

#include <QWidget>

#include "record_frame.h"

class record_main_frame : public QWidget {
    Q_OBJECT
public:
    explicit record_main_frame(QWidget* parent = nullptr);

    void change_record_page(record_frame page);
    void unrecord_change_file_mng(record_frame page);
    QWidget* main_frame() const { return m_inner; }
    void set_desktop_dotted_visible(bool visible) { m_dotted_visible = visible; }
    bool desktop_dotted_is_visible() const { return m_dotted_visible; }
    void hotkey_open_webcam() {}
    void reset_record_path() {}

    // The page last shown and the page last reported on a switch to the library.
    int shown_page() const { return m_page; }
    int reported_page() const { return m_reported; }

private:
    QWidget* m_inner = nullptr;
    int m_page = -1;
    int m_reported = -1;
    bool m_dotted_visible = false;
};
