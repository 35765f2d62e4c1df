#pragma once

#include <QMutex>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

// OpenGL display of 32-bit BGRA frames, stretched over the whole widget.
class gl_rgb_display : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    explicit gl_rgb_display(QWidget* parent = nullptr);
    ~gl_rgb_display() override;

    // Any thread; copies the frame and asks the main thread to repaint.
    void playVideo(uchar* data, int width, int height);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    uchar* m_buffer = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_view_width = 0;
    int m_view_height = 0;
    GLuint m_texture = 0;
    QMutex m_mutex;
};
