#pragma once
// Answers a box from inside its own modal loop, once it is on screen.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

namespace modal {

// The application-modal dialog now running, if any.
inline QWidget* activeDialog() {
    return QApplication::activeModalWidget();
}

// Polls for find() to give a shown widget, then runs act on it once. A box the
// action left open is closed after giveUpMs, so a failing test cannot hang.
inline void whenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act, int giveUpMs = 5000) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, find, act, giveUpMs] {
        QWidget* w = find();
        QWindow* handle = w ? w->window()->windowHandle() : nullptr;
        if (w && w->isVisible() && handle && handle->isExposed()) {
            timer->stop();
            timer->deleteLater();
            act(w);
            return;
        }
        if (clock->elapsed() > giveUpMs) {
            timer->stop();
            timer->deleteLater();
            if (w)
                w->close();
        }
    });
    timer->start(10);
}

inline void whenModalShows(std::function<void(QWidget*)> act) {
    whenShown(activeDialog, act);
}

}  // namespace modal
