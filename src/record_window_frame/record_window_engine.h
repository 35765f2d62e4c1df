#pragma once
// What the window page and its chooser need beyond the recording road: the
// engine's window list and window source, the video size, the screen item's
// position, and the system's answers about windows and processes. Main thread
// only; a test puts a recorder in its place.

#include <QMap>
#include <QRect>
#include <QString>

class record_window_engine {
public:
    virtual ~record_window_engine() = default;

    // The capture-engine wrapper and the window system unless a test put another in its place.
    static record_window_engine* current();
    // nullptr goes back to the real one; the caller keeps ownership.
    static void set_current(record_window_engine* engine);

    // Window name → window id in decimal, in name order, as the engine lists them.
    virtual QMap<QString, QString> enum_window_list() = 0;
    // A fresh window source in place of the old one.
    virtual void reset_window_source() = 0;
    virtual void open_window(const QString& name, int window_id, bool capture_cursor) = 0;
    virtual void close_window() = 0;
    // Size of the window source's picture; 0 × 0 until it has delivered one.
    virtual QSize window_source_size() = 0;
    // 0 on success.
    virtual int reset_video(int width, int height) = 0;
    // Puts global point (x, y) of the screen item at the output's top-left corner.
    virtual void set_monitor_pos(int x, int y) = 0;

    // Owner process of the window, -1 when there is none.
    virtual int window_process(int window_id) = 0;
    virtual bool process_running(int pid) = 0;
    // Bounds of the on-screen window; false when it is not on screen.
    virtual bool window_bounds(int window_id, QRect* bounds) = 0;
};
