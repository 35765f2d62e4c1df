#pragma once
// The webcam recording window. A small stand-in until the real window joins.

#include <QWidget>

class record_webcam_frame : public QWidget {
    Q_OBJECT
public:
    explicit record_webcam_frame(QWidget* parent = nullptr);

    void reset_logic(bool) {}
    void enable_hotkeys(bool on) { m_hotkeys = on; }
    void active_webcam_wgt();
    bool hotkeys_enabled() const { return m_hotkeys; }

private:
    bool m_hotkeys = false;
};
