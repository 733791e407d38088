/*
 * Draws a shot with OpenGL into a framebuffer of its own. The draw list does the projecting,
 * culling and sorting, so the GPU gets corners already in pixels and one draw call for each batch.
 * Drawing goes to a multisampled buffer with depth, which is then resolved into the plain one. A
 * current context is needed throughout.
 */
#include "platform/render/gl/gl_renderer.h"

namespace velmo {

namespace {

constexpr int SampleCount = 4;

template <class T>
void Fill(QOpenGLBuffer& buffer, const std::vector<T>& items)
{
    buffer.bind();
    buffer.allocate(items.data(), static_cast<int>(items.size() * sizeof(T)));
}

/// OpenGL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the offset is never dereferenced
}

} // namespace

GlRenderer::GlRenderer()
{
    initializeOpenGLFunctions();
    // The vertex array records the index buffer and, for each attribute, the corner buffer bound
    // at the time, so both are bound before the attributes are described.
    const QOpenGLVertexArrayObject::Binder bound(&vertexArray_);
    for (QOpenGLBuffer* buffer : {&corners_, &indices_}) {
        buffer->setUsagePattern(QOpenGLBuffer::StreamDraw);
        buffer->create();
        buffer->bind();
    }
    const auto describe = [&](GLuint attribute, int floats, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(DrawList::Corner), BufferOffset(offset));
    };
    // Each attribute spans neighbouring fields: point, depth and inverseW make four floats, uv and
    // light three. The order of the fields in Corner must therefore stay.
    describe(ToonShader::Position, 4, offsetof(DrawList::Corner, point));
    describe(ToonShader::UvAndLight, 3, offsetof(DrawList::Corner, uv));
    describe(ToonShader::VertexColor, 4, offsetof(DrawList::Corner, color));
}

PixelRect GlRenderer::Draw(const Shot& shot, QSize size)
{
    Resize(size);
    list_.Build(shot, size.width(), size.height());
    // Leaves the framebuffer's old content in place, and the empty result tells the caller that
    // none of it belongs to this shot.
    if (list_.covered.Empty())
        return {};

    samples_->bind();
    glViewport(0, 0, size.width(), size.height());
    // Other drawing in the same context may have left these on, and a scissor or a closed mask
    // would also limit the clear below.
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_CULL_FACE})
        glDisable(feature);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    shader_.BeginFrame(size);
    DrawBatches();
    shader_.EndFrame();
    // Averages the samples into the single-sampled buffer, which can be read as an ordinary
    // texture.
    QOpenGLFramebufferObject::blitFramebuffer(picture_.get(), samples_.get());
    samples_->release();
    return list_.covered;
}

void GlRenderer::Resize(QSize size)
{
    // Both buffers are replaced together, so comparing one size is enough.
    if (picture_ && picture_->size() == size)
        return;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(SampleCount);
    samples_ = std::make_unique<QOpenGLFramebufferObject>(size, format);
    picture_ = std::make_unique<QOpenGLFramebufferObject>(size);
}

void GlRenderer::DrawBatches()
{
    // Qt crashes when it finds a vertex array of ours still bound.
    const QOpenGLVertexArrayObject::Binder bound(&vertexArray_);
    Fill(corners_, list_.corners);
    Fill(indices_, list_.indices);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: at alpha 0.5, a red of 0.5 is added to
    // half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // To OpenGL a picture whose top row comes first is upside down.
    glFrontFace(GL_CW);
    for (const DrawList::Batch& batch : list_.batches) {
        const Material& material = *batch.material;
        // A blended surface that does not write depth is still tested against it, so nearer opaque
        // ones hide it.
        glDepthMask(material.alpha != Material::Alpha::Blend || material.blendWritesDepth);
        shader_.Use(material, batch.tint);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

} // namespace velmo
