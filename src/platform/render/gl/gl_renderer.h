/*
 * Keeps what drawing shots with OpenGL needs: a draw list, a shader, one vertex array, two buffers
 * and two framebuffer objects. Callers see it as a PictureSource, and the texture they get belongs
 * to `picture_`.
 */
#pragma once

#include "platform/render/gl/picture_source.h"
#include "platform/render/gl/toon_shader.h"

#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>

namespace velmo {

/// Draws with OpenGL 3.3 or OpenGL ES 3.0.
class GlRenderer : public PictureSource, private QOpenGLFunctions {
public:
    GlRenderer();

    PixelRect Draw(const Shot& shot, QSize size) override;
    unsigned TextureId() const override { return picture_->texture(); }

private:
    void Resize(QSize size);
    void DrawBatches();

    DrawList list_;
    ToonShader shader_;
    QOpenGLVertexArrayObject vertexArray_;
    // A buffer's type is fixed when it is built, but no OpenGL object stands behind it until
    // `create()` is called with a context current.
    QOpenGLBuffer corners_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
    // Both framebuffers start null, and freeing them needs the context current.
    std::unique_ptr<QOpenGLFramebufferObject> samples_;
    std::unique_ptr<QOpenGLFramebufferObject> picture_;
};

} // namespace velmo
