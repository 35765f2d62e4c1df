#pragma once
// Hands the engine's webcam frames to the webcam recording window of the
// moment. The engine calls on its capture thread until another callback is
// registered; a window replaced or released meanwhile is never reached.

#include <QMutex>

#include <functional>
#include <memory>

#include "recording_webcam.h"

class webcam_window_feed {
public:
    webcam_window_feed() : m_state(std::make_shared<state>()) {}
    // Nothing is reached after the feed's owner is gone.
    ~webcam_window_feed() { replace(nullptr); }

    // The callback to register with the engine.
    std::function<void(unsigned char*, int, int)> callback() const {
        std::shared_ptr<state> s = m_state;
        return [s](unsigned char* data, int width, int height) {
            QMutexLocker lock(&s->lock);
            if (s->window && !s->window->isHidden())
                s->window->input_data(data, width, height);
        };
    }
    // The previous window, which the caller may now release.
    recording_webcam* replace(recording_webcam* window) {
        QMutexLocker lock(&m_state->lock);
        recording_webcam* previous = m_state->window;
        m_state->window = window;
        return previous;
    }
    recording_webcam* window() const {
        QMutexLocker lock(&m_state->lock);
        return m_state->window;
    }

private:
    struct state {
        QMutex lock;
        recording_webcam* window = nullptr;
    };
    std::shared_ptr<state> m_state;
};
