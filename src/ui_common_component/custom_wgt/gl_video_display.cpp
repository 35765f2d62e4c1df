/*
 * Shows planar YUV 4:2:0 frames, converting them to RGB in a fragment shader. input_video copies a
 * frame into m_buffer under m_mutex and queues slot_update; the repaint that follows uploads the
 * three planes as separate textures and draws one quad. initializeGL must have built the program
 * and textures first, and paintGL draws nothing but the clear colour until a frame is there. In
 * full screen, mouse moves also report whether the pointer is near the bottom edge, and Escape
 * asks for the mode to be closed.
 */
#include "gl_video_display.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <cstring>

#include "cwgt_utils.h"

namespace {
const char* vertex_source =
    "attribute vec4 vertexIn;     attribute vec2 textureIn;     varying vec2 textureOut;      "
    "void main(void)               {                                 gl_Position = vertexIn;  "
    "       textureOut = textureIn;     }";
// GLSL fills mat3 column by column, so this gives R = Y + 1.402 V, G = Y - 0.34414 U - 0.71414 V
// and B = Y + 1.772 U, with U and V centred on zero by the 0.5 subtracted. Y is used unscaled, as
// full range: samples of 0.5 in all three planes give mid grey.
const char* fragment_source =
    "varying vec2 textureOut;     uniform sampler2D tex_y;     uniform sampler2D tex_u;     "
    "uniform sampler2D tex_v;     void main(void)     {         vec3 yuv;         vec3 rgb;  "
    "       yuv.x = texture2D(tex_y, textureOut).r;         yuv.y = texture2D(tex_u, "
    "textureOut).r - 0.5;         yuv.z = texture2D(tex_v, textureOut).r - 0.5;         rgb = "
    "mat3( 1,       1,         1,                     0,       -0.34414,  1.772,             "
    "        1.402, -0.71414,  0) * yuv;         gl_FragColor = vec4(rgb, 1);     }";
constexpr GLuint vertex_attr = 3;
constexpr GLuint texture_attr = 4;
// Corners in triangle-strip order: bottom left, bottom right, top left, top right. tex_coords
// follows the same order with t flipped, so the first row of the frame lands at the top.
const GLfloat vertices[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
const GLfloat tex_coords[] = {0.f, 1.f, 1.f, 1.f, 0.f, 0.f, 1.f, 0.f};
constexpr int bar_show_band = 50;
}  // namespace

gl_video_display::gl_video_display(QWidget* parent) : QOpenGLWidget(parent) {}

gl_video_display::~gl_video_display() {
    // Textures and program belong to the widget's context, which must be current while they are
    // deleted. The shaders are children of the program and go with it.
    if (context()) {
        makeCurrent();
        for (auto*& t : m_textures) {
            delete t;
            t = nullptr;
        }
        delete m_program;
        m_program = nullptr;
        doneCurrent();
    }
    delete[] m_buffer;
}

void gl_video_display::input_video(uchar* data, int width, int height) {
    if (!data || width <= 0 || height <= 0)
        return;
    {
        QMutexLocker lock(&m_mutex);
        // A full-size Y plane plus two quarter-size planes: 640x480 takes 307,200 + 2 * 76,800 =
        // 460,800 bytes. The cast comes first so that the product is not computed in int.
        const size_t bytes = size_t(width) * height * 3 / 2;
        if (width != m_width || height != m_height || !m_buffer) {
            m_width = width;
            m_height = height;
            delete[] m_buffer;
            m_buffer = new uchar[bytes]();
        }
        std::memcpy(m_buffer, data, bytes);
    }
    // Called by name, so slot_update must stay known to Qt's meta-object system; the queued call
    // moves the repaint to the widget's thread.
    QMetaObject::invokeMethod(this, "slot_update", Qt::QueuedConnection);
}

void gl_video_display::set_full_screen(bool full) {
    m_full_screen = full;
}

void gl_video_display::slot_update() {
    update();
}

void gl_video_display::mouseMoveEvent(QMouseEvent* e) {
    if (m_full_screen) {
        // Scaled to device pixels before the comparison. With a screen height of 1080 the signal
        // carries true from y = 1031 down, and false above that.
        const int y = int(qRound(e->localPos().y()) * devicePixelRatioF());
        emit sig_is_visible_player_bar(
            y > cwgt_utils::get_default_screen_rect(true).height() - bar_show_band);
    }
    QOpenGLWidget::mouseMoveEvent(e);
}

void gl_video_display::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        emit sig_close_full_screen();
}

void gl_video_display::initializeGL() {
    initializeOpenGLFunctions();
    glEnable(GL_DEPTH_TEST);
    m_program = new QOpenGLShaderProgram;
    m_vertex_shader = new QOpenGLShader(QOpenGLShader::Vertex, m_program);
    m_vertex_shader->compileSourceCode(vertex_source);
    m_fragment_shader = new QOpenGLShader(QOpenGLShader::Fragment, m_program);
    m_fragment_shader->compileSourceCode(fragment_source);
    m_program->addShader(m_vertex_shader);
    m_program->addShader(m_fragment_shader);
    // Attribute locations take effect only at link time, so they are bound before link().
    m_program->bindAttributeLocation("vertexIn", vertex_attr);
    m_program->bindAttributeLocation("textureIn", texture_attr);
    m_program->link();
    m_program->bind();
    m_tex_y_loc = m_program->uniformLocation("tex_y");
    m_tex_u_loc = m_program->uniformLocation("tex_u");
    m_tex_v_loc = m_program->uniformLocation("tex_v");
    // No vertex buffer is bound, so GL keeps the pointer and reads the array at each draw; the
    // arrays must outlive this call, as the file-level constants do.
    glVertexAttribPointer(vertex_attr, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glEnableVertexAttribArray(vertex_attr);
    glVertexAttribPointer(texture_attr, 2, GL_FLOAT, GL_FALSE, 0, tex_coords);
    glEnableVertexAttribArray(texture_attr);
    for (int i = 0; i < 3; ++i) {
        m_textures[i] = new QOpenGLTexture(QOpenGLTexture::Target2D);
        m_textures[i]->create();
        m_tex_ids[i] = m_textures[i]->textureId();
    }
    glClearColor(0.3f, 0.3f, 0.3f, 0.0f);
}

void gl_video_display::resizeGL(int w, int h) {
    // A height of zero is raised to 1 to keep the viewport from being empty.
    glViewport(0, 0, w, h ? h : 1);
}

void gl_video_display::paintGL() {
    // Cleared every frame: with depth testing on, a stale depth buffer would
    // reject every frame after the first, and an empty display shows the clear colour.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Held until the draw is done, so input_video cannot replace or free the buffer during the
    // upload; a feeding thread waits meanwhile.
    QMutexLocker lock(&m_mutex);
    if (!m_buffer || !m_program)
        return;
    m_program->bind();
    // Rows of one-byte samples need not be a multiple of 4 long: a frame 642 wide has chroma rows
    // of 321 bytes, which the default alignment of 4 would read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = m_width;
    const int h = m_height;
    // Planes lie back to back as Y, U, V. For 640x480, U starts at 307,200 and V at 384,000.
    const struct {
        int w, h;
        size_t offset;
    } planes[3] = {{w, h, 0},
                   {w / 2, h / 2, size_t(w) * h},
                   {w / 2, h / 2, size_t(w) * h * 5 / 4}};
    for (int i = 0; i < 3; ++i) {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, m_tex_ids[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, planes[i].w, planes[i].h, 0, GL_LUMINANCE,
                     GL_UNSIGNED_BYTE, m_buffer + planes[i].offset);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The samplers take texture unit numbers, matching the order in which the loop bound the
    // planes.
    glUniform1i(m_tex_y_loc, 0);
    glUniform1i(m_tex_u_loc, 1);
    glUniform1i(m_tex_v_loc, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
