/*
 * Chooses how shots become a texture in the current context. A capable graphics chip gets
 * `GlRenderer`. Otherwise `UploadedPicture` lets the software renderer draw into memory and copies
 * just the drawn rectangle into a texture, so that callers use both in the same way.
 */
#include "platform/render/gl/picture_source.h"

#include "platform/render/gl/gl_renderer.h"
#include "platform/render/software/software_renderer.h"

namespace velmo {

namespace {

class UploadedPicture : public PictureSource, private QOpenGLFunctions {
public:
    UploadedPicture() { initializeOpenGLFunctions(); }

    PixelRect Draw(const Shot& shot, QSize size) override
    {
        // A new texture is made only when the size changes, which keeps `TextureId` steady between
        // draws.
        if (!texture_ || QSize(texture_->width(), texture_->height()) != size)
            texture_ = MakeTexture(size, false);
        const PixelRect drawn = renderer_.Draw(shot, size.width(), size.height());
        // Nothing was drawn, so the upload is skipped and the texture keeps its old contents,
        // which the empty result tells the caller to ignore.
        if (drawn.Empty())
            return {};
        texture_->bind();
        // The drawn part is a window into rows of the full width, so OpenGL must step a whole row
        // at a time. In a picture 800 wide, a part at left 10 and top 20 starts at pixel 20 * 800
        // + 10 = 16010, and its next row 800 pixels later.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, size.width());
        glTexSubImage2D(GL_TEXTURE_2D, 0, drawn.left, drawn.top, drawn.Width(), drawn.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, &renderer_.Pixels()[drawn.top * size.width() + drawn.left]);
        // This setting belongs to the context, so leaving it would skew later uploads by other
        // code.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return drawn;
    }

    unsigned TextureId() const override { return texture_->textureId(); }

    std::span<const PixelRect> Parts() const override { return renderer_.Parts(); }

private:
    SoftwareRenderer renderer_;
    std::unique_ptr<QOpenGLTexture> texture_;
};

// Needs a current context. A driver that itself draws on the processor counts as no chip, whatever
// version it offers.
bool HasCapableGraphicsChip()
{
    const QOpenGLContext& context = *QOpenGLContext::currentContext();
    const QByteArray driver(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    const bool software = driver.contains("llvmpipe") || driver.contains("softpipe") || driver.contains("SwiftShader");
    // Pairs compare the major number first: desktop 4.0 passes against 3.3, while 3.2 does not.
    return !software && context.format().version() >= std::pair(3, context.isOpenGLES() ? 0 : 3);
}

} // namespace

std::unique_ptr<PictureSource> PictureSource::ForCurrentContext()
{
    if (HasCapableGraphicsChip())
        return std::make_unique<GlRenderer>();
    return std::make_unique<UploadedPicture>();
}

} // namespace velmo
