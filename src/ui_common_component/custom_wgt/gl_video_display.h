/*
 * Declares a widget that receives raw video frames and draws them with OpenGL. Frames come in
 * through input_video() from a producer thread, while Qt calls paintGL() on the GUI thread, so
 * m_buffer and its size are shared state. Qt runs initializeGL() once before the first resizeGL()
 * or paintGL().
 */
#pragma once

#include <QMutex>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

class QOpenGLShader;
class QOpenGLShaderProgram;
class QOpenGLTexture;

// OpenGL display of planar YUV 4:2:0 frames, converted in the fragment shader.
class gl_video_display : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit gl_video_display(QWidget* parent = nullptr);
    ~gl_video_display() override;

    // Any thread; copies width × height × 3 / 2 bytes (Y, then U, then V).
    void input_video(uchar* data, int width, int height);
    void set_full_screen(bool full);

signals:
    void sig_is_visible_player_bar(bool visible);
    void sig_close_full_screen();

public slots:
    void slot_update();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    // -1 is OpenGL's "no such uniform" location, which glUniform calls silently ignore.
    GLint m_tex_y_loc = -1;
    GLint m_tex_u_loc = -1;
    GLint m_tex_v_loc = -1;
    GLuint m_tex_ids[3] = {0, 0, 0};
    QOpenGLTexture* m_textures[3] = {nullptr, nullptr, nullptr};
    QOpenGLShader* m_vertex_shader = nullptr;
    QOpenGLShader* m_fragment_shader = nullptr;
    QOpenGLShaderProgram* m_program = nullptr;
    int m_width = 0;
    int m_height = 0;
    uchar* m_buffer = nullptr;
    QMutex m_mutex;
    bool m_full_screen = false;
};
