#pragma once
// Stands in for the engine's window source and the window system under the
// window page: hands out the windows and processes a test sets and writes down
// every engine call, in order, as "name(arguments)". Given the real one, the
// engine calls also go there.

#include <QMap>
#include <QRect>
#include <QSet>
#include <QStringList>

#include "record_window_engine.h"

class window_recorder : public record_window_engine {
public:
    explicit window_recorder(record_window_engine* real = nullptr) : m_real(real) {
        record_window_engine::set_current(this);
    }
    ~window_recorder() override {
        if (record_window_engine::current() == this)
            record_window_engine::set_current(nullptr);
    }

    QMap<QString, QString> windows;  // name -> id
    QMap<int, int> owners;           // window id -> pid
    QSet<int> running;               // live pids
    QMap<int, QRect> bounds;         // window id -> on-screen bounds
    QSize source_size{640, 480};
    QStringList calls;

    QStringList take() {
        QStringList c = calls;
        calls.clear();
        return c;
    }

    QMap<QString, QString> enum_window_list() override { return m_real ? m_real->enum_window_list() : windows; }
    void reset_window_source() override {
        calls << "reset_window_source()";
        if (m_real) m_real->reset_window_source();
    }
    void open_window(const QString& name, int id, bool cursor) override {
        calls << QStringLiteral("open_window(%1,%2,%3)").arg(name).arg(id).arg(cursor);
        if (m_real) m_real->open_window(name, id, cursor);
    }
    void close_window() override {
        calls << "close_window()";
        if (m_real) m_real->close_window();
    }
    QSize window_source_size() override { return m_real ? m_real->window_source_size() : source_size; }
    int reset_video(int width, int height) override {
        calls << QStringLiteral("reset_video(%1,%2)").arg(width).arg(height);
        return m_real ? m_real->reset_video(width, height) : 0;
    }
    void set_monitor_pos(int x, int y) override {
        calls << QStringLiteral("set_monitor_pos(%1,%2)").arg(x).arg(y);
        if (m_real) m_real->set_monitor_pos(x, y);
    }
    int window_process(int id) override { return m_real ? m_real->window_process(id) : owners.value(id, -1); }
    bool process_running(int pid) override { return m_real ? m_real->process_running(pid) : running.contains(pid); }
    bool window_bounds(int id, QRect* r) override {
        if (m_real) return m_real->window_bounds(id, r);
        if (!bounds.contains(id)) return false;
        *r = bounds.value(id);
        return true;
    }

private:
    record_window_engine* m_real;
};
