/*
 * Keeps a copy of the latest 32-bit frame and draws it as one textured quad over the whole widget.
 * playVideo fills m_buffer under m_mutex and queues a repaint; paintGL later takes the same mutex
 * and uploads the buffer to the texture that initializeGL created. Frames arriving faster than
 * repaints overwrite each other, so only the newest is shown.
 */
#include "gl_rgb_display.h"

#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>

#include <cstring>
#include <vector>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

gl_rgb_display::gl_rgb_display(QWidget* parent) : QOpenGLWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_NoSystemBackground, true);
}

gl_rgb_display::~gl_rgb_display() {
    // A GL texture can only be deleted with its context current; a widget that was never shown has
    // neither.
    if (m_texture && context()) {
        makeCurrent();
        glDeleteTextures(1, &m_texture);
        doneCurrent();
    }
    delete[] m_buffer;
}

void gl_rgb_display::playVideo(uchar* data, int width, int height) {
    // A rejected frame leaves the previous one on display.
    if (!data || width <= 0 || height <= 0)
        return;
    {
        QMutexLocker lock(&m_mutex);
        if (width != m_width || height != m_height || !m_buffer) {
            m_width = width;
            m_height = height;
            delete[] m_buffer;
            m_buffer = new uchar[size_t(width) * height * 4];
        }
        // Rows must be tightly packed, width * 4 bytes each: a 1920x1080 frame is read as
        // 8,294,400 bytes.
        std::memcpy(m_buffer, data, size_t(width) * height * 4);
    }
    QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
}

void gl_rgb_display::initializeGL() {
    initializeOpenGLFunctions();
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Gives the texture defined contents, so paintGL can draw before the first frame arrives.
    std::vector<uchar> blank(128 * 128 * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 128, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
    update();
}

void gl_rgb_display::resizeGL(int w, int h) {
    m_view_width = w;
    m_view_height = h;
    glViewport(0, 0, w, h);
}

void gl_rgb_display::paintGL() {
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    {
        QMutexLocker lock(&m_mutex);
        if (m_buffer) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         m_buffer);
        }
    }
    // The quad goes through the fixed pipeline of the compatibility context.
    auto* fixed = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_1_1>();
    // Without the 1.1 functions, as in a core profile, only the clear colour appears.
    if (!fixed)
        return;
    fixed->glEnable(GL_TEXTURE_2D);
    fixed->glBegin(GL_QUADS);
    // Texture row 0 holds the first row of the frame, so t = 0 goes to the top edge (y = 1) and
    // the picture stands upright.
    fixed->glTexCoord2f(0.f, 0.f);
    fixed->glVertex2f(-1.f, 1.f);
    fixed->glTexCoord2f(1.f, 0.f);
    fixed->glVertex2f(1.f, 1.f);
    fixed->glTexCoord2f(1.f, 1.f);
    fixed->glVertex2f(1.f, -1.f);
    fixed->glTexCoord2f(0.f, 1.f);
    fixed->glVertex2f(-1.f, -1.f);
    fixed->glEnd();
    fixed->glDisable(GL_TEXTURE_2D);
}
