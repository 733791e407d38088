#include "platform/render/gl/gl_renderer.h"

#include <QImage>

namespace velmo {

namespace {

constexpr int SampleCount = 4;

QRect ToPixels(ViewRect rect, QSize size)
{
    // Whoever shows the picture larger than it is filters across the border, so a clear margin goes with it.
    constexpr int margin = 2;
    if (rect.Empty())
        return {};
    const auto toPixel = [&](Vector2 point) {
        return QPointF((point.x + 1) / 2 * size.width(), (point.y + 1) / 2 * size.height());
    };
    const QRect pixels = QRectF(toPixel(rect.min), toPixel(rect.max)).toAlignedRect();
    return pixels.adjusted(-margin, -margin, margin, margin) & QRect({}, size);
}

template <class T>
void Fill(QOpenGLBuffer& buffer, const std::vector<T>& items)
{
    buffer.bind();
    buffer.allocate(items.data(), static_cast<int>(items.size() * sizeof(T)));
}

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

GlRenderer::GlRenderer()
{
    initializeOpenGLFunctions();
    const QOpenGLVertexArrayObject::Binder bound(&vertexArray_);
    for (QOpenGLBuffer* buffer : {&corners_, &indices_}) {
        buffer->setUsagePattern(QOpenGLBuffer::StreamDraw);
        buffer->create();
        buffer->bind();
    }
    const auto describe = [&](GLuint attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Corner), BufferOffset(offset));
    };
    describe(ToonShader::Position, 4, GL_FLOAT, offsetof(DrawList::Corner, position));
    describe(ToonShader::UvAndLight, 3, GL_FLOAT, offsetof(DrawList::Corner, uv));
    describe(ToonShader::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Corner, color));
}

QRect GlRenderer::Draw(const Shot& shot, QSize size)
{
    Resize(size);
    list_.Build(shot, static_cast<float>(size.width()) / static_cast<float>(size.height()));
    const QRect drawn = ToPixels(list_.covered, size);
    if (drawn.isEmpty())
        return {};

    samples_->bind();
    glViewport(0, 0, size.width(), size.height());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawBatches();
    QOpenGLFramebufferObject::blitFramebuffer(picture_.get(), drawn, samples_.get(), drawn);
    samples_->release();
    shader_.EndFrame();
    return drawn;
}

Picture GlRenderer::ReadPixels(QRect drawn)
{
    const QImage all = picture_->toImage(false);
    const QImage image = all.copy(drawn)
                             .copy(all.rect().translated(-drawn.topLeft()))
                             .mirrored()
                             .convertToFormat(QImage::Format_RGBA8888);
    Picture picture{all.width(), all.height(), Bytes(all.sizeInBytes())};
    if (!drawn.isEmpty())
        std::copy_n(image.constBits(), picture.rgba.size(), picture.rgba.begin());
    return picture;
}

void GlRenderer::Resize(QSize size)
{
    if (picture_ && picture_->size() == size)
        return;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(getenv("SAMPLES") ? atoi(getenv("SAMPLES")) : SampleCount);
    samples_ = std::make_unique<QOpenGLFramebufferObject>(size, format);
    picture_ = std::make_unique<QOpenGLFramebufferObject>(size);
}

void GlRenderer::DrawBatches()
{
    // Qt crashes when it finds a vertex array of ours still bound.
    const QOpenGLVertexArrayObject::Binder bound(&vertexArray_);
    Fill(corners_, list_.corners);
    Fill(indices_, list_.indices);

    const auto enable = [&](GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); };
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list_.batches) {
        const Material& material = *batch.material;
        const bool blended = material.alpha == Material::Alpha::Blend;
        enable(GL_BLEND, blended);
        glDepthMask(!blended || material.blendWritesDepth);
        enable(GL_CULL_FACE, material.cull != Material::Cull::None);
        glCullFace(material.cull == Material::Cull::Front ? GL_FRONT : GL_BACK);
        shader_.Use(material, batch.tint);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(feature);
}

} // namespace velmo
