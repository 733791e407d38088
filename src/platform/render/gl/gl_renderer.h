#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/toon_shader.h"
#include "platform/system/picture.h"

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVertexArrayObject>

namespace velmo {

/// Draws shots into a texture of its own, on a clear ground, with premultiplied alpha and the bottom row first.
/// One OpenGL context must be current whenever it is made, used or destroyed.
class GlRenderer : private QOpenGLExtraFunctions {
public:
    GlRenderer();

    /// Gives the part of the texture that was drawn, in its own rows. The rest holds anything.
    QRect Draw(const Shot& shot, QSize size);

    /// Both need a `Draw` first. The texture stays the same while the size does.
    GLuint TextureId() const { return picture_->texture(); }
    Picture ReadPixels(QRect drawn);

private:
    void Resize(QSize size);
    void DrawBatches();

    DrawList list_;
    ToonShader shader_;
    QOpenGLVertexArrayObject vertexArray_;
    QOpenGLBuffer corners_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
    std::unique_ptr<QOpenGLFramebufferObject> samples_;
    std::unique_ptr<QOpenGLFramebufferObject> picture_;
};

} // namespace velmo
